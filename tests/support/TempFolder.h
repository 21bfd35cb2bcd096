#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace testsupport {

// ctest runs every test case as its own process, many at once, so a folder shared by the cases
// of one program must be made unique per process.
inline std::filesystem::path UniqueTempFolder(std::string_view name) {
    return std::filesystem::path(::testing::TempDir()) /
           (std::string(name) + "_" + std::to_string(::getpid()));
}

}  // namespace testsupport
