#pragma once

// Print Results: one page of the report on the default printer, without a
// print dialog.

#include "results/reportinput.h"
#include "results/reportpage.h"

#include <QString>

class QWidget;

// The questions and failures of a print job, put to the user.
class PrintFeedback {
public:
    virtual ~PrintFeedback() = default;
    // No printer, or one that cannot take the page: true when the user wants
    // the page as a PDF file.
    virtual bool OfferPdfInstead(const QString& message) = 0;
    // The PDF file to write, or an empty text when the user cancels.
    virtual QString AskPdfFileName() = 0;
    virtual void ReportFailure(const QString& message) = 0;
};

class MessageBoxPrintFeedback : public PrintFeedback {
public:
    explicit MessageBoxPrintFeedback(QWidget* parent) : m_parent(parent) {}
    // Another page than the report: the boxes' title, the save dialog's
    // title and the name it proposes.
    MessageBoxPrintFeedback(QWidget* parent, QString title, QString saveTitle, QString fileName)
        : m_parent(parent), m_title(std::move(title)), m_saveTitle(std::move(saveTitle)),
          m_fileName(std::move(fileName))
    {
    }
    bool OfferPdfInstead(const QString& message) override;
    QString AskPdfFileName() override;
    void ReportFailure(const QString& message) override;

private:
    QWidget* m_parent;
    QString m_title = "Print Results";
    QString m_saveTitle = "Save Report as PDF";
    QString m_fileName = "Results.pdf";
};

// A PDF file's name as the user typed it, with ".pdf" added when it lacks
// that ending.
QString WithPdfSuffix(const QString& path);

enum class PrintOutcome { Printed, SavedAsPdf, Cancelled, Failed };

// Prints on the default printer.
PrintOutcome PrintResults(const ReportInput& input, PrintFeedback& feedback);
// Prints on the named printer; an empty name means there is none.
PrintOutcome PrintResults(const ReportInput& input, const QString& printerName,
                          PrintFeedback& feedback);

// Any one page on the named printer, by the same rules; `title` names the
// print job and the PDF file offered instead.
PrintOutcome PrintPage(const PagePainter& paint, const QString& title, const QString& printerName,
                       PrintFeedback& feedback);
