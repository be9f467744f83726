/*
 * Checks how numbers are read and written under each decimal mark. Every test that reads or writes
 * text sets the mark for its own scope with UnderMark, since ToLocalDecimal, ReadNumber, the field
 * readers and NumberToText depend on it, whereas RoundHalfEven and WholePart are tested without
 * one. Table-driven tests fix the grammar by example. A brute-force test ties ReadFieldNumber to
 * ReadNumber of ToLocalDecimal's output, and a seeded random test holds RoundHalfEven to
 * RoundedThroughText byte for byte. The environment tests save LC_ALL, LC_NUMERIC and LANG in
 * SetUp and restore them in TearDown.
 */
#include "numbertext/numbertext.h"
#include "support/undermark.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// The mark the rewrite runs under, the input, the expected output, and whether that output reads
// as a number under the same mark.
struct RewriteCase {
    char mark;
    const char* input;
    const char* rewritten;
    bool isNumber;
};

class ToLocalDecimalTest : public testing::TestWithParam<RewriteCase> {};

TEST_P(ToLocalDecimalTest, RewritesBothMarksToTheLocaleMark)
{
    const RewriteCase& c = GetParam();
    UnderMark mark(c.mark);
    const std::string result = ToLocalDecimal(c.input);
    EXPECT_EQ(result, c.rewritten);
    EXPECT_EQ(IsNumberText(result), c.isNumber);
}

// Both marks are rewritten and blanks are kept, so under '.' the text "1,234.5" becomes "1.234.5",
// which has two decimal marks and is no number.
INSTANTIATE_TEST_SUITE_P(
    Table, ToLocalDecimalTest,
    testing::Values(RewriteCase{',', "2.5", "2,5", true}, RewriteCase{',', "2,5", "2,5", true},
                    RewriteCase{'.', "2,5", "2.5", true},
                    RewriteCase{'.', "1,234.5", "1.234.5", false}, RewriteCase{'.', "", "", false},
                    RewriteCase{',', "", "", false}, RewriteCase{'.', "42", "42", true},
                    RewriteCase{',', "42", "42", true}, RewriteCase{',', " 2.5 ", " 2,5 ", true},
                    RewriteCase{'.', "a,b,c", "a.b.c", false}));

// An empty value means the text is expected to be no number; IsNumberText must agree with it.
struct ReadCase {
    char mark;
    const char* text;
    std::optional<double> value;
};

class ReadNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, FollowsTheLocaleGrammar)
{
    const ReadCase& c = GetParam();
    UnderMark mark(c.mark);
    const std::optional<double> value = ReadNumber(c.text);
    // Presence is checked on its own because the value can only be compared when both sides hold
    // one.
    EXPECT_EQ(value.has_value(), c.value.has_value()) << '"' << c.text << '"';
    if (value && c.value) {
        EXPECT_DOUBLE_EQ(*value, *c.value) << '"' << c.text << '"';
    }
    EXPECT_EQ(IsNumberText(c.text), c.value.has_value());
}

// Shortens the table rows where no number is expected.
constexpr std::nullopt_t no = std::nullopt;

