// The main window's page checks, the Calculate rule and the field handlers.
//
// Setting a field's text, an option or the list from code raises that
// control's handler at once, nested inside the setting step, and only when
// the state really changes. Every check therefore reads the fields afresh
// after each step that may have changed one, and sets its page mark and the
// Calculate state last, so that its own verdict is the one that stays.

#include "wizard/frmmain.h"

#include "engine/pagechecks.h"
#include "numbertext/numbertext.h"
#include "wizard/fieldcolour.h"
#include "startup/numbervalidator.h"
#include "wizard/tabcontrol.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string>
#include <string_view>

namespace {

std::string TextOf(const QLineEdit* field)
{
    return field->text().toStdString();
}

void Erase(QLineEdit* field)
{
    if (!field->text().isEmpty()) {
        field->clear();
    }
}

// What the user may still be typing stays: a lone "-", "12." or "1e-".
// Only a text that no typing can make a number is erased; the field's own
// validator keeps such texts out, so they come only from code.
void EraseUnlessNumberStart(QLineEdit* field)
{
    if (!IsFieldNumberStart(TextOf(field))) {
        Erase(field);
    }
}

void ColourRedIf(QLineEdit* field, bool red)
{
    SetFieldColour(field, red ? FieldColour::Red : FieldColour::Normal);
}

FieldVerdict VerdictOf(const PageVerdict& page, std::string_view name)
{
    for (const FieldVerdict& field : page.fields) {
        if (field.name == name) {
            return field;
        }
    }
    return {};
}

// A number beyond what the calculation can hold is written as a number, so
// it is kept, but wrong: it says so at the field, as no other check can.
bool ShowTooLarge(QLineEdit* field)
{
    const bool tooLarge = IsFieldNumberTooLarge(TextOf(field));
    const QString tip = tooLarge ? QStringLiteral("The number is too large") : QString();
    if (field->toolTip() != tip) {
        field->setToolTip(tip);
    }
    return tooLarge;
}

// A field holding a number takes the colour of its rule; one holding none
// keeps the colour it had, and is erased unless typing on can mend it.
void ApplyVerdict(QLineEdit* field, const FieldVerdict& verdict)
{
    if (ShowTooLarge(field)) {
        ColourRedIf(field, true);
    } else if (verdict.filled) {
        ColourRedIf(field, verdict.red);
    } else {
        EraseUnlessNumberStart(field);
    }
}

bool IsFilledInRange(const PageVerdict& page, std::string_view name)
{
    const FieldVerdict field = VerdictOf(page, name);
    return field.filled && !field.red;
}

} // namespace

void frmMain::ConnectFieldEvents()
{
    for (QLineEdit* field : {m_dfnWeight, m_dfnTempIn, m_dfnTempOut, m_dfnStartingDimension,
                             m_dfnStartingDimensionShrink, m_dfnFinalDimensionSchrink,
                             m_dfnStartTemperature, m_dfnPressure, m_dfnVolume}) {
        field->setValidator(new NumberValidator(field));
    }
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

    // A named row needs its material and a share from 0 to 100; a row
    // without a name takes no part and shows no fault.
    const PageVerdict rows = ::CheckProductPage(FieldSet());
    for (size_t index = 0; index < m_dfsProd.size(); ++index) {
        const std::string row = std::to_string(index + 1);
        const bool nameRed = VerdictOf(rows, "dfsProd" + row).red;
        const bool shareRed = VerdictOf(rows, "dfnFactor" + row).red;
        ColourRedIf(m_dfsProd[index], nameRed);
        // A share too large to hold is wrong even in a row that takes no part.
        ColourRedIf(m_dfnFactor[index], ShowTooLarge(m_dfnFactor[index]) || shareRed);
        if (nameRed || shareRed) {
            complete = false;
        }
    }

    // A weight of zero or less is no part; a lone "-" is not a weight yet.
    ApplyVerdict(m_dfnWeight, VerdictOf(::CheckProductPage(FieldSet()), "dfnWeight"));
    if (!IsFilledInRange(::CheckProductPage(FieldSet()), "dfnWeight")) {
        complete = false;
    }

    SetPageMark(TabProduct, complete);
    UpdateCalculateButton();
}

void frmMain::CheckTemperaturePage()
{
    // Each step reads the fields afresh: erasing one runs this check nested.
    ApplyVerdict(m_dfnTempIn, VerdictOf(::CheckTemperaturePage(FieldSet()), "dfnTempIn"));
    // The outlet may equal the inlet, never exceed it.
    ApplyVerdict(m_dfnTempOut, VerdictOf(::CheckTemperaturePage(FieldSet()), "dfnTempOut"));
    ApplyVerdict(m_dfnStartingDimension,
                 VerdictOf(::CheckTemperaturePage(FieldSet()), "dfnStartingDimension"));

    // A field left empty or holding what is no number yet is not filled in:
    // the calculation could not read it.
    const bool complete = ::CheckTemperaturePage(FieldSet()).complete && !IsFieldRed(m_dfnTempIn) &&
                          !IsFieldRed(m_dfnTempOut);
    SetPageMark(TabTemperature, complete);
    UpdateCalculateButton();
}

void frmMain::CheckShrinkagePage()
{
    for (QLineEdit* field :
         {m_dfnStartingDimensionShrink, m_dfnFinalDimensionSchrink, m_dfnStartTemperature}) {
        const std::string name = field->objectName().toStdString();
        ApplyVerdict(field, VerdictOf(::CheckShrinkagePage(FieldSet()), name));
    }
    SetPageMark(TabShrinkage, ::CheckShrinkagePage(FieldSet()).complete);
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
    if (!IsFieldNumberText(TextOf(m_dfnPressure))) {
        EraseUnlessNumberStart(m_dfnPressure);
        complete = false;
    }
    // The pressure rule colours the pressure by the gas's range.
    if (IsFieldRed(m_dfnPressure)) {
        complete = false;
    }
    ApplyVerdict(m_dfnVolume, VerdictOf(::CheckInstallationPage(FieldSet()), "dfnVolume"));
    if (!IsFilledInRange(::CheckInstallationPage(FieldSet()), "dfnVolume")) {
        complete = false;
    }

    SetPageMark(TabInstallation, complete);
    UpdateCalculateButton();
}

void frmMain::dfnPressure_Change()
{
    // The number the calculation will read, against the selected gas's range.
    ApplyVerdict(m_dfnPressure, VerdictOf(::CheckInstallationPage(FieldSet()), "dfnPressure"));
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
