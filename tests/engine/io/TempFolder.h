#pragma once
// A fresh folder per test, used as the data folder; removed afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"

namespace engine::io {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wordgame-io-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Points the data folder at a fresh folder for the test's duration.
class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override { DataFolder::setPathForTests(folder_.path()); }
    // The store closes before its folder goes.
    void TearDown() override { Preferences::closeShared(); }
    TempFolder folder_;
};

}  // namespace engine::io
