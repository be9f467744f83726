#include "csv.h"

CsvReader::CsvReader(std::string_view text) : m_text(text)
{
    if (m_text.starts_with("\xEF\xBB\xBF"))
        m_text.remove_prefix(3);
}

// A line break ends a record: LF, or CR LF. A lone CR is text.
bool CsvReader::AtLineEnd() const
{
    const char c = m_text[m_position];
    return c == '\n' ||
           (c == '\r' && m_position + 1 < m_text.size() && m_text[m_position + 1] == '\n');
}

bool CsvReader::ReadCell(std::string& cell, bool& quoted)
{
    cell.clear();
    const std::size_t size = m_text.size();
    if (m_position < size && m_text[m_position] == '"') {
        quoted = true;
        const int opened = m_line;
        ++m_position;
        for (;;) {
            if (m_position >= size) {
                m_error = CsvError{opened, "a quoted field is not closed"};
                return false;
            }
            const char c = m_text[m_position++];
            if (c == '"') {
                if (m_position < size && m_text[m_position] == '"') {
                    cell += '"';
                    ++m_position;
                    continue;
                }
                break;
            }
            if (c == '\n')
                ++m_line;
            cell += c;
        }
        if (m_position < size && m_text[m_position] != ',' && !AtLineEnd()) {
            m_error = CsvError{m_line, "text after the closing quote of a field"};
            return false;
        }
        return true;
    }
    const std::size_t start = m_position;
    while (m_position < size && m_text[m_position] != ',' && !AtLineEnd()) {
        if (m_text[m_position] == '"') {
            m_error = CsvError{m_line, "a quote inside a field that is not quoted"};
            return false;
        }
        ++m_position;
    }
    cell.assign(m_text.substr(start, m_position - start));
    return true;
}

bool CsvReader::Next(CsvRecord& record)
{
    const std::size_t size = m_text.size();
    while (!m_error && m_position < size) {
        record.line = m_line;
        std::size_t count = 0;
        bool quoted = false;
        for (;;) {
            if (count == record.cells.size())
                record.cells.emplace_back();
            if (!ReadCell(record.cells[count++], quoted))
                return false;
            if (m_position >= size)
                break;
            if (m_text[m_position] == ',') {
                ++m_position;
                if (m_position < size)
                    continue;
                // A comma at the very end leaves an empty last field.
                if (count == record.cells.size())
                    record.cells.emplace_back();
                record.cells[count++].clear();
                break;
            }
            m_position += m_text[m_position] == '\r' ? 2 : 1;
            ++m_line;
            break;
        }
        record.cells.resize(count);
        const bool emptyLine = count == 1 && record.cells[0].empty() && !quoted;
        if (!emptyLine)
            return true;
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

void AppendCsvCell(std::string& out, std::string_view cell)
{
    bool plain = true;
    for (char c : cell)
        plain = plain && c != ',' && c != '"' && c != '\r' && c != '\n';
    if (plain) {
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
