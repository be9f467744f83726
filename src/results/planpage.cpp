#include "results/planpage.h"

#include "numbertext/numbertext.h"
#include "plan/plantexts.h"
#include "results/modprintresult.h"
#include "results/paintercanvas.h"
#include "startup/maker.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr double kTwipsPerCm = 567.0;
constexpr double kBodyTop = 5.5;
constexpr double kHeadingColumn = 2.0;
constexpr double kLabelColumn = 2.5;
constexpr double kValueColumn = 7.2;
constexpr double kRightLabelColumn = 11.6;
constexpr double kRightValueColumn = 16.4;
constexpr double kColumnGap = 0.2;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string Joined(const std::string& value, std::string_view unit)
{
    return unit.empty() ? value : value + " " + std::string(unit);
}

// An input as the figures use it: the text given, or the default.
std::string InputValue(const PlanFieldSet& inputs, const PlanField& field, Cryogen cryogen)
{
    const std::string& text = inputs.*field.text;
    if (field.key == "planVesselInRoom")
        return text == "1" ? "yes" : "no";
    if (!text.empty())
        return Joined(text, field.unit);
    const PlanSettings defaults;
    if (field.key == "planHours")
        return Joined(NumberToText(defaults.hours), field.unit);
    if (field.key == "planDays")
        return Joined(NumberToText(defaults.days), field.unit);
    if (field.key == "planBathLoss" || field.key == "planStartLoss" ||
        field.key == "planAirChanges")
        return Joined("0", field.unit);
    if (field.key == "planVesselLoss")
        return Joined(NumberToText(DefaultVesselLoss(cryogen)), field.unit);
    if (field.key == "planReorder")
        return Joined(NumberToText(defaults.reorder), field.unit);
    return "none";
}

class PlanPage {
public:
    PlanPage(ReportCanvas& printer, const PlanPageInput& input)
        : m_printer(printer), m_input(input), m_report(printer, input.run)
    {
    }

    void Print()
    {
        m_report.SetPrinterFont("Tahoma", 10);
        m_report.PrintHeader();
        m_y = kBodyTop;
        if (HasCustomerData(m_input.run.main)) {
            m_report.MoveTo(m_y);
            m_report.PrintCustomerData();
            m_y = m_report.LastY() + 1.0;
        }
        PrintRun();
        PrintPlan();
    }

private:
    void Heading(double x, double y, const QString& text)
    {
        m_report.SetStyle(true, true);
        m_report.PrintAt(x, y, text);
        m_report.SetStyle(false, false);
    }

    void Row(double labelX, double valueX, double rightCm, double y, const QString& label,
             const QString& value)
    {
        m_report.PrintInColumn(labelX, y, label, valueX - kColumnGap);
        m_report.PrintInColumn(valueX, y, value, rightCm);
    }

    double PageRight() const { return m_printer.PrintableWidthTwips() / kTwipsPerCm; }

