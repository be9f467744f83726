#pragma once

// The report's one page on a paged device: a printer or a PDF file. Both go
// through the same layout, so the file shows what the printer prints.

#include "results/reportinput.h"

#include <QString>

class QPainter;

// Lays the report out with a painter already begun on its device.
void PaintReport(QPainter& painter, const ReportInput& input);

// Writes the report as a one-page A4 PDF file whose printable area is the
// whole page. On failure returns false and says why in `error`.
bool WriteReportPdf(const QString& path, const ReportInput& input, QString* error);
