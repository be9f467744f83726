#pragma once

#include <cstddef>
#include <string_view>

// The line of text that starts at `at`, without its line end, and `at` moved
// past it. A line ends at LF, CR LF or a lone CR (a file kept on an old
// Mac); a last line without a line end counts as a line.
std::string_view NextTextLine(std::string_view text, std::size_t& at);

// The text without the UTF-8 byte order mark some editors put first.
std::string_view WithoutByteOrderMark(std::string_view text);
