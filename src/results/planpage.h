#pragma once

// The production plan's one printed page, drawn like the report: the maker's
// header, the customer and the run's inputs, then the plan.

#include "plan/planbasis.h"
#include "plan/planinputs.h"
#include "results/reportcanvas.h"
#include "results/reportinput.h"
#include "results/reportpage.h"

#include <QString>

struct PlanPageInput {
    ReportInput run; // both windows' fields as the run left them, and the logo
    PlanBasis basis; // what the run gives the plan
    PlanFieldSet inputs;
};

void PrintPlanPage(ReportCanvas& printer, const PlanPageInput& input);

PagePainter PlanPagePainter(const PlanPageInput& input);

// The print job's and the PDF's title.
QString PlanPageTitle();
