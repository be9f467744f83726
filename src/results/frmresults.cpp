#include "results/frmresults.h"

#include "results/printresults.h"
#include "results/resultfield.h"
#include "results/resultfieldtext.h"
#include "results/resultslogo.h"
#include "startup/fonts.h"
#include "startup/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>

namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);

QColor ColourOf(TextColour colour, const QWidget* widget)
{
    switch (colour) {
    case TextColour::Red:
        return kRed;
    case TextColour::Green:
        return kGreen;
    case TextColour::Normal:
        break;
    }
    return QApplication::palette(widget).color(QPalette::Text);
}

void SetTextColour(QWidget* widget, TextColour colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, ColourOf(colour, widget));
    widget->setPalette(palette);
}

QString FromStd(const std::string& text)
{
    return QString::fromStdString(text);
}
std::string ToStd(const QString& text)
{
    return text.toStdString();
}

} // namespace

frmResults::frmResults(QWidget* owner, bool rbCO2Selected)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_printFeedback(std::make_shared<MessageBoxPrintFeedback>(this))
{
    setObjectName("frmResults");
    setWindowTitle("Results");
    setModal(false);
    // Closed with its close box, the window is gone; the next calculation
    // builds and loads a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(TahomaFont(false));
    setFixedSize(Twips(8490), Twips(kResultsHeightTwips));

    m_frmShrinkage = AddFrame("frmShrinkage", "Final Dimension", 120, 120, 4335, 1215);
    AddLabel(m_frmShrinkage, "Label5", "Start Dimension", 360, 360, 1695, 255);
    m_dfnStartDimension = AddResultField(m_frmShrinkage, "dfnStartDimension", 2160, 360, 855);
    AddLabel(m_frmShrinkage, "Label6", "mm", 3120, 360, 375, 255);
    AddLabel(m_frmShrinkage, "Label7", "Final Dimension", 360, 720, 1695, 255);
    m_dfnShrink = AddResultField(m_frmShrinkage, "dfnShrink", 2160, 720, 855);
    AddLabel(m_frmShrinkage, "Label1", "mm", 3120, 720, 375, 255);

    m_frmTempDiff = AddFrame("frmTempDiff", "Final Temperature", 4560, 120, 3735, 1215);
    AddLabel(m_frmTempDiff, "Label9", "Start Temperature", 360, 360, 2055, 255);
    m_dfnStartTemp = AddResultField(m_frmTempDiff, "dfnStartTemp", 2280, 360, 855);
    AddLabel(m_frmTempDiff, "Label8", "°C", 3240, 360, 375, 255);
    AddLabel(m_frmTempDiff, "Label12", "Final Temperature", 360, 720, 2055, 255);
    m_dfnTempDiff = AddResultField(m_frmTempDiff, "dfnTempDiff", 2280, 720, 855);
    AddLabel(m_frmTempDiff, "Label13", "°C", 3240, 720, 375, 255);

    m_frmNitroCons = AddFrame("frmNitroCons", "Nitrogen Consumption", 120, 1440, 4335, 735);
    AddLabel(m_frmNitroCons, "Label2", "Nitrogen Consumption", 360, 360, 1695, 255);
    m_dfnNitrogen = AddResultField(m_frmNitroCons, "dfnNitrogen", 2160, 360, 855);
    AddLabel(m_frmNitroCons, "Label3", "kg LIN / piece", 3120, 360, 975, 255);

    m_frmCO2Cons = AddFrame("frmCO2Cons", "CO2 Consumption", 120, 1440, 4335, 735);
    AddLabel(m_frmCO2Cons, "Label15", "CO2 Consumption", 240, 360, 1695, 255);
    m_dfnCO2 = AddResultField(m_frmCO2Cons, "dfnCO2", 2160, 360, 855);
    AddLabel(m_frmCO2Cons, "Label14", "kg CO2 / piece", 3120, 360, 1095, 255);

    m_frmHeat = AddFrame("frmHeat", "Total Energy", 4560, 1440, 3735, 735);
    AddLabel(m_frmHeat, "Label10", "Enthalpy", 360, 360, 1695, 255);
    m_dfnHeat = AddResultField(m_frmHeat, "dfnHeat", 2280, 360, 855);
    AddLabel(m_frmHeat, "Label11", "kJ", 3240, 360, 375, 255);

    m_frmResidence = AddFrame("frmResidence", "Residence Time", 120, 2280, 8175, 735);
    AddLabel(m_frmResidence, "Label4", "Residence Time", 360, 360, 1695, 255);
    m_dfnResidence = AddResultField(m_frmResidence, "dfnResidence", 2280, 360, 855);
    AddLabel(m_frmResidence, "Label16", "sec      or", 3240, 360, 975, 255);
    m_dfnResMin = AddResultField(m_frmResidence, "dfnResMin", 4320, 360, 495);
    AddLabel(m_frmResidence, "Label17", "min", 4920, 360, 375, 255);
    m_dfnResSec = AddResultField(m_frmResidence, "dfnResSec", 5280, 360, 495);
    AddLabel(m_frmResidence, "Label18", "sec", 5880, 360, 375, 255);

    m_Frame1 = AddFrame("Frame1", "Remarks", 120, 3120, 8175, 1455);
    m_dfsRemark = new QTextEdit(m_Frame1);
    m_dfsRemark->setObjectName("dfsRemark");
    m_dfsRemark->setFont(TahomaFont(false));
    m_dfsRemark->setReadOnly(true);
    m_dfsRemark->setFocusPolicy(Qt::ClickFocus);
    m_dfsRemark->setAcceptRichText(false);
    m_dfsRemark->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    m_dfsRemark->setGeometry(Twips(360), Twips(240), Twips(7455), Twips(1005));

    m_picTervalon = new QLabel(this);
    m_picTervalon->setObjectName("picTervalon");
    m_picTervalon->setGeometry(Twips(120), Twips(kLogoBoxTopTwips), Twips(kLogoBoxTwips),
                               Twips(kLogoBoxTwips));
    m_picTervalon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The box reaches below the window's bottom edge; the logo is drawn in
    // the part that shows.
    m_picTervalon->setPixmap(ResultsWindowLogo());

    m_pbPrint = new QPushButton("Print Results", this);
    m_pbPrint->setObjectName("pbPrint");
    m_pbPrint->setFont(TahomaFont(false));
    m_pbPrint->setGeometry(Twips(6600), Twips(4920), Twips(1695), Twips(375));
    m_pbPrint->setAutoDefault(false);
    connect(m_pbPrint, &QPushButton::clicked, this, &frmResults::pbPrint_Click);
    m_pbPlan = new QPushButton("Plan…", this);
    m_pbPlan->setObjectName("pbPlan");
    m_pbPlan->setFont(TahomaFont(false));
    m_pbPlan->setGeometry(TwipsRect(7500, 5430, 795, 375));
    m_pbPlan->setAutoDefault(false);
    m_pbPlan->setEnabled(false);
    connect(m_pbPlan, &QPushButton::clicked, this, &frmResults::PlanRequested);
    AddMeasuredLine();
    AddCurveButton();
    AddFitLines();

    m_lblStale = new QLabel(QStringLiteral("These results no longer match the inputs."), this);
    m_lblStale->setObjectName("lblStale");
    m_lblStale->setFont(TahomaFont(false));
    m_lblStale->setWordWrap(true);
    m_lblStale->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lblStale->setGeometry(Twips(2535), Twips(5430), Twips(3945), Twips(375));
    m_lblStale->hide();

    Load(rbCO2Selected);
}

