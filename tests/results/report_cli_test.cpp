// cryoshrink-cli report: the case run as Calculate runs it, written as the
// same page the printer gets.

#include "engine/calculation.h"
#include "pdfwords.h"
#include "results/reportpage.h"
#include "results/resultslogo.h"
#include "numbertext/numbertext.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char* const kCase = R"(# a shrinkage in a bath of liquid nitrogen
dfsNaam=Machinefabriek Noord
dfsAdres=Havenstraat 12
dfsPostCode=9000
dfsGemeente=Gent
dfsLand=Belgium
dfsProd1=Steel C45
dfnFactor1=60
dfnKrimp1=11.5
dfnWarmte1=0.46
dfsProd2=Aluminium 6082
dfnFactor2=40
dfnKrimp2=23
dfnWarmte2=0.9
dfnWeight=1500
cbShrinkage=1
dfnTempIn=20
dfnTempOut=-196
dfnStartingDimension=100
cmbType=0
rbLIN=1
dfnPressure=2
dfnVolume=900
rbVertical=1
)";

struct CliRun {
    int exitCode;
    QString errors;
};

class ReportCommand : public testing::Test {
protected:
    QString Write(const QString& name, const QByteArray& content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    static CliRun Cli(const QStringList& arguments)
    {
        QProcess cli;
        cli.start(CS_CLI_PATH, QStringList{"report"} + arguments);
        EXPECT_TRUE(cli.waitForFinished(60000));
        return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardError())};
    }

    // The page the results window would print after Calculate on the case.
    QString ExpectedPdf(MainFieldSet main)
    {
        ReportInput input;
        input.results = ResultFieldSet::AfterLoad(main.rbCO2);
        EXPECT_FALSE(RunCalculation(main, input.results));
        input.main = main;
        input.logo = ResultsWindowLogo().toImage();
        const QString path = m_dir.filePath("expected.pdf");
        EXPECT_TRUE(WriteReportPdf(path, input, nullptr));
        return path;
    }

    static MainFieldSet CaseFields()
    {
        MainFieldSet main;
        main.dfsNaam = "Machinefabriek Noord";
        main.dfsAdres = "Havenstraat 12";
        main.dfsPostCode = "9000";
        main.dfsGemeente = "Gent";
        main.dfsLand = "Belgium";
        main.dfsProd[0] = "Steel C45";
        main.dfsProd[1] = "Aluminium 6082";
        main.dfnFactor = {"60", "40", "0", "0", "0", "0", "0", "0"};
        main.dfnKrimp = {"11.5", "23", "0", "0", "0", "0", "0", "0"};
        main.dfnWarmte = {"0.46", "0.9", "0", "0", "0", "0", "0", "0"};
        main.dfnWeight = "1500";
        main.cbShrinkage = true;
        main.dfnTempIn = "20";
        main.dfnTempOut = "-196";
        main.dfnStartingDimension = "100";
        main.dfnPressure = "2";
        main.dfnVolume = "900";
        return main;
    }

    static void ExpectSamePage(const QString& actual, const QString& expected)
    {
        const auto got = ReadPdfWords(actual);
        const auto want = ReadPdfWords(expected);
        ASSERT_FALSE(want.empty());
        ASSERT_EQ(got.size(), want.size()) << AllText(got).toStdString();
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].text, want[i].text);
            EXPECT_NEAR(got[i].xMinCm, want[i].xMinCm, 0.001) << want[i].text.toStdString();
            EXPECT_NEAR(got[i].yMinCm, want[i].yMinCm, 0.001) << want[i].text.toStdString();
        }
    }

    void TearDown() override { SetDecimalSeparator('.'); }

    QTemporaryDir m_dir;
};

TEST_F(ReportCommand, WritesThePageThePrinterGets)
{
    const QString casePath = Write("case.txt", kCase);
    const QString out = m_dir.filePath("report.pdf");
    const CliRun run = Cli({"--decimal-separator=.", casePath, "-o", out});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();

    SetDecimalSeparator('.');
    ExpectSamePage(out, ExpectedPdf(CaseFields()));

    const auto words = ReadPdfWords(out);
    EXPECT_TRUE(FindPhrase(words, "Machinefabriek Noord"));
    EXPECT_TRUE(FindPhrase(words, "Aluminium 6082"));
    EXPECT_TRUE(FindPhrase(words, "1.5 kg"));
    EXPECT_TRUE(FindPhrase(words, "100 mm"));
    EXPECT_TRUE(FindPhrase(words, "Liquid Nitrogen"));
}

