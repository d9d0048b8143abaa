#include "engine/io/Preferences.h"

#include <sqlite3.h>

#include <chrono>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"

namespace engine::io {

namespace fs = std::filesystem;

namespace {

enum StoredType : int { kInt = 0, kFloat = 1, kString = 2 };

constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS preferences("
    " key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;";

struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &handle, nullptr); }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return handle != nullptr; }
};

std::unique_ptr<Preferences>& sharedStore() {
    static std::unique_ptr<Preferences> store;
    return store;
}

}  // namespace

Preferences::Preferences(fs::path databaseFile) : file_(std::move(databaseFile)) {
    if (openDatabase() && loadAll()) {
        const std::string problem = orderProblem();
        if (problem.empty()) return;
        rebuild(problem);
        return;
    }
    engine::log(engine::LogLevel::Error,
                "preferences store " + file_.string() + " is damaged (" +
                    (db_ != nullptr ? std::string(sqlite3_errmsg(db_)) : std::string("cannot open")) +
                    "): moved aside, starting from first-run defaults");
    closeDatabase();
    values_.clear();
    moveAside();
    if (!openDatabase() || !loadAll()) {
        engine::log(engine::LogLevel::Error,
                    "preferences store " + file_.string() +
                        " cannot be created: progress of this run will not be saved");
        closeDatabase();
        values_.clear();
    }
}

Preferences::~Preferences() {
    closeDatabase();
}

Preferences& Preferences::shared() {
    auto& store = sharedStore();
    if (!store) store = std::make_unique<Preferences>(DataFolder::path() / "preferences.db");
    return *store;
}

void Preferences::reopenShared() {
    closeShared();
    shared();
}

void Preferences::closeShared() {
    sharedStore().reset();
}

bool Preferences::openDatabase() {
    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        return false;
    }
    sqlite3_busy_timeout(db_, 5000);
    return sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Preferences::loadAll() {
    if (db_ == nullptr) return false;
    {
        Statement check(db_, "PRAGMA quick_check");
        if (!check || sqlite3_step(check.handle) != SQLITE_ROW) return false;
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.handle, 0));
        if (verdict == nullptr || std::string_view(verdict) != "ok") return false;
    }
    Statement select(db_, "SELECT key, type, value FROM preferences");
    if (!select) return false;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(select.handle)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.handle, 0));
        if (key == nullptr) continue;
        switch (sqlite3_column_int(select.handle, 1)) {
            case kInt:
                values_[key] = sqlite3_column_int(select.handle, 2);
                break;
            case kFloat:
                values_[key] = static_cast<float>(sqlite3_column_double(select.handle, 2));
                break;
            case kString: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.handle, 2));
                const int length = sqlite3_column_bytes(select.handle, 2);
                values_[key] =
                    text != nullptr ? std::string(text, static_cast<std::size_t>(length)) : std::string();
                break;
            }
            default:
                break;  // a row of a type this build does not know is left alone
        }
    }
    return rc == SQLITE_DONE;
}

std::string Preferences::orderProblem() {
    // The quick check of loadAll does not look at the order of the rows; a store whose rows are out of
    // order reads fine, but updates and deletions look keys up by that order and miss them.
    Statement check(db_, "PRAGMA integrity_check(1)");
    if (!check || sqlite3_step(check.handle) != SQLITE_ROW) return sqlite3_errmsg(db_);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.handle, 0));
    if (verdict == nullptr) return "no verdict";
    return std::string_view(verdict) == "ok" ? std::string() : std::string(verdict);
}

void Preferences::rebuild(const std::string& problem) {
    engine::log(engine::LogLevel::Error, "preferences store " + file_.string() + " is damaged (" + problem +
                                             "): its " + std::to_string(values_.size()) +
                                             " values move to a new store, the old file is set aside");
    auto kept = std::move(values_);
    values_.clear();
    closeDatabase();
    moveAside();
    if (openDatabase() && loadAll()) {
        for (auto& [key, value] : kept) store(key, std::move(value));
        if (save()) return;
    }
    engine::log(engine::LogLevel::Error, "preferences store " + file_.string() +
                                             " cannot be rebuilt: the values read stay for this run only");
    closeDatabase();
    values_ = std::move(kept);
    pending_.clear();
}

void Preferences::closeDatabase() {
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void Preferences::moveAside() {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string aside = file_.string() + ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path from = file_.string() + suffix;
        if (fs::exists(from, ec)) fs::rename(from, aside + suffix, ec);
        if (ec) fs::remove(from, ec);
    }
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int* v = std::get_if<int>(&it->second);
    return v != nullptr ? *v : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const float* v = std::get_if<float>(&it->second);
    return v != nullptr ? *v : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    }
    return std::string(fallback);
}

bool Preferences::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::setInt(std::string_view key, int value) {
    store(key, Value(std::in_place_type<int>, value));
}
void Preferences::setFloat(std::string_view key, float value) {
    store(key, Value(std::in_place_type<float>, value));
}
void Preferences::setString(std::string_view key, std::string_view value) {
    store(key, Value(std::in_place_type<std::string>, value));
}

void Preferences::store(std::string_view key, Value value) {
    std::string name(key);
    pending_.insert_or_assign(name, std::optional<Value>(value));
    values_.insert_or_assign(std::move(name), std::move(value));
}

void Preferences::deleteKey(std::string_view key) {
    if (!hasKey(key) && pending_.find(key) == pending_.end()) return;
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

bool Preferences::save() {
    if (pending_.empty()) return true;
    if (db_ == nullptr) return false;
    auto fail = [&](const char* step) {
        engine::log(engine::LogLevel::Error,
                    std::string("preferences not saved (") + step + "): " + sqlite3_errmsg(db_));
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("begin");
    {
        Statement upsert(db_,
                         "INSERT INTO preferences(key, type, value) VALUES(?1, ?2, ?3) "
                         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
        Statement erase(db_, "DELETE FROM preferences WHERE key = ?1");
        if (!upsert || !erase) return fail("prepare");
        for (const auto& [key, value] : pending_) {
            sqlite3_stmt* s = value ? upsert.handle : erase.handle;
            sqlite3_reset(s);
            sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (value) {
                if (const int* i = std::get_if<int>(&*value)) {
                    sqlite3_bind_int(s, 2, kInt);
                    sqlite3_bind_int(s, 3, *i);
                } else if (const float* f = std::get_if<float>(&*value)) {
                    sqlite3_bind_int(s, 2, kFloat);
                    sqlite3_bind_double(s, 3, static_cast<double>(*f));
                } else {
                    const auto& text = std::get<std::string>(*value);
                    sqlite3_bind_int(s, 2, kString);
                    sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
                }
            }
            if (sqlite3_step(s) != SQLITE_DONE) return fail("write");
        }
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("commit");
    pending_.clear();
    return true;
}

bool Preferences::commitIfDirty() {
    return dirty() ? save() : true;
}

void Preferences::resetStatics() {
    closeShared();
}

}  // namespace engine::io
