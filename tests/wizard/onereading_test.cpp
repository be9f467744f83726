// What a field shows, its colour, its page mark and Calculate's state judge
// the very number the calculation then uses: texts typed key by key and
// pasted, under both decimal marks.

#include "mainwindowdriver.h"

#include "engine/fieldset.h"
#include "results/frmresults.h"

#include <QtTest>

namespace {

// The same row under the comma locale: every mark swapped.
QString Mirrored(QString text)
{
    for (QChar& c : text) {
        if (c == QLatin1Char('.')) {
            c = QLatin1Char(',');
        } else if (c == QLatin1Char(',')) {
            c = QLatin1Char('.');
        }
    }
    return text;
}

frmMain::Tab PageOf(const QByteArray& field)
{
    if (field == "dfnWeight") {
        return frmMain::TabProduct;
    }
    if (field == "dfnPressure" || field == "dfnVolume") {
        return frmMain::TabInstallation;
    }
    return frmMain::TabTemperature;
}

} // namespace

class OneReadingTest : public QObject {
    Q_OBJECT

private slots:
    void typedText_data();
    void typedText();
    void pasteNeverEmptiesAField_data();
    void pasteNeverEmptiesAField();
};

void OneReadingTest::typedText_data()
{
    QTest::addColumn<char>("mark");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("left");    // what the field holds afterwards
    QTest::addColumn<bool>("red");        // the field, or the outlet for an inlet
    QTest::addColumn<bool>("complete");   // the field's page, and Calculate
    QTest::addColumn<double>("runValue"); // what the run reads, when complete

    struct Row {
        const char* tag;
        const char* field;
        const char* keys;
        bool paste;
        const char* left;
        bool red;
        bool complete;
        double runValue;
    };
    // Written under the point; each row runs under the comma mirrored.
    const Row rows[] = {
        // The other mark is the decimal mark for every check and the run.
        {"inlet 2,5 under an outlet of -196", "dfnTempIn", "2,5", false, "2,5", false, true, 2.5},
        {"inlet 25,1 is in range", "dfnTempIn", "25,1", false, "25,1", false, true, 25.1},
        {"inlet -99,5 is in range", "dfnTempIn", "-99,5", true, "-99,5", false, true, -99.5},
        {"inlet 250,5 is red", "dfnTempIn", "250,5", true, "250,5", true, false, 0},
        {"pressure 0,5 is red", "dfnPressure", "0,5", false, "0,5", true, false, 0},
        {"pressure 1,5 is in range", "dfnPressure", "1,5", false, "1,5", false, true, 1.5},
        {"pressure 5,5 is in range", "dfnPressure", "5,5", true, "5,5", false, true, 5.5},
        // Half-typed numbers stay what they are.
        {"weight .5", "dfnWeight", ".5", false, ".5", false, true, 0.5},
        {"weight -.5 is red", "dfnWeight", "-.5", false, "-.5", true, false, 0},
        {"weight 2.5e3", "dfnWeight", "2.5e3", false, "2.5e3", false, true, 2500},
        {"weight 12..5 refuses the second mark", "dfnWeight", "12..5", false, "12.5", false, true,
         12.5},
        {"weight 1 000 refuses the digits after the blank", "dfnWeight", "1 000", false, "1 ",
         false, true, 1},
        {"weight 1e- is not filled in", "dfnWeight", "1e-", false, "1e-", false, false, 0},
        {"weight a lone point is not filled in", "dfnWeight", ".", false, ".", false, false, 0},
        // Two marks never make a number: typed, the second one is refused.
        {"inlet 1,250.5 typed", "dfnTempIn", "1,250.5", false, "1,2505", false, true, 1.2505},
        {"dimension 1.000,5 typed", "dfnStartingDimension", "1.000,5", false, "1.0005", false, true,
         1.0005},
        {"inlet 1,250.5 pasted is refused", "dfnTempIn", "1,250.5", true, "20", false, true, 20},
        {"inlet 1,2,3 pasted is refused", "dfnTempIn", "1,2,3", true, "20", false, true, 20},
    };
    for (const Row& row : rows) {
        for (const char mark : {'.', ','}) {
            const auto text = [mark](const char* s) {
                return mark == '.' ? QString::fromUtf8(s) : Mirrored(QString::fromUtf8(s));
            };
            QTest::addRow("%s: %s", mark == '.' ? "point" : "comma", row.tag)
                << mark << QByteArray(row.field) << text(row.keys) << row.paste << text(row.left)
                << row.red << row.complete << row.runValue;
        }
    }
    // An inlet of 2,5 is below an outlet of 20: the outlet is red, the run
    // never starts from a growing part.
    for (const char mark : {'.', ','}) {
        QTest::addRow("%s: inlet 2,5 under an outlet of 20", mark == '.' ? "point" : "comma")
            << mark << QByteArray("dfnTempIn+20") << (mark == '.' ? "2,5" : "2.5") << false
            << (mark == '.' ? "2,5" : "2.5") << true << false << 0.0;
    }
}

