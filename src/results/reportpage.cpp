#include "results/reportpage.h"

#include "results/modprintresult.h"
#include "results/paintercanvas.h"
#include "fileio/writefile.h"
#include "startup/maker.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <filesystem>

void PaintReport(QPainter& painter, const ReportInput& input, const QRectF& printableTwips)
{
    PainterCanvas canvas(painter, printableTwips);
    modPrintResult report(canvas, input);
    report.PrintResults();
}

std::optional<QByteArray> PagePdf(const PagePainter& paint, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kReportDotsPerInch);
        const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                 QMarginsF(0, 0, 0, 0));
        writer.setPageLayout(layout);
        writer.setTitle(title);
        writer.setCreator(QString("%1 %2").arg(Maker::ProductLine, Maker::Version));

        QPainter painter;
        if (!painter.begin(&writer))
            return std::nullopt;
        constexpr double kTwipsPerPoint = 20.0;
        const QRectF sheet = layout.fullRectPoints();
        paint(painter,
              QRectF(0, 0, sheet.width() * kTwipsPerPoint, sheet.height() * kTwipsPerPoint));
        if (!painter.end())
            return std::nullopt;
    }
    return bytes;
}

bool WritePagePdf(const QString& path, const PagePainter& paint, const QString& title,
                  QString* error)
{
    // The page is made in memory and then written whole or not at all: a
    // full disk leaves the earlier file of that name as it was.
    const std::optional<QByteArray> pdf = PagePdf(paint, title);
    if (!pdf) {
        if (error)
            *error = QString("cannot draw the page for %1").arg(path);
        return false;
    }
    std::string reason;
    if (!WriteWholeFile(std::filesystem::path(path.toStdU16String()),
                        std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size())),
                        reason)) {
        if (error)
            *error = QString("cannot write %1: %2").arg(path, QString::fromLocal8Bit(reason));
        return false;
    }
    return true;
}

namespace {

const QString kReportTitle = QString("%1 - %2 Results").arg(Maker::Name, Maker::ProductLine);

PagePainter ReportPainter(const ReportInput& input)
{
    return [&input](QPainter& painter, const QRectF& printableTwips) {
        PaintReport(painter, input, printableTwips);
    };
}

} // namespace

std::optional<QByteArray> ReportPdf(const ReportInput& input)
{
    return PagePdf(ReportPainter(input), kReportTitle);
}

bool WriteReportPdf(const QString& path, const ReportInput& input, QString* error)
{
    return WritePagePdf(path, ReportPainter(input), kReportTitle, error);
}
