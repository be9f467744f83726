#pragma once

// The report's one page on a paged device: a printer or a PDF file. Both go
// through the same layout, so the file shows what the printer prints.

#include "results/reportinput.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

// The resolution of every device the report is drawn on: one dot a twip.
inline constexpr int kReportDotsPerInch = 1440;

// Lays the report out with a painter already begun on its device, whose
// origin is the sheet's top-left corner; `printableTwips` is the printable
// area on the sheet, where the page's positions start.
void PaintReport(QPainter& painter, const ReportInput& input, const QRectF& printableTwips);

// The report as a one-page A4 PDF whose printable area is the whole page;
// nothing when the page could not be drawn.
std::optional<QByteArray> ReportPdf(const ReportInput& input);

// Writes that PDF as a file, whole or not at all: on failure an earlier file
// of that name is as it was, and `error` says why.
bool WriteReportPdf(const QString& path, const ReportInput& input, QString* error);
