// The Installation page's handlers: the pressure range of each gas under
// both decimal marks, the gas options and the type of cooling, and the state
// the window's load leaves.

#include "mainwindowdriver.h"

namespace {

const QString kNitrogenRange = QStringLiteral("bar (1-10bar)");
const QString kCO2Range = QStringLiteral("bar (14-24bar)");

} // namespace

class FieldHandlersTest : public QObject {
    Q_OBJECT

private slots:
    void stateAfterLoad();
    void pressureRange_data();
    void pressureRange();
    void otherMarkKeyByKey_data();
    void otherMarkKeyByKey();
    void gasChangeRetestsPressure_data();
    void gasChangeRetestsPressure();
    void typeOfCooling();
    void pressureNoNumberKeepsColour();
    void positionKeepsFields();
};

void FieldHandlersTest::stateAfterLoad()
{
    frmMain window;
    auto* calculate = window.findChild<QPushButton*>(QStringLiteral("pbBereken"));
    QVERIFY(!calculate->isEnabled());
    QCOMPARE(calculate->toolTip(), QStringLiteral("Calculate"));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblBar"))->text(), kNitrogenRange);
    auto* nitrogen = window.findChild<QRadioButton*>(QStringLiteral("rbLIN"));
    auto* co2 = window.findChild<QRadioButton*>(QStringLiteral("rbCO2"));
    QVERIFY(nitrogen->isChecked());
    QVERIFY(!co2->isChecked());
    QVERIFY(!nitrogen->isEnabled());
    QVERIFY(!co2->isEnabled());
    QCOMPARE(window.findChild<QComboBox*>(QStringLiteral("cmbType"))->currentIndex(), 0);
    for (const char* name : {"dfnPressure", "dfnVolume"}) {
        auto* field = window.findChild<QLineEdit*>(QString::fromLatin1(name));
        QVERIFY(field->text().isEmpty());
        QVERIFY(!IsFieldRed(field));
    }
    for (int tab = frmMain::TabProduct; tab <= frmMain::TabInstallation; ++tab) {
        QVERIFY(!window.IsPageComplete(tab));
    }
    QCOMPARE(window.SSTab1()->CurrentIndex(), static_cast<int>(frmMain::TabInstallation));
}

void FieldHandlersTest::pressureRange_data()
{
    QTest::addColumn<char>("mark");
    QTest::addColumn<bool>("co2");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<bool>("red");

    QTest::newRow("nitrogen 1 is normal") << '.' << false << "1" << false;
    QTest::newRow("nitrogen 10 is normal") << '.' << false << "10" << false;
    QTest::newRow("nitrogen 0.5 is red") << '.' << false << "0.5" << true;
    QTest::newRow("nitrogen 10.5 is red") << '.' << false << "10.5" << true;
    QTest::newRow("nitrogen 20 is red") << '.' << false << "20" << true;
    QTest::newRow("CO2 14 is normal") << '.' << true << "14" << false;
    QTest::newRow("CO2 24 is normal") << '.' << true << "24" << false;
    QTest::newRow("CO2 13.9 is red") << '.' << true << "13.9" << true;
    QTest::newRow("CO2 25 is red") << '.' << true << "25" << true;
    QTest::newRow("CO2 5 is red") << '.' << true << "5" << true;
    QTest::newRow("comma: nitrogen 0,5 is red") << ',' << false << "0,5" << true;
    QTest::newRow("comma: nitrogen 9,5 is normal") << ',' << false << "9,5" << false;
    QTest::newRow("comma: CO2 13,9 is red") << ',' << true << "13,9" << true;
    QTest::newRow("comma: CO2 24 is normal") << ',' << true << "24" << false;
    // The CO2 test reads the text rewritten to the locale's mark: either mark
    // means the decimal.
    QTest::newRow("point: CO2 14,5 reads 14.5, normal") << '.' << true << "14,5" << false;
    QTest::newRow("comma: CO2 14.5 reads 14,5, normal") << ',' << true << "14.5" << false;
    QTest::newRow("point: CO2 24,5 reads 24.5, red") << '.' << true << "24,5" << true;
    // The nitrogen test reads either mark as the decimal mark too.
    QTest::newRow("point: nitrogen 2,5 reads 2.5, normal") << '.' << false << "2,5" << false;
    QTest::newRow("comma: nitrogen 2.5 reads 2,5, normal") << ',' << false << "2.5" << false;
    QTest::newRow("point: nitrogen 0,5 reads 0.5, red") << '.' << false << "0,5" << true;
    QTest::newRow("point: nitrogen 1,5 reads 1.5, normal") << '.' << false << "1,5" << false;
}

