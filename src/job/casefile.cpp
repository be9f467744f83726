#include "job/casefile.h"

#include "engine/calculationrun.h"
#include "fileio/readfile.h"
#include "files/pathtext.h"
#include "job/escape.h"
#include "joining/jobfit.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The option buttons that exclude each other in the window.
struct Pair {
    const char* first;
    const char* second;
    bool MainFieldSet::*firstFlag;
    bool MainFieldSet::*secondFlag;
};
constexpr Pair kPairs[] = {
    {"rbLIN", "rbCO2", &MainFieldSet::rbLIN, &MainFieldSet::rbCO2},
    {"rbHorizontal", "rbVertical", &MainFieldSet::rbHorizontal, &MainFieldSet::rbVertical}};

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The line, counted as the reader counts them, on which a byte stands.
int LineOf(std::string_view text, std::size_t at)
{
    int line = 1;
    for (std::size_t i = 0; i < at; ++i) {
        if (text[i] == '\r' && i + 1 < at && text[i + 1] == '\n')
            ++i;
        if (text[i] == '\r' || text[i] == '\n')
            ++line;
    }
    return line;
}

} // namespace

CaseBuilder::CaseBuilder()
{
    Reset();
}

void CaseBuilder::Reset()
{
    // Assigned over the last case's texts, whose room is kept.
    static const MainFieldSet defaults = DefaultCaseFields();
    m_fields = defaults;
    m_given.assign(JobFieldTable().size(), false);
    m_line.assign(JobFieldTable().size(), 0);
}

// The text's length as the window counts it: UTF-16 units, two for a
// character beyond the first 65536.
std::size_t WindowLength(std::string_view utf8)
{
    std::size_t length = 0;
    for (char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        length += (byte & 0xC0) == 0x80 ? 0 : (byte >= 0xF0 ? 2 : 1);
    }
    return length;
}

bool CaseBuilder::Given(std::string_view name) const
{
    const std::optional<std::size_t> index = CaseFieldIndex(name);
    return index && m_given[*index];
}

int CaseBuilder::LaterLine(std::string_view first, std::string_view second) const
{
    return std::max(m_line[*CaseFieldIndex(first)], m_line[*CaseFieldIndex(second)]);
}

std::optional<CaseFileError> CaseBuilder::Set(std::string_view name, std::string_view text,
                                              int line)
{
    const std::optional<std::size_t> index = CaseFieldIndex(name);
    if (!index)
        return CaseFileError{line, "unknown field " + QuotedForMessage(std::string(name))};
    return Set(*index, text, line);
}

std::optional<CaseFileError> CaseBuilder::Set(std::size_t field, std::string_view text, int line)
{
    // Taken once, not for every cell of a batch.
    static const std::vector<JobField>& table = JobFieldTable();
    const JobField& slot = table.at(field);
    const std::string_view name = slot.key;
    if (m_given[field])
        return CaseFileError{line, std::string(name) + " is given twice"};
    m_given[field] = true;
    m_line[field] = line;

    if (slot.refuse != nullptr)
        if (std::optional<std::string> fault = slot.refuse(text))
            return CaseFileError{line, std::string(name) + " " + *fault};
    if (slot.kind == JobFieldKind::Text || slot.kind == JobFieldKind::Number) {
        // UTF-8 has at least as many bytes as the window has characters.
        if (text.size() > kMostFieldCharacters && WindowLength(text) > kMostFieldCharacters)
            return CaseFileError{line, std::string(name) + " is longer than the " +
                                           std::to_string(kMostFieldCharacters) +
                                           " characters its box in the window takes"};
        slot.Set(m_fields, text);
        return std::nullopt;
    }
    if (text != "0" && text != "1") {
        const char* allowed = slot.kind == JobFieldKind::Index
                                  ? "0 (Immersion Bath) or 1 (Batch Freezer)"
                                  : "0 or 1";
        return CaseFileError{line, std::string(name) + " takes " + allowed + ", not " +
                                       QuotedForMessage(std::string(text))};
    }
    slot.Set(m_fields, text);
    if (slot.kind == JobFieldKind::Index)
        return std::nullopt;
    const bool one = text == "1";
    for (const Pair& pair : kPairs) {
        if (name == pair.first && !Given(pair.second))
            m_fields.*pair.secondFlag = !one;
        else if (name == pair.second && !Given(pair.first))
            m_fields.*pair.firstFlag = !one;
    }
    return std::nullopt;
}

