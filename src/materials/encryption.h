#pragma once

// The line descrambler of the materials file and its inverse.
//
// A scrambled line is two hexadecimal digits (the selector), then the body of
// one hexadecimal pair per character of the record, with eight key
// characters taken off its two ends: as many from the front as the selector
// has 1-bits, the others from the back.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The record a scrambled line stands for, as code page 1252 bytes. An empty
// line gives the empty text, and so does a line that is not well formed.
std::string DecodeLine(std::string_view line);

// As DecodeLine, but tells a malformed line (a non-hexadecimal selector or
// body pair, a body of odd length, a non-empty line shorter than ten
// characters) from an empty one: no value for a malformed line.
std::optional<std::string> DecodeWellFormedLine(std::string_view line);

// The same into a buffer the caller keeps from line to line; false, with an
// empty record, for a malformed line.
bool DecodeWellFormedLineInto(std::string_view line, std::string& record);

// The binary digits of a whole number >= 0, most significant first, without
// leading zeros; 0 gives the empty text.
std::string ToBinaryString(double value);

// The scrambled line for a record of code page 1252 bytes, with the given
// selector and eight key characters (key[0] is key position 1). No value when
// the key is not eight characters long or a character cannot come back
// through DecodeLine: with any key code but 0, code 255 at an odd position of
// the record (counting from 1) and code 0 at an even one, where the wrap by
// 255 cannot reach them.
std::optional<std::string> EncodeLine(std::string_view record, std::uint8_t selector,
                                      std::string_view key);
