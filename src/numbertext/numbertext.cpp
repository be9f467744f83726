#include "numbertext/numbertext.h"

#include "numbertext/localemarks.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

std::string g_decimalSeparator = ".";

char OtherMark(char mark)
{
    return mark == ',' ? '.' : ',';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string LocaleNameFromEnvironment()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return {};
}

// The power of ten of the first significant digit of a neutral number text
// ("-123.45e-7" gives -5), saturated far beyond the range of a double.
long long DecimalMagnitude(std::string_view neutral)
{
    constexpr long long saturated = 1'000'000'000;
    const std::size_t e = neutral.find('e');
    const std::string_view mantissa = neutral.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::size_t k = e + 1;
        const bool negative = k < neutral.size() && neutral[k] == '-';
        if (k < neutral.size() && (neutral[k] == '-' || neutral[k] == '+'))
            ++k;
        for (; k < neutral.size(); ++k)
            exponent = std::min(saturated, exponent * 10 + (neutral[k] - '0'));
        if (negative)
            exponent = -exponent;
    }
    std::size_t wholeDigits = 0;
    for (char c : mantissa.substr(0, mantissa.find('.')))
        wholeDigits += IsDigit(c) ? 1 : 0;
    // The power of ten of the next digit read.
    long long position = static_cast<long long>(wholeDigits) - 1;
    for (char c : mantissa) {
        if (!IsDigit(c))
            continue;
        if (c != '0')
            return position + exponent;
        --position;
    }
    return -saturated; // all zeros
}

} // namespace

const std::string& DecimalSeparator()
{
    return g_decimalSeparator;
}

void SetDecimalSeparator(char mark)
{
    g_decimalSeparator.assign(1, mark == ',' ? ',' : '.');
}

char DecimalSeparatorFromEnvironment()
{
    return DecimalSeparatorOfLocale(LocaleNameFromEnvironment());
}

char SystemDecimalSeparator()
{
#ifdef _WIN32
    wchar_t mark[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, mark, 8) > 0)
        return mark[0] == L',' ? ',' : '.';
    return '.';
#else
    return DecimalSeparatorFromEnvironment();
#endif
}

std::string ToLocalDecimal(std::string_view text)
{
    const char mark = g_decimalSeparator[0];
    const char other = OtherMark(mark);
    std::string result(text);
    for (char& c : result)
        if (c == other)
            c = mark;
    return result;
}

namespace {

// How a text's marks are read: as the locale has them (its mark the decimal
// mark, the other one grouping), or as a field has them (either mark the
// decimal mark, no grouping), which is the locale's reading of the text that
// ToLocalDecimal makes of it.
enum class Marks { Locale, Field };

// ReadNumber, telling apart a text too large to hold from one that is no
// number at all.
std::optional<double> ReadNumberOrTooLarge(std::string_view text, bool& tooLarge,
                                           Marks marks = Marks::Locale)
{
    tooLarge = false;
    const char localeMark = g_decimalSeparator[0];
    const auto isMark = [&](char c) {
        return c == localeMark || (marks == Marks::Field && c == OtherMark(localeMark));
    };
    const auto isGrouping = [&](char c) {
        return marks == Marks::Locale && c == OtherMark(localeMark);
    };

    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    text = text.substr(begin, end - begin);

    // Rebuilt in the neutral form that std::from_chars reads, which does not
    // depend on the C library's locale.
    std::string neutral;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            neutral += '-';
        ++i;
    }
    std::size_t digits = 0;
    while (i < text.size()) {
        if (IsDigit(text[i])) {
            neutral += text[i++];
            ++digits;
        } else if (isGrouping(text[i]) && digits > 0 && IsDigit(text[i - 1]) &&
                   (i + 1 == text.size() || IsDigit(text[i + 1]))) {
            // A grouping mark at the very end is taken too: a user typing
            // 14,5 key by key with the other decimal mark passes through 14,
            // and the field checks must not erase it there.
            ++i;
        } else {
            break;
        }
    }
    if (i < text.size() && isMark(text[i])) {
        neutral += '.';
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            neutral += text[i++];
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        neutral += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            neutral += text[i++];
        }
        std::size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            neutral += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;

    double value = 0.0;
    const char* first = neutral.data();
    const char* last = neutral.data() + neutral.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large is no number. The sign of the
        // exponent alone does not tell which: 1000e-1 with four hundred zeros
        // is far too large, 0.000...1 without an exponent far too small.
        if (DecimalMagnitude(neutral) < 0)
            return 0.0;
        tooLarge = true;
        return std::nullopt;
    }
    if (ec != std::errc() || ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value + 0.0; // no negative zero
}

} // namespace

std::optional<double> ReadNumber(std::string_view text)
{
    bool tooLarge = false;
    return ReadNumberOrTooLarge(text, tooLarge);
}

bool IsFieldNumberTooLarge(std::string_view text)
{
    bool tooLarge = false;
    return !ReadNumberOrTooLarge(text, tooLarge, Marks::Field) && tooLarge;
}

bool IsNumberText(std::string_view text)
{
    return ReadNumber(text).has_value();
}

