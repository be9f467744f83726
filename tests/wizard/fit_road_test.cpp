// A job from a drawing's fit, end to end with the shipped materials list and
// measured data: the Fit dialog driven through OK, the dimensions it fills,
// the results window's fit line and red words, the printed page, and the fit
// dropped when a dimension it filled is typed over.

#include "addproductdriver.h"

#include "numbertext/numbertext.h"
#include "results/reportpage.h"
#include "startup/fonts.h"
#include "wizard/dlgfit.h"
#include "wizard/fieldcolour.h"
#include "wizard/frmmain.h"
#include "wizard/tabcontrol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

namespace {

template <typename T = QLineEdit> T* Control(QWidget& window, const char* name)
{
    T* control = window.findChild<T*>(QLatin1String(name));
    if (control == nullptr)
        qFatal("no control %s", name);
    return control;
}

void Type(QWidget& window, const char* name, const QString& keys)
{
    QLineEdit* field = Control(window, name);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, keys);
}

void TypeClass(dlgFit& dialog, const char* list, const QString& name)
{
    auto* classes = Control<QComboBox>(dialog, list);
    classes->lineEdit()->selectAll();
    QTest::keyClicks(classes->lineEdit(), name);
}

// Opens the Fit dialog from the button on the road's page and lets `act`
// fill it; true when the dialog opened.
template <typename Act> bool DriveFitDialog(frmMain& main, const char* button, Act act)
{
    auto opened = std::make_shared<bool>(false);
    WhenModal<dlgFit>(&main, [opened, act](dlgFit& dialog) {
        *opened = true;
        act(dialog);
        if (dialog.isVisible())
            dialog.reject();
    });
    auto* fit = Control<QPushButton>(main, button);
    if (!fit->isVisible())
        return false;
    QTest::mouseClick(fit, Qt::LeftButton);
    return *opened;
}

void TypeFit(dlgFit& dialog, const QString& nominal, const QString& hole, const QString& shaft)
{
    Type(dialog, "dfnNominal", nominal);
    TypeClass(dialog, "cmbHole", hole);
    TypeClass(dialog, "cmbShaft", shaft);
}

// The shrinkage road's page with the Fit… button.
void ShowTemperaturePage(frmMain& main)
{
    main.cbShrinkage()->setChecked(true);
    main.show();
    main.SSTab1()->SetCurrentIndex(frmMain::TabTemperature);
}

// Ø50 H7/s6, the shop's joining clearance, OK.
void FitH7s6(dlgFit& dialog)
{
    TypeFit(dialog, "50", "H7", "s6");
    auto* table = Control<QTableWidget>(dialog, "tblLimits");
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("0.025"));
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("50.000"));
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("50.059"));
    QCOMPARE(table->item(2, 2)->text(), QStringLiteral("0.059"));
    QCOMPARE(table->item(2, 3)->text(), QStringLiteral("0.018"));
    QVERIFY(Control<QLabel>(dialog, "lblKind")->text().startsWith("Interference fit"));
    QCOMPARE(Control(dialog, "dfnJoiningClearance")->placeholderText(), QStringLiteral("0.05"));
    auto* ok = Control<QPushButton>(dialog, "OKButton");
    QVERIFY(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
}

const QString kDropped =
    QStringLiteral("The fit no longer applies: a dimension it filled was changed.");

} // namespace

class FitRoadTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetDecimalSeparator('.'); }
    void h7s6InC45OnTheTemperatureDifferenceRoad();
    void classTheStandardLacksTurnsRed();
    void typingOverAFilledDimensionDropsTheFit();
};

