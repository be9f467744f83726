// Print Results pressed in a results window: the page goes to the user's
// default printer, here a CUPS queue of the test's own that writes PDF files,
// and is found there. Every queue is the test's own, used by name and removed
// again; the machine's default printer is never changed.

#include "pdfwords.h"
#include "recordingcanvas.h"
#include "reportfixtures.h"
#include "results/frmresults.h"
#include "results/modprintresult.h"
#include "results/printresults.h"
#include "results/reportpage.h"
#include "startup/fonts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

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
        return !pdfPath.isEmpty();
    }
    QString AskPdfFileName() override { return pdfPath; }
    void ReportFailure(const QString& message) override { messages << message; }
    QStringList messages;
    // The file the user names when offered a PDF; empty declines the offer.
    QString pdfPath;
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

// The page cups-pdf wrote for the job that printed `customer`, waiting for
// it as long as the queue may take; empty when none came.
QString WaitForPrintedPage(const QString& customer, const QDateTime& started,
                           std::vector<PdfWord>* words)
{
    const QDir folder(CupsPdfFolder());
    for (int attempt = 0; attempt < 120; ++attempt) {
        QTest::qWait(500);
        for (const QFileInfo& file : folder.entryInfoList({"*.pdf"}, QDir::Files, QDir::Time)) {
            if (file.lastModified() < started)
                break;
            *words = ReadPdfWords(file.filePath());
            if (AllText(*words).contains(customer))
                return file.filePath();
        }
    }
    return {};
}

QString UniqueCustomer(const char* what)
{
    return QString("%1 %2 %3")
        .arg(what)
        .arg(QCoreApplication::applicationPid())
        .arg(QDateTime::currentMSecsSinceEpoch());
}