frmResults::~frmResults() = default;

void frmResults::Load(bool rbCO2Selected)
{
    m_frmCO2Cons->setVisible(rbCO2Selected);
    m_frmNitroCons->setVisible(!rbCO2Selected);
}

QGroupBox* frmResults::AddFrame(const char* name, const QString& caption, int left, int top,
                                int width, int height)
{
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(name);
    frame->setFont(TahomaFont(true));
    frame->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
    return frame;
}

QLabel* frmResults::AddLabel(QWidget* parent, const char* name, const QString& caption, int left,
                             int top, int width, int height)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(TahomaFont(false));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A font wider than the one the window was drawn for widens the label
    // rather than cutting its caption.
    label->setGeometry(Twips(left), Twips(top), std::max(Twips(width), label->sizeHint().width()),
                       Twips(height));
    return label;
}

QLineEdit* frmResults::AddResultField(QWidget* parent, const char* name, int left, int top,
                                      int width)
{
    auto* field = new ResultField(parent);
    field->setObjectName(name);
    field->setFont(TahomaFont(true));
    field->setReadOnly(true);
    // Results are read, not edited: a click still selects one to copy, but
    // the keyboard's way through the window is Print Results alone, so no
    // field comes up focused and selected.
    field->setFocusPolicy(Qt::ClickFocus);
    field->setAlignment(Qt::AlignCenter);
    field->setTextMargins(0, 0, 0, 0);
    field->setGeometry(Twips(left), Twips(top), Twips(width), Twips(285));
    return field;
}

ResultFieldSet frmResults::FieldSet() const
{
    ResultFieldSet fields;
    fields.dfnStartDimension = ToStd(m_dfnStartDimension->text());
    fields.dfnShrink = ToStd(m_dfnShrink->text());
    fields.dfnStartTemp = ToStd(m_dfnStartTemp->text());
    fields.dfnTempDiff = ToStd(m_dfnTempDiff->text());
    fields.dfnHeat = ToStd(m_dfnHeat->text());
    fields.dfnNitrogen = ToStd(m_dfnNitrogen->text());
    fields.dfnCO2 = ToStd(m_dfnCO2->text());
    fields.dfnResidence = ToStd(m_dfnResidence->text());
    fields.dfnResMin = ToStd(m_dfnResMin->text());
    fields.dfnResSec = ToStd(m_dfnResSec->text());
    fields.dfsRemark = m_remark;
    fields.dfnTempDiffColour = m_tempDiffColour;
    fields.dfsRemarkColour = m_remarkColour;
    fields.frmNitroConsVisible = !m_frmNitroCons->isHidden();
    fields.frmCO2ConsVisible = !m_frmCO2Cons->isHidden();
    fields.frmResidenceVisible = !m_frmResidence->isHidden();
    fields.pbPrintEnabled = m_runAllowsPrint;
    return fields;
}

