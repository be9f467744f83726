#pragma once

// The one way this program turns a field's text into a number and a number
// into text. Nothing else converts a field's text; every window, the engine,
// the materials reader and the report go through these functions.

#include <optional>
#include <string>
#include <string_view>

// The decimal mark of the user's locale, "." or ",". Set once at start-up and
// never changed while the program runs.
const std::string& DecimalSeparator();
void SetDecimalSeparator(char mark);

// The decimal mark of the locale the environment names (LC_ALL, then
// LC_NUMERIC, then LANG), as Qt's locale data gives it (localemarks.h),
// whether or not the C library has that locale installed. "." when no locale
// is named or its language is unknown.
char DecimalSeparatorFromEnvironment();

// The decimal mark of the user: on Windows from the regional settings (which
// set no environment variable), elsewhere DecimalSeparatorFromEnvironment().
char SystemDecimalSeparator();

// Rewrites a number typed with either decimal mark so that it reads under the
// user's locale: under a "," locale every "." becomes ",", otherwise every ","
// becomes the locale's mark. Nothing else changes.
std::string ToLocalDecimal(std::string_view text);

// Reads a number written under the user's locale. The grammar:
//
//   blanks? sign? whole ( mark digits* )? exponent? blanks?
//   blanks? sign? mark digits+ exponent? blanks?
//
// where blanks are spaces or tabs, sign is "+" or "-", mark is
// DecimalSeparator(), whole is digits in which the grouping mark (the other
// of "." and ",") may stand between two digits, or after the last digit of a
// number that ends there, and is ignored, and exponent is "e" or "E", an
// optional sign and digits. So under a "." locale 2,5 reads as 25, 14, as 14
// and 1,234.5 as 1234.5, while 1.234.5 is no number. A lone sign or
// mark, a value beyond the range of a double, "inf", "nan" and hexadecimal
// texts are no numbers.
std::optional<double> ReadNumber(std::string_view text);

// True exactly when ReadNumber of the same text gives a number.
bool IsNumberText(std::string_view text);

// A field's number: its text with either mark taken as the decimal mark, as
// ToLocalDecimal then ReadNumber give it. Every check, colour, total and the
// calculation read a field this way, so they judge the very number the run
// uses. The other mark is never a grouping mark here: 1,250.5 and 1.000,5
// hold two marks and are no number.
std::optional<double> ReadFieldNumber(std::string_view text);
bool IsFieldNumberText(std::string_view text);

// True when the text is written as a field number but its value lies beyond
// the range of a double: "1e400", or four hundred nines. Such a text is no
// number, yet the user wrote one: it is too large rather than wrong.
bool IsFieldNumberTooLarge(std::string_view text);

// True when the text is a field number or the beginning of one, so that more
// typing can still make it one: "", "-", ".", "-.", "12.", "1e", "1e-" and a
// lone sign. A text for which this is false can never become a number by
// typing on ("1.2.3", "1 0", "20 °C", "abc").
bool IsFieldNumberStart(std::string_view text);

// The locale's general number text: at most 15 significant digits, no
// trailing zeros, no grouping, the locale's decimal mark, a "0" before the
// mark for values between -1 and 1, exponent form ("1E+15", "1E-05") only for
// very large or very small magnitudes. Never "-0".
std::string NumberToText(double value);

// NumberToText with at least n digits after the decimal mark, zeros added
// where it has fewer: 0.05 to 3 decimals is 0.050, 50 is 50.000, 0.0125
// stays 0.0125. The exponent form is left as it is.
std::string NumberToTextWithDecimals(double value, int decimals);

// Rounds to n decimals (n >= 0); an exact half, as the number reads in 15
// significant digits, goes to the even digit: 2.5 gives 2, 3.5 gives 4,
// 2.675 to 2 decimals gives 2.68.
double RoundHalfEven(double value, int decimals);

// The greatest whole number not above the value: -2.5 gives -3.
double WholePart(double value);