// A case that gives a fit prints the fit's line in the band below the
// header, and the measured data's words where they say it will not go in.
TEST_F(ReportCommand, PrintsTheFitLineAndWords)
{
    QByteArray text(kCase);
    text.replace("dfnStartingDimension=100", "fitNominal=50\nfitHole=H7\nfitShaft=s6");
    text.replace("dfsProd1=Steel C45", "dfsProd1=C45 (1.0503)");
    const QString casePath = Write("case.txt", text);
    const QString out = m_dir.filePath("report.pdf");
    const CliRun run = Cli({"--decimal-separator=.", casePath, "-o", out});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    const auto words = ReadPdfWords(out);
    const auto line = FindPhrase(words, QString::fromUtf8("Ø50 H7/s6 · interference 0.018 to "
                                                          "0.059 mm · joining clearance 0.050 mm "
                                                          "· clearance at joining"));
    ASSERT_TRUE(line) << AllText(words).toStdString();
    EXPECT_NEAR(line->xMinCm, 2.0, 0.05);
    const auto body = FindPhrase(words, "Project Parameters");
    ASSERT_TRUE(body);
    EXPECT_LT(line->yMinCm, body->yMinCm);
    EXPECT_TRUE(FindPhrase(words, "50.059 mm"));
}

TEST_F(ReportCommand, CommaLocale)
{
    QByteArray text(kCase);
    text.replace("dfnWeight=1500", "dfnWeight=1234,5").replace("dfnKrimp1=11.5", "dfnKrimp1=11,5");
    const QString casePath = Write("case.txt", text);
    const QString out = m_dir.filePath("report.pdf");
    const CliRun run = Cli({"--decimal-separator=,", casePath, "-o", out});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    SetDecimalSeparator(',');
    MainFieldSet main = CaseFields();
    main.dfnWeight = "1234,5";
    main.dfnKrimp[0] = "11,5";
    ExpectSamePage(out, ExpectedPdf(main));
    EXPECT_TRUE(FindPhrase(ReadPdfWords(out), "1,234 kg"));
}

TEST_F(ReportCommand, RefusesWhatItCannotDo)
{
    const QString casePath = Write("case.txt", kCase);
    const QString out = m_dir.filePath("report.pdf");

    EXPECT_EQ(Cli({casePath}).exitCode, 2);
    EXPECT_EQ(Cli({"-o", out}).exitCode, 2);
    EXPECT_EQ(Cli({casePath, "-o"}).exitCode, 2);
    EXPECT_EQ(Cli({"--decimal-separator=;", casePath, "-o", out}).exitCode, 2);
    EXPECT_EQ(Cli({casePath, casePath, "-o", out}).exitCode, 2);

    const CliRun missing = Cli({m_dir.filePath("missing.txt"), "-o", out});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.errors.contains("missing.txt")) << missing.errors.toStdString();

    const CliRun badField = Cli({Write("bad.txt", "dfnNoSuchField=1\n"), "-o", out});
    EXPECT_EQ(badField.exitCode, 2);
    EXPECT_TRUE(badField.errors.contains("bad.txt:1")) << badField.errors.toStdString();

    const CliRun unwritable = Cli({casePath, "-o", m_dir.filePath("no/such/folder/report.pdf")});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.errors.contains("report.pdf")) << unwritable.errors.toStdString();

    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(ReportCommand, NoReportOfAFailedCalculation)
{
    // Colder than a nitrogen batch freezer goes: the verdict fails.
    QByteArray text(kCase);
    text.replace("dfnTempOut=-196", "dfnTempOut=-100");
    text.replace("cmbType=0", "cmbType=1");
    const QString out = m_dir.filePath("report.pdf");
    const CliRun run = Cli({Write("case.txt", text), "-o", out});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("failed")) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

// An outlet the main window colours red never reaches the run.
TEST_F(ReportCommand, NoReportOfACaseTheWindowRefuses)
{
    QByteArray text(kCase);
    text.replace("dfnTempOut=-196", "dfnTempOut=-250");
    const QString out = m_dir.filePath("report.pdf");
    const CliRun run = Cli({Write("case.txt", text), "-o", out});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains("dfnTempOut \"-250\"")) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