std::optional<CaseFileError> CaseBuilder::Finish()
{
    // In the window a row holds a material only through Add Product, which
    // names it; a case names its materials by their values alone.
    // The rows' fields are looked up once, not for every case of a batch.
    struct RowFields {
        std::size_t name, krimp, warmte;
    };
    static const std::vector<RowFields> rows = [] {
        std::vector<RowFields> list;
        for (int row = 1; row <= 8; ++row) {
            const std::string number = std::to_string(row);
            list.push_back({*CaseFieldIndex("dfsProd" + number),
                            *CaseFieldIndex("dfnKrimp" + number),
                            *CaseFieldIndex("dfnWarmte" + number)});
        }
        return list;
    }();
    for (std::size_t row = 0; row < m_fields.dfsProd.size() && row < rows.size(); ++row)
        if (!m_given[rows[row].name] && (m_given[rows[row].krimp] || m_given[rows[row].warmte]))
            m_fields.dfsProd[row] = "Product " + std::to_string(row + 1);
    if (m_fields.cbShrinkage == m_fields.cbTempDiff)
        return CaseFileError{LaterLine("cbShrinkage", "cbTempDiff"),
                             std::string("exactly one of cbShrinkage and cbTempDiff must be 1; ") +
                                 (m_fields.cbShrinkage ? "both are" : "neither is")};
    for (const Pair& pair : kPairs) {
        if (m_fields.*pair.firstFlag == m_fields.*pair.secondFlag)
            return CaseFileError{LaterLine(pair.first, pair.second),
                                 std::string(pair.first) + " and " + pair.second +
                                     " cannot both be " + (m_fields.*pair.firstFlag ? "1" : "0")};
    }
    // The main window allows no other case: an immersion bath always works
    // with liquid nitrogen.
    if (m_fields.cmbType == 0 && m_fields.rbCO2)
        return CaseFileError{LaterLine("cmbType", "rbCO2"),
                             "cmbType 0 (Immersion Bath) works with liquid nitrogen only, not with "
                             "rbCO2=1"};
    return FillFromFit();
}

std::optional<CaseFileError> CaseBuilder::FillFromFit()
{
    if (!HasFit(m_fields))
        return std::nullopt;
    int fitLine = 0;
    for (std::string_view key : kFitKeyNames)
        if (Given(key))
            fitLine = std::max(fitLine, m_line[*CaseFieldIndex(key)]);
    // The fit fills these, as the Fit dialog does; a value of its own beside
    // it would say two things of one dimension. An empty one, as a CSV
    // column leaves it, says nothing.
    for (const FilledDimension& filled : FilledDimensions(m_fields))
        if (Given(filled.key) && !(m_fields.*filled.field).empty())
            return CaseFileError{std::max(fitLine, m_line[*CaseFieldIndex(filled.key)]),
                                 std::string(filled.key) +
                                     " cannot be given with a fit: the fit fills it"};
    const JobFitResult resolved = ResolveJobFit(FitKeysOf(m_fields));
    if (!resolved.fit)
        return CaseFileError{fitLine, resolved.refusal};
    FillDimensions(*resolved.fit, m_fields);
    return std::nullopt;
}

CaseFile ParseCaseFile(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    CaseBuilder builder;
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos)
        return {builder.Fields(), CaseFileError{LineOf(text, zero), "this is no text: it holds a zero byte"}};
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        // A line ends at CR LF, LF or a lone CR, as in the materials file.
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        if (end == std::string_view::npos)
            text = {};
        else
            text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
        const std::string_view content = TrimBlanks(line);
        if (content.empty() || content.starts_with('#'))
            continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return {builder.Fields(), CaseFileError{lineNumber, "a line without \"=\""}};
        if (auto error = builder.Set(TrimBlanks(line.substr(0, equals)),
                                     Unescaped(line.substr(equals + 1)), lineNumber))
            return {builder.Fields(), std::move(error)};
    }
    if (auto error = builder.Finish())
        return {builder.Fields(), std::move(error)};
    return {builder.Fields(), std::nullopt};
}

std::string InputName(const std::string& path)
{
    return path == "-" ? std::string("standard input") : path;
}

std::string ReadFaultMessage(const std::string& path, const FileFault& fault)
{
    const bool opening = fault.kind == ReadFault::Missing || fault.kind == ReadFault::CannotOpen;
    return (opening ? "cannot open " : "cannot read ") + path + ": " + DescribeFault(fault);
}

std::optional<std::string> ReadTextFile(const std::string& path, std::string& error)
{
    FileFault fault;
    std::optional<std::string> text = path == "-" ? ReadWholeStandardInput(fault)
                                                  : ReadWholeFile(PathFromText(path), fault);
    if (!text)
        error = ReadFaultMessage(InputName(path), fault);
    return text;
}
