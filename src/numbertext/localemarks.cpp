#include "numbertext/localemarks.h"

#include <string>

namespace {

struct LocaleMarks {
    std::string_view codes;  // the language's codes, blank-separated
    std::string_view script; // "" for the language in any script
    char mark;               // with no territory or one not listed
    std::string_view others; // territories that write the other mark
};

constexpr LocaleMarks kLocaleMarks[] = {
#include "locale-decimal-marks.inc"
};

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool AllOf(std::string_view text, bool (*test)(char))
{
    for (char c : text)
        if (!test(c))
            return false;
    return true;
}

std::string Cased(std::string_view text, bool upperFirst, bool upperRest)
{
    std::string cased(text);
    for (std::size_t i = 0; i < cased.size(); ++i) {
        const bool upper = i == 0 ? upperFirst : upperRest;
        char& c = cased[i];
        if (upper && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (!upper && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return cased;
}

bool ListHolds(std::string_view list, std::string_view word)
{
    while (!list.empty()) {
        const std::size_t blank = list.find(' ');
        if (list.substr(0, blank) == word)
            return true;
        if (blank == std::string_view::npos)
            break;
        list.remove_prefix(blank + 1);
    }
    return false;
}

// The next part of a name split at "_" or "-", or empty.
std::string_view NextPart(std::string_view& rest)
{
    const std::size_t end = rest.find_first_of("_-");
    const std::string_view part = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return part;
}

} // namespace

char DecimalSeparatorOfLocale(std::string_view name)
{
    // language[_Script][_TERRITORY][.codeset][@modifier]
    name = name.substr(0, name.find_first_of(".@"));
    std::string_view rest = name;
    const std::string_view languagePart = NextPart(rest);
    if (languagePart.size() < 2 || languagePart.size() > 3 || !AllOf(languagePart, IsLetter))
        return '.';
    const std::string language = Cased(languagePart, false, false);
    std::string_view part = NextPart(rest);
    // A script only as written in the standard: "Latn", not "latn".
    std::string script;
    if (part.size() == 4 && AllOf(part, IsLetter) && Cased(part, true, false) == part) {
        script = part;
        part = NextPart(rest);
    }
    const bool territoryCode =
        (part.size() == 2 && AllOf(part, IsLetter)) ||
        (part.size() == 3 && AllOf(part, [](char c) { return c >= '0' && c <= '9'; }));
    const std::string territory = territoryCode ? Cased(part, true, true) : std::string();

    const LocaleMarks* found = nullptr;
    for (const LocaleMarks& row : kLocaleMarks) {
        if (!ListHolds(row.codes, language))
            continue;
        if (row.script == script) {
            found = &row;
            break;
        }
        if (row.script.empty())
            found = &row;
    }
    if (found == nullptr)
        return '.';
    const bool other = !territory.empty() && ListHolds(found->others, territory);
    return (found->mark == ',') != other ? ',' : '.';
}
