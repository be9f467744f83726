#include "casefile.h"

#include "engine/calculationrun.h"
#include "fileio/readfile.h"
#include "files/pathtext.h"
#include "numbertext/numbertext.h"

#include <algorithm>
#include <unordered_map>

namespace {

enum class Kind { Text, Flag, Index };

// One named field of the main window and where it lives in the field set.
struct Slot {
    std::string name;
    Kind kind = Kind::Text;
    std::string MainFieldSet::*text = nullptr;
    std::array<std::string, 8> MainFieldSet::*row = nullptr;
    int index = 0;
    bool MainFieldSet::*flag = nullptr;
    int MainFieldSet::*number = nullptr;

    // The field's text, or nothing for a flag or the list index.
    template <typename Fields> auto TextIn(Fields& fields) const -> decltype(&(fields.*text))
    {
        if (text != nullptr)
            return &(fields.*text);
        if (row != nullptr)
            return &(fields.*row)[static_cast<std::size_t>(index)];
        return nullptr;
    }
};

Slot TextSlot(std::string name, std::string MainFieldSet::*member)
{
    Slot slot{std::move(name)};
    slot.text = member;
    return slot;
}

Slot RowSlot(std::string name, std::array<std::string, 8> MainFieldSet::*member, int index)
{
    Slot slot{std::move(name) + std::to_string(index + 1)};
    slot.row = member;
    slot.index = index;
    return slot;
}

Slot FlagSlot(std::string name, bool MainFieldSet::*member)
{
    Slot slot{std::move(name), Kind::Flag};
    slot.flag = member;
    return slot;
}

// In the order of the main window's field set.
const std::vector<Slot>& Slots()
{
    static const std::vector<Slot> slots = [] {
        using M = MainFieldSet;
        std::vector<Slot> list = {
            TextSlot("dfsNaam", &M::dfsNaam),         TextSlot("dfsAdres", &M::dfsAdres),
            TextSlot("dfsPostCode", &M::dfsPostCode), TextSlot("dfsGemeente", &M::dfsGemeente),
            TextSlot("dfsLand", &M::dfsLand),         TextSlot("dfProject", &M::dfProject)};
        for (int i = 0; i < 8; ++i) {
            list.push_back(RowSlot("dfsProd", &M::dfsProd, i));
            list.push_back(RowSlot("dfnFactor", &M::dfnFactor, i));
            list.push_back(RowSlot("dfnKrimp", &M::dfnKrimp, i));
            list.push_back(RowSlot("dfnDens", &M::dfnDens, i));
            list.push_back(RowSlot("dfnWarmte", &M::dfnWarmte, i));
        }
        for (Slot slot :
             {TextSlot("dfnFactor_sum", &M::dfnFactor_sum), TextSlot("dfnWeight", &M::dfnWeight),
              TextSlot("dfnTempIn", &M::dfnTempIn), TextSlot("dfnTempOut", &M::dfnTempOut),
              TextSlot("dfnStartingDimension", &M::dfnStartingDimension),
              TextSlot("dfnStartingDimensionShrink", &M::dfnStartingDimensionShrink),
              TextSlot("dfnFinalDimensionSchrink", &M::dfnFinalDimensionSchrink),
              TextSlot("dfnStartTemperature", &M::dfnStartTemperature)})
            list.push_back(std::move(slot));
        Slot type{"cmbType", Kind::Index};
        type.number = &M::cmbType;
        list.push_back(type);
        for (Slot slot :
             {FlagSlot("rbLIN", &M::rbLIN), FlagSlot("rbCO2", &M::rbCO2),
              TextSlot("dfnPressure", &M::dfnPressure), TextSlot("dfnVolume", &M::dfnVolume),
              FlagSlot("rbHorizontal", &M::rbHorizontal), FlagSlot("rbVertical", &M::rbVertical),
              FlagSlot("cbShrinkage", &M::cbShrinkage), FlagSlot("cbTempDiff", &M::cbTempDiff)})
            list.push_back(std::move(slot));
        return list;
    }();
    return slots;
}

std::optional<std::size_t> SlotIndex(std::string_view name)
{
    static const std::unordered_map<std::string_view, std::size_t> byName = [] {
        std::unordered_map<std::string_view, std::size_t> map;
        const std::vector<Slot>& slots = Slots();
        for (std::size_t i = 0; i < slots.size(); ++i)
            map.emplace(slots[i].name, i);
        return map;
    }();
    const auto found = byName.find(name);
    if (found == byName.end())
        return std::nullopt;
    return found->second;
}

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

} // namespace

