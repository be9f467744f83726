// The main window's page checks, the Calculate rule and the field handlers.

#include "wizard/frmmain.h"

#include "wizard/tabcontrol.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void frmMain::ConnectFieldEvents()
{
    connect(m_dfnWeight, &QLineEdit::textChanged, this, &frmMain::CheckProductPage);
    for (QLineEdit* field : {m_dfnTempIn, m_dfnTempOut, m_dfnStartingDimension}) {
        connect(field, &QLineEdit::textChanged, this, &frmMain::CheckTemperaturePage);
    }
    for (QLineEdit* field : {m_dfnStartingDimensionShrink, m_dfnFinalDimensionSchrink, m_dfnStartTemperature}) {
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
    UpdateCalculateButton();
}

void frmMain::CheckTemperaturePage()
{
    UpdateCalculateButton();
}

void frmMain::CheckShrinkagePage()
{
    UpdateCalculateButton();
}

void frmMain::CheckInstallationPage()
{
    UpdateCalculateButton();
}

void frmMain::dfnPressure_Change()
{
    CheckInstallationPage();
}

void frmMain::GasOption_Click()
{
    m_lblBar->setText(m_rbCO2->isChecked() ? QStringLiteral("bar (14-24bar)") : QStringLiteral("bar (1-10bar)"));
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
    m_pbBereken->setToolTip(blocked ? QStringLiteral("Please Fill in All Required Fields") : QStringLiteral("Calculate"));
}
