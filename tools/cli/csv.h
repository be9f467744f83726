#pragma once

// Comma-separated values as RFC 4180 has them: fields separated by commas,
// records by line breaks, a field with a comma, a quote or a line break
// enclosed in quotes, a quote inside doubled.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CsvRecord {
    int line = 0; // where the record starts, 1-based
    std::vector<std::string> cells;
};

struct CsvError {
    int line = 0;
    std::string message;
};

// Reads records one at a time. Records end at CR LF or LF; the last one may
// end without a line break. Empty lines are skipped.
class CsvReader {
public:
    explicit CsvReader(std::string_view text);

    // The next record, into `record`, whose cells are reused. False at the
    // end of the text or at a fault, which Error() then holds.
    bool Next(CsvRecord& record);

    const std::optional<CsvError>& Error() const { return m_error; }

private:
    bool AtLineEnd() const;
    bool ReadCell(std::string& cell, bool& quoted);

    std::string_view m_text;
    std::size_t m_position = 0;
    int m_line = 1;
    std::optional<CsvError> m_error;
};

struct CsvTable {
    std::vector<CsvRecord> records;
    std::optional<CsvError> error;
};

// Reads the whole text at once.
CsvTable ParseCsv(std::string_view text);

// Appends one cell, quoted when it has to be.
void AppendCsvCell(std::string& out, std::string_view cell);

// Ends a record as RFC 4180 does, with CR LF.
inline void EndCsvRecord(std::string& out)
{
    out += "\r\n";
}
