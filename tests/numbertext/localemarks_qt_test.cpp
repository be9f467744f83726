// The compiled-in table of decimal marks against Qt's locale data itself:
// the table is what Qt's generator prints today, and every name a locale
// may be given gets the mark Qt gives it.

#include "localemarktable.h"
#include "numbertext/localemarks.h"

#include <QFile>
#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Any mark Qt reports other than ',' counts as '.', so the comparison is between two values only.
char QtMark(const QString& name)
{
    return QLocale(name).decimalPoint() == QLatin1String(",") ? ',' : '.';
}

TEST(LocaleMarkTable, IsWhatQtsDataGivesToday)
{
    // Only the lines beginning with '{' are table rows; the explanatory header is skipped.
    QFile file(QStringLiteral(CS_LOCALE_MARKS_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString committed;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
        if (line.startsWith('{'))
            committed += line + '\n';
    // Each row is kept with its '\n', so LocaleMarkRows must end every row with a newline to
    // match.
    EXPECT_EQ(committed, LocaleMarkRows())
        << "Qt's locale data changed: regenerate data/locale-decimal-marks.inc as its "
           "first lines say";
}

// Collects the codes of enum values 1 to last, never asking for value 0 and dropping empty or
// repeated codes.
QStringList Codes(int last, QString (*code)(int))
{
    QStringList codes;
    for (int i = 1; i <= last; ++i)
        if (const QString text = code(i); !text.isEmpty() && !codes.contains(text))
            codes << text;
    return codes;
}

TEST(LocaleMarkTable, EveryLanguageAndTerritoryAsQtReadsThem)
{
    const QStringList languages = Codes(QLocale::LastLanguage, [](int i) {
        return QLocale::languageToCode(static_cast<QLocale::Language>(i));
    });
    const QStringList territories = Codes(QLocale::LastTerritory, [](int i) {
        return QLocale::territoryToCode(static_cast<QLocale::Territory>(i));
    });
    QStringList scripts = Codes(QLocale::LastScript, [](int i) {
        return QLocale::scriptToCode(static_cast<QLocale::Script>(i));
    });
    // The count of differences caps the report at 20 failures, so a wrong table does not flood the
    // output.
    int compared = 0;
    int differing = 0;
    auto compare = [&](const QString& name) {
        ++compared;
        const char plain = DecimalSeparatorOfLocale(name.toStdString());
        // Qt is asked again only when a failure is reported.
        if (plain != QtMark(name) && ++differing <= 20)
            ADD_FAILURE() << name.toStdString() << ": Qt writes '" << QtMark(name)
                          << "', the table '" << plain << "'";
    };
    for (const QString& language : languages) {
        compare(language);
        // "_XX" is a territory Qt does not know, so the language's own mark is expected.
        compare(language + "_XX");
        for (const QString& territory : territories)
            compare(language + '_' + territory + ".UTF-8");
    }
    // Scripts matter to a few languages only; every script of theirs.
    for (const char* code : {"az", "en", "ff", "ms", "uz", "sr", "pa", "de"}) {
        const QString language = QString::fromLatin1(code);
        for (const QString& script : scripts) {
            compare(language + '_' + script);
            for (const QString& territory : territories)
                compare(language + '_' + script + '_' + territory);
        }
    }
    // Odd spellings, as an environment may hold them.
    for (const char* name :
         {"de-ch", "De_cH", "de_CH@euro", "de@euro", "de_CH.UTF-8@euro", "de_CH_EURO", "de__CH",
          "de_1", "de_419", "es_419", "es-419.UTF-8", "de_CH-x", "deu_CH", "ger_CH", "de_ch_latn",
          "de_Latn", "de_latn_ch", "de_LATN_CH", "d_CH", "deut_CH", "1de_CH", "de CH", " de_CH",
          "de_CH ", "_", "-", ".", "@", "C", "POSIX", "c", "posix", "C.UTF-8", "en_US.utf8",
          "fr_CH", "sr_RS@latin", "nl_BE@euro", "de_CHE", "es_MEX", "en_150", "en_001"})
        compare(QString(name));
    // Makes sure the loops really ran over Qt's full lists rather than a few names.
    EXPECT_GT(compared, 80000);
}

} // namespace
