#include "results/modprintresult.h"

#include "startup/maker.h"
#include "numbertext/numbertext.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr double kTwipsPerCm = 567.0;
// The header's first line: 500 twips down, converted at 576 to the
// centimetre, so it lands 8 twips above the logo's top edge.
constexpr double kHeaderTop = 500.0 / 576.0;
constexpr double kBodyTop = 5.5;
// The job's fit stands in the band between the header and the body, below
// the logo: its line, then up to two lines of words.
constexpr double kFitTop = 4.2;
constexpr double kLogoTwips = 500.0;
constexpr double kLogoScale = 0.75;

constexpr double kHeadingColumn = 2.0;
constexpr double kLabelColumn = 3.0;
constexpr double kHeaderColumn = 4.5;
constexpr double kValueColumn = 7.0;
constexpr double kFactorColumn = 18.5;
// What a cut product name leaves free before the factor column.
constexpr double kColumnGap = 0.2;
// The report keeps as much free at the sheet's right edge as the logo keeps
// at its top and left.
constexpr double kRightMarginTwips = kLogoTwips;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

std::string WeightInKilograms(const std::string& grams)
{
    const std::optional<double> weight = ReadFieldNumber(grams);
    if (!weight)
        return {};
    return NumberToText(RoundHalfEven(*weight / 1000.0, 3));
}

bool HasCustomerData(const MainFieldSet& main)
{
    // A field holding only blanks counts as filled.
    return !main.dfsNaam.empty() || !main.dfsAdres.empty() || !main.dfsPostCode.empty() ||
           !main.dfsGemeente.empty() || !main.dfsLand.empty();
}

std::string CoolingTypeText(int index)
{
    switch (index) {
    case 0:
        return "Immersion Bath";
    case 1:
        return "Batch Freezer";
    default:
        return {};
    }
}

QStringList DisclaimerLines()
{
    const QString maker = Maker::Name;
    return {
        "This software is provided free of charge and on an \"as is\" basis.",
        "In no event shall " + maker + " or its agents be liable for any indirect, special,",
        "incidental, punitive, cover or consequential damages, including damages for the",
        "inability to use equipment or to access data, loss of business, loss of profits or",
        "business interruption, arising out of the use of or the inability to use this",
        "software, whether based on contract, warranty, tort (including negligence),",
        "product liability or any other theory of liability; the liability of " + maker,
        "is limited to what is set out in its written assurances.",
        maker + " provides no technical support, warranties or remedies for this software.",
        maker + " and the other trademarks in this software are trademarks or registered",
        QString("trademarks of %1, %2, %3, %4.")
            .arg(Maker::CompanyName, Maker::Street, Maker::PostcodeCity, Maker::Country),
    };
}

modPrintResult::modPrintResult(ReportCanvas& printer, const ReportInput& input)
    : m_printer(printer), m_input(input)
{
}

void modPrintResult::PrintResults()
{
    m_nOffsetX = 0;
    m_nOffsetY = 0.0;
    m_nLineStep = 0.4;
    m_bold = false;
    m_underline = false;
    SetPrinterFont("Tahoma", 10);
    PrintHeader();
    PrintFit();
    m_nLastY = kBodyTop;

    if (HasCustomerData(m_input.main)) {
        PrintCustomerData();
        m_nLastY += 1.0;
    }
    PrintReportBody();
    PrintDisclaimer();
}

void modPrintResult::SetPrinterFont(const QString& name, double size)
{
    m_printer.SetFont(name, static_cast<int>(RoundHalfEven(size, 0)));
}

void modPrintResult::PrintAt(double x, double y, const QString& text)
{
    const double xTwips = RoundHalfEven(x * kTwipsPerCm, 0) + m_nOffsetX;
    const double yTwips = RoundHalfEven(y * kTwipsPerCm, 0) + m_nOffsetY;
    // A line is never wrapped, so that every line stays where the layout
    // puts it; what does not fit the page is cut short visibly instead.
    const double room = m_printer.PrintableWidthTwips() - xTwips;
    m_printer.PrintText(xTwips, yTwips, m_printer.Elided(text, room));
    m_nLastY = y;
}

