// The typical road of a user, end to end with the shipped materials file:
// the terms accepted, a shrinkage chosen, two materials added, the weight,
// the temperatures, the installation, and Calculate ending in a successful,
// green verdict.

#include "addproductdriver.h"

#include "engine/fieldset.h"
#include "startup/dlgintro.h"
#include "startup/fonts.h"
#include "numbertext/numbertext.h"
#include "startup/startupsequence.h"
#include "wizard/fieldcolour.h"
#include "wizard/frmmain.h"
#include "wizard/tabcontrol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

namespace {

template <typename T = QLineEdit> T* Control(QWidget& window, const char* name)
{
    return window.findChild<T*>(QLatin1String(name));
}

void Click(QWidget& window, const char* name)
{
    auto* button = Control<QAbstractButton>(window, name);
    QVERIFY2(button != nullptr && button->isVisible() && button->isEnabled(), name);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void Type(QWidget& window, const char* name, const QString& keys)
{
    QLineEdit* field = Control(window, name);
    QVERIFY2(field != nullptr && field->isVisible(), name);
    field->setFocus();
    QTest::keyClicks(field, keys);
}

} // namespace

class TypicalRoadTest : public QObject {
    Q_OBJECT

private slots:
    void shrinkageFromIntroToResults();
};

void TypicalRoadTest::shrinkageFromIntroToResults()
{
    SetDecimalSeparator('.');
    InstallFontFallbacks();
    frmMain main;
    main.Activate();

    // The intro: Accept, "Calculate a Shrinkage", Next.
    WhenModal<dlgIntro>(&main, [](dlgIntro& intro) {
        Click(intro, "OKButton");
        Click(intro, "cbShrinkage");
        Click(intro, "pbNext");
    });
    QVERIFY(ShowIntro(main));
    QVERIFY(main.isVisible());
    TabControl* tabs = main.SSTab1();
    QCOMPARE(tabs->CurrentIndex(), int(frmMain::TabInstallation));
    QVERIFY(!Control<QPushButton>(main, "pbBereken")->isEnabled());

    // Product: two materials from the shipped list, the weight in gram.
    Click(main, "pbPrev6");
    QCOMPARE(tabs->CurrentIndex(), int(frmMain::TabCustomer));
    Click(main, "pbNext1");
    QCOMPARE(tabs->CurrentIndex(), int(frmMain::TabProduct));
    QVERIFY(AddProduct(main, 1, {"Steel", "Carbon steel", "Engineering", "C45 (1.0503)"}));
    QVERIFY(AddProduct(main, 2, {"Aluminium", "Wrought", "6xxx", "6061-T6"}));
    QCOMPARE(Control(main, "dfsProd1")->text(), QStringLiteral("C45 (1.0503)"));
    QCOMPARE(Control(main, "dfnKrimp1")->text(), QStringLiteral("11.5"));
    QCOMPARE(Control(main, "dfnDens2")->text(), QStringLiteral("2700"));
    QCOMPARE(Control(main, "dfnFactor1")->text(), QStringLiteral("50"));
    QCOMPARE(Control(main, "dfnFactor2")->text(), QStringLiteral("50"));
    QCOMPARE(Control(main, "dfnFactor_sum")->text(), QStringLiteral("100"));
    QVERIFY(!IsFieldRed(Control(main, "dfnFactor_sum")));
    Type(main, "dfnWeight", "1500");
    QVERIFY(main.IsPageComplete(frmMain::TabProduct));

    // Temperature.
    Click(main, "pbNext2");
    QCOMPARE(tabs->CurrentIndex(), int(frmMain::TabTemperature));
    Type(main, "dfnTempIn", "20");
    Type(main, "dfnTempOut", "-196");
    Type(main, "dfnStartingDimension", "100");
    QVERIFY(main.IsPageComplete(frmMain::TabTemperature));

    // Through Production to the Installation: an immersion bath with liquid
    // nitrogen stays as it is.
    Click(main, "pbNext3");
    QCOMPARE(tabs->CurrentIndex(), int(frmMain::TabProduction));
    Click(main, "pbNext5");
    QCOMPARE(tabs->CurrentIndex(), int(frmMain::TabInstallation));
    QCOMPARE(Control<QComboBox>(main, "cmbType")->currentText(), QStringLiteral("Immersion Bath"));
    QVERIFY(Control<QRadioButton>(main, "rbLIN")->isChecked());
    Type(main, "dfnPressure", "2");
    Type(main, "dfnVolume", "900");
    QVERIFY(main.IsPageComplete(frmMain::TabInstallation));

    auto* calculate = Control<QPushButton>(main, "pbBereken");
    QVERIFY(calculate->isEnabled());
    QCOMPARE(calculate->toolTip(), QStringLiteral("Calculate"));
    Click(main, "pbBereken");

    frmResults* results = main.ResultsWindow();
    QVERIFY(results != nullptr && results->isVisible());
    const ResultFieldSet shown = results->FieldSet();
    QCOMPARE(QString::fromStdString(shown.dfsRemark),
             QStringLiteral(" * Calculation Successfull *"));
    QVERIFY(shown.dfsRemarkColour == TextColour::Green);
    auto* remark = Control<QTextEdit>(*results, "dfsRemark");
    QCOMPARE(remark->toPlainText(), QStringLiteral(" * Calculation Successfull *"));
    QCOMPARE(remark->palette().color(QPalette::Text), QColor(0, 255, 0));

    // The final dimension is smaller than the starting one, and every
    // figure of a nitrogen immersion is there.
    const auto finalDimension = ReadNumber(shown.dfnShrink);
    QVERIFY2(finalDimension && *finalDimension < 100.0, shown.dfnShrink.c_str());
    for (const std::string* figure : {&shown.dfnHeat, &shown.dfnNitrogen, &shown.dfnResidence}) {
        QVERIFY(ReadNumber(*figure).has_value());
    }
    QVERIFY(shown.frmNitroConsVisible && shown.frmResidenceVisible && shown.pbPrintEnabled);

    // The measured data beside the program give their second opinion: the
    // steel and aluminium shrink less than the run shows.
    QCOMPARE(Control(*results, "dfnShrink")->toolTip(),
             QStringLiteral("Measured cryogenic data, Fe-2.25Ni and 6061-T6 curves: 99.71 mm"));
    QCOMPARE(Control(*results, "dfnHeat")->toolTip(),
             QStringLiteral("Measured cryogenic data, Fe-2.25Ni and 6061-T6 curves: 179.588 kJ"));
    QVERIFY(Control(*results, "dfnNitrogen")->toolTip().endsWith(" kg LIN / piece"));
    auto* measured = Control<QLabel>(*results, "lblMeasured");
    QVERIFY(measured != nullptr && measured->isVisible());
    QCOMPARE(measured->text(),
             QString::fromUtf8("Measured data: 99.71 mm \u2014 less shrinkage than shown"));

    // The job typed is not saved: leaving asks, and Discard lets it go.
    auto asked = std::make_shared<QString>();
    WhenModal<QMessageBox>(&main, [asked](QMessageBox& question) {
        *asked = question.text();
        question.button(QMessageBox::Discard)->click();
    });
    QVERIFY(main.close());
    QCOMPARE(*asked, QStringLiteral("Save changes to Untitled?"));
}

QTEST_MAIN(TypicalRoadTest)
#include "typical_road_test.moc"
