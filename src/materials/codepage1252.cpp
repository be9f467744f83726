#include "materials/codepage1252.h"

#include <array>
#include <cstdint>

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page is the
// first 256 code points. The undefined bytes map to themselves.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePoint(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : byte;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The byte for a code point, or -1 when the code page has none.
int ByteFor(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c)
            return static_cast<int>(0x80 + i);
    return -1;
}

// Reads one UTF-8 character at `at`; its length in `length`, or no value for
// bytes that are not UTF-8 (then `length` covers the bad byte alone).
bool NextCodePoint(std::string_view text, std::size_t at, char32_t& c, std::size_t& length)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    length = 1;
    std::size_t count = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        c = lead;
        return true;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        count = 1;
        c = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        count = 2;
        c = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        count = 3;
        c = lead & 0x07;
        smallest = 0x10000;
    } else {
        return false;
    }
    for (std::size_t k = 1; k <= count; ++k) {
        if (at + k >= text.size() || (byte(at + k) & 0xC0) != 0x80)
            return false;
        c = (c << 6) | (byte(at + k) & 0x3F);
    }
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    length = count + 1;
    return true;
}

} // namespace

std::string Windows1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char byte : text)
        AppendUtf8(out, CodePoint(static_cast<unsigned char>(byte)));
    return out;
}

To1252Result Utf8ToWindows1252(std::string_view utf8)
{
    To1252Result result;
    result.text.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        char32_t c = 0;
        std::size_t length = 1;
        const bool valid = NextCodePoint(utf8, at, c, length);
        const int byte = valid ? ByteFor(c) : -1;
        if (byte < 0) {
            result.text.clear();
            result.failure = Not1252{std::string(utf8.substr(at, length)), at};
            return result;
        }
        result.text.push_back(static_cast<char>(byte));
        at += length;
    }
    return result;
}
