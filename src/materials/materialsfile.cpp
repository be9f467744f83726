#include "materials/materialsfile.h"

#include "files/pathtext.h"
#include "materials/encryption.h"
#include "materials/recordsplit.h"

#include "fileio/readfile.h"

#include <cstring>
#include <optional>

namespace {

// The next line of `contents` from `at`, and `at` moved past its end. A line
// ends at CR LF, at a lone CR, or at a lone LF (a list kept with Unix line
// ends); the last line may lack its end.
std::string_view NextLine(std::string_view contents, std::size_t& at)
{
    // Two fast scans rather than one byte by byte: up to the next CR, then
    // for a LF before it.
    const char* begin = contents.data() + at;
    const std::size_t left = contents.size() - at;
    const void* cr = std::memchr(begin, '\r', left);
    const std::size_t toCr = cr != nullptr ? static_cast<const char*>(cr) - begin : left;
    const void* lf = std::memchr(begin, '\n', toCr);
    const std::size_t end = at + (lf != nullptr ? static_cast<const char*>(lf) - begin : toCr);
    const std::string_view line = contents.substr(at, end - at);
    if (end < contents.size() && contents[end] == '\r' && end + 1 < contents.size() &&
        contents[end + 1] == '\n')
        at = end + 2;
    else
        at = end < contents.size() ? end + 1 : end;
    return line;
}

std::string Quoted(const std::string& path)
{
    return "\"" + path + "\"";
}

std::string LinesText(int count)
{
    return std::to_string(count) + (count == 1 ? " line" : " lines");
}

} // namespace

MaterialsReadReport ReadMaterialsText(std::string_view contents, MaterialTable& table,
                                      const MalformedLineSeen& seen)
{
    MaterialsReadReport report;
    report.bRead = true;
    int row = 0;
    int lineNumber = 0;
    std::string record;
    std::size_t at = 0;
    while (at < contents.size()) {
        const std::string_view line = NextLine(contents, at);
        ++lineNumber;
        if (row >= MaterialTable::kRowCount) {
            ++report.nLinesNotRead;
            continue;
        }
        // A line cut short or damaged can still descramble, into a record
        // whose numbers are no numbers: that is no material either.
        const bool descrambled = DecodeWellFormedLineInto(line, record);
        if (!descrambled || (!record.empty() && !IsCompleteRecord(record))) {
            if (seen)
                seen({lineNumber, row, line, descrambled ? &record : nullptr});
            record.clear();
            // Kept as an empty record: the row is counted and shows in no list.
            if (report.nMalformedLines++ == 0)
                report.nFirstMalformedLine = lineNumber;
        }
        StoreRecord(record, table, row);
        ++row;
    }
    table.AantalItems = static_cast<std::int16_t>(row);
    table.bMaterialsLoaded = true;
    report.nLinesRead = row;
    return report;
}

MaterialsReadReport ReadMaterialsFile(const std::filesystem::path& path, MaterialTable& table,
                                      const MalformedLineSeen& seen)
{
    FileFault fault;
    const std::optional<std::string> contents = ReadWholeFile(path, fault);
    MaterialsReadReport report;
    if (contents)
        report = ReadMaterialsText(*contents, table, seen);
    else
        report.sError = DescribeFault(fault);
    report.sPath = PathText(path);
    return report;
}

std::string MaterialsNotFoundMessage(const DataFileLookup& lookup)
{
    return "The materials file " + std::string(kMaterialsFileName) +
           " was not found; it was looked for as " + LookedPlacesText(lookup) +
           ". The materials lists stay empty.\n";
}

std::string MaterialsReportMessage(const MaterialsReadReport& report)
{
    const std::string file = report.sPath.empty() ? std::string("The materials file")
                                                  : "The materials file " + Quoted(report.sPath);
    if (!report.bRead)
        return file + " cannot be read: " + report.sError + ". The materials lists stay empty.\n";
    std::string message;
    const std::string first = std::to_string(report.nFirstMalformedLine);
    if (report.nMalformedLines == 1)
        message += file + " has 1 line that is not well formed (line " + first +
                   "); it shows in no list.\n";
    else if (report.nMalformedLines > 1)
        message += file + " has " + LinesText(report.nMalformedLines) +
                   " that are not well formed, the first at line " + first +
                   "; they show in no list.\n";
    if (report.nLinesNotRead > 0)
        message += file + " has " + LinesText(report.nLinesNotRead) + " beyond the " +
                   std::to_string(MaterialTable::kRowCount) + " that the materials table holds; " +
                   (report.nLinesNotRead == 1 ? "it was" : "they were") + " not read.\n";
    return message;
}
