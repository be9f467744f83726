#include "results/printresults.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrinterInfo>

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

PrintOutcome PrintResults(const ReportInput&, const QString&, PrintFeedback&)
{
    return PrintOutcome::Cancelled;
}
