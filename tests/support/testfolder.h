#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <string_view>

// A folder of the running test's own under the system's temporary folder:
// tests run side by side, from several builds. A parameterised test's name
// holds "/", which would make it a folder within a shared one.
inline std::filesystem::path FolderOfTheTest(std::string_view prefix)
{
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
        if (c == '/')
            c = '-';
    return std::filesystem::temp_directory_path() /
           (std::string(prefix) + name + "-" + std::to_string(std::random_device{}()));
}
