#include "job/jobfields.h"

#include "joining/jobfit.h"

#include <unordered_map>

namespace {

using M = MainFieldSet;

JobField Field(std::string key, JobFieldKind kind, std::string defaultText)
{
    JobField field;
    field.key = std::move(key);
    field.kind = kind;
    field.defaultText = std::move(defaultText);
    return field;
}

JobField TextField(std::string key, std::string M::*member, JobFieldKind kind = JobFieldKind::Text)
{
    JobField field = Field(std::move(key), kind, "");
    field.text = member;
    return field;
}

JobField NumberField(std::string key, std::string M::*member)
{
    return TextField(std::move(key), member, JobFieldKind::Number);
}

JobField FlagField(std::string key, bool M::*member, bool on)
{
    JobField field = Field(std::move(key), JobFieldKind::Flag, on ? "1" : "0");
    field.flag = member;
    return field;
}

JobField RowField(const char* key, std::array<std::string, 8> M::*member, int row,
                  JobFieldKind kind, const char* defaultText)
{
    JobField field = Field(key + std::to_string(row), kind, defaultText);
    field.rowText = member;
    field.row = row;
    return field;
}

template <std::string M::*member> bool NotFilledByFit(const MainFieldSet& fields)
{
    if (!HasFit(fields))
        return true;
    for (const FilledDimension& filled : FilledDimensions(fields))
        if (filled.field == member)
            return false;
    return true;
}

template <std::string M::*member> bool Holds(const MainFieldSet& fields)
{
    return !(fields.*member).empty();
}

// A plan value is written only when given: a job without a plan keeps none.
template <std::string PlanFieldSet::*member> bool PlanValueGiven(const M& fields)
{
    return !(fields.*member).empty();
}

template <std::string M::*member> JobField FitField(std::string key, JobFieldKind kind)
{
    JobField field = TextField(std::move(key), member, kind);
    field.written = &Holds<member>;
    return field;
}

template <std::string PlanFieldSet::*member> JobField PlanField(std::string key)
{
    JobField field = NumberField(std::move(key), member);
    field.written = &PlanValueGiven<member>;
    return field;
}

std::vector<JobField> BuildTable()
{
    std::vector<JobField> table = {
        TextField("dfsNaam", &M::dfsNaam),         TextField("dfsAdres", &M::dfsAdres),
        TextField("dfsPostCode", &M::dfsPostCode), TextField("dfsGemeente", &M::dfsGemeente),
        TextField("dfsLand", &M::dfsLand),         TextField("dfProject", &M::dfProject)};
    for (int row = 1; row <= 8; ++row) {
        table.push_back(RowField("dfsProd", &M::dfsProd, row, JobFieldKind::Text, ""));
        table.push_back(RowField("dfnFactor", &M::dfnFactor, row, JobFieldKind::Number, "0"));
        table.push_back(RowField("dfnKrimp", &M::dfnKrimp, row, JobFieldKind::Number, "0"));
        table.push_back(RowField("dfnDens", &M::dfnDens, row, JobFieldKind::Number, "0"));
        table.push_back(RowField("dfnWarmte", &M::dfnWarmte, row, JobFieldKind::Number, "0"));
    }
    JobField sum = NumberField("dfnFactor_sum", &M::dfnFactor_sum);
    sum.saved = false;
    table.push_back(sum);
    for (JobField field :
         {NumberField("dfnWeight", &M::dfnWeight), NumberField("dfnTempIn", &M::dfnTempIn),
          NumberField("dfnTempOut", &M::dfnTempOut),
          NumberField("dfnStartingDimension", &M::dfnStartingDimension),
          NumberField("dfnStartingDimensionShrink", &M::dfnStartingDimensionShrink),
          NumberField("dfnFinalDimensionSchrink", &M::dfnFinalDimensionSchrink),
          NumberField("dfnStartTemperature", &M::dfnStartTemperature)})
        table.push_back(std::move(field));
    // A fit stands in place of the dimensions it fills on the job's road:
    // they are left out where it is given, and each of its keys is written
    // where it holds a text.
    for (JobField& field : table) {
        if (field.text == &M::dfnStartingDimension)
            field.written = &NotFilledByFit<&M::dfnStartingDimension>;
        else if (field.text == &M::dfnStartingDimensionShrink)
            field.written = &NotFilledByFit<&M::dfnStartingDimensionShrink>;
        else if (field.text == &M::dfnFinalDimensionSchrink)
            field.written = &NotFilledByFit<&M::dfnFinalDimensionSchrink>;
    }
    for (JobField field : {FitField<&M::fitNominal>("fitNominal", JobFieldKind::Number),
                           FitField<&M::fitClearance>("fitClearance", JobFieldKind::Number),
                           FitField<&M::fitHole>("fitHole", JobFieldKind::Text),
                           FitField<&M::fitShaft>("fitShaft", JobFieldKind::Text),
                           FitField<&M::fitHoleUpper>("fitHoleUpper", JobFieldKind::Number),
                           FitField<&M::fitHoleLower>("fitHoleLower", JobFieldKind::Number),
                           FitField<&M::fitShaftUpper>("fitShaftUpper", JobFieldKind::Number),
                           FitField<&M::fitShaftLower>("fitShaftLower", JobFieldKind::Number)})
        table.push_back(std::move(field));
    JobField type = Field("cmbType", JobFieldKind::Index, "0");
    type.number = &M::cmbType;
    table.push_back(type);
    for (JobField field :
         {FlagField("rbLIN", &M::rbLIN, true), FlagField("rbCO2", &M::rbCO2, false),
          NumberField("dfnPressure", &M::dfnPressure), NumberField("dfnVolume", &M::dfnVolume),
          FlagField("rbHorizontal", &M::rbHorizontal, false),
          FlagField("rbVertical", &M::rbVertical, true),
          FlagField("cbShrinkage", &M::cbShrinkage, false),
          FlagField("cbTempDiff", &M::cbTempDiff, false)})
        table.push_back(std::move(field));
    // The production plan's inputs; its own rules are the plan's to judge.
    for (JobField field :
         {PlanField<&M::planPieces>("planPieces"), PlanField<&M::planHours>("planHours"),
          PlanField<&M::planDays>("planDays"), PlanField<&M::planBathLoss>("planBathLoss"),
          PlanField<&M::planStartLoss>("planStartLoss"),
          PlanField<&M::planVesselLoss>("planVesselLoss"),
          PlanField<&M::planReorder>("planReorder"), PlanField<&M::planPrice>("planPrice"),
          PlanField<&M::planRoom>("planRoom"), PlanField<&M::planAirChanges>("planAirChanges"),
          PlanField<&M::planVesselInRoom>("planVesselInRoom")})
        table.push_back(std::move(field));
    return table;
}

} // namespace

