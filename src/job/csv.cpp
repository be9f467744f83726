#include "job/csv.h"

#include <algorithm>
#include <climits>

namespace {
constexpr std::size_t kChunk = std::size_t{1} << 16;

// What ends a plain cell, and what a cell written must be quoted for.
constexpr auto IsSpecial = [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; };
} // namespace

CsvReader::CsvReader(ByteSource& source) : m_source(source), m_buffer(kChunk)
{
    if (Peek() == 0xEF && Peek(1) == 0xBB && Peek(2) == 0xBF)
        m_position = 3;
}

CsvReader::CsvReader(std::string_view text)
    : m_text(std::make_unique<TextSource>(text)), m_source(*m_text), m_buffer(kChunk)
{
    if (Peek() == 0xEF && Peek(1) == 0xBB && Peek(2) == 0xBF)
        m_position = 3;
}

int CsvReader::PeekAfterFilling(std::size_t ahead)
{
    while (m_position + ahead >= m_end && !m_ended) {
        // What is left moves to the front; the rest of the buffer is filled.
        std::copy(m_buffer.begin() + static_cast<std::ptrdiff_t>(m_position),
                  m_buffer.begin() + static_cast<std::ptrdiff_t>(m_end), m_buffer.begin());
        m_end -= m_position;
        m_position = 0;
        const std::size_t got = m_source.Read(m_buffer.data() + m_end, m_buffer.size() - m_end);
        m_end += got;
        m_ended = got == 0;
    }
    if (m_position + ahead >= m_end)
        return -1;
    return static_cast<unsigned char>(m_buffer[m_position + ahead]);
}

bool CsvReader::RecordTooLong()
{
    m_error =
        CsvError{m_line, "a row longer than " + std::to_string(kMostCsvRecordBytes >> 10) + " KB"};
    return false;
}

void CsvReader::NextLine()
{
    if (m_line < INT_MAX)
        ++m_line;
}

// A line break ends a record: LF, or CR LF. A lone CR is text.
bool CsvReader::AtLineEnd()
{
    const int c = Peek();
    return c == '\n' || (c == '\r' && Peek(1) == '\n');
}

bool CsvReader::ReadCell(std::string& cell, bool& quoted)
{
    cell.clear();
    if (Peek() == '"') {
        quoted = true;
        return ReadQuotedCell(cell);
    }
    for (;;) {
        // The plain characters up to the next one that matters, taken at
        // once from what the buffer holds.
        char* begin = m_buffer.data() + m_position;
        char* stop = std::find_if(begin, m_buffer.data() + m_end, IsSpecial);
        cell.append(begin, stop);
        if (!Skip(static_cast<std::size_t>(stop - begin)))
            return false;
        const int c = Peek();
        if (c == '"') {
            m_error = CsvError{m_line, "a quote inside a field that is not quoted"};
            return false;
        }
        if (c < 0 || c == ',' || AtLineEnd())
            return true;
        if (c == '\r') {
            cell += '\r'; // a lone CR is text
            if (!Skip())
                return false;
        }
    }
}

bool CsvReader::ReadQuotedCell(std::string& cell)
{
    const int opened = m_line;
    if (!Skip())
        return false;
    for (;;) {
        const int c = Peek();
        if (c < 0) {
            m_error = CsvError{opened, "a quoted field is not closed"};
            return false;
        }
        if (!Skip())
            return false;
        if (c == '"') {
            if (Peek() == '"') {
                cell += '"';
                if (!Skip())
                    return false;
                continue;
            }
            break;
        }
        if (c == '\n')
            NextLine();
        cell += static_cast<char>(c);
    }
    if (Peek() >= 0 && Peek() != ',' && !AtLineEnd()) {
        m_error = CsvError{m_line, "text after the closing quote of a field"};
        return false;
    }
    return true;
}

// A line the buffer holds whole is within the longest record allowed.
static_assert(kChunk <= kMostCsvRecordBytes);

std::optional<std::string_view> CsvReader::TakePlainLine()
{
    const std::string_view held(m_buffer.data() + m_position, m_end - m_position);
    const std::size_t lineEnd = held.find('\n');
    if (lineEnd == std::string_view::npos)
        return std::nullopt;
    std::string_view line = held.substr(0, lineEnd);
    if (line.find('"') != std::string_view::npos)
        return std::nullopt;
    // A CR before the LF ends the line with it; any other CR is text.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    m_position += lineEnd + 1;
    NextLine();
    return line;
}

