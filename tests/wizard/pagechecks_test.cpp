// The page checks of the main window: ranges and colours of the
// temperatures, what is erased and what is kept, the page marks and the
// Calculate button, under both decimal marks.

#include "mainwindowdriver.h"

class PageChecksTest : public QObject {
    Q_OBJECT

private slots:
    void inletRange_data();
    void inletRange();
    void outletRange_data();
    void outletRange();
    void newInletRecoloursOutlet();
    void clearedRedInletStaysRed();
    void nonNumbersErased_data();
    void nonNumbersErased();
    void productPage_data();
    void productPage();
    void shrinkagePage_data();
    void shrinkagePage();
    void calculateRule_data();
    void calculateRule();
    void calculateFollowsEveryChange();
};

void PageChecksTest::inletRange_data()
{
    QTest::addColumn<char>("mark");
    QTest::addColumn<QString>("inlet");
    QTest::addColumn<bool>("red");

    QTest::newRow("point: inlet 250 is normal") << '.' << "250" << false;
    QTest::newRow("point: inlet 250.5 is red") << '.' << "250.5" << true;
    QTest::newRow("point: inlet -100 is normal") << '.' << "-100" << false;
    QTest::newRow("point: inlet -100.5 is red") << '.' << "-100.5" << true;
    QTest::newRow("point: inlet -99.5 is normal") << '.' << "-99.5" << false;
    QTest::newRow("comma: inlet 250 is normal") << ',' << "250" << false;
    QTest::newRow("comma: inlet 250,5 is red") << ',' << "250,5" << true;
    QTest::newRow("comma: inlet -100 is normal") << ',' << "-100" << false;
    QTest::newRow("comma: inlet -100,5 is red") << ',' << "-100,5" << true;
    QTest::newRow("comma: inlet 249,5 is normal") << ',' << "249,5" << false;
    // Either mark is the decimal mark, as the calculation reads it.
    QTest::newRow("point: inlet -99,5 reads -99.5, normal") << '.' << "-99,5" << false;
    QTest::newRow("comma: inlet -99.5 reads -99.5, normal") << ',' << "-99.5" << false;
    QTest::newRow("point: inlet 25,1 reads 25.1, normal") << '.' << "25,1" << false;
    QTest::newRow("point: inlet 250,5 reads 250.5, red") << '.' << "250,5" << true;
}

void PageChecksTest::inletRange()
{
    QFETCH(char, mark);
    QFETCH(QString, inlet);
    QFETCH(bool, red);

    MainWindowDriver main(Choice::Shrinkage, mark);
    main.Type("dfnTempOut", QStringLiteral("-196"));
    main.Type("dfnStartingDimension", QStringLiteral("100"));
    main.Paste("dfnTempIn", inlet);

    QCOMPARE(main.Text("dfnTempIn"), inlet);
    QCOMPARE(main.IsRed("dfnTempIn"), red);
    QCOMPARE(main.IsComplete(frmMain::TabTemperature), !red);
}

void PageChecksTest::outletRange_data()
{
    QTest::addColumn<char>("mark");
    QTest::addColumn<QString>("inlet");
    QTest::addColumn<QString>("outlet");
    QTest::addColumn<bool>("inletRed");
    QTest::addColumn<bool>("outletRed");

    QTest::newRow("outlet equal to the inlet is normal") << '.' << "20"
                                                         << "20" << false << false;
    QTest::newRow("outlet one above the inlet is red") << '.' << "20"
                                                       << "21" << false << true;
    QTest::newRow("outlet -196 with inlet -100 is normal") << '.' << "-100"
                                                           << "-196" << false << false;
    QTest::newRow("outlet -197 is red") << '.' << "-100"
                                        << "-197" << false << true;
    QTest::newRow("inlet -200 and outlet -150 both red") << '.' << "-200"
                                                         << "-150" << true << true;
    QTest::newRow("outlet 20.4 below inlet 20.5 is normal") << '.' << "20.5"
                                                            << "20.4" << false << false;
    QTest::newRow("comma: outlet equal to the inlet 20,5 is normal") << ',' << "20,5"
                                                                     << "20,5" << false << false;
    QTest::newRow("comma: outlet 20,6 above inlet 20,5 is red") << ',' << "20,5"
                                                                << "20,6" << false << true;
    QTest::newRow("comma: outlet -196,5 is red") << ',' << "-100"
                                                 << "-196,5" << false << true;
    // Either mark is the decimal mark: 20,5 is below 21, and an inlet of
    // 2,5 is below an outlet of 20.
    QTest::newRow("point: outlet 20,5 below inlet 21 is normal") << '.' << "21"
                                                                 << "20,5" << false << false;
    QTest::newRow("point: outlet 20 above inlet 2,5 is red") << '.' << "2,5"
                                                             << "20" << false << true;
    // With no inlet number only the lowest bound is tested.
    QTest::newRow("empty inlet: outlet 300 is normal") << '.' << ""
                                                       << "300" << false << false;
    QTest::newRow("empty inlet: outlet -197 is red") << '.' << ""
                                                     << "-197" << false << true;
    QTest::newRow("inlet a lone minus: outlet 100 is normal") << '.' << "-"
                                                              << "100" << false << false;
    QTest::newRow("inlet a lone minus: outlet -196 is normal") << ',' << "-"
                                                               << "-196" << false << false;
}

