/*
 * Shared base for the record tests: it points the game's data folder at a private temporary one,
 * supplies the save key, and sorts log messages by level so that tests can count them. A test
 * calls RecordManager itself, as SetUp loads nothing.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/record/RecordManager.h"
#include "framework/record/SaveKey.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"

namespace corvane::testing_support {

// Used as text: the 32 characters themselves are the 32 bytes of an AES-256 key.
inline constexpr const char* TestKey = "0123456789ABCDEF0123456789ABCDEF";

// A fresh data folder per test, the test key in the environment, and the log captured.
class RecordFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setenv(SaveKey::EnvironmentVariable, TestKey, 1);
        folder_ = std::filesystem::path(::testing::TempDir()) /
                  ("record_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        engine::DataFolder::Set(folder_);
    }

    std::filesystem::path SaveFolder() const { return folder_ / "Save"; }
    std::filesystem::path SavePath() const { return SaveFolder() / "SaveData.sav"; }
    std::filesystem::path BackupPath() const { return SaveFolder() / "SaveData.sav.bak"; }

    // The save folder must exist, or directory_iterator throws.
    std::vector<std::filesystem::path> FilesStartingWith(std::string_view prefix) const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(SaveFolder())) {
            if (entry.path().filename().string().starts_with(prefix)) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    // The text of the last "SaveData: " line.
    std::string LastSavedJson() const {
        // Searched from the end, so that after several saves the newest one is found; empty if
        // nothing was saved.
        for (auto it = infos_.rbegin(); it != infos_.rend(); ++it) {
            if (it->starts_with("SaveData: ")) {
                // 10 is the length of "SaveData: ".
                return it->substr(10);
            }
        }
        return {};
    }

    std::filesystem::path folder_;
    std::vector<std::string> infos_;
    std::vector<std::string> warnings_;
    std::vector<std::string> errors_;
    // Last member, so it is destroyed first and no message reaches a vector already gone. Levels
    // other than warning and error go to infos_.
    engine::ScopedLogSubscription log_{[this](engine::LogLevel level, std::string_view message) {
        auto& into = level == engine::LogLevel::Warning ? warnings_
                     : level == engine::LogLevel::Error ? errors_
                                                        : infos_;
        into.emplace_back(message);
    }};
};

}  // namespace corvane::testing_support
