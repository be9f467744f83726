// The main window's page checks, the Calculate rule and the field handlers.
//
// Setting a field's text, an option or the list from code raises that
// control's handler at once, nested inside the setting step, and only when
// the state really changes. Every check therefore reads the fields afresh
// after each step that may have changed one, and sets its page mark and the
// Calculate state last, so that its own verdict is the one that stays.

#include "wizard/frmmain.h"

#include "numbertext/numbertext.h"
#include "wizard/fieldcolour.h"
#include "wizard/tabcontrol.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <string>

namespace {

constexpr double kLowestInlet = -100;
constexpr double kHighestInlet = 250;
constexpr double kLowestOutlet = -196;
constexpr double kLowestNitrogenPressure = 1;
constexpr double kHighestNitrogenPressure = 10;
constexpr double kLowestCO2Pressure = 14;
constexpr double kHighestPressure = 24;

std::string TextOf(const QLineEdit* field)
{
    return field->text().toStdString();
}

// The field's number, read from its text as typed.
std::optional<double> NumberIn(const QLineEdit* field)
{
    return ReadNumber(TextOf(field));
}

bool HoldsNumber(const QLineEdit* field)
{
    return IsNumberText(TextOf(field));
}

void Erase(QLineEdit* field)
{
    if (!field->text().isEmpty()) {
        field->clear();
    }
}

// A lone "-" stays: it is how the user starts typing a negative value.
void EraseUnlessMinus(QLineEdit* field)
{
    if (!HoldsNumber(field) && field->text() != QLatin1String("-")) {
        Erase(field);
    }
}

void ColourRedIf(QLineEdit* field, bool red)
{
    SetFieldColour(field, red ? FieldColour::Red : FieldColour::Normal);
}

} // namespace

void frmMain::ConnectFieldEvents()
{
    connect(m_dfnWeight, &QLineEdit::textChanged, this, &frmMain::CheckProductPage);
    for (QLineEdit* field : {m_dfnTempIn, m_dfnTempOut, m_dfnStartingDimension}) {
        connect(field, &QLineEdit::textChanged, this, &frmMain::CheckTemperaturePage);
    }
    for (QLineEdit* field :
         {m_dfnStartingDimensionShrink, m_dfnFinalDimensionSchrink, m_dfnStartTemperature}) {
        connect(field, &QLineEdit::textChanged, this, &frmMain::CheckShrinkagePage);
    }
    connect(m_dfnPressure, &QLineEdit::textChanged, this, &frmMain::dfnPressure_Change);
    connect(m_dfnVolume, &QLineEdit::textChanged, this, &frmMain::CheckInstallationPage);
    connect(m_cmbType, &QComboBox::currentIndexChanged, this, &frmMain::CheckInstallationPage);
    // An option's click happens once, for the option that becomes selected.
    for (QRadioButton* option : {m_rbHorizontal, m_rbVertical}) {
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                CheckInstallationPage();
            }
        });
    }
    for (QRadioButton* option : {m_rbLIN, m_rbCO2}) {
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                GasOption_Click();
            }
        });
    }
}

void frmMain::CheckProductPage()
{
    if (m_dfnFactor_sum->text().isEmpty()) {
        m_dfnFactor_sum->setText(QStringLiteral("0"));
        SetFieldColour(m_dfnFactor_sum, FieldColour::Red);
    }
    // The product mix colours the sum red while the shares do not add up.
    bool complete = !IsFieldRed(m_dfnFactor_sum);

    // Any weight counts, zero and negative ones too; a lone "-" is not one yet.
    if (!HoldsNumber(m_dfnWeight)) {
        complete = false;
        EraseUnlessMinus(m_dfnWeight);
    }

    SetPageMark(TabProduct, complete);
    UpdateCalculateButton();
}