// The other mark groups only whole digits: under '.', "2,5" reads 25 and "5," reads 5, but ",5",
// "14,,", "1,,2" and a grouping mark after the decimal mark ("1.5,2") are no number. "1e400"
// overflows to no number, while "1e-400" underflows to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadNumberTest,
    testing::Values(ReadCase{'.', "2.5", 2.5}, ReadCase{',', "2,5", 2.5},
                    // The other mark is a grouping mark between digits of the whole part.
                    ReadCase{'.', "2,5", 25.0}, ReadCase{',', "2.5", 25.0},
                    ReadCase{'.', "1,234.5", 1234.5}, ReadCase{',', "1.234,5", 1234.5},
                    ReadCase{'.', "1.234.5", no}, ReadCase{'.', ",5", no}, ReadCase{'.', "5,", 5.0},
                    ReadCase{',', "100.", 100.0}, ReadCase{'.', "1,234,", 1234.0},
                    ReadCase{'.', "14, ", 14.0}, ReadCase{'.', "14,,", no},
                    ReadCase{'.', "14,e2", no}, ReadCase{'.', "-,", no}, ReadCase{'.', "5,.5", no},
                    ReadCase{'.', "1,,2", no}, ReadCase{'.', "1.5,2", no},
                    // Blanks, signs, marks at the ends.
                    ReadCase{'.', "  -20 ", -20.0}, ReadCase{'.', "\t+3\t", 3.0},
                    ReadCase{'.', ".5", 0.5}, ReadCase{'.', "5.", 5.0}, ReadCase{'.', "-", no},
                    ReadCase{'.', "+", no}, ReadCase{'.', ".", no}, ReadCase{',', ",", no},
                    ReadCase{'.', "-.", no}, ReadCase{'.', "", no}, ReadCase{'.', "   ", no},
                    ReadCase{'.', "1 2", no}, ReadCase{'.', "--1", no}, ReadCase{'.', "- 1", no},
                    // Exponents.
                    ReadCase{'.', "1e3", 1000.0}, ReadCase{'.', "1.5E-2", 0.015},
                    ReadCase{',', "1,5e+2", 150.0}, ReadCase{'.', "1e", no},
                    ReadCase{'.', "e5", no}, ReadCase{'.', "1e400", no},
                    ReadCase{'.', "1e-400", 0.0},
                    // Words the platform might otherwise accept.
                    ReadCase{'.', "inf", no}, ReadCase{'.', "-infinity", no},
                    ReadCase{'.', "nan", no}, ReadCase{'.', "0x1A", no}, ReadCase{'.', "&H1A", no},
                    ReadCase{'.', "abc", no}, ReadCase{'.', "12abc", no}));

// Beyond the range of a double: too large is no number, too small is zero,
// whichever way the text writes it.
TEST(ReadNumber, OutOfRangeByMagnitudeNotByTheExponentSign)
{
    // The two tests below cover the same rule.
    UnderMark mark('.');
    const std::string zeros(400, '0');
    // This is 1e399: too large even though the exponent is negative.
    EXPECT_FALSE(IsNumberText("1" + zeros + "e-1"));
    EXPECT_FALSE(IsNumberText("1" + zeros));
    EXPECT_FALSE(IsNumberText("-0.5e99999999999999999999"));
    // This is 1e-401, which is too small for a double and so reads as 0.
    EXPECT_EQ(ReadNumber("0." + zeros + "1"), 0.0);
    EXPECT_EQ(ReadNumber("-0." + zeros + "1"), 0.0);
    EXPECT_EQ(ReadNumber("1e-99999999999999999999"), 0.0);
    EXPECT_EQ(ReadNumber("1" + zeros + "e-800"), 0.0);
    // The exponent is applied to the long digit run before the range is judged: 1e400 times 1e-100
    // gives 1e300.
    EXPECT_EQ(ReadNumber("1" + zeros + "e-100"), 1e300);
}

TEST(ReadNumber, NegativeZeroReadsAsZero)
{
    UnderMark mark('.');
    // "-0" reads as positive zero.
    EXPECT_FALSE(std::signbit(*ReadNumber("-0")));
}

// Written as a number but beyond a double: too large, which a field says,
// unlike a text that is no number at all or one too small to tell from 0.
TEST(ReadFieldNumber, TooLargeIsToldApart)
{
    // Ten thousand nines make a value far beyond a double, written with no exponent at all.
    const std::string nines(10000, '9');
    for (const char locale : {'.', ','}) {
        UnderMark mark(locale);
        // "0." + nines + "e400" lies just under 1e400, and the last case starts with a blank.
        for (const std::string& large : {std::string("1e400"), std::string("-1,5E+309"), nines,
                                         "0." + nines + "e400", " 1" + std::string(400, '0')}) {
            EXPECT_TRUE(IsFieldNumberTooLarge(large)) << large.substr(0, 20) << ' ' << locale;
            EXPECT_FALSE(IsFieldNumberText(large)) << large.substr(0, 20) << ' ' << locale;
        }
        // None of these is too large: 1e308 fits, 1e-400 is too small, trailing text makes
        // "1e400x" no number, and a field never accepts both marks as "1.000,5e400" has them.
        for (const std::string& other : {std::string("1e308"), std::string("1e-400"),
                                         std::string("1e400x"), std::string("1.000,5e400"),
                                         std::string("1e"), std::string(""), std::string("abc")}) {
            EXPECT_FALSE(IsFieldNumberTooLarge(other)) << other << ' ' << locale;
        }
    }
}