void PageChecksTest::outletRange()
{
    QFETCH(char, mark);
    QFETCH(QString, inlet);
    QFETCH(QString, outlet);
    QFETCH(bool, inletRed);
    QFETCH(bool, outletRed);

    MainWindowDriver main(Choice::Shrinkage, mark);
    main.Type("dfnStartingDimension", QStringLiteral("100"));
    main.Paste("dfnTempIn", inlet);
    main.Paste("dfnTempOut", outlet);

    QCOMPARE(main.Text("dfnTempIn"), inlet);
    QCOMPARE(main.Text("dfnTempOut"), outlet);
    QCOMPARE(main.IsRed("dfnTempIn"), inletRed);
    QCOMPARE(main.IsRed("dfnTempOut"), outletRed);
    const bool inletFilled = inlet != QLatin1String("") && inlet != QLatin1String("-");
    QCOMPARE(main.IsComplete(frmMain::TabTemperature), inletFilled && !inletRed && !outletRed);
}

void PageChecksTest::newInletRecoloursOutlet()
{
    MainWindowDriver main(Choice::Shrinkage);
    main.FillTemperaturePage();
    main.Type("dfnTempOut", QStringLiteral("30"));
    QVERIFY(main.IsRed("dfnTempOut"));
    QVERIFY(!main.IsComplete(frmMain::TabTemperature));

    main.Type("dfnTempIn", QStringLiteral("30"));
    QVERIFY(!main.IsRed("dfnTempOut"));
    QVERIFY(main.IsComplete(frmMain::TabTemperature));

    main.Type("dfnTempIn", QStringLiteral("29.9"));
    QVERIFY(main.IsRed("dfnTempOut"));
    QVERIFY(!main.IsComplete(frmMain::TabTemperature));
}

void PageChecksTest::clearedRedInletStaysRed()
{
    MainWindowDriver main(Choice::Shrinkage);
    main.FillTemperaturePage();
    main.Type("dfnTempIn", QStringLiteral("300"));
    QVERIFY(main.IsRed("dfnTempIn"));

    main.Clear("dfnTempIn");
    QCOMPARE(main.Text("dfnTempIn"), QString());
    QVERIFY(main.IsRed("dfnTempIn"));
    QVERIFY(!main.IsComplete(frmMain::TabTemperature));

    // A lone minus keeps the colour too, and the page is not filled in yet.
    main.Type("dfnTempIn", QStringLiteral("-"));
    QVERIFY(main.IsRed("dfnTempIn"));
    QVERIFY(!main.IsComplete(frmMain::TabTemperature));

    main.Type("dfnTempIn", QStringLiteral("-20"));
    QVERIFY(!main.IsRed("dfnTempIn"));
    QVERIFY(main.IsComplete(frmMain::TabTemperature));
}

void PageChecksTest::nonNumbersErased_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("left");

    const QList<QPair<QByteArray, int>> pageFields{
        {"dfnWeight", frmMain::TabProduct},
        {"dfnTempIn", frmMain::TabTemperature},
        {"dfnTempOut", frmMain::TabTemperature},
        {"dfnStartingDimension", frmMain::TabTemperature},
        {"dfnStartingDimensionShrink", frmMain::TabShrinkage},
        {"dfnFinalDimensionSchrink", frmMain::TabShrinkage},
        {"dfnStartTemperature", frmMain::TabShrinkage},
    };
    const QList<QPair<QByteArray, int>> installationFields{
        {"dfnPressure", frmMain::TabInstallation},
        {"dfnVolume", frmMain::TabInstallation},
    };
    // A key that can never lead to a number is refused: the text stays as
    // it was before it, and no field is emptied by a stray key.
    for (const auto& [field, tab] : pageFields + installationFields) {
        QTest::addRow("%s: a letter is refused", field.constData()) << field << tab << "x"
                                                                    << "";
        QTest::addRow("%s: a letter after digits is refused", field.constData())
            << field << tab << "12a"
            << "12";
        QTest::addRow("%s: a second mark is refused", field.constData()) << field << tab << "1.2."
                                                                         << "1.2";
        QTest::addRow("%s: a lone minus is kept", field.constData()) << field << tab << "-"
                                                                     << "-";
    }
    for (const auto& [field, tab] : installationFields) {
        QTest::addRow("%s: a negative value stays, red", field.constData()) << field << tab << "-5"
                                                                            << "-5";
    }
}

