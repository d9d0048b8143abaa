#pragma once
// The key-value preferences store that holds all progress: ints, floats and strings by key.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/StaticState.h"

struct sqlite3;

namespace engine::io {

class Preferences {
  public:
    using Value = std::variant<int, float, std::string>;

    // Opens (or creates) the store in `databaseFile`. A file that is not a healthy store is moved
    // aside ("<name>.damaged-<time>"), logged, and the store starts empty, as on a first run; one
    // whose rows still read but are out of order is set aside the same way, its values copied into
    // the new store.
    explicit Preferences(std::filesystem::path databaseFile);
    // Closes without saving: unsaved changes are dropped, as after a crash.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The game's store, "preferences.db" in the data folder, opened on first use.
    static Preferences& shared();
    // Tests reopen the shared store (after changing the data folder, or to see what was saved).
    static void reopenShared();
    static void closeShared();
    // Closes the shared store; the next use opens it from the data folder in use then.
    static void resetStatics();

    // A missing key, or a key holding another type, reads as `fallback` (0 or empty by default).
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    // The presence of a key is itself a flag for some values.
    bool hasKey(std::string_view key) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);

    // Commits every change since the last commit in one transaction: after a crash at any moment the
    // store holds the old or the new state of all of them. False (logged) when the commit failed;
    // the changes stay pending and the next commit tries again.
    bool save();
    // The end-of-frame, pause and quit hook: saves only when something changed.
    bool commitIfDirty();
    bool dirty() const { return !pending_.empty(); }

    const std::filesystem::path& file() const { return file_; }

  private:
    bool openDatabase();
    bool loadAll();
    // Empty when the rows are in order; else what the integrity check says.
    std::string orderProblem();
    // Moves the values read from a damaged store into a new one, keeping the old file aside.
    void rebuild(const std::string& problem);
    void closeDatabase();
    void moveAside();
    void store(std::string_view key, Value value);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    // Key -> new value, or nothing for a deletion; applied to the database by the next commit.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
};
WORDGAME_RESET_STATICS(Preferences);

}  // namespace engine::io
