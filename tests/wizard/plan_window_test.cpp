// The Production Plan window driven from a run in the main window: the
// figures and warnings it shows, the run it follows, and its printed page.

#include "mainwindowdriver.h"
#include "pdfwords.h"
#include "results/frmplan.h"
#include "results/frmresults.h"
#include "results/printresults.h"
#include "wizard/planlink.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

class RecordingFeedback : public PrintFeedback {
public:
    bool OfferPdfInstead(const QString&) override { return false; }
    QString AskPdfFileName() override { return pdfPath; }
    void ReportFailure(const QString& message) override { failures << message; }

    QString pdfPath;
    QStringList failures;
};

QString Local(const char* text)
{
    return QString::fromStdString(ToLocalDecimal(text));
}

bool IsRed(const QWidget* widget, QPalette::ColorRole role)
{
    return widget->palette().color(role) == QColor(255, 0, 0);
}

} // namespace

class PlanWindowTest : public QObject {
    Q_OBJECT

private slots:
    void figuresWarningsAndPageFollowTheRun_data();
    void figuresWarningsAndPageFollowTheRun();
};

void PlanWindowTest::figuresWarningsAndPageFollowTheRun_data()
{
    QTest::addColumn<char>("mark");
    QTest::newRow("point") << '.';
    QTest::newRow("comma") << ',';
}

