// The level readers on any text: the word files of every mode (connect levels, bonus and star words,
// crossword bonus lines, the daily bonus), the chapter table, and the level lists of the crossword and
// the daily pool. Each input is shipped as every word archive of English and of German, as the game
// reads them, and read through the game's readers; the streaming level-list reader must give exactly
// what the tolerant record reader gives.
#include <fstream>

#include "engine/io/DataFolder.h"
#include "engine/io/Json.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/io/Utf8.h"
#include "engine/io/Zip.h"
#include "game/core/language/Languages.h"
#include "game/core/state/ShareClass.h"
#include "game/core/words/LevelBean.h"
#include "game/core/words/ReadChapter.h"
#include "game/core/words/ReadPuzzle.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzzing {

namespace {

using engine::io::json::RecordReader;
using game::LevelBean;
using game::ReadPuzzle;

constexpr std::string_view kPassword = "fuzz";
std::filesystem::path assets;

// Every word archive the readers of English and German open.
constexpr std::string_view kArchives[] = {
    "English/en_levelword.bytes",  "English/en_eword.bytes",    "English/en_sword.bytes",
    "Cross/en_levels.bytes",       "Cross/en_bonus_word.bytes", "Cross/en_special_word.bytes",
    "Level/de_wordlevels.bytes",   "Cross/de_levels.bytes",     "Cross/de_bonus_word.bytes",
    "Cross/de_special_word.bytes", "test_levels.bytes",         "dailybonus.bytes",
};

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The level list as the tolerant record reader reads it: the reference for the streaming reader.
std::vector<LevelBean> levelsByRecords(std::string_view text) {
    const auto document = engine::io::json::parse("{\"item\":" + std::string(text) + "}");
    if (!document) return {};
    std::vector<LevelBean> levels;
    RecordReader root(*document);
    root.readRecord("item", levels, [](RecordReader& item, std::vector<LevelBean>& out) {
        item.readRecords("LevelItems", out, [](RecordReader& r, LevelBean& level) {
            std::string words;
            r.read("columnLength", level.columnLength);
            r.read("rowLength", level.rowLength);
            r.read("words", words);
            level.words = engine::io::utf8ToUtf32(words);
            r.readRecords("PuzzleItems", level.PuzzleItems, [](RecordReader& p, game::PuzzleItemsBean& item) {
                std::string puzzle;
                p.read("row", item.row);
                p.read("column", item.column);
                p.read("direction", item.direction);
                p.read("puzzle", puzzle);
                item.puzzle = engine::io::utf8ToUtf32(puzzle);
            });
        });
    });
    return levels;
}

bool sameLevels(const std::vector<LevelBean>& a, const std::vector<LevelBean>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const LevelBean& x = a[i];
        const LevelBean& y = b[i];
        if (x.columnLength != y.columnLength || x.rowLength != y.rowLength || x.words != y.words ||
            x.PuzzleItems.size() != y.PuzzleItems.size()) {
            return false;
        }
        for (std::size_t j = 0; j < x.PuzzleItems.size(); ++j) {
            const auto& p = x.PuzzleItems[j];
            const auto& q = y.PuzzleItems[j];
            if (p.row != q.row || p.column != q.column || p.direction != q.direction || p.puzzle != q.puzzle)
                return false;
        }
    }
    return true;
}

// Every lookup the level screens make, inside and just past the data read.
void lookUpEverything() {
    check(ReadPuzzle::levelword.size() == ReadPuzzle::levelletter.size(), "one answer list per letter set");
    const int connect = static_cast<int>(ReadPuzzle::levelletter.size());
    for (int level = -1; level <= connect; ++level) {
        ReadPuzzle::readGuan(level);
        check(ReadPuzzle::connectLevel(level).has_value() == (level >= 0 && level < connect),
              "a connect level exists exactly inside the data");
    }
    const int cross = static_cast<int>(ReadPuzzle::germancrosslevel.size());
    for (int level = -1; level <= cross; ++level) {
        ReadPuzzle::readCrossGuan(level);
        ReadPuzzle::readCrossbonus(level);
        check(ReadPuzzle::GetGermanCrossLevel(level).has_value() == (level >= 0 && level < cross),
              "a crossword level exists exactly inside the data");
    }
    const int daily = static_cast<int>(ReadPuzzle::dailyleve.size());
    for (int level = -1; level <= daily; ++level) {
        if (const auto bean = ReadPuzzle::GetdailyLevel(level)) ReadPuzzle::readDailybonus(bean->words);
    }
}

void readChapters(std::string_view text) {
    game::ReadChapter::sr = std::string(text);
    game::ReadChapter::read();
    const int packs = game::ShareClass::Packnum();
    check(static_cast<int>(game::ShareClass::Maxletter.size()) == packs, "one longest letter set per pack");
    for (int level = 0; level < 4000; level += 37) {
        const auto [first, count] = game::ReadChapter::packValue(game::ReadChapter::packOf(level));
        check(first <= level && level < first + count, "a level lies in its pack");
    }
}

}  // namespace

void setUp() {
    const std::filesystem::path root = scratchFolder();
    assets = root / "assets";
    engine::io::DataFolder::setPathForTests(root / "data");
    engine::io::Resources::setRootForTests(assets);
    writeFile(assets / "settings.json", "{\"archivePassword\": \"" + std::string(kPassword) + "\"}");
    engine::io::Settings::reload();
}

void run(std::span<const std::uint8_t> data) {
    const std::string_view input = text(data);

    const auto streamed = game::parseLevelList(input, "fuzz input");
    check(sameLevels(streamed, levelsByRecords(input)), "the streaming reader reads as the record reader");
    ReadPuzzle::lines(input);

    const auto archive = engine::io::writeZipText("words.txt", input, kPassword, true);
    const std::string_view bytes(reinterpret_cast<const char*>(archive.data()), archive.size());
    for (const std::string_view path : kArchives) writeFile(assets / path, bytes);

    for (const int language : {game::lang::English, game::lang::German}) {
        game::ShareClass::languenow = language;
        ReadPuzzle::dailyDic.clear();  // the daily pool is read once per run otherwise
        ReadPuzzle::initLanguage(language);
        lookUpEverything();
        readChapters(input);
    }
}

}  // namespace fuzzing