void frmResults::ShowFieldSet(const ResultFieldSet& fields)
{
    SetResultText(m_dfnStartDimension, FromStd(fields.dfnStartDimension));
    SetResultText(m_dfnShrink, FromStd(fields.dfnShrink));
    SetResultText(m_dfnStartTemp, FromStd(fields.dfnStartTemp));
    SetResultText(m_dfnTempDiff, FromStd(fields.dfnTempDiff));
    SetResultText(m_dfnHeat, FromStd(fields.dfnHeat));
    SetResultText(m_dfnNitrogen, FromStd(fields.dfnNitrogen));
    SetResultText(m_dfnCO2, FromStd(fields.dfnCO2));
    SetResultText(m_dfnResidence, FromStd(fields.dfnResidence));
    SetResultText(m_dfnResMin, FromStd(fields.dfnResMin));
    SetResultText(m_dfnResSec, FromStd(fields.dfnResSec));
    // The text box shows line ends as one break; the remark keeps them as
    // the engine wrote them.
    m_remark = fields.dfsRemark;
    QString remark = FromStd(m_remark);
    remark.replace("\r\n", "\n").replace('\r', '\n');
    if (m_dfsRemark->toPlainText() != remark)
        m_dfsRemark->setPlainText(remark);

    m_tempDiffColour = fields.dfnTempDiffColour;
    m_remarkColour = fields.dfsRemarkColour;
    SetTextColour(m_dfnTempDiff, m_tempDiffColour);
    SetTextColour(m_dfsRemark, m_remarkColour);

    m_frmNitroCons->setVisible(fields.frmNitroConsVisible);
    m_frmCO2Cons->setVisible(fields.frmCO2ConsVisible);
    m_frmResidence->setVisible(fields.frmResidenceVisible);
    m_runAllowsPrint = fields.pbPrintEnabled;
    UpdatePrintButton();
    // Each run's results come up with the focus on Print Results, or on
    // nothing when a failed run disabled it.
    if (m_pbPrint->isEnabled())
        m_pbPrint->setFocus(Qt::OtherFocusReason);
}

void frmResults::ShowInputsChanged(bool changed)
{
    m_inputsChanged = changed;
    m_lblStale->setVisible(changed);
    UpdatePrintButton();
}

bool frmResults::CanPrint() const
{
    return m_pbPrint->isEnabled();
}

void frmResults::UpdatePrintButton()
{
    const bool canPrint = m_runAllowsPrint && !m_inputsChanged;
    m_pbPrint->setToolTip(m_inputsChanged ? QStringLiteral("Calculate again to print these inputs")
                                          : QString());
    if (m_pbPrint->isEnabled() == canPrint)
        return;
    m_pbPrint->setEnabled(canPrint);
    emit CanPrintChanged(canPrint);
}

void frmResults::closeEvent(QCloseEvent* event)
{
    emit Closing();
    QDialog::closeEvent(event);
}

void frmResults::SetPlanEnabled(bool enabled)
{
    m_pbPlan->setEnabled(enabled);
}

void frmResults::ShowAfterLoad(bool rbCO2Selected)
{
    ShowInputsChanged(false);
    ShowFieldSet(ResultFieldSet::AfterLoad(rbCO2Selected));
    SetPlanEnabled(false);
    ShowMeasured(MeasuredView{});
    SetCurveEnabled(false);
    ShowFit({}, {});
}

void frmResults::SetMainFieldSource(std::function<MainFieldSet()> source)
{
    m_mainFieldSource = std::move(source);
}

void frmResults::SetPrintFeedback(std::shared_ptr<PrintFeedback> feedback)
{
    m_printFeedback = std::move(feedback);
}

void frmResults::Print()
{
    if (CanPrint())
        pbPrint_Click();
}

ReportInput frmResults::PrintedReport() const
{
    ReportInput input;
    if (m_mainFieldSource)
        input.main = m_mainFieldSource();
    input.results = FieldSet();
    input.logo = m_picTervalon->pixmap().toImage();
    input.logoBoxTwips = QSizeF(m_picTervalon->width(), m_picTervalon->height()) * TwipsPerPixel;
    input.fitLine = m_fitLine;
    input.joiningWords = m_joiningWords;
    return input;
}

void frmResults::pbPrint_Click()
{
    PrintResults(PrintedReport(), *m_printFeedback);
}
