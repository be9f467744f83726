#pragma once

// The main window as the intro dialog hands it over, driven as a user would:
// typing into fields, picking from the list, clicking options. Fields are
// found by their control names.

#include "numbertext/numbertext.h"
#include "wizard/fieldcolour.h"
#include "wizard/frmmain.h"
#include "wizard/tabcontrol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

enum class Choice { Shrinkage, TempDiff };

class MainWindowDriver {
public:
    // The decimal mark is set before the window exists, as at start-up.
    explicit MainWindowDriver(Choice choice, char decimalMark = '.')
    {
        SetDecimalSeparator(decimalMark);
        m_window = std::make_unique<frmMain>();
        (choice == Choice::Shrinkage ? m_window->cbShrinkage() : m_window->cbTempDiff())
            ->setChecked(true);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    ~MainWindowDriver() { SetDecimalSeparator('.'); }

    MainWindowDriver(const MainWindowDriver&) = delete;
    MainWindowDriver& operator=(const MainWindowDriver&) = delete;

    frmMain& Window() { return *m_window; }

    template <typename T = QLineEdit> T* Control(const char* name)
    {
        T* control = m_window->findChild<T*>(QString::fromLatin1(name));
        if (control == nullptr) {
            qFatal("no control %s", name);
        }
        return control;
    }

    QLineEdit* Field(const char* name) { return Control<QLineEdit>(name); }
    QString Text(const char* name) { return Field(name)->text(); }
    bool IsRed(const char* name) { return IsFieldRed(Field(name)); }
    QPushButton* Calculate() { return Control<QPushButton>("pbBereken"); }
    bool IsComplete(frmMain::Tab tab) { return m_window->IsPageComplete(tab); }

    // Key by key into the field, replacing what it held; every key is one
    // change of the text.
    void Type(const char* name, const QString& keys)
    {
        QLineEdit* field = ShowPageOf(name);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, keys);
    }

    // The whole text at once, as a paste does: one change.
    void Paste(const char* name, const QString& text)
    {
        QLineEdit* field = ShowPageOf(name);
        field->selectAll();
        field->insert(text);
    }

    void Clear(const char* name)
    {
        QLineEdit* field = ShowPageOf(name);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
    }

    void PickCooling(int index)
    {
        m_window->SSTab1()->SetCurrentIndex(frmMain::TabInstallation);
        Control<QComboBox>("cmbType")->setCurrentIndex(index);
    }

    void ClickOption(const char* name)
    {
        m_window->SSTab1()->SetCurrentIndex(frmMain::TabInstallation);
        auto* option = Control<QRadioButton>(name);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }

    // What the product mix leaves when the shares add up to a hundred.
    void MixAddsUp()
    {
        QLineEdit* sum = Field("dfnFactor_sum");
        sum->setText(QStringLiteral("100"));
        SetFieldColour(sum, FieldColour::Normal);
    }

    void FillProductPage()
    {
        MixAddsUp();
        Type("dfnWeight", QStringLiteral("1500"));
    }

    void FillTemperaturePage()
    {
        Type("dfnTempIn", QStringLiteral("20"));
        Type("dfnTempOut", QStringLiteral("-196"));
        Type("dfnStartingDimension", QStringLiteral("100"));
    }

    void FillShrinkagePage()
    {
        Type("dfnStartingDimensionShrink", QStringLiteral("100"));
        Type("dfnFinalDimensionSchrink", QStringLiteral("99"));
        Type("dfnStartTemperature", QStringLiteral("20"));
    }

    void FillInstallationPage()
    {
        Type("dfnPressure", QStringLiteral("2"));
        Type("dfnVolume", QStringLiteral("900"));
    }

    // Batch freezer with liquid CO2, the only way to CO2.
    void ChooseCO2()
    {
        PickCooling(1);
        ClickOption("rbCO2");
    }

private:
    // A field is typed into on its own page, as the user sees it.
    QLineEdit* ShowPageOf(const char* name)
    {
        QLineEdit* field = Field(name);
        for (int tab = 0; tab < m_window->SSTab1()->Count(); ++tab) {
            if (m_window->SSTab1()->Page(tab)->isAncestorOf(field)) {
                m_window->SSTab1()->SetCurrentIndex(tab);
            }
        }
        return field;
    }

    std::unique_ptr<frmMain> m_window;
};
