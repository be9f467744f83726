#include "results/reportpage.h"

#include "results/modprintresult.h"
#include "results/paintercanvas.h"
#include "startup/maker.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

void PaintReport(QPainter& painter, const ReportInput& input)
{
    PainterCanvas canvas(painter);
    modPrintResult report(canvas, input);
    report.PrintResults();
}

bool WriteReportPdf(const QString& path, const ReportInput& input, QString* error)
{
    // The writer only says that it failed; the file says why.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QString("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    file.close();

    QPdfWriter writer(path);
    writer.setResolution(1440);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setTitle(QString("%1 - %2 Results").arg(Maker::Name, Maker::ProductLine));
    writer.setCreator(QString("%1 %2").arg(Maker::ProductLine, Maker::Version));

    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error)
            *error = QString("cannot write %1").arg(path);
        return false;
    }
    PaintReport(painter, input);
    if (!painter.end()) {
        if (error)
            *error = QString("cannot finish %1").arg(path);
        return false;
    }
    return true;
}
