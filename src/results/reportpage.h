#pragma once

// The report's one page on a paged device: a printer or a PDF file. Both go
// through the same layout, so the file shows what the printer prints.

#include "results/reportinput.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

class QPainter;

// The resolution of every device the report is drawn on: one dot a twip.
inline constexpr int kReportDotsPerInch = 1440;

// Draws one page with a painter already begun on its device, whose origin
// is the sheet's top-left corner; `printableTwips` is the printable area on
// the sheet, where the page's positions start.
using PagePainter = std::function<void(QPainter& painter, const QRectF& printableTwips)>;

// Any page as a one-page A4 PDF whose printable area is the whole page;
// nothing when the page could not be drawn.
std::optional<QByteArray> PagePdf(const PagePainter& paint, const QString& title);

// Writes that PDF as a file, whole or not at all: on failure an earlier file
// of that name is as it was, and `error` says why.
bool WritePagePdf(const QString& path, const PagePainter& paint, const QString& title,
                  QString* error);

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