void CsvReader::SplitAtCommas(std::string_view line, std::vector<std::string_view>& cells)
{
    cells.clear();
    // Cells are short: a plain look for the comma beats a call to search.
    for (auto cell = line.begin();; ++cell) {
        const auto comma = std::find(cell, line.end(), ',');
        cells.emplace_back(cell, comma);
        if (comma == line.end())
            return;
        cell = comma;
    }
}

bool CsvReader::ReadCellByCell(std::vector<std::string>& cells, std::size_t& count, bool& quoted)
{
    m_recordBytes = 0;
    for (;;) {
        if (count == cells.size())
            cells.emplace_back();
        if (!ReadCell(cells[count++], quoted))
            return false;
        const int c = Peek();
        if (c < 0)
            return true;
        if (c == ',') {
            if (!Skip())
                return false;
            if (Peek() >= 0)
                continue;
            // A comma at the very end leaves an empty last field.
            if (count == cells.size())
                cells.emplace_back();
            cells[count++].clear();
            return true;
        }
        m_position += c == '\r' ? 2 : 1;
        NextLine();
        return true;
    }
}

bool CsvReader::Next(CsvRecord& record)
{
    while (!m_error && Peek() >= 0) {
        record.line = m_line;
        std::size_t count = 0;
        bool quoted = false;
        // Most records stand on one line of the buffer without a quote: their
        // cells are cut at the commas at once. Any other is read cell by
        // cell.
        record.plainText.clear();
        if (const std::optional<std::string_view> line = TakePlainLine()) {
            SplitAtCommas(*line, m_cells);
            for (const std::string_view cell : m_cells) {
                if (count == record.cells.size())
                    record.cells.emplace_back();
                record.cells[count++].assign(cell);
            }
            if (line->find('\r') == std::string_view::npos)
                record.plainText.assign(*line);
        } else if (!ReadCellByCell(record.cells, count, quoted)) {
            return false;
        }
        record.cells.resize(count);
        const bool emptyLine = count == 1 && record.cells[0].empty() && !quoted;
        if (!emptyLine)
            return true;
    }
    return false;
}

bool CsvReader::NextView(CsvRecordView& record)
{
    while (!m_error && Peek() >= 0) {
        record.line = m_line;
        const std::optional<std::string_view> line = TakePlainLine();
        if (!line) {
            if (!Next(record.held))
                return false;
            record.line = record.held.line;
            record.cells.assign(record.held.cells.begin(), record.held.cells.end());
            record.plainText = record.held.plainText;
            return true;
        }
        // An empty line is skipped, as Next skips it.
        if (!line->empty()) {
            SplitAtCommas(*line, record.cells);
            record.plainText =
                line->find('\r') == std::string_view::npos ? *line : std::string_view();
            return true;
        }
    }
    return false;
}

bool CsvReader::NextShape(CsvShape& shape)
{
    while (!m_error && Peek() >= 0) {
        shape.line = m_line;
        const std::optional<std::string_view> line = TakePlainLine();
        if (!line) {
            if (!Next(m_record))
                return false;
            shape = {m_record.line, m_record.cells.size()};
            return true;
        }
        // An empty line is skipped, as Next skips it.
        if (!line->empty()) {
            shape.cells = static_cast<std::size_t>(std::count(line->begin(), line->end(), ',')) + 1;
            return true;
        }
    }
    return false;
}

CsvTable ParseCsv(std::string_view text)
{
    CsvTable table;
    CsvReader reader(text);
    CsvRecord record;
    while (reader.Next(record))
        table.records.push_back(record);
    table.error = reader.Error();
    return table;
}

namespace {
bool NeedsQuotes(std::string_view cell)
{
    for (char c : cell)
        if (IsSpecial(c))
            return true;
    return false;
}
} // namespace

void AppendCsvCell(std::string& out, std::string_view cell)
{
    if (!NeedsQuotes(cell)) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

namespace {
template <typename Cells>
void AppendCells(std::string& out, std::string_view plainText, const Cells& cells)
{
    if (!plainText.empty()) {
        out += plainText;
        return;
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendCsvCell(out, cells[i]);
    }
}
} // namespace

void AppendCsvCells(std::string& out, const CsvRecord& record)
{
    AppendCells(out, record.plainText, record.cells);
}

void AppendCsvCells(std::string& out, const CsvRecordView& record)
{
    AppendCells(out, record.plainText, record.cells);
}
