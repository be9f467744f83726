#pragma once

// File names travel through the program as UTF-8 text. On Windows a path
// made from a plain string would be read in the ANSI code page and lose
// every character outside it, so names pass through these two functions,
// which open files through the wide-character API there.

#include <filesystem>
#include <string>
#include <string_view>

std::filesystem::path PathFromText(std::string_view utf8);
std::string PathText(const std::filesystem::path& path);