void PlanWindowTest::figuresWarningsAndPageFollowTheRun()
{
    QFETCH(char, mark);
    MainWindowDriver driver(Choice::Shrinkage, mark);
    // The example: a C45 part of 800 g into a bath fed from a 180 L vessel.
    driver.Paste("dfsNaam", "Gearworks Ltd");
    driver.Paste("dfsProd1", "C45 (1.0503)");
    driver.Paste("dfnFactor1", "100");
    for (int row = 2; row <= 8; ++row)
        driver.Field(QString("dfnFactor%1").arg(row).toLatin1().constData())->setText("0");
    driver.Paste("dfnKrimp1", Local("11.5"));
    driver.Paste("dfnWarmte1", Local("0.46"));
    driver.Paste("dfnWeight", "800");
    driver.FillTemperaturePage();
    driver.Paste("dfnPressure", "2");
    driver.Paste("dfnVolume", "180");
    QVERIFY(driver.Calculate()->isEnabled());
    QTest::mouseClick(driver.Calculate(), Qt::LeftButton);

    frmResults* results = driver.Window().ResultsWindow();
    QVERIFY(results != nullptr);
    QCOMPARE(results->FieldSet().dfnNitrogen, Local("0.501").toStdString());
    auto* pbPlan = results->findChild<QPushButton*>("pbPlan");
    QVERIFY(pbPlan != nullptr);
    QCOMPARE(pbPlan->text(), QString("Plan…"));
    QVERIFY(pbPlan->isEnabled());
    QTest::mouseClick(pbPlan, Qt::LeftButton);

    frmPlan* plan = driver.Window().Plan()->Window();
    QVERIFY(plan != nullptr);
    QVERIFY(plan->isVisible());
    QVERIFY(plan->parentWidget() == &driver.Window());
    auto field = [plan](const char* name) { return plan->findChild<QLineEdit*>(name); };
    auto label = [plan](const char* name) { return plan->findChild<QLabel*>(name); };
    QCOMPARE(field("planHours")->placeholderText(), QString("8"));
    QCOMPARE(label("lblNoPlan")->text(), QString("Type the pieces per working day."));

    QTest::keyClicks(field("planPieces"), "1000");
    QTest::keyClicks(field("planRoom"), "300");
    QVERIFY(label("lblNoPlan")->isHidden());
    QCOMPARE(label("plan.vesselHolds")->text(), Local("136.0"));
    QCOMPARE(label("plan.hoursOfWork")->text(), Local("2.2"));
    QCOMPARE(label("plan.airChangesNeeded")->text(), Local("2.5"));
    QCOMPARE(label("plan.perWorkingDay")->text(), Local("501.0"));
    QCOMPARE(label("plan.safe")->text(), QString("not safe"));
    QVERIFY(label("plan.costPerWeek")->isHidden());
    const QString warnings = label("lblWarnings")->text();
    QVERIFY2(warnings.contains("A full vessel lasts " + Local("2.2") +
                               " working hours, less than one shift"),
             qPrintable(warnings));
    QVERIFY(warnings.contains("(danger)"));
    QVERIFY(warnings.contains(Local("less than the 2.5 needed")));
    QVERIFY(IsRed(label("lblWarnings"), QPalette::WindowText));
    QVERIFY(label("lblSpill")->text().isEmpty());
    QVERIFY(!label("lblAssumptions")->text().isEmpty());

    // A value out of range is red and says why; the figures wait for it.
    QTest::keyClicks(field("planHours"), "25");
    QVERIFY(IsRed(field("planHours"), QPalette::Text));
    QVERIFY(label("lblNoPlan")->text().startsWith("planHours \"25\""));
    QVERIFY(label("plan.vesselHolds")->isHidden());
    field("planHours")->clear();
    QVERIFY(!IsRed(field("planHours"), QPalette::Text));

    // A price and the vessel standing in the room.
    QTest::keyClicks(field("planPrice"), Local("0.2"));
    QCOMPARE(label("plan.costPerWeek")->text(), Local("504.05"));
    plan->findChild<QCheckBox*>("planVesselInRoom")->setChecked(true);
    // 136 kg of nitrogen make 117 m³ of gas in the 300 m³ room.
    QCOMPARE(label("lblSpill")->text(),
             "If the vessel's content escaped: oxygen " + Local("12.8") + " %");

    // The page, saved as PDF.
    QTemporaryDir dir;
    auto feedback = std::make_shared<RecordingFeedback>();
    feedback->pdfPath = dir.filePath("plan");
    plan->SetPrintFeedback(feedback);
    QTest::mouseClick(plan->findChild<QPushButton*>("pbSavePlanPdf"), Qt::LeftButton);
    QVERIFY2(feedback->failures.isEmpty(), qPrintable(feedback->failures.join('\n')));
    const QString pdf = dir.filePath("plan.pdf");
    QVERIFY(QFile::exists(pdf));
    const QString keep = qEnvironmentVariable("CS_PLAN_KEEP_DIR");
    if (!keep.isEmpty()) {
        const QString name = QString("plan-%1.pdf").arg(mark == '.' ? "point" : "comma");
        QFile::remove(QDir(keep).filePath(name));
        QFile::copy(pdf, QDir(keep).filePath(name));
    }
    QString error;
    const std::vector<PdfWord> words = ReadPdfWords(pdf, &error);
    QVERIFY2(!words.empty(), qPrintable(error));
    // Each caption with its value on one line.
    const std::pair<QString, QString> rows[] = {
        {"Tervalon", "Tervalon"},
        {"Customer Data", "Gearworks Ltd"},
        {"Components", "C45 (1.0503)"},
        {"Consumption", Local("0.501") + " kg LIN / piece"},
        {"Volume", "180 litre"},
        {"Pieces per working day", "1000 pieces"},
        {"Working hours per day", "8 h"},
        {"The vessel holds", Local("136.0") + " kg LIN"},
        {"A full vessel lasts", Local("2.2") + " working hours"},
        {"Cost per week", Local("504.05")},
        {"Warnings", "Warnings"},
        {"Oxygen after an escape", Local("12.8") + " %"},
        {"If the vessel's content escaped: oxygen " + Local("12.8") + " %",
         "If the vessel's content escaped: oxygen " + Local("12.8") + " %"},
        {"What the figures assume", "What the figures assume"},
    };
    for (const auto& [caption, value] : rows) {
        const std::optional<PdfWord> left = FindPhrase(words, caption);
        const std::optional<PdfWord> right = FindPhrase(words, value);
        QVERIFY2(left && right, qPrintable(caption + " / " + value + " not on: " + AllText(words)));
        QVERIFY2(std::abs(left->yMinCm - right->yMinCm) < 0.05, qPrintable(caption));
    }

    const int lookMs = qEnvironmentVariableIntValue("CS_PLAN_LOOK_MS");
    if (lookMs > 0)
        QTest::qWait(lookMs);

    // A run that gives no cryogen per piece: nothing to plan, inputs kept.
    driver.Paste("dfnTempOut", "20");
    QTest::mouseClick(driver.Calculate(), Qt::LeftButton);
    QVERIFY(!pbPlan->isEnabled());
    QCOMPARE(label("lblRun")->text(), QString("No cryogen per piece"));
    QVERIFY(label("lblNoPlan")->text().startsWith("No cryogen per piece: "));
    QVERIFY(label("plan.vesselHolds")->isHidden());
    QVERIFY(label("lblWarnings")->text().isEmpty());

    // The next run brings the figures back with the inputs as they were.
    driver.Paste("dfnTempOut", "-196");
    QTest::mouseClick(driver.Calculate(), Qt::LeftButton);
    QVERIFY(pbPlan->isEnabled());
    QCOMPARE(field("planPieces")->text(), QString("1000"));
    QCOMPARE(label("plan.vesselHolds")->text(), Local("136.0"));
    QCOMPARE(driver.Window().Plan()->Inputs().planPrice, Local("0.2").toStdString());
}

QTEST_MAIN(PlanWindowTest)
#include "plan_window_test.moc"
