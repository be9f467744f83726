#include "fitcalc.h"

#include "joining/jobfit.h"
#include "joining/jobjoining.h"
#include "numbertext/numbertext.h"

#include <algorithm>

namespace {

const char* Flag(bool on)
{
    return on ? "1" : "0";
}

} // namespace

std::vector<FitField> FitCalcFields(const MainFieldSet& main, const ResultFieldSet& results,
                                    bool stopped, const std::optional<MeasuredOpinion>& opinion)
{
    const JobFitResult resolved = ResolveJobFit(FitKeysOf(main));
    if (!HasFit(main) || !resolved.fit)
        return {};
    std::vector<FitField> fields = FitFields(resolved.fit->fit);
    const std::optional<JobJoining> joining =
        JoiningOfJob(main, results, stopped, opinion.value_or(MeasuredOpinion{}));
    fields.emplace_back("fit.joins", Flag(joining->run.bJoins));
    if (joining->run.clearanceAtJoining)
        fields.emplace_back("fit.clearanceAtJoining",
                            NumberToText(*joining->run.clearanceAtJoining));
    if (opinion && joining->measured.bAnswered) {
        fields.emplace_back("measured.fit.joins", Flag(joining->measured.bJoins));
        if (joining->measured.clearanceAtJoining)
            fields.emplace_back("measured.fit.clearanceAtJoining",
                                NumberToText(*joining->measured.clearanceAtJoining));
    }
    return fields;
}

std::vector<std::string> FitCalcCells(const std::vector<FitField>& fields, bool measured)
{
    std::vector<std::string> cells;
    const auto add = [&](std::string_view column) {
        const auto found = std::find_if(fields.begin(), fields.end(),
                                        [&](const FitField& field) { return field.first == column; });
        cells.push_back(found == fields.end() ? std::string() : found->second);
    };
    for (std::string_view column : kFitColumns)
        add(column);
    if (measured)
        for (std::string_view column : kMeasuredFitColumns)
            add(column);
    return cells;
}