// A field's number is the locale's reading of the text ToLocalDecimal makes
// of it, for every short text of the characters a number is made of.
TEST(ReadFieldNumber, IsTheLocaleReadingOfTheRewrittenText)
{
    // Nine characters a number can be made of, including the blank and both cases of the exponent
    // letter.
    const std::string alphabet = "19.,-+e E";
    // Seed texts covering the long, overflowing and underflowing cases that short texts cannot
    // reach.
    std::vector<std::string> texts = {"",
                                      std::string(400, '9'),
                                      "1," + std::string(400, '0'),
                                      "0." + std::string(400, '0') + "1",
                                      "1e-400",
                                      "1,5e309"};
    // Enumerates every text of length 1 to 4 over the alphabet: 9 + 81 + 729 + 6561 = 7380 texts.
    for (std::size_t length = 1; length <= 4; ++length) {
        std::vector<std::size_t> at(length, 0);
        for (;;) {
            std::string text;
            for (const std::size_t i : at)
                text += alphabet[i];
            texts.push_back(text);
            std::size_t k = 0;
            // An odometer: at[0] is stepped and wrapping digits carry to the next position, so
            // {8,0} becomes {0,1}; when every position wraps, k reaches length and the length is
            // done.
            while (k < length && ++at[k] == alphabet.size())
                at[k++] = 0;
            if (k == length)
                break;
        }
    }
    for (const char locale : {'.', ','}) {
        UnderMark mark(locale);
        for (const std::string& text : texts) {
            const std::string rewritten = ToLocalDecimal(text);
            // Optionals compare equal when both are empty or both hold the same value.
            EXPECT_EQ(ReadFieldNumber(text), ReadNumber(rewritten))
                << '"' << text << "\" " << locale;
            EXPECT_EQ(IsFieldNumberTooLarge(text), IsFieldNumberTooLarge(rewritten))
                << '"' << text << "\" " << locale;
        }
    }
}

// A field reads both marks as the decimal mark and never groups digits:
// what the checks judge is what the calculation computes with.
struct FieldCase {
    const char* text;
    std::optional<double> value; // the same under either locale mark
    bool start;                  // a number, or text that typing on can make one
};

// Each row runs under both marks, because a field reads its text the same way under either.
class FieldNumberTest : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldNumberTest, ReadsEitherMarkAsTheDecimalMark)
{
    const FieldCase& c = GetParam();
    for (const char locale : {'.', ','}) {
        UnderMark mark(locale);
        const std::optional<double> value = ReadFieldNumber(c.text);
        EXPECT_EQ(value.has_value(), c.value.has_value()) << '"' << c.text << "\" " << locale;
        if (value && c.value) {
            EXPECT_DOUBLE_EQ(*value, *c.value) << '"' << c.text << "\" " << locale;
        }
        EXPECT_EQ(IsFieldNumberText(c.text), c.value.has_value());
        // The start flag tells text that typing more characters could still turn into a number
        // from text nothing can mend.
        EXPECT_EQ(IsFieldNumberStart(c.text), c.start) << '"' << c.text << "\" " << locale;
        // Whatever reads as a number is the beginning of one too.
        if (value) {
            EXPECT_TRUE(IsFieldNumberStart(c.text));
        }
    }
}

