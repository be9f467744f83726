// Results shown beside inputs they did not come from would print a page that
// pairs one with the other: once an input the calculation reads changes
// after a run, the results window says so and waits for the next run.

#include "wizard/frmmain.h"

#include "engine/calculationinputs.h"
#include "wizard/jobwidgets.h"

void frmMain::WatchCalculationInputs()
{
    // Every field of the job; which of them the calculation reads is the
    // comparison's to say.
    JobFieldWidgets().WatchChanges(this, [this] { CompareWithLastRun(); });
}

void frmMain::CompareWithLastRun()
{
    if (m_results == nullptr || !m_lastRunInputs)
        return;
    m_results->ShowInputsChanged(!SameCalculationInputs(*m_lastRunInputs, FieldSet()));
}