    // A text over as many lines as it takes, each within the page.
    void Paragraph(double x, const QString& text)
    {
        const double room = (PageRight() - x - 0.5) * kTwipsPerCm;
        QString line;
        for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + ' ' + word;
            if (!line.isEmpty() && m_printer.Elided(longer, room) != longer) {
                m_report.PrintAt(x, m_y += kLine, line);
                line = word;
            } else {
                line = longer;
            }
        }
        if (!line.isEmpty())
            m_report.PrintAt(x, m_y += kLine, line);
    }

    void PrintRun()
    {
        const MainFieldSet& main = m_input.run.main;
        const ResultFieldSet& results = m_input.run.results;
        Heading(kHeadingColumn, m_y, "Production Plan");
        QStringList names;
        for (const std::string& name : main.dfsProd)
            if (!name.empty())
                names << Text(name);
        const bool co2 = results.frmCO2ConsVisible;
        const QString perPiece = co2 ? Text(results.dfnCO2 + " kg CO2 / piece")
                                     : Text(results.dfnNitrogen + " kg LIN / piece");
        const QString left[][2] = {
            {"Components", names.join(", ")},
            {"Weight", Text(WeightInKilograms(main.dfnWeight) + " kg")},
            {"Temperatures", Text(results.dfnStartTemp + " °C to " + results.dfnTempDiff + " °C")},
            {"Consumption", perPiece},
        };
        const QString right[][2] = {
            {"Type of Cooling", Text(CoolingTypeText(main.cmbType))},
            {"Cryogenic Gas", co2 ? "Liquid CO2" : "Liquid Nitrogen"},
            {"Pressure Set Point", Text(main.dfnPressure + " bar")},
            {"Volume", Text(main.dfnVolume + " litre")},
        };
        const double top = m_y;
        for (std::size_t i = 0; i < std::size(left); ++i) {
            const double y = top + (i + 1) * kLine;
            Row(kLabelColumn, kValueColumn, kRightLabelColumn - kColumnGap, y, left[i][0],
                left[i][1]);
            Row(kRightLabelColumn, kRightValueColumn, PageRight(), y, right[i][0], right[i][1]);
        }
        m_y = top + std::size(left) * kLine;
    }

    void PrintPlan()
    {
        const PlanBasis& basis = m_input.basis;
        const Cryogen cryogen = basis.run ? basis.run->cryogen : Cryogen::Nitrogen;
        const double top = m_y + 2 * kLine;
        Heading(kHeadingColumn, top, "Inputs");
        double y = top;
        for (const PlanField& field : kPlanFields)
            Row(kLabelColumn, kValueColumn, kRightLabelColumn - kColumnGap, y += kLine,
                Text(std::string(field.caption)), Text(InputValue(m_input.inputs, field, cryogen)));
        const double inputsEnd = y;

        Heading(kRightLabelColumn, top, "Figures");
        y = top;
        std::vector<std::string> warnings;
        if (!basis.run) {
            m_report.PrintAt(kRightLabelColumn, y += kLine, Text(basis.note));
        } else {
            const PlanReading reading = ReadPlanSettings(m_input.inputs);
            if (reading.refusal) {
                m_y = y;
                Paragraph(kRightLabelColumn, Text(reading.refusal->Message()));
                y = m_y;
            } else if (!reading.settings) {
                m_report.PrintAt(kRightLabelColumn, y += kLine, "No pieces per working day");
            } else {
                const PlanFigures figures = ComputePlan(*basis.run, *reading.settings);
                for (const PlanLine& line : PlanLines(figures, cryogen))
                    Row(kRightLabelColumn, kRightValueColumn, PageRight(), y += kLine,
                        Text(line.caption), Text(Joined(line.value, line.unit)));
                warnings = PlanWarnings(figures, *reading.settings, cryogen);
            }
        }
        m_y = std::max(inputsEnd, y);

        if (!warnings.empty()) {
            m_y += kLine;
            m_report.SetStyle(true, false);
            m_report.PrintAt(kHeadingColumn, m_y += kLine, "Warnings");
            for (const std::string& warning : warnings)
                Paragraph(kLabelColumn, Text(warning));
            m_report.SetStyle(false, false);
        }
        m_y += kLine;
        m_report.SetStyle(true, false);
        m_report.PrintAt(kHeadingColumn, m_y += kLine, "What the figures assume");
        m_report.SetStyle(false, false);
        Paragraph(kLabelColumn, Text(PlanAssumptions(cryogen)));
    }

    static constexpr double kLine = 0.4;

    ReportCanvas& m_printer;
    const PlanPageInput& m_input;
    modPrintResult m_report;
    double m_y = 0;
};

} // namespace

void PrintPlanPage(ReportCanvas& printer, const PlanPageInput& input)
{
    PlanPage(printer, input).Print();
}

PagePainter PlanPagePainter(const PlanPageInput& input)
{
    return [input](QPainter& painter, const QRectF& printableTwips) {
        PainterCanvas canvas(painter, printableTwips);
        PrintPlanPage(canvas, input);
    };
}

QString PlanPageTitle()
{
    return QString("%1 - %2 Production Plan").arg(Maker::Name, Maker::ProductLine);
}
