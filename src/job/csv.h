#pragma once

// Comma-separated values as RFC 4180 has them: fields separated by commas,
// records by line breaks, a field with a comma, a quote or a line break
// enclosed in quotes, a quote inside doubled.

#include "fileio/bytesource.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CsvRecord {
    int line = 0; // where the record starts, 1-based
    std::vector<std::string> cells;
    // The record as it stood in the input when that is how its cells are
    // written (one line with no quote and no CR); empty otherwise.
    std::string plainText;
};

// A record whose cells are views, valid until the reader's next call: into
// the reader's buffer for a plain line, into `held` for any other record.
struct CsvRecordView {
    int line = 0;
    std::vector<std::string_view> cells;
    std::string_view plainText; // as CsvRecord's
    CsvRecord held;
};

struct CsvShape {
    int line = 0;
    std::size_t cells = 0;
};

struct CsvError {
    int line = 0;
    std::string message;
};

// A record longer than this is refused rather than held: the input is then
// no table of cases (a device or a binary file given by mistake).
inline constexpr std::size_t kMostCsvRecordBytes = std::size_t{256} << 10;

// Reads records one at a time, pulling the input piece by piece, so that its
// memory stays the same whatever the input's length. Records end at CR LF or
// LF; the last one may end without a line break. Empty lines are skipped.
class CsvReader {
public:
    explicit CsvReader(ByteSource& source);
    explicit CsvReader(std::string_view text);

    // The next record, into `record`, whose cells are reused. False at the
    // end of the text or at a fault, which Error() then holds.
    bool Next(CsvRecord& record);

    // The next record as Next gives it, as views: a plain line's cells are
    // not copied.
    bool NextView(CsvRecordView& record);

    // The next record's line and number of cells, as Next would give them,
    // without keeping its texts where that is quicker: for a pass that checks
    // the table's shape only.
    bool NextShape(CsvShape& shape);

    const std::optional<CsvError>& Error() const { return m_error; }

private:
    // The byte `ahead` places on, or -1 past the end of the input. Most
    // bytes are in the buffer already; the rest fill it first.
    int Peek(std::size_t ahead = 0)
    {
        if (m_position + ahead < m_end)
            return static_cast<unsigned char>(m_buffer[m_position + ahead]);
        return PeekAfterFilling(ahead);
    }
    int PeekAfterFilling(std::size_t ahead);
    // Moves on; false, with the fault, once the record is too long.
    bool Skip(std::size_t count = 1)
    {
        m_position += count;
        m_recordBytes += count;
        return m_recordBytes <= kMostCsvRecordBytes || RecordTooLong();
    }
    bool RecordTooLong();
    void NextLine();
    bool AtLineEnd();
    // The next line, without its line break, when the buffer holds it whole
    // and it has no quote; the reader is then past it.
    std::optional<std::string_view> TakePlainLine();
    // The cells of a line without quotes.
    static void SplitAtCommas(std::string_view line, std::vector<std::string_view>& cells);
    // False at a fault.
    bool ReadCellByCell(std::vector<std::string>& cells, std::size_t& count, bool& quoted);
    bool ReadCell(std::string& cell, bool& quoted);
    bool ReadQuotedCell(std::string& cell);

    std::unique_ptr<TextSource> m_text; // when reading a text in memory
    ByteSource& m_source;
    std::vector<char> m_buffer;
    std::size_t m_position = 0;
    std::size_t m_end = 0; // the buffer holds input up to here
    bool m_ended = false;
    std::size_t m_recordBytes = 0;
    int m_line = 1;
    std::optional<CsvError> m_error;
    CsvRecord m_record;                    // where NextShape reads a record cell by cell
    std::vector<std::string_view> m_cells; // where Next cuts a plain line
};

struct CsvTable {
    std::vector<CsvRecord> records;
    std::optional<CsvError> error;
};

// Reads the whole text at once.
CsvTable ParseCsv(std::string_view text);

// Appends one cell, quoted when it has to be.
void AppendCsvCell(std::string& out, std::string_view cell);

// Appends a record's cells as AppendCsvCell writes them, separated by commas.
void AppendCsvCells(std::string& out, const CsvRecord& record);
void AppendCsvCells(std::string& out, const CsvRecordView& record);

// Ends a record as RFC 4180 does, with CR LF.
inline void EndCsvRecord(std::string& out)
{
    out += "\r\n";
}
