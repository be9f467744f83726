#include "results/frmplan.h"

#include "numbertext/numbertext.h"
#include "plan/plantexts.h"
#include "results/printresults.h"
#include "results/resultslogo.h"
#include "startup/fonts.h"
#include "startup/numbervalidator.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor kRed(255, 0, 0);

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void SetRed(QWidget* widget, bool red)
{
    QPalette palette = widget->palette();
    const QColor normal = QApplication::palette(widget).color(QPalette::Text);
    palette.setColor(QPalette::Text, red ? kRed : normal);
    palette.setColor(QPalette::WindowText,
                     red ? kRed : QApplication::palette(widget).color(QPalette::WindowText));
    widget->setPalette(palette);
}

// The default a field shows while it is empty.
QString DefaultText(const PlanField& field, Cryogen cryogen)
{
    const PlanSettings defaults;
    if (field.key == "planPieces")
        return "required";
    if (field.key == "planHours")
        return Text(NumberToText(defaults.hours));
    if (field.key == "planDays")
        return Text(NumberToText(defaults.days));
    if (field.key == "planVesselLoss")
        return Text(NumberToText(DefaultVesselLoss(cryogen)));
    if (field.key == "planReorder")
        return Text(NumberToText(defaults.reorder));
    if (field.key == "planPrice" || field.key == "planRoom")
        return "none";
    return "0";
}

QGroupBox* Frame(const QString& caption, QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setFont(TahomaFont(true));
    return frame;
}

} // namespace

