#pragma once
// A fresh game run (GameTest) with a private assets folder holding word archives written by the test
// itself.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/io/Zip.h"
#include "game/core/debug/testEvent.h"
#include "game/core/state/ShareClass.h"
#include "game/core/words/ReadChapter.h"
#include "game/core/words/ReadPuzzle.h"
#include "tests/game/core/GameTestFixture.h"

namespace wordtest {

// Only these tests' archives use it; it reaches the reader through the settings file, as in the game.
inline constexpr std::string_view kTestPassword = "qwert1357";

class WordDataTest : public game_testing::GameTest {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "wordgame-words-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(root_ / "assets");
        engine::io::Resources::setRootForTests(root_ / "assets");
        ::unsetenv("WORDGAME_ARCHIVE_PASSWORD");
        writeFile("settings.json", "{\"archivePassword\": \"" + std::string(kTestPassword) + "\"}");
        engine::io::Settings::reload();
    }

    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // A plain file in the assets folder.
    void writeFile(const std::string& path, std::string_view bytes) const {
        const std::filesystem::path file = root_ / "assets" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // A word archive in the assets folder, as the game ships them.
    void writeArchive(const std::string& path, std::string_view text,
                      std::string_view password = kTestPassword, bool deflate = true) const {
        const auto bytes = engine::io::writeZipText("words.txt", text, password, deflate);
        writeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

    std::filesystem::path root_;
};

}  // namespace wordtest
