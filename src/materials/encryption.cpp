#include "materials/encryption.h"

#include <array>
#include <cmath>

namespace {

constexpr std::size_t kKeyLength = 8;
// Selector, then the eight key characters.
constexpr std::size_t kShortestLine = 2 + kKeyLength;

// The value of each hexadecimal digit, upper or lower case; -1 for any other
// character. A table, because the digits of a body are random and a chain of
// tests mispredicts on nearly every one.
constexpr std::array<std::int8_t, 256> kHexValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (int d = 0; d < 10; ++d)
        values['0' + d] = static_cast<std::int8_t>(d);
    for (int d = 0; d < 6; ++d) {
        values['A' + d] = static_cast<std::int8_t>(10 + d);
        values['a' + d] = static_cast<std::int8_t>(10 + d);
    }
    return values;
}();

// 0 to 255, or -1 when either character is no hexadecimal digit.
int HexPair(char high, char low)
{
    const int h = kHexValues[static_cast<unsigned char>(high)];
    const int l = kHexValues[static_cast<unsigned char>(low)];
    return (h | l) < 0 ? -1 : h * 16 + l;
}

// One body pair's character. The wrap is by 255, not 256: a sum of 256 gives
// 1 and a difference of -1 gives 254, while 255 and 0 stay.
int DecodePair(int value, int keyCode, bool subtract)
{
    const int m = subtract ? value - keyCode : value + keyCode;
    // Without branches: which way a random body wraps cannot be predicted.
    return m - 255 * static_cast<int>(m > 255) + 255 * static_cast<int>(m < 0);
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

bool DecodeWellFormedLineInto(std::string_view line, std::string& record)
{
    record.clear();
    if (line.empty())
        return true;
    if (line.size() < kShortestLine || (line.size() - kShortestLine) % 2 != 0)
        return false;
    const int selector = HexPair(line[0], line[1]);
    if (selector < 0)
        return false;

    // key[n] is key position n; position 0 is unused. Position n follows the
    // selector's bit 8 - n: taken from the front when it is 1, from the back
    // when it is 0, from position 8 down to 1. Without branches, as the
    // selectors are random.
    std::array<unsigned char, kKeyLength + 1> key{};
    std::size_t front = 2;
    std::size_t back = line.size();
    for (std::size_t n = kKeyLength; n >= 1; --n) {
        const std::size_t fromFront = (selector >> (kKeyLength - n)) & 1;
        key[n] = static_cast<unsigned char>(line[fromFront ? front : back - 1]);
        front += fromFront;
        back -= 1 - fromFront;
    }
    const std::string_view body = line.substr(front, back - front);

    // The 1st, 3rd, ... pair subtracts and the 2nd, 4th, ... adds; the key
    // positions go 1 to 8 and round again. Whole rounds of the key are
    // written out, so that position and direction are constants there.
    const std::size_t length = body.size() / 2;
    record.resize(length);
    char* out = record.data();
    const char* in = body.data();
    int anyBad = 0;
    const auto decode = [&](std::size_t j, std::size_t position) {
        const int value = HexPair(in[2 * j], in[2 * j + 1]);
        anyBad |= value;
        out[j] = static_cast<char>(DecodePair(value, key[position], position % 2 == 1));
    };
    std::size_t j = 0;
    for (; j + kKeyLength <= length; j += kKeyLength) {
        decode(j, 1);
        decode(j + 1, 2);
        decode(j + 2, 3);
        decode(j + 3, 4);
        decode(j + 4, 5);
        decode(j + 5, 6);
        decode(j + 6, 7);
        decode(j + 7, 8);
    }
    for (; j < length; ++j)
        decode(j, j % kKeyLength + 1);
    if (anyBad < 0) {
        record.clear();
        return false;
    }
    return true;
}

std::optional<std::string> DecodeWellFormedLine(std::string_view line)
{
    std::string record;
    if (!DecodeWellFormedLineInto(line, record))
        return std::nullopt;
    return record;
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
