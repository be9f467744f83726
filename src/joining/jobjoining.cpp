#include "joining/jobjoining.h"

#include "joining/fitline.h"
#include "joining/jobfit.h"

std::vector<std::string> JobJoining::Words() const
{
    std::vector<std::string> words;
    for (const JoiningAnswer* answer : {&run, &measured})
        if (!answer->words.empty())
            words.push_back(answer->words);
    return words;
}

std::optional<JobJoining> JoiningOfJob(const MainFieldSet& main, const ResultFieldSet& results,
                                       bool stopped, const MeasuredOpinion& opinion)
{
    const JobFitResult resolved = ResolveJobFit(FitKeysOf(main));
    if (!resolved.fit)
        return std::nullopt;
    const JoiningFit fit = resolved.fit->Joining();
    JobJoining joining;
    joining.run = JoiningOfRun(fit, main, results, stopped);
    joining.measured = JoiningOfMeasured(fit, main, results, opinion);
    joining.line = FitLine(*resolved.fit, joining.run.clearanceAtJoining);
    return joining;
}