void modPrintResult::PrintInColumn(double x, double y, const QString& text, double rightCm)
{
    const double room = (rightCm - x) * kTwipsPerCm;
    PrintAt(x, y, m_printer.Elided(text, room));
}

void modPrintResult::PrintField(double x, double y, const QString& text)
{
    const double right =
        std::min(m_printer.PrintableWidthTwips(), m_printer.SheetRightTwips() - kRightMarginTwips);
    const double room = right - (RoundHalfEven(x * kTwipsPerCm, 0) + m_nOffsetX);
    PrintAt(x, y, m_printer.Elided(text, room));
}

void modPrintResult::SetStyle(bool bold, bool underline)
{
    if (bold != m_bold) {
        m_bold = bold;
        m_printer.SetBold(bold);
    }
    if (underline != m_underline) {
        m_underline = underline;
        m_printer.SetUnderline(underline);
    }
}

void modPrintResult::PrintHeading(double y, const QString& text)
{
    SetStyle(true, true);
    PrintAt(kHeadingColumn, y, text);
    SetStyle(false, false);
}

void modPrintResult::PrintHeader()
{
    const QSizeF logoSize = m_input.logoBoxTwips * kLogoScale;
    m_printer.DrawPicture(m_input.logo, QRectF(QPointF(kLogoTwips, kLogoTwips), logoSize));

    m_nLastY = kHeaderTop;
    SetStyle(true, false);
    PrintAt(kHeaderColumn, m_nLastY, Maker::Name);
    SetStyle(false, false);
    PrintAt(kHeaderColumn, NextLine(1), Maker::Street);
    PrintAt(kHeaderColumn, NextLine(1), Maker::PostcodeCity);
    PrintAt(kHeaderColumn, NextLine(1), Maker::Country);
    PrintAt(kHeaderColumn, NextLine(2), QString("Tel. ") + Maker::Telephone);
    PrintAt(kHeaderColumn, NextLine(1), QString("Fax ") + Maker::Fax);
    PrintAt(kHeaderColumn, NextLine(1), QString("Email ") + Maker::Email);
}

void modPrintResult::PrintFit()
{
    if (m_input.fitLine.empty())
        return;
    PrintAt(kHeadingColumn, kFitTop, Text(m_input.fitLine));
    // Each model's words on a line of their own, bold, since the page has
    // no colour to say it with.
    SetStyle(true, false);
    for (const std::string& words : m_input.joiningWords)
        PrintAt(kHeadingColumn, NextLine(1), Text(words));
    SetStyle(false, false);
}

void modPrintResult::PrintCustomerData()
{
    const MainFieldSet& main = m_input.main;
    PrintHeading(m_nLastY, "Project Parameters");
    PrintAt(kHeadingColumn, NextLine(1), "Customer Data");
    PrintField(kValueColumn, m_nLastY, Text(main.dfsNaam));
    PrintField(kValueColumn, NextLine(1), Text(main.dfsAdres));
    PrintField(kValueColumn, NextLine(1), Text(main.dfsPostCode + " " + main.dfsGemeente));
    PrintField(kValueColumn, NextLine(1), Text(main.dfsLand));
}

void modPrintResult::PrintReportBody()
{
    PrintProductMix();
    PrintProductData();
    PrintInstallation();
    PrintConsumption();
    PrintResidence();
}

void modPrintResult::PrintProductMix()
{
    const MainFieldSet& main = m_input.main;
    PrintHeading(m_nLastY, "Product Parameters");
    SetStyle(false, true);
    PrintAt(kLabelColumn, NextLine(1), "Components");
    PrintAt(kFactorColumn, m_nLastY, "Factor(%)");
    SetStyle(false, false);

    // Row 1 always prints; the others only when named, without gaps.
    for (std::size_t row = 0; row < main.dfsProd.size(); ++row) {
        if (row > 0 && main.dfsProd[row].empty())
            continue;
        PrintInColumn(kLabelColumn, NextLine(1), Text(main.dfsProd[row]),
                      kFactorColumn - kColumnGap);
        PrintField(kFactorColumn, m_nLastY, Text(main.dfnFactor[row]));
    }

    SetStyle(true, false);
    PrintAt(kLabelColumn, NextLine(1), "Total Percentage");
    PrintAt(kFactorColumn, m_nLastY, "100");
    SetStyle(false, false);
}

