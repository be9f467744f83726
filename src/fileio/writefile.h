#pragma once

// Writing a file whole or not at all.

#include <filesystem>
#include <string>
#include <string_view>

// Makes `contents` the file's new content. A regular file (new or replacing
// an earlier one) is written to a temporary file in the same folder, every
// write and the close checked, and then renamed over the target, so on any
// failure the earlier file is untouched and no part of the new one is left.
// A device, a pipe or a descriptor's name (/dev/stdout) is written straight. On failure returns
// false with the reason in `error` ("No space left on device").
bool WriteWholeFile(const std::filesystem::path& path, std::string_view contents,
                    std::string& error);