// Runs a CUPS command; false when it could not run or failed.
bool Cups(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

QString Output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A cups-pdf queue of the test's own, beside the default one and removed
// when the test ends however it ends. `ppd` gives the queue's printable
// area; the default is the whole sheet.
class OwnQueue {
public:
    OwnQueue(const char* role, const QString& ppd)
        : m_name(QString("Cryo%1%2").arg(role).arg(QCoreApplication::applicationPid()))
    {
        m_added = Cups("lpadmin", {"-p", m_name, "-E", "-v", "cups-pdf:/", "-P", ppd});
        if (m_added)
            Cups("lpadmin", {"-p", m_name, "-o", "printer-error-policy=abort-job", "-o",
                             "pdftops-renderer-default=pdftocairo"});
    }
    ~OwnQueue()
    {
        if (m_added) {
            Cups("cancel", {"-a", m_name});
            Cups("lpadmin", {"-x", m_name});
        }
    }
    OwnQueue(const OwnQueue&) = delete;
    OwnQueue& operator=(const OwnQueue&) = delete;

    bool Added() const { return m_added; }
    const QString& Name() const { return m_name; }

private:
    QString m_name;
    bool m_added = false;
};

const QString kCupsPdfPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd";

// A copy of the cups-pdf driver description whose A4 sheet keeps the given
// margins, in points, unprintable.
QString PpdWithMargins(const QString& folder, int left, int bottom, int right, int top)
{
    QFile original(kCupsPdfPpd);
    if (!original.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromLatin1(original.readAll());
    static const QRegularExpression a4(R"(\*ImageableArea A4/A4: "[^"]*")");
    text.replace(a4, QString("*ImageableArea A4/A4: \"%1 %2 %3 %4\"")
                         .arg(left)
                         .arg(bottom)
                         .arg(595 - right)
                         .arg(842 - top));
    const QString path = QDir(folder).filePath("margins.ppd");
    QFile copy(path);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(text.toLatin1()) < 0)
        return {};
    return path;
}

// Where the ink of a PDF page lies, in pixels at 300 dpi.
QRect InkBox(const QString& pdf, const QString& base)
{
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", {"-gray", "-r", "300", "-singlefile", pdf, base});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0)
        return {};
    const QImage page(base + ".pgm");
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Names the user's default printer for this process alone, as CUPS lets a
// user do, and puts the earlier choice back when it goes.
class UserDefaultPrinter {
public:
    explicit UserDefaultPrinter(const QString& name)
        : m_had(qEnvironmentVariableIsSet("PRINTER")), m_was(qgetenv("PRINTER"))
    {
        qputenv("PRINTER", name.toLocal8Bit());
    }
    ~UserDefaultPrinter()
    {
        if (m_had)
            qputenv("PRINTER", m_was);
        else
            qunsetenv("PRINTER");
    }
    UserDefaultPrinter(const UserDefaultPrinter&) = delete;
    UserDefaultPrinter& operator=(const UserDefaultPrinter&) = delete;

private:
    bool m_had;
    QByteArray m_was;
};

} // namespace

class PrintResultsEndToEnd : public QObject {
    Q_OBJECT

private slots:
    // Every case needs a queue of its own; where none can be added, all are
    // skipped together (and ctest shows the test as skipped).
    void initTestCase()
    {
        InstallFontFallbacks();
        if (!QFile::exists(kCupsPdfPpd))
            QSKIP("No print server here: cups-pdf is not installed");
        const OwnQueue probe("Probe", kCupsPdfPpd);
        if (!probe.Added())
            QSKIP("No print server here, or no right to administer it: cannot add a printer "
                  "queue (scripts/setup-printer.sh starts CUPS)");
    }

    void printResultsSendsThePageToTheDefaultPrinter()
    {
        const OwnQueue queue("Default", kCupsPdfPpd);
        QVERIFY(queue.Added());
        const UserDefaultPrinter chosen(queue.Name());
        QCOMPARE(QPrinterInfo::defaultPrinterName(), queue.Name());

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
        std::vector<PdfWord> words;
        const QString printed = WaitForPrintedPage(customer, started, &words);
        QVERIFY2(!printed.isEmpty(),
                 qPrintable("no printed page in " + CupsPdfFolder() + " for " + queue.Name()));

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

    // The printed page stands where the saved PDF (and so the command-line
    // tool's, which is drawn the same way) puts every word: positions count
    // from the printer's printable area, with no margins of Qt's own on top.
    // Long texts are cut alike on both.
    void printedPageMatchesTheSavedPdf_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("right");
        QTest::newRow("whole sheet printable") << 0 << 0 << 0;
        QTest::newRow("printer margins") << 18 << 36 << 24;
    }

    void printedPageMatchesTheSavedPdf()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, right);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString ppd = left == 0 && top == 0
                                ? kCupsPdfPpd
                                : PpdWithMargins(folder.path(), left, 30, right, top);
        QVERIFY(!ppd.isEmpty());
        const OwnQueue queue("Layout", ppd);
        QVERIFY(queue.Added());

        const QDateTime started = QDateTime::currentDateTime().addSecs(-2);
        const QString customer = UniqueCustomer("Layout");
        ReportInput report = FullestReport();
        report.main.dfsNaam = (customer + QString(" Machinefabriek").repeated(8)).toStdString();
        report.main.dfsProd[2] = QString("Aluminium bronze ").repeated(7).toStdString();

        RecordingFeedback feedback;
        QCOMPARE(PrintResults(report, queue.Name(), feedback), PrintOutcome::Printed);
        QVERIFY2(feedback.messages.isEmpty(), qPrintable(feedback.messages.join('\n')));
        std::vector<PdfWord> printed;
        const QString printedPath = WaitForPrintedPage(customer, started, &printed);
        QVERIFY2(!printedPath.isEmpty(), qPrintable("no printed page for " + queue.Name()));
        const auto removePrinted = qScopeGuard([&] { QFile::remove(printedPath); });

        const QString savedPath = folder.filePath("saved.pdf");
        QString error;
        QVERIFY2(WriteReportPdf(savedPath, report, &error), qPrintable(error));
        const std::vector<PdfWord> saved = ReadPdfWords(savedPath);
        QVERIFY(!saved.empty());

        // pdftotext reads the box of a word in the bold made from the
        // regular face about 0.11 mm further left once the print system has
        // re-encoded its font, although its ink stands in the same place
        // (checked below on the rendered pages).
        std::set<QString> boldWords;
        RecordingCanvas layout;
        modPrintResult(layout, report).PrintResults();
        for (const RecordingCanvas::Text& text : layout.texts)
            if (text.bold)
                for (const QString& word : text.text.split(' ', Qt::SkipEmptyParts))
                    boldWords.insert(word);

        // Where the printer's area is narrower than the sheet, a long text
        // is cut where that area ends, so its line may end at another word
        // than on the saved page; every other word stands in both to a
        // tenth of a millimetre. On a whole sheet, long texts are cut alike.
        const double offsetX = left * 2.54 / 72.0;
        const double offsetY = top * 2.54 / 72.0;
        const double printableRight = (595 - right) * 2.54 / 72.0;
        std::vector<double> cutLines;
        if (left + right > 0)
            for (const PdfWord& word : saved)
                if (word.text.contains(QChar(0x2026)))
                    cutLines.push_back(word.yMinCm);
        const auto onACutLine = [&](const PdfWord& word) {
            return std::any_of(cutLines.begin(), cutLines.end(),
                               [&](double y) { return qAbs(word.yMinCm - y) < 0.05; });
        };
        int compared = 0;
        std::map<QString, int> seen;
        for (const PdfWord& word : saved) {
            const int occurrence = seen[word.text]++;
            if (word.text.contains(QChar(0x2026)) || word.xMaxCm + offsetX > printableRight ||
                onACutLine(word))
                continue;
            const auto match = FindPhrase(printed, word.text, occurrence);
            QVERIFY2(match, qPrintable("not printed: " + word.text));
            const double toleranceX = boldWords.count(word.text) != 0 ? 0.02 : 0.01;
            QVERIFY2(qAbs(match->xMinCm - word.xMinCm - offsetX) < toleranceX,
                     qPrintable(QString("%1 at x %2, saved at %3")
                                    .arg(word.text)
                                    .arg(match->xMinCm)
                                    .arg(word.xMinCm)));
            QVERIFY2(qAbs(match->yMinCm - word.yMinCm - offsetY) < 0.01,
                     qPrintable(QString("%1 at y %2, saved at %3")
                                    .arg(word.text)
                                    .arg(match->yMinCm)
                                    .arg(word.yMinCm)));
            ++compared;
        }
        QVERIFY(compared > 150);

        // The ink of both pages, the logo's included, starts in the same
        // place to a pixel at 300 dpi (0.085 mm).
        const QRect printedInk = InkBox(printedPath, folder.filePath("printed"));
        const QRect savedInk = InkBox(savedPath, folder.filePath("saved"));
        QVERIFY(!printedInk.isEmpty() && !savedInk.isEmpty());
        const int shiftX = qRound(left * 300 / 72.0);
        const int shiftY = qRound(top * 300 / 72.0);
        QVERIFY2(qAbs(printedInk.left() - savedInk.left() - shiftX) <= 1,
                 qPrintable(QString("%1 %2").arg(printedInk.left()).arg(savedInk.left())));
        QVERIFY2(qAbs(printedInk.top() - savedInk.top() - shiftY) <= 1,
                 qPrintable(QString("%1 %2").arg(printedInk.top()).arg(savedInk.top())));

        // Inside the printable area and the product name's column.
        for (const PdfWord& word : printed) {
            QVERIFY2(word.xMaxCm < printableRight + 0.01, qPrintable(word.text));
            if (qAbs(word.yMinCm - offsetY - 9.7) < 0.05 && word.xMinCm < offsetX + 18.0)
                QVERIFY2(word.xMaxCm < offsetX + 18.5, qPrintable(word.text));
        }
        const auto factor = FindPhrase(printed, "12.5", 2);
        QVERIFY(factor);
        QVERIFY(qAbs(factor->xMinCm - offsetX - 18.5) < 0.01);
    }

    // A queue that refuses jobs or is stopped is not sent the page: the user
    // is told why, in the queue's own words, and offered the same page as a
    // PDF file instead.
    void unusableQueueOffersThePageAsPdf_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("said");
        QTest::newRow("refusing jobs") << "cupsreject"
                                       << "refused the page";
        QTest::newRow("stopped") << "cupsdisable"
                                 << "is stopped";
    }

    void unusableQueueOffersThePageAsPdf()
    {
        QFETCH(QString, command);
        QFETCH(QString, said);
        const OwnQueue queue("Refusing", kCupsPdfPpd);
        QVERIFY(queue.Added());
        const QString reason = "Tray 2 is out of paper";
        QVERIFY(Cups(command, {"-r", reason, queue.Name()}));

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ReportInput report = FullestReport();
        const QString customer = UniqueCustomer("Refused");
        report.main.dfsNaam = customer.toStdString();
        RecordingFeedback feedback;
        // Typed without its ending: the file gets ".pdf".
        feedback.pdfPath = folder.filePath("refused");

        QCOMPARE(PrintResults(report, queue.Name(), feedback), PrintOutcome::SavedAsPdf);
        QCOMPARE(feedback.messages.size(), 1);
        const QString message = feedback.messages[0];
        QVERIFY2(message.contains(queue.Name()), qPrintable(message));
        QVERIFY2(message.contains(said), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY2(message.contains("save the report as a PDF file"), qPrintable(message));

        const QString saved = folder.filePath("refused.pdf");
        QVERIFY(QFile::exists(saved));
        QVERIFY(AllText(ReadPdfWords(saved)).contains(customer));
        // No job was taken, let alone kept waiting.
        QVERIFY(Output("lpstat", {"-W", "all", "-o", queue.Name()}).trimmed().isEmpty());

        // Declined, nothing is written and nothing is printed.
        RecordingFeedback declining;
        QCOMPARE(PrintResults(report, queue.Name(), declining), PrintOutcome::Cancelled);
        QCOMPARE(declining.messages.size(), 1);
        QVERIFY(Output("lpstat", {"-W", "all", "-o", queue.Name()}).trimmed().isEmpty());
    }
};

QTEST_MAIN(PrintResultsEndToEnd)
#include "print_results_e2e_test.moc"