// Unlike ReadNumber, "25,1" reads 25.1 here rather than 25, and any text with two marks, alike or
// not, is no number.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldNumberTest,
    testing::Values(
        FieldCase{"2.5", 2.5, true}, FieldCase{"2,5", 2.5, true}, FieldCase{"25,1", 25.1, true},
        FieldCase{"-99,5", -99.5, true}, FieldCase{"0,5", 0.5, true}, FieldCase{" 42 ", 42.0, true},
        FieldCase{"1e3", 1000.0, true}, FieldCase{"1,5E-1", 0.15, true},
        FieldCase{"12.", 12.0, true}, FieldCase{".5", 0.5, true}, FieldCase{"-,5", -0.5, true},
        // Beginnings: kept while typing, yet no number.
        FieldCase{"", no, true}, FieldCase{"-", no, true}, FieldCase{"+", no, true},
        FieldCase{".", no, true}, FieldCase{",", no, true}, FieldCase{"-.", no, true},
        FieldCase{"1e", no, true}, FieldCase{"1e-", no, true}, FieldCase{"2.5e", no, true},
        FieldCase{"  ", no, true},
        // More than one mark, or both: never a number.
        FieldCase{"1,250.5", no, false}, FieldCase{"1.000,5", no, false},
        FieldCase{"1,2,3", no, false}, FieldCase{"12..5", no, false}, FieldCase{"1.5,2", no, false},
        // Nothing typed on can mend these.
        FieldCase{"1 000", no, false}, FieldCase{"20 °C", no, false}, FieldCase{"abc", no, false},
        FieldCase{"--1", no, false}, FieldCase{".e5", no, false}, FieldCase{"-e", no, false},
        FieldCase{"1e5 x", no, false}, FieldCase{"1e 5", no, false}));

struct WriteCase {
    char mark;
    double value;
    const char* text;
};

class NumberToTextTest : public testing::TestWithParam<WriteCase> {};

TEST_P(NumberToTextTest, WritesTheGeneralForm)
{
    const WriteCase& c = GetParam();
    UnderMark mark(c.mark);
    // Below, a zero value gives a zero tolerance, so zero must read back exactly.
    EXPECT_EQ(NumberToText(c.value), c.text);
    // What is written reads back as the same number under the same mark.
    EXPECT_NEAR(*ReadNumber(NumberToText(c.value)), c.value, std::fabs(c.value) * 1e-14);
}

// The general form keeps 15 significant digits (1/3 gives fifteen threes), switches to an exponent
// from 1e15 and below 0.0001, writes the exponent with at least two digits ("1E-05"), and writes
// negative zero as "0".
INSTANTIATE_TEST_SUITE_P(
    Table, NumberToTextTest,
    testing::Values(WriteCase{'.', 0.1, "0.1"}, WriteCase{',', 0.1, "0,1"},
                    WriteCase{'.', -130.0, "-130"}, WriteCase{'.', 99.671, "99.671"},
                    WriteCase{',', 99.671, "99,671"}, WriteCase{'.', -0.5, "-0.5"},
                    WriteCase{'.', 1.0 / 3.0, "0.333333333333333"},
                    WriteCase{'.', 100.0 / 3.0, "33.3333333333333"},
                    WriteCase{'.', 123456789012345.0, "123456789012345"},
                    WriteCase{'.', 1e15, "1E+15"}, WriteCase{'.', 0.0001, "0.0001"},
                    WriteCase{'.', 0.00001, "1E-05"}, WriteCase{',', 1.5e-7, "1,5E-07"},
                    WriteCase{'.', 999999.0, "999999"}, WriteCase{'.', 0.0, "0"},
                    WriteCase{'.', -0.0, "0"}));

struct DecimalsCase {
    char mark;
    double value;
    int decimals;
    const char* text;
};

class NumberToTextWithDecimalsTest : public testing::TestWithParam<DecimalsCase> {};

TEST_P(NumberToTextWithDecimalsTest, PadsToTheDecimalsAndKeepsMore)
{
    const DecimalsCase& c = GetParam();
    UnderMark mark(c.mark);
    EXPECT_EQ(NumberToTextWithDecimals(c.value, c.decimals), c.text);
}

// The decimals are a minimum: 0.0125 keeps four places rather than being cut to three, and 1e15
// still takes the exponent form.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberToTextWithDecimalsTest,
    testing::Values(DecimalsCase{'.', 0.05, 3, "0.050"}, DecimalsCase{',', 0.05, 3, "0,050"},
                    DecimalsCase{'.', 50.0, 3, "50.000"}, DecimalsCase{'.', 0.0, 3, "0.000"},
                    DecimalsCase{'.', 0.0125, 3, "0.0125"}, DecimalsCase{'.', -0.012, 3, "-0.012"},
                    DecimalsCase{'.', 49.95, 3, "49.950"}, DecimalsCase{'.', 7.0, 0, "7"},
                    DecimalsCase{'.', 1e15, 3, "1E+15"}));

