#pragma once

// The layout of the printed report: one page at fixed positions, in
// centimetres from the top-left corner of the printable area.

#include "results/reportcanvas.h"
#include "results/reportinput.h"

#include <QString>

#include <string>

class modPrintResult {
public:
    modPrintResult(ReportCanvas& printer, const ReportInput& input);

    // Lays out the whole page. Ending the document is the caller's, who
    // knows whether the page goes to a printer or a file.
    void PrintResults();

    void SetPrinterFont(const QString& name, double size);
    // x and y in centimetres; y is the top of the text line. A text wider
    // than the rest of the printable area is cut short with an ellipsis.
    void PrintAt(double x, double y, const QString& text);

    void PrintHeader();
    // The job's fit in the free band below the header; nothing without one.
    void PrintFit();
    void PrintCustomerData();
    void PrintReportBody();
    void PrintDisclaimer();

    double LastY() const { return m_nLastY; }
    // Where the next "same" line stands, for pages that add their own lines.
    void MoveTo(double y) { m_nLastY = y; }

    // As PrintAt, the text cut short to end before `rightCm` as well.
    void PrintInColumn(double x, double y, const QString& text, double rightCm);
    // As PrintAt, for a text the user wrote: cut short to end at the
    // report's right margin, never at the paper's edge.
    void PrintField(double x, double y, const QString& text);
    void SetStyle(bool bold, bool underline);

private:
    double NextLine(int lines) const { return m_nLastY + lines * m_nLineStep; }
    void PrintHeading(double y, const QString& text);
    void PrintProductMix();
    void PrintProductData();
    void PrintInstallation();
    void PrintConsumption();
    void PrintResidence();

    ReportCanvas& m_printer;
    const ReportInput& m_input;
    int m_nOffsetX = 0;
    double m_nOffsetY = 0.0;
    double m_nLineStep = 0.4;
    double m_nLastY = 0.0;
    bool m_bold = false;
    bool m_underline = false;
};

// The weight line's value: grams read in the locale's number form, in
// kilograms to 3 decimals; empty when the text is no number.
std::string WeightInKilograms(const std::string& grams);

// Whether the page has a customer block: any of the five customer fields.
bool HasCustomerData(const MainFieldSet& main);

// The text cmbType shows for an index.
std::string CoolingTypeText(int index);

// The eleven disclaimer lines.
QStringList DisclaimerLines();
