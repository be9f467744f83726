#include "localemarktable.h"

#include <QLocale>
#include <QStringList>

#include <set>

namespace {

// Marks other than "," (the Arabic one among them) read as ".", as the
// windows read them.
char MarkOf(const QLocale& locale)
{
    return locale.decimalPoint() == QLatin1String(",") ? ',' : '.';
}

QStringList TerritoryCodes()
{
    QStringList codes;
    for (int t = 1; t <= QLocale::LastTerritory; ++t) {
        const QString code = QLocale::territoryToCode(static_cast<QLocale::Territory>(t));
        if (!code.isEmpty() && !codes.contains(code))
            codes << code;
    }
    return codes;
}

// Every code Qt reads for the language: ISO 639-1 first, then the others.
QStringList LanguageCodes(QLocale::Language language)
{
    QStringList codes;
    for (QLocale::LanguageCodeType type :
         {QLocale::ISO639Part1, QLocale::ISO639Part2T, QLocale::ISO639Part2B, QLocale::ISO639Part3}) {
        const QString code = QLocale::languageToCode(language, type);
        if (!code.isEmpty() && !codes.contains(code))
            codes << code;
    }
    return codes;
}

struct Marks {
    char mark = '.';
    QStringList others; // territories writing the other mark

    bool operator==(const Marks&) const = default;
};

Marks MarksOf(const QString& prefix, const QStringList& territories)
{
    Marks marks;
    marks.mark = MarkOf(QLocale(prefix));
    for (const QString& territory : territories)
        if (MarkOf(QLocale(prefix + '_' + territory)) != marks.mark)
            marks.others << territory;
    return marks;
}

QString Row(const QStringList& codes, const QString& script, const Marks& marks)
{
    return QString("{\"%1\", \"%2\", '%3', \"%4\"},\n")
        .arg(codes.join(' '), script, QChar(marks.mark), marks.others.join(' '));
}

} // namespace

QString LocaleMarkRows()
{
    const QStringList territories = TerritoryCodes();
    QString rows;
    for (int l = QLocale::C + 1; l <= QLocale::LastLanguage; ++l) {
        const auto language = static_cast<QLocale::Language>(l);
        const QStringList codes = LanguageCodes(language);
        if (codes.isEmpty())
            continue;
        const Marks plain = MarksOf(codes.front(), territories);
        if (plain.mark == ',' || !plain.others.isEmpty())
            rows += Row(codes, "", plain);
        // A script of the language that writes otherwise than the language
        // without one.
        std::set<QLocale::Script> scripts;
        for (const QLocale& locale :
             QLocale::matchingLocales(language, QLocale::AnyScript, QLocale::AnyTerritory))
            scripts.insert(locale.script());
        for (QLocale::Script script : scripts) {
            const QString code = QLocale::scriptToCode(script);
            const Marks written = MarksOf(codes.front() + '_' + code, territories);
            if (!(written == plain))
                rows += Row(codes, code, written);
        }
    }
    return rows;
}

QString LocaleMarkFile()
{
    return QString("// The decimal mark of each language that writes \",\" somewhere, from the\n"
                   "// locale data of Qt %1, so that the command-line tool, which has no Qt,\n"
                   "// writes numbers as the windows do. Generated; do not edit. After a Qt\n"
                   "// update (locale_marks_test says when):\n"
                   "//   cmake --build build --target print_locale_marks\n"
                   "//   build/bin/print_locale_marks > data/locale-decimal-marks.inc\n"
                   "// A row: the language's codes, a script or \"\", the mark with no territory\n"
                   "// or one not listed, the territories that write the other mark.\n")
               .arg(QString::fromLatin1(qVersion())) +
           LocaleMarkRows();
}