TEST(NumberToText, SecondCharacterOfOneTenthIsTheMark)
{
    for (char m : {'.', ','}) {
        UnderMark mark(m);
        // 0.1 is written as a leading "0" followed by the mark.
        EXPECT_EQ(NumberToText(1.0 / 10.0)[1], m);
    }
}

struct RoundCase {
    double value;
    int decimals;
    double rounded;
};

class RoundHalfEvenTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEvenTest, SendsExactHalvesToTheEvenDigit)
{
    const RoundCase& c = GetParam();
    EXPECT_DOUBLE_EQ(RoundHalfEven(c.value, c.decimals), c.rounded)
        << c.value << " to " << c.decimals;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoundHalfEvenTest,
    testing::Values(RoundCase{2.5, 0, 2.0}, RoundCase{3.5, 0, 4.0}, RoundCase{-2.5, 0, -2.0},
                    RoundCase{20.5, 0, 20.0}, RoundCase{21.5, 0, 22.0}, RoundCase{90.5, 0, 90.0},
                    RoundCase{0.5, 0, 0.0}, RoundCase{1.5, 0, 2.0}, RoundCase{0.4, 0, 0.0},
                    RoundCase{2.675, 2, 2.68}, RoundCase{2.665, 2, 2.66},
                    RoundCase{99.67101904, 3, 99.671}, RoundCase{-130.0484, 0, -130.0},
                    RoundCase{0.4343, 2, 0.43}, RoundCase{33.333333333333336, 2, 33.33},
                    RoundCase{16.666666666666668, 2, 16.67}, RoundCase{12.5, 2, 12.5},
                    RoundCase{12.3456, 3, 12.346}, RoundCase{0.0004, 3, 0.0},
                    RoundCase{0.0005, 3, 0.0}, RoundCase{0.0015, 3, 0.002},
                    RoundCase{0.0006, 3, 0.001}, RoundCase{1234567.0, 0, 1234567.0},
                    RoundCase{1e20, 2, 1e20}, RoundCase{0.0, 3, 0.0}));

// The definition, spelled out on the number's text: its 15 significant
// digits rounded at the decimal kept, an exact half to the even digit, the
// result read back from its digits.
double RoundedThroughText(double value, int decimals)
{
    // Zero returns at once, as positive zero.
    if (value == 0.0)
        return 0.0;
    char buffer[64];
    // Scientific form with 14 decimals gives "d.dddddddddddddde±XX": the 15 significant digits sit
    // at 0 and 2 to 15, and the exponent begins at 17 whatever its width.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific, 14).ptr;
    const std::string text(buffer, end);
    const std::string digits = text.substr(0, 1) + text.substr(2, 14);
    // kept is the number of significant digits left of the rounding point. For 2.675 to 2 places
    // the exponent is 0, so kept = 3, units = 267 and the rest is "500000000000".
    const int kept = std::atoi(text.c_str() + 17) + 1 + decimals;
    // With all 15 digits kept nothing is rounded; a negative kept means the value lies below half
    // of the last place kept, so it is 0.
    if (kept >= 15)
        return value;
    if (kept < 0)
        return 0.0;
    // With kept 0 every digit is in the rest: 0.0006 to 3 places has the rest "600000000000000",
    // above the half, so units becomes 1 and the result is 0.001.
    long long units = kept == 0 ? 0 : std::stoll(digits.substr(0, kept));
    const std::string rest = digits.substr(kept);
    // The rest is compared with a "5" followed by zeros of the same length; for digit strings of
    // equal length, string order is numeric order.
    const int half = rest.compare("5" + std::string(rest.size() - 1, '0'));
    // An exact half moves only an odd unit, so 267 becomes 268 while 266 would stay.
    if (half > 0 || (half == 0 && units % 2 == 1))
        ++units;
    // Returning here keeps a negative input from giving negative zero.
    if (units == 0)
        return 0.0;
    // Writing units×10^-decimals as text and parsing it yields the double nearest that decimal
    // value.
    const std::string rounded = std::to_string(units) + "e" + std::to_string(-decimals);
    double result = 0.0;
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), result);
    return value < 0 ? -result : result;
}

