#include "materials/encryption.h"

#include <array>
#include <cmath>

namespace {

constexpr std::size_t kKeyLength = 8;
// Selector, then the eight key characters.
constexpr std::size_t kShortestLine = 2 + kKeyLength;

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// 0 to 255, or -1 when either character is no hexadecimal digit.
int HexPair(char high, char low)
{
    const int h = HexDigit(high);
    const int l = HexDigit(low);
    return h < 0 || l < 0 ? -1 : h * 16 + l;
}

// One body pair's character. The wrap is by 255, not 256: a sum of 256 gives
// 1 and a difference of -1 gives 254, while 255 and 0 stay.
int DecodePair(int value, int keyCode, bool subtract)
{
    int m = subtract ? value - keyCode : value + keyCode;
    if (m > 255)
        m -= 255;
    else if (m < 0)
        m += 255;
    return m;
}

constexpr char kHexDigits[] = "0123456789ABCDEF";

} // namespace

std::string ToBinaryString(double value)
{
    if (!std::isfinite(value) || !(value >= 1.0))
        return {};
    const double whole = std::floor(value);
    std::string digits;
    // Halving a double by a power of two is exact, so every bit is found
    // exactly however large the value is.
    for (double power = 1.0; power <= value; power *= 2.0) {
        const bool set = std::fmod(std::floor(whole / power), 2.0) == 1.0;
        digits.insert(digits.begin(), set ? '1' : '0');
    }
    return digits;
}

std::optional<std::string> DecodeWellFormedLine(std::string_view line)
{
    if (line.empty())
        return std::string();
    if (line.size() < kShortestLine || (line.size() - kShortestLine) % 2 != 0)
        return std::nullopt;
    const int selector = HexPair(line[0], line[1]);
    if (selector < 0)
        return std::nullopt;
    // The selector's eight bits, most significant first: pattern[0] is bit 7.
    const std::string bits = "00000000" + ToBinaryString(selector);
    const std::string pattern = bits.substr(bits.size() - kKeyLength);

    std::string_view rest = line.substr(2);
    // key[n] is key position n; position 0 is unused.
    std::array<unsigned char, kKeyLength + 1> key{};
    for (std::size_t n = kKeyLength; n >= 1; --n) {
        if (pattern[n - 1] == '1') {
            key[n] = static_cast<unsigned char>(rest.front());
            rest.remove_prefix(1);
        } else {
            key[n] = static_cast<unsigned char>(rest.back());
            rest.remove_suffix(1);
        }
    }

    std::string out;
    out.reserve(rest.size() / 2);
    bool subtract = false;
    std::size_t i = 0;
    for (std::size_t p = 0; p < rest.size(); p += 2) {
        subtract = !subtract;
        i = i + 1 > kKeyLength ? 1 : i + 1;
        const int value = HexPair(rest[p], rest[p + 1]);
        if (value < 0)
            return std::nullopt;
        out.push_back(static_cast<char>(DecodePair(value, key[i], subtract)));
    }
    return out;
}

std::string DecodeLine(std::string_view line)
{
    return DecodeWellFormedLine(line).value_or(std::string());
}

std::optional<std::string> EncodeLine(std::string_view record, std::uint8_t selector,
                                      std::string_view key)
{
    if (key.size() != kKeyLength)
        return std::nullopt;

    std::string body;
    body.reserve(record.size() * 2);
    for (std::size_t j = 0; j < record.size(); ++j) {
        const bool subtract = j % 2 == 0;
        const int keyCode = static_cast<unsigned char>(key[j % kKeyLength]);
        const int wanted = static_cast<unsigned char>(record[j]);
        int value = 0;
        while (value <= 255 && DecodePair(value, keyCode, subtract) != wanted)
            ++value;
        if (value > 255)
            return std::nullopt;
        body.push_back(kHexDigits[value / 16]);
        body.push_back(kHexDigits[value % 16]);
    }

    // The key positions whose selector bit is 1 go in front of the body,
    // highest position first; the others behind it, lowest position first, so
    // that taking them off the two ends from position 8 down gives them back.
    std::string front;
    std::string back;
    for (std::size_t n = kKeyLength; n >= 1; --n) {
        const bool fromFront = (selector >> (kKeyLength - n)) & 1;
        if (fromFront)
            front.push_back(key[n - 1]);
        else
            back.insert(back.begin(), key[n - 1]);
    }

    std::string line;
    line.reserve(kShortestLine + body.size());
    line.push_back(kHexDigits[selector / 16]);
    line.push_back(kHexDigits[selector % 16]);
    line += front;
    line += body;
    line += back;
    return line;
}
