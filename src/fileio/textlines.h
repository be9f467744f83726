#pragma once

#include <cstddef>
#include <string_view>

// The line of text that starts at `at`, without its LF or CR LF, and `at`
// moved past it. A last line without a line end counts as a line.
std::string_view NextTextLine(std::string_view text, std::size_t& at);