std::optional<double> ReadFieldNumber(std::string_view text)
{
    // Read where it stands rather than rewritten first: the checks read every
    // field of every case of a batch.
    bool tooLarge = false;
    return ReadNumberOrTooLarge(text, tooLarge, Marks::Field);
}

bool IsFieldNumberText(std::string_view text)
{
    return ReadFieldNumber(text).has_value();
}

bool IsFieldNumberStart(std::string_view text)
{
    const std::string rewritten = ToLocalDecimal(text);
    const std::string_view t = rewritten;
    const char mark = g_decimalSeparator[0];
    const std::size_t n = t.size();
    std::size_t i = 0;
    while (i < n && IsBlank(t[i]))
        ++i;
    if (i < n && (t[i] == '+' || t[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < n && IsDigit(t[i]))
        ++i, ++digits;
    if (i < n && t[i] == mark) {
        ++i;
        while (i < n && IsDigit(t[i]))
            ++i, ++digits;
    }
    if (i == n)
        return true;
    if (digits == 0)
        return false;
    if (t[i] == 'e' || t[i] == 'E') {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        while (i < n && IsDigit(t[i]))
            ++i, ++exponentDigits;
        if (i == n)
            return true;
        if (exponentDigits == 0)
            return false;
    }
    // Blanks may close a number, but nothing may follow them.
    while (i < n && IsBlank(t[i]))
        ++i;
    return i == n;
}

std::string NumberToText(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0.0)
        return "0";
    std::array<char, 64> buffer{};
    auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::general, 15);
    std::string text(buffer.data(), ec == std::errc() ? ptr : buffer.data());
    const auto e = text.find('e');
    if (e != std::string::npos) {
        // 1e+15 -> 1E+15, 1e-05 -> 1E-05: the exponent keeps two digits at least.
        text[e] = 'E';
    }
    for (char& c : text)
        if (c == '.')
            c = g_decimalSeparator[0];
    return text;
}

std::string NumberToTextWithDecimals(double value, int decimals)
{
    std::string text = NumberToText(value);
    if (text.empty() || text.find('E') != std::string::npos || decimals <= 0)
        return text;
    std::size_t mark = text.find(g_decimalSeparator[0]);
    if (mark == std::string::npos) {
        mark = text.size();
        text += g_decimalSeparator[0];
    }
    const std::size_t have = text.size() - mark - 1;
    if (have < static_cast<std::size_t>(decimals))
        text.append(static_cast<std::size_t>(decimals) - have, '0');
    return text;
}

namespace {

// The rounding as the definition has it, through the number's text: exact
// at every half, but slow. Taken near a half only.
double RoundHalfEvenByText(double value, int decimals)
{
    // The value as it reads in 15 significant digits: d.dddddddddddddde±x.
    std::array<char, 64> buffer{};
    auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                   std::chars_format::scientific, 14);
    if (ec != std::errc())
        return value;
    const std::string text(buffer.data(), ptr);
    const auto e = text.find('e');
    if (e == std::string::npos || e < 2)
        return value;
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2); // 15 digits
    const int exponent = std::atoi(text.c_str() + e + 1);

    // Digits kept: those whose place value is at least 10^-decimals.
    const int kept = exponent + 1 + decimals;
    if (kept >= static_cast<int>(digits.size()))
        return value;
    if (kept < 0)
        return 0.0;

    long long mantissa = 0;
    for (int k = 0; k < kept; ++k)
        mantissa = mantissa * 10 + (digits[k] - '0');
    const std::string rest = digits.substr(kept);
    std::string half(rest.size(), '0');
    half.front() = '5';
    const int comparison = rest.compare(half);
    if (comparison > 0 || (comparison == 0 && mantissa % 2 == 1))
        ++mantissa;
    if (mantissa == 0)
        return 0.0;

    const std::string rounded = std::to_string(mantissa) + "e" + std::to_string(-decimals);
    double result = 0.0;
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), result);
    return value < 0 ? -result : result;
}

} // namespace

double RoundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value) || value == 0.0)
        return value + 0.0;
    // Powers of ten a double holds exactly.
    static constexpr double kTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (decimals < 0 || decimals > 22)
        return RoundHalfEvenByText(value, decimals);
    const double scale = kTen[decimals];
    // The value in units of the last decimal kept. Its 15 significant digits
    // hold no more than 14 of them here, so the text's rounding is the
    // rounding of the number itself, except within half a unit of the 15th
    // digit of a half; the product's own error is far below that. Such a
    // near half, and numbers with 15 digits or more before the point, go
    // through the text.
    const double scaled = std::fabs(value) * scale;
    if (!(scaled < 9.9e13))
        return RoundHalfEvenByText(value, decimals);
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) <= scaled * 2e-14)
        return RoundHalfEvenByText(value, decimals);
    const double units = fraction > 0.5 ? whole + 1 : whole;
    if (units == 0.0)
        return 0.0;
    // A whole number below 2^53 over an exact power of ten: the quotient is
    // the double nearest the decimal, as reading its text would give.
    const double result = units / scale;
    return value < 0 ? -result : result;
}

double WholePart(double value)
{
    return std::floor(value);
}