MainFieldSet DefaultCaseFields()
{
    MainFieldSet fields;
    fields.dfnFactor.fill("0");
    fields.dfnKrimp.fill("0");
    fields.dfnDens.fill("0");
    fields.dfnWarmte.fill("0");
    fields.rbVertical = true;
    fields.rbHorizontal = false;
    fields.rbLIN = true;
    fields.rbCO2 = false;
    fields.cmbType = 0;
    fields.cbShrinkage = false;
    fields.cbTempDiff = false;
    return fields;
}

bool IsCaseFieldName(std::string_view name)
{
    return SlotIndex(name).has_value();
}

std::optional<std::size_t> CaseFieldIndex(std::string_view name)
{
    return SlotIndex(name);
}

CaseBuilder::CaseBuilder()
{
    static const MainFieldSet defaults = DefaultCaseFields();
    m_fields = defaults;
    m_given.assign(Slots().size(), false);
    m_line.assign(Slots().size(), 0);
}

bool CaseBuilder::Given(std::string_view name) const
{
    const std::optional<std::size_t> index = SlotIndex(name);
    return index && m_given[*index];
}

int CaseBuilder::LaterLine(std::string_view first, std::string_view second) const
{
    return std::max(m_line[*SlotIndex(first)], m_line[*SlotIndex(second)]);
}

std::optional<CaseFileError> CaseBuilder::Set(std::string_view name, std::string_view text,
                                              int line)
{
    const std::optional<std::size_t> index = SlotIndex(name);
    if (!index)
        return CaseFileError{line, "unknown field " + QuotedForMessage(std::string(name))};
    return Set(*index, text, line);
}

std::optional<CaseFileError> CaseBuilder::Set(std::size_t field, std::string_view text, int line)
{
    const Slot& slot = Slots().at(field);
    const std::string_view name = slot.name;
    if (m_given[field])
        return CaseFileError{line, std::string(name) + " is given twice"};
    m_given[field] = true;
    m_line[field] = line;

    if (slot.kind == Kind::Text) {
        slot.TextIn(m_fields)->assign(text);
        return std::nullopt;
    }
    if (text != "0" && text != "1") {
        const char* allowed =
            slot.kind == Kind::Index ? "0 (Immersion Bath) or 1 (Batch Freezer)" : "0 or 1";
        return CaseFileError{line, std::string(name) + " takes " + allowed + ", not " +
                                       QuotedForMessage(std::string(text))};
    }
    const bool one = text == "1";
    if (slot.kind == Kind::Index) {
        m_fields.*slot.number = one ? 1 : 0;
        return std::nullopt;
    }
    m_fields.*slot.flag = one;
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
    for (std::size_t row = 0; row < m_fields.dfsProd.size(); ++row) {
        const std::string number = std::to_string(row + 1);
        if (!Given("dfsProd" + number) &&
            (Given("dfnKrimp" + number) || Given("dfnWarmte" + number)))
            m_fields.dfsProd[row] = "Product " + number;
    }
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
    return std::nullopt;
}

CaseFile ParseCaseFile(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    CaseBuilder builder;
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
        if (auto error = builder.Set(TrimBlanks(line.substr(0, equals)), line.substr(equals + 1),
                                     lineNumber))
            return {builder.Fields(), std::move(error)};
    }
    if (auto error = builder.Finish())
        return {builder.Fields(), std::move(error)};
    return {builder.Fields(), std::nullopt};
}

bool IsDecimalSeparatorOption(std::string_view argument)
{
    return argument.starts_with("--decimal-separator=") || argument == "--decimal-separator";
}

std::optional<char> ParseDecimalSeparatorOption(std::string_view argument)
{
    if (argument == "--decimal-separator=.")
        return '.';
    if (argument == "--decimal-separator=,")
        return ',';
    return std::nullopt;
}

void ApplyDecimalSeparator(std::optional<char> chosen)
{
    SetDecimalSeparator(chosen ? *chosen : SystemDecimalSeparator());
}

std::vector<std::pair<std::string, const std::string*>> MainTexts(const MainFieldSet& fields)
{
    std::vector<std::pair<std::string, const std::string*>> texts;
    for (const Slot& slot : Slots())
        if (const std::string* text = slot.TextIn(fields))
            texts.emplace_back(slot.name, text);
    return texts;
}

std::string ReadFaultMessage(const std::string& path, const FileFault& fault)
{
    const bool opening = fault.kind == ReadFault::Missing || fault.kind == ReadFault::CannotOpen;
    return (opening ? "cannot open " : "cannot read ") + path + ": " + DescribeFault(fault);
}

std::optional<std::string> ReadTextFile(const std::string& path, std::string& error)
{
    FileFault fault;
    std::optional<std::string> text = ReadWholeFile(PathFromText(path), fault);
    if (!text)
        error = ReadFaultMessage(path, fault);
    return text;
}