void PageChecksTest::nonNumbersErased()
{
    QFETCH(QByteArray, field);
    QFETCH(int, tab);
    QFETCH(QString, keys);
    QFETCH(QString, left);

    MainWindowDriver main(Choice::Shrinkage);
    main.Type(field.constData(), keys);

    QCOMPARE(main.Text(field.constData()), left);
    // An erased field, or one holding a lone minus, leaves its page
    // incomplete; for the pressure a 5 is in range, but the volume is empty.
    QVERIFY(!main.IsComplete(static_cast<frmMain::Tab>(tab)));
}

void PageChecksTest::productPage_data()
{
    QTest::addColumn<QString>("sum");
    QTest::addColumn<bool>("sumRed");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("sumAfter");
    QTest::addColumn<bool>("sumRedAfter");
    QTest::addColumn<bool>("complete");

    QTest::newRow("empty sum becomes 0 in red") << "" << false << "1500"
                                                << "0" << true << false;
    QTest::newRow("sum in red keeps the page incomplete") << "110" << true << "1500"
                                                          << "110" << true << false;
    QTest::newRow("sum of a hundred and a weight: complete") << "100" << false << "1500"
                                                             << "100" << false << true;
    // A weight of zero or less is no part: out of range, like a red value.
    QTest::newRow("weight zero is no part") << "100" << false << "0"
                                            << "100" << false << false;
    QTest::newRow("negative weight is no part") << "100" << false << "-2.5"
                                                << "100" << false << false;
    QTest::newRow("weight a lone minus is not filled in") << "100" << false << "-"
                                                          << "100" << false << false;
    QTest::newRow("weight erased") << "100" << false << "abc"
                                   << "100" << false << false;
}

void PageChecksTest::productPage()
{
    QFETCH(QString, sum);
    QFETCH(bool, sumRed);
    QFETCH(QString, weight);
    QFETCH(QString, sumAfter);
    QFETCH(bool, sumRedAfter);
    QFETCH(bool, complete);

    MainWindowDriver main(Choice::Shrinkage);
    QLineEdit* total = main.Field("dfnFactor_sum");
    total->setText(sum);
    SetFieldColour(total, sumRed ? FieldColour::Red : FieldColour::Normal);
    main.Type("dfnWeight", weight);

    QCOMPARE(main.Text("dfnFactor_sum"), sumAfter);
    QCOMPARE(main.IsRed("dfnFactor_sum"), sumRedAfter);
    QCOMPARE(main.IsComplete(frmMain::TabProduct), complete);
}

void PageChecksTest::shrinkagePage_data()
{
    QTest::addColumn<char>("mark");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("final");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<bool>("complete");

    QTest::newRow("three numbers") << '.' << "100"
                                   << "99.8"
                                   << "20" << true;
    QTest::newRow("comma: three numbers") << ',' << "100"
                                          << "99,8"
                                          << "-20,5" << true;
    QTest::newRow("no range test: final above start") << '.' << "100"
                                                      << "120"
                                                      << "900" << true;
    QTest::newRow("start temperature a lone minus") << '.' << "100"
                                                    << "99.8"
                                                    << "-" << false;
    QTest::newRow("final dimension empty") << '.' << "100"
                                           << ""
                                           << "20" << false;
}

void PageChecksTest::shrinkagePage()
{
    QFETCH(char, mark);
    QFETCH(QString, start);
    QFETCH(QString, final);
    QFETCH(QString, temperature);
    QFETCH(bool, complete);

    MainWindowDriver main(Choice::TempDiff, mark);
    main.Paste("dfnStartingDimensionShrink", start);
    main.Paste("dfnFinalDimensionSchrink", final);
    main.Paste("dfnStartTemperature", temperature);

    QCOMPARE(main.Text("dfnStartingDimensionShrink"), start);
    QCOMPARE(main.Text("dfnFinalDimensionSchrink"), final);
    QCOMPARE(main.Text("dfnStartTemperature"), temperature);
    QCOMPARE(main.IsComplete(frmMain::TabShrinkage), complete);
    for (const char* name :
         {"dfnStartingDimensionShrink", "dfnFinalDimensionSchrink", "dfnStartTemperature"}) {
        QVERIFY(!main.IsRed(name));
    }
}