void frmMain::CheckTemperaturePage()
{
    if (const auto inlet = NumberIn(m_dfnTempIn)) {
        ColourRedIf(m_dfnTempIn, *inlet < kLowestInlet || *inlet > kHighestInlet);
    } else {
        EraseUnlessMinus(m_dfnTempIn);
    }

    if (const auto outlet = NumberIn(m_dfnTempOut)) {
        // The outlet may equal the inlet, never exceed it. While the inlet
        // holds no number yet only the lowest outlet bound can be tested.
        const auto inlet = NumberIn(m_dfnTempIn);
        ColourRedIf(m_dfnTempOut, *outlet < kLowestOutlet || (inlet && *inlet < *outlet));
    } else {
        EraseUnlessMinus(m_dfnTempOut);
    }

    EraseUnlessMinus(m_dfnStartingDimension);

    // A field left empty or holding a lone "-" is not filled in: the
    // calculation could not read it.
    const bool complete = !IsFieldRed(m_dfnTempIn) && HoldsNumber(m_dfnTempIn) &&
                          !IsFieldRed(m_dfnTempOut) && HoldsNumber(m_dfnTempOut) &&
                          HoldsNumber(m_dfnStartingDimension);
    SetPageMark(TabTemperature, complete);
    UpdateCalculateButton();
}

void frmMain::CheckShrinkagePage()
{
    for (QLineEdit* field :
         {m_dfnStartingDimensionShrink, m_dfnFinalDimensionSchrink, m_dfnStartTemperature}) {
        EraseUnlessMinus(field);
    }
    const bool complete = HoldsNumber(m_dfnStartingDimensionShrink) &&
                          HoldsNumber(m_dfnFinalDimensionSchrink) &&
                          HoldsNumber(m_dfnStartTemperature);
    SetPageMark(TabShrinkage, complete);
    UpdateCalculateButton();
}

void frmMain::CheckInstallationPage()
{
    // An immersion bath always works with liquid nitrogen; only a batch
    // freezer offers the choice of liquid CO2.
    if (m_cmbType->currentIndex() == 0) {
        m_rbLIN->setEnabled(false);
        m_rbCO2->setEnabled(false);
        // The two options exclude each other: selecting nitrogen deselects CO2.
        m_rbLIN->setChecked(true);
    } else {
        m_rbLIN->setEnabled(true);
        m_rbCO2->setEnabled(true);
    }

    bool complete = true;
    if (!HoldsNumber(m_dfnPressure)) {
        Erase(m_dfnPressure);
        complete = false;
    }
    if (IsFieldRed(m_dfnPressure)) {
        complete = false;
    }
    if (!HoldsNumber(m_dfnVolume)) {
        complete = false;
        Erase(m_dfnVolume);
    }

    SetPageMark(TabInstallation, complete);
    UpdateCalculateButton();
}

void frmMain::dfnPressure_Change()
{
    const std::string typed = TextOf(m_dfnPressure);
    if (const auto asTyped = ReadNumber(typed)) {
        bool red = false;
        if (m_rbLIN->isChecked() &&
            (*asTyped < kLowestNitrogenPressure || *asTyped > kHighestNitrogenPressure)) {
            red = true;
        } else {
            // The calculation reads the pressure with either decimal mark; a
            // text it cannot read that way is no usable pressure.
            const auto rewritten = ReadNumber(ToLocalDecimal(typed));
            red = !rewritten || (*rewritten < kLowestCO2Pressure && m_rbCO2->isChecked()) ||
                  *rewritten > kHighestPressure;
        }
        ColourRedIf(m_dfnPressure, red);
    } else {
        Erase(m_dfnPressure);
    }
    CheckInstallationPage();
}

void frmMain::GasOption_Click()
{
    m_lblBar->setText(m_rbCO2->isChecked() ? QStringLiteral("bar (14-24bar)")
                                           : QStringLiteral("bar (1-10bar)"));
    dfnPressure_Change();
}

void frmMain::UpdateCalculateButton()
{
    bool blocked = false;
    for (int tab : {TabProduct, TabTemperature, TabShrinkage, TabInstallation}) {
        if (m_SSTab1->IsTabAvailable(tab) && !IsPageComplete(tab)) {
            blocked = true;
        }
    }
    m_pbBereken->setEnabled(!blocked);
    m_pbBereken->setToolTip(blocked ? QStringLiteral("Please Fill in All Required Fields")
                                    : QStringLiteral("Calculate"));
}