void OneReadingTest::typedText()
{
    QFETCH(char, mark);
    QFETCH(QByteArray, field);
    QFETCH(QString, keys);
    QFETCH(bool, paste);
    QFETCH(QString, left);
    QFETCH(bool, red);
    QFETCH(bool, complete);
    QFETCH(double, runValue);

    MainWindowDriver main(Choice::Shrinkage, mark);
    main.FillProductPage();
    main.FillTemperaturePage();
    main.FillInstallationPage();
    QVERIFY(main.Calculate()->isEnabled());

    const char* redField = field.constData();
    if (field == "dfnTempIn+20") {
        field = "dfnTempIn";
        main.Type("dfnTempOut", QStringLiteral("20"));
        redField = "dfnTempOut";
    }
    const char* name = field.constData();
    if (paste) {
        main.Paste(name, keys);
    } else {
        main.Type(name, keys);
    }

    QCOMPARE(main.Text(name), left);
    QCOMPARE(main.IsRed(redField), red);
    QCOMPARE(main.IsComplete(PageOf(field)), complete);
    QCOMPARE(main.Calculate()->isEnabled(), complete);
    if (!complete) {
        return;
    }

    QTest::mouseClick(main.Calculate(), Qt::LeftButton);
    frmResults* results = main.Window().ResultsWindow();
    QVERIFY(results != nullptr);
    QCOMPARE(results->FieldSet().dfsRemark, std::string(" * Calculation Successfull *"));
    // The run reads the text it rewrote in place; that is the number used.
    const std::optional<double> used = ReadNumber(main.Text(name).toStdString());
    QVERIFY(used.has_value());
    QCOMPARE(*used, runValue);
    // Writing the rewritten text back changes no mark and no colour.
    QCOMPARE(main.IsRed(redField), red);
    QVERIFY(main.IsComplete(PageOf(field)));
    QVERIFY(main.Calculate()->isEnabled());
    results->close();
}

void OneReadingTest::pasteNeverEmptiesAField_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("pasted");

    for (const char* field : {"dfnWeight", "dfnTempIn", "dfnPressure", "dfnVolume"}) {
        for (const char* pasted : {"20 °C", "twenty", "1.000,5", "1 000"}) {
            QTest::addRow("%s: %s", field, pasted)
                << QByteArray(field) << QString::fromUtf8(pasted);
        }
    }
}

void OneReadingTest::pasteNeverEmptiesAField()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, pasted);
    MainWindowDriver main(Choice::Shrinkage);
    main.Type(field.constData(), QStringLiteral("5"));
    main.Paste(field.constData(), pasted);
    QCOMPARE(main.Text(field.constData()), QStringLiteral("5"));
}

QTEST_MAIN(OneReadingTest)
#include "onereading_test.moc"
