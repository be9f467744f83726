#include "materials/materialslist.h"

#include "fileio/textlines.h"
#include "materials/codepage1252.h"
#include "materials/encryption.h"
#include "materials/recordsplit.h"
#include "numbertext/numbertext.h"

#include <array>
#include <random>
#include <set>

namespace {

// Matches the seven names of kMaterialsListHeader.
constexpr int kFieldCount = 7;
// Names used in messages for fields 4, 5 and 6 of a line, in that order.
constexpr std::array<std::string_view, 3> kNumberColumns = {"Krimp", "Densiteit", "WarmteInhoud"};

// Printable and free of blanks, so no editor or transfer trims or breaks a
// line's key off.
constexpr char kFirstKeyCharacter = '!';
// '!' to '~' spans 94 characters, so each key character comes from draw(94).
constexpr char kLastKeyCharacter = '~';

std::vector<std::string_view> SplitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t separator = line.find(';', start);
        // With no separator left, npos - start makes substr run to the line's end. So "a;;b" gives
        // "a", "" and "b", and an empty line gives one empty field.
        fields.push_back(line.substr(start, separator - start));
        if (separator == std::string_view::npos)
            return fields;
        start = separator + 1;
    }
}

bool IsBlankLine(std::string_view line)
{
    // Only blanks and tabs count, and the empty line is blank too.
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::string Problem(int lineNumber, const std::string& what)
{
    return "line " + std::to_string(lineNumber) + ": " + what;
}

// A field's text in a message: a short prefix of it, cut at a character.
std::string Quoted(std::string_view text)
{
    // Longer texts are cut to a prefix of at most this many bytes, followed by "...".
    constexpr std::size_t kLongest = 40;
    if (text.size() <= kLongest)
        return "\"" + std::string(text) + "\"";
    std::size_t cut = kLongest;
    // Moves back over UTF-8 continuation bytes (10xxxxxx) so the cut lands on the first byte of a
    // character. text[cut] is valid because text is longer than kLongest.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return "\"" + std::string(text.substr(0, cut)) + "...\"";
}

void AddProblem(ScrambledList& result, std::string problem)
{
    // Past the cap a problem is only counted, so a list of garbage still gives a bounded report.
    if (result.problems.size() < kMostProblemsKept)
        result.problems.push_back(std::move(problem));
    else
        ++result.nProblemsNotKept;
}

// The problem with one material line, or the empty text.
std::string CheckFields(std::string_view line)
{
    const std::vector<std::string_view> fields = SplitFields(line);
    // "a;b;c" gives "3 fields instead of 7".
    if (fields.size() != kFieldCount)
        return std::to_string(fields.size()) + " fields instead of " + std::to_string(kFieldCount);
    for (std::size_t i = 0; i < kNumberColumns.size(); ++i) {
        // Fields 4 to 6 hold the numbers. ReadMaterialNumber trims blanks, so " 12,5 " passes here
        // just as the reader would accept it.
        const std::string_view text = fields[4 + i];
        if (!ReadMaterialNumber(text))
            return std::string(kNumberColumns[i]) + " " + Quoted(text) + " is not a number";
    }
    // Checked last, so a line with a bad number reports the number first.
    if (fields[0].empty())
        return "the Aard is empty, so the material would show in no list";
    return {};
}

} // namespace

ScrambledList ScrambleMaterialsList(std::string_view listUtf8, std::uint32_t seed)
{
    ScrambledList result;
    // std::mt19937 is the same on every platform; the distributions are not,
    // so the draws are mapped by hand.
    std::mt19937 random(seed);
    // Maps a raw 32-bit draw to 0..count-1 by remainder, the same on every platform for the same
    // seed.
    const auto draw = [&](std::uint32_t count) {
        return static_cast<std::uint32_t>(random() % count);
    };

    // Without this a leading byte order mark would make the header comparison fail.
    listUtf8 = WithoutByteOrderMark(listUtf8);

    std::set<std::string> types;
    std::string contents;
    int lineNumber = 0;
    std::size_t at = 0;
    while (at < listUtf8.size()) {
        const std::string_view line = NextTextLine(listUtf8, at);
        ++lineNumber;

        if (lineNumber == 1) {
            // The first line is never taken as a material, even when it is not the header.
            if (line != kMaterialsListHeader)
                AddProblem(result, Problem(lineNumber, "the header must be " +
                                                           std::string(kMaterialsListHeader)));
            continue;
        }
        if (IsBlankLine(line))
            continue;
        // The fields are checked on the UTF-8 line, but the 1252 text is what gets scrambled.
        const To1252Result record = Utf8ToWindows1252(line);
        if (record.failure) {
            AddProblem(result,
                       Problem(lineNumber, "\"" + record.failure->character +
                                               "\" has no place in the Windows code page 1252"));
            continue;
        }
        if (const std::string problem = CheckFields(line); !problem.empty()) {
            AddProblem(result, Problem(lineNumber, problem));
            continue;
        }

        // One selector draw, then eight key draws, only for lines that passed the checks above.
        // Changing this order or count changes the file a seed gives.
        const auto selector = static_cast<std::uint8_t>(draw(256));
        std::string key;
        for (int k = 0; k < 8; ++k)
            key.push_back(static_cast<char>(kFirstKeyCharacter +
                                            draw(kLastKeyCharacter - kFirstKeyCharacter + 1)));
        const std::optional<std::string> scrambled = EncodeLine(record.text, selector, key);
        if (!scrambled) {
            AddProblem(
                result,
                Problem(lineNumber,
                        "a character with code 0 or 255 cannot be scrambled where it stands"));
            continue;
        }
        // Types are told apart by their exact UTF-8 Aard text.
        types.insert(std::string(SplitFields(line)[0]));
        contents += *scrambled;
        // CR LF line ends, which the materials reader splits on.
        contents += "\r\n";
        ++result.nMaterials;
    }

    // An empty input has no header line at all.
    if (lineNumber == 0)
        AddProblem(result, Problem(1, "the header must be " + std::string(kMaterialsListHeader)));
    if (result.nMaterials > MaterialTable::kRowCount)
        AddProblem(result, std::to_string(result.nMaterials) + " materials, more than the " +
                               std::to_string(MaterialTable::kRowCount) +
                               " the materials table holds");
    if (static_cast<int>(types.size()) > kMostMaterialTypes)
        AddProblem(result, std::to_string(types.size()) + " types (Aard), more than the " +
                               std::to_string(kMostMaterialTypes) + " the Type list holds");
    // All or nothing: one problem anywhere means no file contents.
    if (result.problems.empty())
        result.sContents = std::move(contents);
    else
        result.nMaterials = 0;
    return result;
}

std::string MaterialsListText(const MaterialTable& table)
{
    std::string text(kMaterialsListHeader);
    text += '\n';
    // Every row in use is written, including rows kept empty for malformed lines.
    for (int row = 0; row < table.AantalItems; ++row)
        text += MaterialsListLine(table, row) + '\n';
    return text;
}

std::string MaterialsListLine(const MaterialTable& table, int row)
{
    const auto r = static_cast<std::size_t>(row);
    return Windows1252ToUtf8(table.Aard[r]) + ';' + Windows1252ToUtf8(table.Soort[r]) + ';' +
           Windows1252ToUtf8(table.Categorie[r]) + ';' + Windows1252ToUtf8(table.Bestanddeel[r]) +
           ';' + NumberToText(table.Krimp[r]) + ';' + NumberToText(table.Densiteit[r]) + ';' +
           NumberToText(table.WarmteInhoud[r]);
}