void PageChecksTest::calculateRule_data()
{
    QTest::addColumn<bool>("shrinkage");
    QTest::addColumn<bool>("product");
    QTest::addColumn<bool>("temperature");
    QTest::addColumn<bool>("shrinkPage");
    QTest::addColumn<bool>("installation");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("shrinkage: pages 1, 2, 5 complete, 3 never touched")
        << true << true << true << false << true << true;
    QTest::newRow("shrinkage: temperature missing")
        << true << true << false << true << true << false;
    QTest::newRow("shrinkage: product missing") << true << false << true << false << true << false;
    QTest::newRow("shrinkage: installation missing")
        << true << true << true << false << false << false;
    QTest::newRow("difference: pages 1, 3, 5 complete, 2 never touched")
        << false << true << false << true << true << true;
    QTest::newRow("difference: shrinkage page missing")
        << false << true << true << false << true << false;
    QTest::newRow("difference: installation missing")
        << false << true << false << true << false << false;
    QTest::newRow("shrinkage: nothing filled") << true << false << false << false << false << false;
}

void PageChecksTest::calculateRule()
{
    QFETCH(bool, shrinkage);
    QFETCH(bool, product);
    QFETCH(bool, temperature);
    QFETCH(bool, shrinkPage);
    QFETCH(bool, installation);
    QFETCH(bool, enabled);

    MainWindowDriver main(shrinkage ? Choice::Shrinkage : Choice::TempDiff);
    // Every page is touched; a page left out gets one field short.
    main.MixAddsUp();
    main.Type("dfnWeight", product ? QStringLiteral("1500") : QStringLiteral("-"));
    main.FillTemperaturePage();
    if (!temperature) {
        main.Clear("dfnStartingDimension");
    }
    main.FillShrinkagePage();
    if (!shrinkPage) {
        main.Clear("dfnStartTemperature");
    }
    main.FillInstallationPage();
    if (!installation) {
        main.Clear("dfnVolume");
    }

    QCOMPARE(main.Calculate()->isEnabled(), enabled);
    QCOMPARE(main.Calculate()->toolTip(),
             enabled ? QStringLiteral("Calculate")
                     : QStringLiteral("Please Fill in All Required Fields"));
}

void PageChecksTest::calculateFollowsEveryChange()
{
    MainWindowDriver main(Choice::Shrinkage);
    QVERIFY(!main.Calculate()->isEnabled());
    QCOMPARE(main.Calculate()->toolTip(), QStringLiteral("Calculate"));

    main.FillProductPage();
    QCOMPARE(main.Calculate()->toolTip(), QStringLiteral("Please Fill in All Required Fields"));
    main.FillTemperaturePage();
    QVERIFY(!main.Calculate()->isEnabled());
    main.FillInstallationPage();
    QVERIFY(main.Calculate()->isEnabled());
    QCOMPARE(main.Calculate()->toolTip(), QStringLiteral("Calculate"));

    // A value out of range blocks at once, and a correction frees it again.
    main.Type("dfnTempIn", QStringLiteral("251"));
    QVERIFY(!main.Calculate()->isEnabled());
    QCOMPARE(main.Calculate()->toolTip(), QStringLiteral("Please Fill in All Required Fields"));
    main.Type("dfnTempIn", QStringLiteral("25"));
    QVERIFY(main.Calculate()->isEnabled());

    // A lone minus while typing a negative value blocks until the digits follow.
    main.Type("dfnTempOut", QStringLiteral("-"));
    QVERIFY(!main.Calculate()->isEnabled());
    QTest::keyClicks(main.Field("dfnTempOut"), QStringLiteral("50"));
    QCOMPARE(main.Text("dfnTempOut"), QStringLiteral("-50"));
    QVERIFY(main.Calculate()->isEnabled());

    // The page of the calculation not chosen never blocks, whatever it holds.
    main.Type("dfnStartTemperature", QStringLiteral("x"));
    QVERIFY(!main.IsComplete(frmMain::TabShrinkage));
    QVERIFY(main.Calculate()->isEnabled());
}

QTEST_MAIN(PageChecksTest)
#include "pagechecks_test.moc"
