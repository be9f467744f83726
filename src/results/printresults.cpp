#include "results/printresults.h"

#include "results/printerqueue.h"
#include "results/reportpage.h"
#include "startup/maker.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace {

const QString kDocumentName = QString("%1 - %2 Results").arg(Maker::Name, Maker::ProductLine);

// The folder of the last PDF saved in this run; the next save starts there.
QString& SessionPdfFolder()
{
    static QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder;
}

} // namespace

QString WithPdfSuffix(const QString& path)
{
    if (path.isEmpty() || path.endsWith(".pdf", Qt::CaseInsensitive))
        return path;
    return path + ".pdf";
}

bool MessageBoxPrintFeedback::OfferPdfInstead(const QString& message)
{
    return QMessageBox::question(m_parent, m_title, message,
                                 QMessageBox::Save | QMessageBox::Cancel,
                                 QMessageBox::Save) == QMessageBox::Save;
}

QString MessageBoxPrintFeedback::AskPdfFileName()
{
    QFileDialog dialog(m_parent, m_saveTitle, SessionPdfFolder(), "PDF files (*.pdf)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix("pdf");
    dialog.selectFile(m_fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString typed = dialog.selectedFiles().constFirst();
    const QString path = WithPdfSuffix(typed);
    // The dialog asked about the name as typed; a file under the completed
    // name is not replaced without asking too.
    if (path != typed && QFileInfo::exists(path) &&
        QMessageBox::question(m_parent, m_saveTitle,
                              QString("%1 already exists.\nDo you want to replace it?")
                                  .arg(QFileInfo(path).fileName()),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return {};
    SessionPdfFolder() = QFileInfo(path).absolutePath();
    return path;
}

void MessageBoxPrintFeedback::ReportFailure(const QString& message)
{
    QMessageBox::warning(m_parent, m_title, message);
}

PrintOutcome PrintResults(const ReportInput& input, PrintFeedback& feedback)
{
    return PrintResults(input, QPrinterInfo::defaultPrinterName(), feedback);
}

namespace {

PrintOutcome SaveAsPdf(const PagePainter& paint, const QString& title, const QString& reason,
                       PrintFeedback& feedback)
{
    if (!feedback.OfferPdfInstead(reason +
                                  "\n\nDo you want to save the report as a PDF file instead?"))
        return PrintOutcome::Cancelled;
    const QString path = WithPdfSuffix(feedback.AskPdfFileName());
    if (path.isEmpty())
        return PrintOutcome::Cancelled;
    QString error;
    if (!WritePagePdf(path, paint, title, &error)) {
        feedback.ReportFailure("The report could not be saved: " + error + ".");
        return PrintOutcome::Failed;
    }
    return PrintOutcome::SavedAsPdf;
}

// ": the queue's own words", or nothing when it gave none.
QString Because(QString message)
{
    while (message.endsWith('.'))
        message.chop(1);
    return message.isEmpty() ? QString() : ": " + message;
}

QString Refused(const QString& printerName, const QString& message)
{
    return QString("The printer \"%1\" refused the page%2. Nothing was printed.")
        .arg(printerName, Because(message));
}

QString Stopped(const QString& printerName, const QString& message)
{
    return QString("The printer \"%1\" is stopped and cannot print now%2. Nothing was sent to it.")
        .arg(printerName, Because(message));
}

// Positions are measured from the printable area's top-left corner: the
// page is laid out on the whole sheet and moved by the printer's own
// margins, with none of Qt's default margins on top.
QRectF UsePrintableArea(QPrinter& printer)
{
    printer.setFullPage(true);
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QRectF sheet = layout.fullRect();
    const QMarginsF margins = layout.minimumMargins();
    constexpr double kTwipsPerPoint = 20.0;
    return QRectF(margins.left() * kTwipsPerPoint, margins.top() * kTwipsPerPoint,
                  (sheet.width() - margins.left() - margins.right()) * kTwipsPerPoint,
                  (sheet.height() - margins.top() - margins.bottom()) * kTwipsPerPoint);
}

} // namespace

PrintOutcome PrintResults(const ReportInput& input, const QString& printerName,
                          PrintFeedback& feedback)
{
    return PrintPage(
        [&input](QPainter& painter, const QRectF& printableTwips) {
            PaintReport(painter, input, printableTwips);
        },
        kDocumentName, printerName, feedback);
}

PrintOutcome PrintPage(const PagePainter& paint, const QString& title, const QString& printerName,
                       PrintFeedback& feedback)
{
    if (printerName.isEmpty())
        return SaveAsPdf(paint, title, "No printer is available to print the results on.",
                         feedback);

    // An unknown name would quietly fall back to some other printer.
    const QPrinterInfo printerInfo = QPrinterInfo::printerInfo(printerName);
    if (printerInfo.isNull())
        return SaveAsPdf(paint, title,
                         QString("The printer \"%1\" is not available.").arg(printerName),
                         feedback);

    // A stopped printer would keep the job without printing it; one that
    // refuses jobs would drop it without a word to the program.
    const QueueState queue = ReadQueueState(printerName);
    if (queue.stopped || printerInfo.state() == QPrinter::Error)
        return SaveAsPdf(paint, title, Stopped(printerName, queue.message), feedback);
    if (!queue.acceptingJobs)
        return SaveAsPdf(paint, title, Refused(printerName, queue.message), feedback);

    QPrinter printer(printerInfo, QPrinter::HighResolution);
    // Drawn in twips, as the PDF file is: text is measured at the device's
    // resolution, and only the same resolution lays every line out alike.
    printer.setResolution(kReportDotsPerInch);
    printer.setDocName(title);
    if (!printer.isValid())
        return SaveAsPdf(paint, title,
                         QString("The printer \"%1\" is not available.").arg(printerName),
                         feedback);
    const QRectF printableTwips = UsePrintableArea(printer);

    QPainter painter;
    if (!painter.begin(&printer)) {
        feedback.ReportFailure(
            QString("The printer \"%1\" could not start the print job; nothing was printed.")
                .arg(printerName));
        return PrintOutcome::Failed;
    }
    paint(painter, printableTwips);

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
    // The queue may have stopped taking jobs since it was asked.
    if (const std::optional<QString> refusal = LastJobRefusal()) {
        const QueueState now = ReadQueueState(printerName);
        return SaveAsPdf(paint, title,
                         Refused(printerName, now.message.isEmpty() ? *refusal : now.message),
                         feedback);
    }
    return PrintOutcome::Printed;
}
