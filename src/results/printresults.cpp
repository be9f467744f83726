#include "results/printresults.h"

#include "results/reportpage.h"
#include "startup/maker.h"
#include <QFileDialog>
#include <QMessageBox>

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
const QString kDocumentName = QString("%1 - %2 Results").arg(Maker::Name, Maker::ProductLine);
}

bool MessageBoxPrintFeedback::OfferPdfInstead(const QString& message)
{
    return QMessageBox::question(m_parent, "Print Results", message,
                                 QMessageBox::Save | QMessageBox::Cancel,
                                 QMessageBox::Save) == QMessageBox::Save;
}

QString MessageBoxPrintFeedback::AskPdfFileName()
{
    return QFileDialog::getSaveFileName(m_parent, "Save Report as PDF", "Results.pdf",
                                        "PDF files (*.pdf)");
}

void MessageBoxPrintFeedback::ReportFailure(const QString& message)
{
    QMessageBox::warning(m_parent, "Print Results", message);
}

PrintOutcome PrintResults(const ReportInput& input, PrintFeedback& feedback)
{
    return PrintResults(input, QPrinterInfo::defaultPrinterName(), feedback);
}

namespace {

PrintOutcome SaveAsPdf(const ReportInput& input, const QString& reason, PrintFeedback& feedback)
{
    if (!feedback.OfferPdfInstead(reason +
                                  "\n\nDo you want to save the report as a PDF file instead?"))
        return PrintOutcome::Cancelled;
    const QString path = feedback.AskPdfFileName();
    if (path.isEmpty())
        return PrintOutcome::Cancelled;
    QString error;
    if (!WriteReportPdf(path, input, &error)) {
        feedback.ReportFailure("The report could not be saved: " + error + ".");
        return PrintOutcome::Failed;
    }
    return PrintOutcome::SavedAsPdf;
}

} // namespace

PrintOutcome PrintResults(const ReportInput& input, const QString& printerName,
                          PrintFeedback& feedback)
{
    if (printerName.isEmpty())
        return SaveAsPdf(input, "No printer is available to print the results on.", feedback);

    // An unknown name would quietly fall back to some other printer.
    const QPrinterInfo printerInfo = QPrinterInfo::printerInfo(printerName);
    if (printerInfo.isNull())
        return SaveAsPdf(input, QString("The printer \"%1\" is not available.").arg(printerName),
                         feedback);

    // A stopped printer would keep the job without printing it.
    if (printerInfo.state() == QPrinter::Error) {
        feedback.ReportFailure(
            QString("The printer \"%1\" reports an error and cannot print now; nothing was "
                    "sent to it.")
                .arg(printerName));
        return PrintOutcome::Failed;
    }

    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setDocName(kDocumentName);
    if (!printer.isValid())
        return SaveAsPdf(input, QString("The printer \"%1\" is not available.").arg(printerName),
                         feedback);

    QPainter painter;
    if (!painter.begin(&printer)) {
        feedback.ReportFailure(
            QString("The printer \"%1\" could not start the print job; nothing was printed.")
                .arg(printerName));
        return PrintOutcome::Failed;
    }
    PaintReport(painter, input);

    // A job that went wrong while the page was drawn is withdrawn whole
    // rather than sent half printed.
    if (printer.printerState() == QPrinter::Error) {
        printer.abort();
        painter.end();
        feedback.ReportFailure(
            QString("The printer \"%1\" reported an error while the page was prepared; the "
                    "print job was cancelled.")
                .arg(printerName));
        return PrintOutcome::Failed;
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        feedback.ReportFailure(
            QString("The page could not be sent to the printer \"%1\"; the print job was "
                    "cancelled.")
                .arg(printerName));
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}