void modPrintResult::PrintProductData()
{
    const ResultFieldSet& results = m_input.results;
    PrintAt(kLabelColumn, NextLine(2), "Starting Dimension");
    PrintField(kValueColumn, m_nLastY, Text(results.dfnStartDimension + " mm"));
    PrintAt(kLabelColumn, NextLine(1), "Final Dimension");
    PrintField(kValueColumn, m_nLastY, Text(results.dfnShrink + " mm"));

    PrintAt(kLabelColumn, NextLine(2), "Starting Temperature");
    PrintField(kValueColumn, m_nLastY, Text(results.dfnStartTemp + " °C"));
    PrintAt(kLabelColumn, NextLine(1), "Final Temperature");
    PrintField(kValueColumn, m_nLastY, Text(results.dfnTempDiff + " °C"));

    PrintAt(kLabelColumn, NextLine(2), "Weight");
    PrintField(kValueColumn, m_nLastY, Text(WeightInKilograms(m_input.main.dfnWeight) + " kg"));
    PrintAt(kLabelColumn, NextLine(1), "Specific Heat");
    PrintField(kValueColumn, m_nLastY, Text(results.dfnHeat + " kJ"));
}

void modPrintResult::PrintInstallation()
{
    const MainFieldSet& main = m_input.main;
    PrintHeading(NextLine(2), "Installation");
    PrintAt(kLabelColumn, NextLine(1), "Type of Cooling");
    PrintAt(kValueColumn, m_nLastY, Text(CoolingTypeText(main.cmbType)));
    PrintAt(kLabelColumn, NextLine(1), "Cryogenic Gas");
    PrintAt(kValueColumn, m_nLastY, main.rbLIN ? "Liquid Nitrogen" : "Liquid CO2");
    PrintAt(kLabelColumn, NextLine(1), "Pressure Set Point");
    PrintField(kValueColumn, m_nLastY, Text(main.dfnPressure + " bar"));
    PrintAt(kLabelColumn, NextLine(1), "Volume");
    PrintField(kValueColumn, m_nLastY, Text(main.dfnVolume + " litre"));
    PrintAt(kLabelColumn, NextLine(1), "Position of Vessel");
    PrintAt(kValueColumn, m_nLastY, main.rbHorizontal ? "Horizontal" : "Vertical");
}

void modPrintResult::PrintConsumption()
{
    const MainFieldSet& main = m_input.main;
    const ResultFieldSet& results = m_input.results;
    if (main.rbLIN) {
        PrintHeading(NextLine(2), "Nitrogen Consumption");
        PrintAt(kLabelColumn, NextLine(1), "Nitrogen Consumption");
        PrintField(kValueColumn, m_nLastY, Text(results.dfnNitrogen + " kg LIN / piece"));
    }
    if (main.rbCO2) {
        PrintHeading(NextLine(2), "CO2 Consumption");
        PrintAt(kLabelColumn, NextLine(1), "CO2 Consumption");
        PrintField(kValueColumn, m_nLastY, Text(results.dfnCO2 + " kg CO2 / piece"));
    }
}

void modPrintResult::PrintResidence()
{
    const ResultFieldSet& results = m_input.results;
    PrintHeading(NextLine(2), "Residence Time");
    PrintAt(kLabelColumn, NextLine(1), "Residence Time");
    PrintField(kValueColumn, m_nLastY,
               Text(results.dfnResidence + "sec   or    " + results.dfnResMin + "min " +
                    results.dfnResSec + "sec"));
}

void modPrintResult::PrintDisclaimer()
{
    SetStyle(true, false);
    PrintAt(kHeaderColumn, NextLine(4), "Disclaimer");
    SetStyle(false, false);
    for (const QString& line : DisclaimerLines())
        PrintAt(kHeaderColumn, NextLine(1), line);
}
