#include "numbertext/localemarks.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct LocaleCase {
    const char* name;
    char mark;
};

void PrintTo(const LocaleCase& c, std::ostream* out)
{
    *out << '"' << c.name << '"';
}

class LocaleMarkTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleMarkTest, IsQtsMarkForTheName)
{
    EXPECT_EQ(DecimalSeparatorOfLocale(GetParam().name), GetParam().mark);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleMarkTest,
    testing::Values(
        // The locales users reported, whether installed here or not: a
        // language's territories may write otherwise than the language.
        LocaleCase{"de_DE.UTF-8", ','}, LocaleCase{"de_CH.UTF-8", '.'},
        LocaleCase{"fr_CH.UTF-8", ','}, LocaleCase{"es_MX.UTF-8", '.'},
        LocaleCase{"en_US.UTF-8", '.'}, LocaleCase{"nl_BE.UTF-8", ','},
        LocaleCase{"es_ES.UTF-8", ','}, LocaleCase{"en_ZA.UTF-8", ','},
        LocaleCase{"it_CH", '.'}, LocaleCase{"es-419", '.'},
        // The spelling of the name does not change the mark.
        LocaleCase{"de_CH", '.'}, LocaleCase{"DE_ch", '.'}, LocaleCase{"de-CH", '.'},
        LocaleCase{"de_CH@euro", '.'}, LocaleCase{"de_DE.ISO-8859-15@euro", ','},
        LocaleCase{"deu_CH", '.'}, LocaleCase{"de_Latn_CH", '.'}, LocaleCase{"sr_RS@latin", ','},
        // A script only as the standard writes it.
        LocaleCase{"de_latn_CH", ','},
        // A territory Qt does not know leaves the language's mark; a
        // language it does not know is the C locale's.
        LocaleCase{"de", ','}, LocaleCase{"de_XX", ','}, LocaleCase{"de_CHE", ','},
        LocaleCase{"xx_DE", '.'}, LocaleCase{"C", '.'}, LocaleCase{"C.UTF-8", '.'},
        LocaleCase{"POSIX", '.'}, LocaleCase{"", '.'}, LocaleCase{"_CH", '.'},
        // A mark other than "," or "." reads as ".".
        LocaleCase{"ar_EG", '.'}, LocaleCase{"ar_MA", ','}));

} // namespace