void FitRoadTest::h7s6InC45OnTheTemperatureDifferenceRoad()
{
    InstallFontFallbacks();
    frmMain main;
    main.cbTempDiff()->setChecked(true);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    QVERIFY(AddProduct(main, 1, {"Steel", "Carbon steel", "Engineering", "C45 (1.0503)"}));
    Type(main, "dfnWeight", "1500");
    main.SSTab1()->SetCurrentIndex(frmMain::TabShrinkage);
    QVERIFY(DriveFitDialog(main, "pbFitShrink", FitH7s6));
    QCOMPARE(Control(main, "dfnStartingDimensionShrink")->text(), QStringLiteral("50.059"));
    QCOMPARE(Control(main, "dfnFinalDimensionSchrink")->text(), QStringLiteral("49.95"));
    QCOMPARE(main.HeldFit().hole, std::string("H7"));
    QVERIFY(Control<QLabel>(main, "lblFitShrink")->text().startsWith(QString::fromUtf8("Ø50 H7/s6")));
    Type(main, "dfnStartTemperature", "20");
    main.SSTab1()->SetCurrentIndex(frmMain::TabInstallation);
    Type(main, "dfnPressure", "2");
    Type(main, "dfnVolume", "900");

    auto* calculate = Control<QPushButton>(main, "pbBereken");
    QVERIFY(calculate->isEnabled());
    QTest::mouseClick(calculate, Qt::LeftButton);
    frmResults* results = main.ResultsWindow();
    QVERIFY(results != nullptr);
    // The calculation finds a temperature the bath reaches ...
    QCOMPARE(QString::fromStdString(results->FieldSet().dfsRemark),
             QStringLiteral(" * Calculation Successfull *"));
    auto* line = Control<QLabel>(*results, "lblFit");
    // Whole, or cut with the whole line in its tool tip where the face is wider.
    const QString shownLine = line->toolTip().isEmpty() ? line->text() : line->toolTip();
    QCOMPARE(shownLine, QString::fromUtf8("Ø50 H7/s6 · interference 0.018 to 0.059 mm · "
                                          "joining clearance 0.050 mm"));
    // ... the measured data never get the shaft small enough.
    auto* words = Control<QLabel>(*results, "lblJoining");
    QVERIFY(words->isVisible());
    QCOMPARE(words->text(), QString::fromUtf8("Measured data: will not go in: 49.950 mm is not "
                                              "reached above -196 °C."));
    QCOMPARE(words->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    // The printed page carries the same line and words.
    const ReportInput report = results->PrintedReport();
    QCOMPARE(QString::fromStdString(report.fitLine), shownLine);
    const QString pdf = QDir::temp().filePath("fit_road_test.pdf");
    QString error;
    QVERIFY2(WriteReportPdf(pdf, report, &error), qPrintable(error));
    QVERIFY(QFileInfo(pdf).size() > 0);
    QFile::remove(pdf);

    // The job typed is not saved: leaving asks, and Discard lets it go.
    WhenModal<QMessageBox>(&main, [](QMessageBox& question) {
        question.button(QMessageBox::Discard)->click();
    });
    QVERIFY(main.close());
}

void FitRoadTest::classTheStandardLacksTurnsRed()
{
    frmMain main;
    ShowTemperaturePage(main);
    QVERIFY(DriveFitDialog(main, "pbFit", [](dlgFit& dialog) {
        TypeFit(dialog, "50", "H7", "s19");
        QLineEdit* shaft = Control<QComboBox>(dialog, "cmbShaft")->lineEdit();
        QVERIFY(IsFieldRed(shaft));
        QVERIFY(!shaft->toolTip().isEmpty());
        QVERIFY(!Control<QPushButton>(dialog, "OKButton")->isEnabled());
        // A class of the other part is refused with its reason too.
        TypeClass(dialog, "cmbShaft", "S6");
        QVERIFY(IsFieldRed(shaft));
        QVERIFY(shaft->toolTip().contains("hole class"));
        TypeClass(dialog, "cmbShaft", "s6");
        QVERIFY(!IsFieldRed(shaft));
        QVERIFY(Control<QPushButton>(dialog, "OKButton")->isEnabled());
        // Typed deviations stand in for the class.
        QTest::mouseClick(Control<QRadioButton>(dialog, "rbShaftDeviations"), Qt::LeftButton,
                          {}, QPoint(4, 4));
        QVERIFY(!Control<QComboBox>(dialog, "cmbShaft")->isEnabled());
        Type(dialog, "dfnShaftUpper", "21");
        Type(dialog, "dfnShaftLower", "2");
        QCOMPARE(Control<QTableWidget>(dialog, "tblLimits")->item(1, 2)->text(),
                 QStringLiteral("50.021"));
        dialog.reject();
    }));
    QCOMPARE(main.HeldFit().Given(), false);
    QCOMPARE(Control(main, "dfnStartingDimension")->text(), QString());
}

void FitRoadTest::typingOverAFilledDimensionDropsTheFit()
{
    SetDecimalSeparator(',');
    frmMain main;
    ShowTemperaturePage(main);
    QVERIFY(DriveFitDialog(main, "pbFit", [](dlgFit& dialog) {
        TypeFit(dialog, "50", "H7", "s6");
        Type(dialog, "dfnJoiningClearance", "0,04");
        QTest::mouseClick(Control<QPushButton>(dialog, "OKButton"), Qt::LeftButton);
    }));
    QCOMPARE(Control(main, "dfnStartingDimension")->text(), QStringLiteral("50,059"));
    QCOMPARE(main.HeldFit().clearance, std::string("0,04"));
    QCOMPARE(main.FieldSet().fitShaft, std::string("s6"));
    auto* state = Control<QLabel>(main, "lblFitTemperature");
    QCOMPARE(state->text(), QString::fromUtf8("Ø50 H7/s6 · interference 0,018 to 0,059 mm · "
                                              "joining clearance 0,040 mm"));

    // The same number written with the other mark is still the fit's.
    Control(main, "dfnStartingDimension")->setText("50.059");
    QVERIFY(main.HeldFit().Given());

    Type(main, "dfnStartingDimension", "50,06");
    QVERIFY(!main.HeldFit().Given());
    QCOMPARE(main.FieldSet().fitNominal, std::string());
    QCOMPARE(state->text(), kDropped);
    QVERIFY(state->isVisible());
}

QTEST_MAIN(FitRoadTest)
#include "fit_road_test.moc"