std::string* JobField::TextIn(MainFieldSet& fields) const
{
    if (text != nullptr)
        return &(fields.*text);
    if (rowText != nullptr)
        return &(fields.*rowText)[static_cast<std::size_t>(row - 1)];
    return nullptr;
}

const std::string* JobField::TextIn(const MainFieldSet& fields) const
{
    return TextIn(const_cast<MainFieldSet&>(fields));
}

std::string JobField::Get(const MainFieldSet& fields) const
{
    if (const std::string* value = TextIn(fields))
        return *value;
    if (flag != nullptr)
        return fields.*flag ? "1" : "0";
    return std::to_string(fields.*number);
}

void JobField::Set(MainFieldSet& fields, std::string_view value) const
{
    if (std::string* target = TextIn(fields))
        target->assign(value);
    else if (flag != nullptr)
        fields.*flag = value == "1";
    else
        fields.*number = value == "1" ? 1 : 0;
}

const std::vector<JobField>& JobFieldTable()
{
    static const std::vector<JobField> table = BuildTable();
    return table;
}

std::optional<std::size_t> CaseFieldIndex(std::string_view key)
{
    static const std::unordered_map<std::string_view, std::size_t> byKey = [] {
        std::unordered_map<std::string_view, std::size_t> map;
        const std::vector<JobField>& table = JobFieldTable();
        for (std::size_t i = 0; i < table.size(); ++i)
            map.emplace(table[i].key, i);
        return map;
    }();
    const auto found = byKey.find(key);
    if (found == byKey.end())
        return std::nullopt;
    return found->second;
}

bool IsCaseFieldName(std::string_view key)
{
    return CaseFieldIndex(key).has_value();
}

MainFieldSet DefaultCaseFields()
{
    MainFieldSet fields;
    for (const JobField& field : JobFieldTable())
        field.Set(fields, field.defaultText);
    return fields;
}

std::vector<std::pair<std::string, const std::string*>> MainTexts(const MainFieldSet& fields)
{
    std::vector<std::pair<std::string, const std::string*>> texts;
    for (const JobField& field : JobFieldTable())
        if (const std::string* text = field.TextIn(fields))
            texts.emplace_back(field.key, text);
    return texts;
}

int LastRowInUse(const MainFieldSet& fields)
{
    int last = 0;
    for (const JobField& field : JobFieldTable())
        if (field.row > last && field.Get(fields) != field.defaultText)
            last = field.row;
    return last;
}
