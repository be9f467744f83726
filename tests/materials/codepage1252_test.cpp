/*
 * Converts text between Windows-1252 bytes and UTF-8. Each of the 256 byte values maps to UTF-8
 * and back unchanged, and code page positions with no character become the control character of
 * that number. The reverse conversion refuses the first character it cannot hold, or any malformed
 * sequence, reporting that character's bytes and byte offset and returning empty text.
 */
#include "materials/codepage1252.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace {

TEST(Windows1252ToUtf8, GivesTheCodePagesCharacters)
{
    EXPECT_EQ(Windows1252ToUtf8("Steel 1.4301"), "Steel 1.4301");
    EXPECT_EQ(Windows1252ToUtf8("\x80\x96\x9F\xB5\xB7\xE9\xFF"), "€–Ÿµ·éÿ");
    // Undefined in the code page: kept as the control character of that number.
    EXPECT_EQ(Windows1252ToUtf8("\x81\x9D"), "\xC2\x81\xC2\x9D");
}

TEST(Utf8ToWindows1252, EveryByteComesBack)
{
    std::string all;
    // Covers every value from 0 to 255, zero byte included, which std::string holds.
    for (int code = 0; code <= 255; ++code)
        all.push_back(static_cast<char>(code));
    const To1252Result back = Utf8ToWindows1252(Windows1252ToUtf8(all));
    EXPECT_FALSE(back.failure.has_value());
    EXPECT_EQ(back.text, all);
}

struct RefusedCase {
    const char* what;
    std::string text;
    std::string character;
    std::size_t offset;
};

// Names the case in test lists and failure messages.
void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.what;
}

class RefusedTest : public testing::TestWithParam<RefusedCase> {};

// offset is where the refused character's bytes begin; the characters before it converted.
TEST_P(RefusedTest, NamesTheFirstCharacterWithoutAByte)
{
    const RefusedCase& c = GetParam();
    const To1252Result result = Utf8ToWindows1252(c.text);
    ASSERT_TRUE(result.failure.has_value()) << c.what;
    EXPECT_EQ(result.failure->character, c.character) << c.what;
    EXPECT_EQ(result.failure->offset, c.offset) << c.what;
    EXPECT_EQ(result.text, "") << c.what;
}

// After "ab" the refused two-byte character starts at offset 2; after a three-byte character that
// converts, the next one starts at 3. A malformed lead byte is reported alone, at offset 0.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedTest,
    testing::Values(RefusedCase{"outside the code page", "ab\xC4\xB2 \xC4\xB3", "\xC4\xB2", 2},
                    RefusedCase{"three-byte character", "\xE2\x82\xAC\xE6\xBC\xA2", "\xE6\xBC\xA2",
                                3},
                    RefusedCase{"four-byte character", "x\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", 1},
                    RefusedCase{"cut-off sequence", "x\xC3", "\xC3", 1},
                    RefusedCase{"lone continuation byte", "\x80x", "\x80", 0},
                    RefusedCase{"overlong form", "\xC0\x80", "\xC0", 0},
                    RefusedCase{"surrogate", "\xED\xA0\x80", "\xED", 0}));

} // namespace