// Rounding without the text must give the very same doubles, near halves
// above all: a million-row batch is compared byte for byte.
TEST(RoundHalfEven, IsTheTextsRoundingForEveryNumber)
{
    // A fixed seed makes every run draw the same numbers.
    std::mt19937_64 random(21);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-8, 16);
    std::uniform_int_distribution<int> places(0, 6);
    std::uniform_int_distribution<long long> whole(-99999999, 99999999);
    int compared = 0;
    for (int i = 0; i < 400000; ++i) {
        const int decimals = places(random);
        double value = 0.0;
        // Each quarter of the rounds draws a different kind of value.
        switch (i % 4) {
        case 0: // anything
            value = unit(random) * std::pow(10.0, exponent(random));
            break;
        case 1: // an exact half at the decimal kept, as typed
            value = (static_cast<double>(whole(random)) + 0.5) / std::pow(10.0, decimals);
            break;
        case 2: // a hair beside such a half
            value = std::nextafter(
                (static_cast<double>(whole(random)) + 0.5) / std::pow(10.0, decimals),
                i % 8 == 2 ? 1e300 : -1e300);
            break;
        default: // the engine's figures: a product of a few typed numbers
            value = static_cast<double>(whole(random)) / 1000.0 * 0.46 / 3.6;
            break;
        }
        const double expected = RoundedThroughText(value, decimals);
        const double rounded = RoundHalfEven(value, decimals);
        // Comparing bytes makes a zero's sign and a last-bit difference count; at most nine
        // mismatches are reported.
        if (std::memcmp(&rounded, &expected, sizeof rounded) != 0 && ++compared < 10)
            ADD_FAILURE() << std::setprecision(17) << value << " to " << decimals << ": "
                          << rounded << ", the text gives " << expected;
    }
}

TEST(RoundHalfEven, NeverGivesNegativeZero)
{
    // -0.4 rounds to a zero that carries no sign.
    EXPECT_FALSE(std::signbit(RoundHalfEven(-0.4, 0)));
    UnderMark mark('.');
    // NumberToText then writes "0", not "-0".
    EXPECT_EQ(NumberToText(RoundHalfEven(-0.0004, 3)), "0");
}

TEST(WholePart, GoesDown)
{
    // Rounds toward negative infinity, so -2.5 gives -3 and -0.5 gives -1.
    EXPECT_EQ(WholePart(-2.5), -3.0);
    EXPECT_EQ(WholePart(2.5), 2.0);
    EXPECT_EQ(WholePart(-0.5), -1.0);
    EXPECT_EQ(WholePart(19.0), 19.0);
}

// Windows names no locale in the environment; its regional settings are
// tried on the built tool under Wine.
#ifndef _WIN32
class EnvironmentTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Each variable is saved and then unset, so every test starts with no locale named.
        for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
            const char* value = std::getenv(name);
            // nullopt keeps an unset variable apart from an empty one, so TearDown can unset it
            // again.
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    void TearDown() override
    {
        // Restores each variable as it was before the test: values are set back and the variables
        // that were absent are removed.
        for (const auto& [name, value] : m_saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST_F(EnvironmentTest, FindsTheMarkOfTheNamedLocale)
{
    // With no variable set, the mark is '.'.
    EXPECT_EQ(DecimalSeparatorFromEnvironment(), '.');
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(DecimalSeparatorFromEnvironment(), ',');
    setenv("LANG", "en_US.UTF-8", 1);
    EXPECT_EQ(DecimalSeparatorFromEnvironment(), '.');
    // LC_NUMERIC wins over LANG, and LC_ALL, set next, wins over both.
    setenv("LC_NUMERIC", "nl_BE.UTF-8", 1);
    EXPECT_EQ(DecimalSeparatorFromEnvironment(), ',');
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(DecimalSeparatorFromEnvironment(), '.');
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EQ(DecimalSeparatorFromEnvironment(), ',');
}

#endif

} // namespace