void FieldHandlersTest::pressureRange()
{
    QFETCH(char, mark);
    QFETCH(bool, co2);
    QFETCH(QString, pressure);
    QFETCH(bool, red);

    MainWindowDriver main(Choice::Shrinkage, mark);
    if (co2) {
        main.ChooseCO2();
    }
    main.Type("dfnVolume", QStringLiteral("900"));
    main.Paste("dfnPressure", pressure);

    QCOMPARE(main.Text("dfnPressure"), pressure);
    QCOMPARE(main.IsRed("dfnPressure"), red);
    QCOMPARE(main.IsComplete(frmMain::TabInstallation), !red);
    QCOMPARE(main.Control<QLabel>("lblBar")->text(), co2 ? kCO2Range : kNitrogenRange);
}

void FieldHandlersTest::otherMarkKeyByKey_data()
{
    QTest::addColumn<char>("mark");
    QTest::addColumn<QString>("keys");

    QTest::newRow("point: CO2 typed 14,5") << '.' << "14,5";
    QTest::newRow("comma: CO2 typed 14.5") << ',' << "14.5";
}

// The same pressures as above, typed key by key instead of pasted.
void FieldHandlersTest::otherMarkKeyByKey()
{
    QFETCH(char, mark);
    QFETCH(QString, keys);

    MainWindowDriver main(Choice::Shrinkage, mark);
    main.ChooseCO2();
    main.Type("dfnPressure", keys);

    QCOMPARE(main.Text("dfnPressure"), keys);
    QVERIFY(!IsFieldRed(main.Control<QLineEdit>("dfnPressure")));
}

void FieldHandlersTest::gasChangeRetestsPressure_data()
{
    QTest::addColumn<char>("mark");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<bool>("redWithNitrogen");
    QTest::addColumn<bool>("redWithCO2");

    QTest::newRow("10 turns red with CO2") << '.' << "10" << false << true;
    QTest::newRow("20 turns normal with CO2") << '.' << "20" << true << false;
    QTest::newRow("24 turns normal with CO2") << '.' << "24" << true << false;
    QTest::newRow("30 stays red") << '.' << "30" << true << true;
    QTest::newRow("comma: 9,5 turns red with CO2") << ',' << "9,5" << false << true;
    QTest::newRow("comma: 15,5 turns normal with CO2") << ',' << "15,5" << true << false;
}

// Nitrogen, then CO2 through the batch freezer, then the immersion bath,
// which brings nitrogen back: each change of gas re-tests the pressure.
void FieldHandlersTest::gasChangeRetestsPressure()
{
    QFETCH(char, mark);
    QFETCH(QString, pressure);
    QFETCH(bool, redWithNitrogen);
    QFETCH(bool, redWithCO2);

    MainWindowDriver main(Choice::Shrinkage, mark);
    main.Type("dfnVolume", QStringLiteral("900"));
    main.Paste("dfnPressure", pressure);
    QCOMPARE(main.IsRed("dfnPressure"), redWithNitrogen);

    main.ChooseCO2();
    QVERIFY(main.Control<QRadioButton>("rbCO2")->isChecked());
    QCOMPARE(main.Control<QLabel>("lblBar")->text(), kCO2Range);
    QCOMPARE(main.IsRed("dfnPressure"), redWithCO2);
    QCOMPARE(main.IsComplete(frmMain::TabInstallation), !redWithCO2);

    main.ClickOption("rbLIN");
    QVERIFY(main.Control<QRadioButton>("rbLIN")->isChecked());
    QCOMPARE(main.Control<QLabel>("lblBar")->text(), kNitrogenRange);
    QCOMPARE(main.IsRed("dfnPressure"), redWithNitrogen);

    main.ClickOption("rbCO2");
    QCOMPARE(main.IsRed("dfnPressure"), redWithCO2);

    main.PickCooling(0);
    QVERIFY(main.Control<QRadioButton>("rbLIN")->isChecked());
    QVERIFY(!main.Control<QRadioButton>("rbCO2")->isChecked());
    QCOMPARE(main.Control<QLabel>("lblBar")->text(), kNitrogenRange);
    QCOMPARE(main.IsRed("dfnPressure"), redWithNitrogen);
    QCOMPARE(main.IsComplete(frmMain::TabInstallation), !redWithNitrogen);
    QCOMPARE(main.Text("dfnPressure"), pressure);
}

