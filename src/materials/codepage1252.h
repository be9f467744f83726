#pragma once

// The materials file is single-byte text in the Windows code page 1252; the
// windows and the command line speak UTF-8.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Every byte becomes its character; the five bytes the code page leaves
// undefined become the control characters of the same number, as Windows
// does, so that nothing is lost.
std::string Windows1252ToUtf8(std::string_view text);

// The offending character of a text that has no code page 1252 form: its
// UTF-8 text (or the invalid bytes) and its byte offset.
struct Not1252 {
    std::string character;
    std::size_t offset = 0;
};

// The code page 1252 bytes of a UTF-8 text; the first character that has no
// such byte (or invalid UTF-8) is reported instead, with an empty text.
struct To1252Result {
    std::string text;
    std::optional<Not1252> failure;
};
To1252Result Utf8ToWindows1252(std::string_view utf8);
