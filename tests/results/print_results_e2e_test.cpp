// Print Results pressed in a results window: the page goes to the default
// printer, a CUPS queue that writes PDF files, and is found there.

#include "pdfwords.h"
#include "reportfixtures.h"
#include "results/frmresults.h"
#include "results/modprintresult.h"
#include "results/printresults.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

class RecordingFeedback : public PrintFeedback {
public:
    bool OfferPdfInstead(const QString& message) override
    {
        messages << message;
        return false;
    }
    QString AskPdfFileName() override { return {}; }
    void ReportFailure(const QString& message) override { messages << message; }
    QStringList messages;
};

// The folder cups-pdf writes into for the user running the test.
QString CupsPdfFolder()
{
    QString folder = "${HOME}/PDF";
    QFile config("/etc/cups/cups-pdf.conf");
    if (config.open(QIODevice::ReadOnly)) {
        static const QRegularExpression out(R"(^\s*Out\s+(\S+)\s*$)");
        for (const QString& line : QString::fromUtf8(config.readAll()).split('\n'))
            if (const auto match = out.match(line); match.hasMatch())
                folder = match.captured(1);
    }
    // cups-pdf takes the user's name and home folder from the user
    // database, not from the environment.
    QString home = QDir::homePath();
    QString name = qEnvironmentVariable("USER");
#ifdef Q_OS_UNIX
    if (const passwd* user = getpwuid(getuid())) {
        home = QString::fromLocal8Bit(user->pw_dir);
        name = QString::fromLocal8Bit(user->pw_name);
    }
#endif
    return folder.replace("${HOME}", home).replace("${USER}", name);
}

bool PrintsToPdfFiles(const QString& printer)
{
    QProcess lpstat;
    lpstat.start("lpstat", {"-v", printer});
    return lpstat.waitForFinished(10000) &&
           QString::fromUtf8(lpstat.readAllStandardOutput()).contains("cups-pdf:");
}

} // namespace

class PrintResultsEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_printer = QPrinterInfo::defaultPrinterName();
        if (m_printer.isEmpty())
            QSKIP("No default printer; scripts/setup-printer.sh sets up a PDF queue with CUPS");
        if (!PrintsToPdfFiles(m_printer))
            QSKIP("The default printer is not a cups-pdf queue; its page cannot be read back");
    }

    void printResultsSendsThePageToTheDefaultPrinter()
    {
        const QDateTime started = QDateTime::currentDateTime().addSecs(-2);
        const QString customer = QString("Endtoend %1 %2")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(started.toMSecsSinceEpoch());

        ReportInput report = FullestReport();
        report.main.dfsNaam = customer.toStdString();

        frmResults window(nullptr, false);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        auto feedback = std::make_shared<RecordingFeedback>();
        window.SetPrintFeedback(feedback);
        window.SetMainFieldSource([&report] { return report.main; });
        window.ShowFieldSet(report.results);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTest::mouseClick(window.findChild<QPushButton*>("pbPrint"), Qt::LeftButton);
        QVERIFY2(feedback->messages.isEmpty(), qPrintable(feedback->messages.join('\n')));

        // cups-pdf writes the file a few seconds after the job is queued.
        const QDir folder(CupsPdfFolder());
        QString printed;
        std::vector<PdfWord> words;
        for (int attempt = 0; attempt < 120 && printed.isEmpty(); ++attempt) {
            QTest::qWait(500);
            for (const QFileInfo& file : folder.entryInfoList({"*.pdf"}, QDir::Files, QDir::Time)) {
                if (file.lastModified() < started)
                    break;
                words = ReadPdfWords(file.filePath());
                if (AllText(words).contains(customer)) {
                    printed = file.filePath();
                    break;
                }
            }
        }
        QVERIFY2(!printed.isEmpty(),
                 qPrintable("no printed page in " + folder.path() + " for " + m_printer));

        QProcess pdfinfo;
        pdfinfo.start("pdfinfo", {printed});
        QVERIFY(pdfinfo.waitForFinished(30000));
        QVERIFY(QString::fromUtf8(pdfinfo.readAllStandardOutput())
                    .contains(QRegularExpression("Pages:\\s+1\\n")));

        // The printer's printable area may start anywhere on the sheet; the
        // lines stand where the layout puts them relative to the first one.
        const auto origin = FindPhrase(words, "Tervalon");
        QVERIFY(origin);
        const struct {
            const char* phrase;
            double x, y;
            int occurrence;
        } expected[] = {
            {"Project Parameters", 2.0, 5.5, 0},  {"Customer Data", 2.0, 5.9, 0},
            {"Product Parameters", 2.0, 8.1, 0},  {"Components", 3.0, 8.5, 0},
            {"Factor(%)", 18.5, 8.5, 0},          {"Total Percentage", 3.0, 12.1, 0},
            {"Specific Heat", 3.0, 15.7, 0},      {"2.5 kg", 7.0, 15.3, 0},
            {"Position of Vessel", 3.0, 18.5, 0}, {"Residence Time", 3.0, 20.9, 1},
            {"Disclaimer", 4.5, 22.5, 0},
        };
        const auto customerLine = FindPhrase(words, customer);
        QVERIFY(customerLine);
        QVERIFY(qAbs(customerLine->xMinCm - origin->xMinCm - 2.5) < 0.025);
        for (const auto& line : expected) {
            const auto word = FindPhrase(words, line.phrase, line.occurrence);
            QVERIFY2(word, line.phrase);
            QVERIFY2(qAbs(word->xMinCm - origin->xMinCm - (line.x - 4.5)) < 0.025, line.phrase);
            QVERIFY2(qAbs(word->yMinCm - origin->yMinCm - (line.y - 0.868)) < 0.025, line.phrase);
        }
        const auto last = FindPhrase(words, DisclaimerLines().last());
        QVERIFY(last);
        QVERIFY(qAbs(last->yMinCm - origin->yMinCm - (26.9 - 0.868)) < 0.025);

        QFile::remove(printed);
    }

    void stoppedPrinterFailsAndSaysSo()
    {
        // A second queue that is stopped: set up and removed by the test,
        // where the user may administer printers.
        const QString stopped = QString("CryoStopped%1").arg(QCoreApplication::applicationPid());
        QProcess lpadmin;
        lpadmin.start("lpadmin", {"-p", stopped, "-v", "cups-pdf:/", "-m", "raw"});
        if (!lpadmin.waitForFinished(10000) || lpadmin.exitCode() != 0)
            QSKIP("Cannot add a printer queue here (needs the right to administer CUPS)");
        const auto removeQueue = qScopeGuard([&] {
            QProcess::execute("lpadmin", {"-x", stopped});
        });
        QProcess::execute("cupsdisable", {stopped});
        QTRY_COMPARE_WITH_TIMEOUT(QPrinterInfo::printerInfo(stopped).state(), QPrinter::Error,
                                  10000);

        RecordingFeedback feedback;
        QCOMPARE(PrintResults(FullestReport(), stopped, feedback), PrintOutcome::Failed);
        QCOMPARE(feedback.messages.size(), 1);
        QVERIFY(feedback.messages[0].contains(stopped));
        QVERIFY(feedback.messages[0].contains("nothing was sent"));

        QProcess lpstat;
        lpstat.start("lpstat", {"-o", stopped});
        QVERIFY(lpstat.waitForFinished(10000));
        QVERIFY(lpstat.readAllStandardOutput().trimmed().isEmpty());
    }

private:
    QString m_printer;
};

QTEST_MAIN(PrintResultsEndToEnd)
#include "print_results_e2e_test.moc"