void FieldHandlersTest::typeOfCooling()
{
    MainWindowDriver main(Choice::Shrinkage);
    auto* nitrogen = main.Control<QRadioButton>("rbLIN");
    auto* co2 = main.Control<QRadioButton>("rbCO2");

    // With the immersion bath the options take no clicks.
    main.ClickOption("rbCO2");
    QVERIFY(nitrogen->isChecked());

    main.PickCooling(1);
    QVERIFY(nitrogen->isEnabled());
    QVERIFY(co2->isEnabled());
    QVERIFY(nitrogen->isChecked());
    main.ClickOption("rbCO2");
    QVERIFY(co2->isChecked());

    // The immersion bath brings nitrogen back; the batch freezer keeps it.
    main.PickCooling(0);
    main.PickCooling(1);
    QVERIFY(nitrogen->isChecked());
    main.ClickOption("rbCO2");
    QVERIFY(co2->isChecked());

    main.PickCooling(0);
    QVERIFY(!nitrogen->isEnabled());
    QVERIFY(!co2->isEnabled());
    QVERIFY(nitrogen->isChecked());
    QVERIFY(!co2->isChecked());
    QCOMPARE(main.Control<QLabel>("lblBar")->text(), kNitrogenRange);
}

void FieldHandlersTest::pressureNoNumberKeepsColour()
{
    MainWindowDriver main(Choice::Shrinkage);
    main.FillProductPage();
    main.FillTemperaturePage();
    main.FillInstallationPage();
    QVERIFY(main.Calculate()->isEnabled());

    main.Type("dfnPressure", QStringLiteral("12"));
    QVERIFY(main.IsRed("dfnPressure"));
    QVERIFY(!main.Calculate()->isEnabled());

    // A letter is refused; cleared, the pressure keeps its red and a change
    // of gas tests nothing.
    QTest::keyClicks(main.Field("dfnPressure"), QStringLiteral("x"));
    QCOMPARE(main.Text("dfnPressure"), QStringLiteral("12"));
    main.Clear("dfnPressure");
    QCOMPARE(main.Text("dfnPressure"), QString());
    QVERIFY(main.IsRed("dfnPressure"));
    main.ChooseCO2();
    QVERIFY(main.IsRed("dfnPressure"));
    QVERIFY(!main.IsComplete(frmMain::TabInstallation));
    QCOMPARE(main.Calculate()->toolTip(), QStringLiteral("Please Fill in All Required Fields"));

    main.Type("dfnPressure", QStringLiteral("16"));
    QVERIFY(!main.IsRed("dfnPressure"));
    QVERIFY(main.IsComplete(frmMain::TabInstallation));
    QVERIFY(main.Calculate()->isEnabled());
}

void FieldHandlersTest::positionKeepsFields()
{
    MainWindowDriver main(Choice::Shrinkage);
    main.Type("dfnPressure", QStringLiteral("12"));
    main.Type("dfnVolume", QStringLiteral("900"));

    main.ClickOption("rbHorizontal");
    QVERIFY(main.Control<QRadioButton>("rbHorizontal")->isChecked());
    QCOMPARE(main.Text("dfnPressure"), QStringLiteral("12"));
    QVERIFY(main.IsRed("dfnPressure"));
    QCOMPARE(main.Text("dfnVolume"), QStringLiteral("900"));
    QVERIFY(!main.IsComplete(frmMain::TabInstallation));

    main.Type("dfnPressure", QStringLiteral("2"));
    main.ClickOption("rbVertical");
    QVERIFY(main.Control<QRadioButton>("rbVertical")->isChecked());
    QVERIFY(main.IsComplete(frmMain::TabInstallation));
}

QTEST_MAIN(FieldHandlersTest)
#include "fieldhandlers_test.moc"