frmPlan::frmPlan(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      m_printFeedback(std::make_shared<MessageBoxPrintFeedback>(
          this, "Print Production Plan", "Save Production Plan as PDF", "Production Plan.pdf"))
{
    setObjectName("frmPlan");
    setWindowTitle("Production Plan");
    setModal(false);
    setFont(TahomaFont(false));

    auto* layout = new QVBoxLayout(this);
    m_lblRun = new QLabel(this);
    m_lblRun->setObjectName("lblRun");
    m_lblRun->setWordWrap(true);
    layout->addWidget(m_lblRun);

    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);

    QGroupBox* inputsFrame = Frame("Production", this);
    inputsFrame->setObjectName("frmPlanInputs");
    auto* inputs = new QGridLayout(inputsFrame);
    int row = 0;
    for (const PlanField& field : kPlanFields) {
        if (field.key == "planVesselInRoom") {
            m_cbVesselInRoom = new QCheckBox(Text(field.caption), inputsFrame);
            m_cbVesselInRoom->setObjectName(Text(field.key));
            m_cbVesselInRoom->setFont(TahomaFont(false));
            inputs->addWidget(m_cbVesselInRoom, row, 0, 1, 3);
            connect(m_cbVesselInRoom, &QCheckBox::toggled, this, &frmPlan::Recalculate);
        } else {
            AddLabel(inputs, row, 0, Text(field.caption));
            auto* edit = new QLineEdit(inputsFrame);
            edit->setObjectName(Text(field.key));
            edit->setFont(TahomaFont(false));
            edit->setValidator(new NumberValidator(edit));
            edit->setPlaceholderText(DefaultText(field, Cryogen::Nitrogen));
            edit->setMinimumWidth(110);
            inputs->addWidget(edit, row, 1);
            AddLabel(inputs, row, 2, Text(field.unit));
            m_inputs.at(static_cast<std::size_t>(row)) = edit;
            connect(edit, &QLineEdit::textChanged, this, &frmPlan::Recalculate);
        }
        ++row;
    }
    inputs->setRowStretch(row, 1);
    columns->addWidget(inputsFrame);

    QGroupBox* figuresFrame = Frame("Figures", this);
    figuresFrame->setObjectName("frmPlanFigures");
    auto* figures = new QGridLayout(figuresFrame);
    m_lblNoPlan = new QLabel(figuresFrame);
    m_lblNoPlan->setObjectName("lblNoPlan");
    m_lblNoPlan->setFont(TahomaFont(false));
    m_lblNoPlan->setWordWrap(true);
    figures->addWidget(m_lblNoPlan, 0, 0, 1, 3);
    row = 1;
    for (std::string_view key : kPlanColumns) {
        if (key == "plan.note")
            continue;
        std::array<QLabel*, 3> labels{AddLabel(figures, row, 0, {}), AddLabel(figures, row, 1, {}),
                                      AddLabel(figures, row, 2, {})};
        labels[1]->setObjectName(Text(key));
        labels[1]->setFont(TahomaFont(true));
        labels[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_figures[key] = labels;
        ++row;
    }
    figures->setRowStretch(row, 1);
    figures->setColumnMinimumWidth(1, 70);
    // Every line's caption and unit from the start, so the window keeps its
    // size as lines come and go.
    PlanFigures every;
    every.costPerWeek = every.costPerPiece = every.oxygen = every.co2 = every.airChangesNeeded =
        every.oxygenAfterSpill = every.co2AfterSpill = 0.0;
    every.safe = false;
    for (const PlanLine& line : PlanLines(every, Cryogen::CO2)) {
        m_figures.at(line.key)[0]->setText(Text(line.caption));
        m_figures.at(line.key)[1]->setText("0000.000");
        m_figures.at(line.key)[2]->setText(Text(line.unit));
    }
    columns->addWidget(figuresFrame);

    m_lblWarnings = new QLabel(this);
    m_lblWarnings->setObjectName("lblWarnings");
    m_lblWarnings->setWordWrap(true);
    SetRed(m_lblWarnings, true);
    layout->addWidget(m_lblWarnings);
    m_lblSpill = new QLabel(this);
    m_lblSpill->setObjectName("lblSpill");
    m_lblSpill->setFont(TahomaFont(true));
    SetRed(m_lblSpill, true);
    layout->addWidget(m_lblSpill);

    m_lblAssumptions = new QLabel(this);
    m_lblAssumptions->setObjectName("lblAssumptions");
    m_lblAssumptions->setWordWrap(true);
    layout->addWidget(m_lblAssumptions);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_pbPrint = new QPushButton("Print", this);
    m_pbPrint->setObjectName("pbPrintPlan");
    m_pbPrint->setAutoDefault(false);
    connect(m_pbPrint, &QPushButton::clicked, this, &frmPlan::pbPrint_Click);
    buttons->addWidget(m_pbPrint);
    m_pbSavePdf = new QPushButton("Save as PDF…", this);
    m_pbSavePdf->setObjectName("pbSavePlanPdf");
    m_pbSavePdf->setAutoDefault(false);
    connect(m_pbSavePdf, &QPushButton::clicked, this, &frmPlan::pbSavePdf_Click);
    buttons->addWidget(m_pbSavePdf);
    auto* close = new QPushButton("Close", this);
    close->setObjectName("pbClosePlan");
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    layout->setSizeConstraint(QLayout::SetMinimumSize);
    // Room for the warnings from the start, so the window keeps its size.
    m_lblWarnings->setMinimumHeight(m_lblWarnings->fontMetrics().lineSpacing() * 6);
    m_lblWarnings->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblSpill->setMinimumHeight(m_lblSpill->fontMetrics().lineSpacing());
    m_basis.note = std::string(kNoCryogenPerPiece) + ": no run yet";
    Recalculate();
}

frmPlan::~frmPlan() = default;

QLabel* frmPlan::AddLabel(QGridLayout* grid, int row, int column, const QString& text)
{
    auto* label = new QLabel(text, grid->parentWidget());
    label->setFont(TahomaFont(false));
    grid->addWidget(label, row, column);
    return label;
}

void frmPlan::ShowRun(const ReportInput& run, const PlanBasis& basis)
{
    m_run = run;
    if (m_run.logo.isNull())
        m_run.logo = ResultsWindowLogo().toImage();
    m_basis = basis;
    Recalculate();
}

PlanFieldSet frmPlan::Inputs() const
{
    PlanFieldSet texts;
    std::size_t i = 0;
    for (const PlanField& field : kPlanFields) {
        if (field.key == "planVesselInRoom")
            texts.*field.text = m_cbVesselInRoom->isChecked() ? "1" : "";
        else
            texts.*field.text = m_inputs.at(i++)->text().toStdString();
    }
    return texts;
}

void frmPlan::SetInputs(const PlanFieldSet& inputs)
{
    std::size_t i = 0;
    for (const PlanField& field : kPlanFields) {
        const QString text = QString::fromStdString(inputs.*field.text);
        if (field.key == "planVesselInRoom")
            m_cbVesselInRoom->setChecked(text == "1");
        else
            m_inputs.at(i++)->setText(text);
    }
}

PlanPageInput frmPlan::PageInput() const
{
    return {m_run, m_basis, Inputs()};
}

void frmPlan::SetPrintFeedback(std::shared_ptr<PrintFeedback> feedback)
{
    m_printFeedback = std::move(feedback);
}

void frmPlan::Recalculate()
{
    const PlanFieldSet texts = Inputs();
    // Each field at fault shows red, the first fault says why.
    std::size_t i = 0;
    for (const PlanField& field : kPlanFields) {
        if (field.key == "planVesselInRoom")
            continue;
        SetRed(m_inputs.at(i++), PlanFieldFault(texts, field).has_value());
    }

    for (auto& [key, labels] : m_figures)
        for (QLabel* label : labels)
            label->hide();
    QStringList warnings;
    QString spill;
    QString noPlan;
    const Cryogen cryogen = m_basis.run ? m_basis.run->cryogen : Cryogen::Nitrogen;
    i = 0;
    for (const PlanField& field : kPlanFields)
        if (field.key != "planVesselInRoom")
            m_inputs.at(i++)->setPlaceholderText(DefaultText(field, cryogen));
    if (!m_basis.run) {
        m_lblRun->setText(kNoCryogenPerPiece);
        noPlan = Text(m_basis.note);
    } else {
        const PlanRun& run = *m_basis.run;
        m_lblRun->setText(
            QString("%1, %2 kg per piece; vessel of %3 litre at %4 bar, holding %5 kg/L")
                .arg(cryogen == Cryogen::Nitrogen ? "Liquid nitrogen" : "Liquid CO2",
                     Text(NumberToText(run.perPiece)), Text(NumberToText(run.vesselVolume)),
                     Text(NumberToText(run.setPressure)),
                     Text(NumberToText(RoundHalfEven(run.liquidDensity, 4)))));
        const PlanReading reading = ReadPlanSettings(texts);
        if (reading.refusal) {
            noPlan = Text(reading.refusal->Message());
        } else if (!reading.settings) {
            noPlan = "Type the pieces per working day.";
        } else {
            const PlanFigures figures = ComputePlan(run, *reading.settings);
            for (const PlanLine& line : PlanLines(figures, cryogen)) {
                const auto& labels = m_figures.at(line.key);
                labels[0]->setText(Text(line.caption));
                labels[1]->setText(Text(line.value));
                labels[2]->setText(Text(line.unit));
                for (QLabel* label : labels)
                    label->show();
            }
            std::vector<std::string> lines = PlanWarnings(figures, *reading.settings, cryogen);
            // The escaped content's line stands apart.
            if (!lines.empty() && lines.back().starts_with("If the vessel's content escaped")) {
                spill = Text(lines.back());
                lines.pop_back();
            }
            for (const std::string& line : lines)
                warnings << Text(line);
        }
    }
    m_lblNoPlan->setText(noPlan);
    m_lblNoPlan->setVisible(!noPlan.isEmpty());
    SetRed(m_lblNoPlan, m_basis.run.has_value());
    m_lblWarnings->setText(warnings.join('\n'));
    m_lblSpill->setText(spill);
    m_lblAssumptions->setText(Text(PlanAssumptions(cryogen)));
    m_pbPrint->setEnabled(m_basis.run.has_value());
    m_pbSavePdf->setEnabled(m_basis.run.has_value());
    emit InputsChanged();
}

void frmPlan::pbPrint_Click()
{
    PrintPage(PlanPagePainter(PageInput()), PlanPageTitle(), QPrinterInfo::defaultPrinterName(),
              *m_printFeedback);
}

void frmPlan::pbSavePdf_Click()
{
    const QString path = WithPdfSuffix(m_printFeedback->AskPdfFileName());
    if (path.isEmpty())
        return;
    QString error;
    if (!WritePagePdf(path, PlanPagePainter(PageInput()), PlanPageTitle(), &error))
        m_printFeedback->ReportFailure("The plan could not be saved: " + error + ".");
}
