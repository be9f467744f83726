// Keeping a job: a job typed in the main window saved and run by the
// command-line tool, opened again field for field; what the reader refuses
// and what cannot be written, each leaving the window as it was; the
// question before a changed job goes, for every way out; the menu bar.

#include "addproductdriver.h"

#include "job/escape.h"
#include "joining/jobfit.h"
#include "materials/materialssource.h"
#include "materials/materialtable.h"
#include "numbertext/numbertext.h"
#include "results/frmresults.h"
#include "wizard/fieldcolour.h"
#include "wizard/frmmain.h"
#include "wizard/jobdialogs.h"
#include "wizard/jobfile.h"
#include "wizard/planlink.h"
#include "wizard/mainmenu.h"
#include "wizard/recentfiles.h"
#include "wizard/tabcontrol.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <filesystem>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// Answers instead of the user, and remembers what was asked and told.
class FakeDialogs final : public JobDialogs {
public:
    // Records the file name it is asked about, in order, and returns the preset answer, so a test
    // can check both that exactly one question came and which file it named.
    Answer AskSaveChanges(QWidget*, const QString& name) override
    {
        asked << name;
        return answer;
    }
    // Both choosers hand back the preset path instead of showing a dialog, so Open and SaveAs run
    // unattended on whatever file the test put in toOpen or toSave.
    QString FileToOpen(QWidget*, const QString&) override { return toOpen; }
    QString FileToSave(QWidget*, const QString&) override { return toSave; }
    // Every message is collected; the tests count them and search the text for the reason and the
    // file's path.
    void Tell(QWidget*, const QString& message) override { told << message; }

    // Cancel unless a test says otherwise, so an unplanned question keeps the job.
    Answer answer = Answer::Cancel;
    QString toOpen;
    QString toSave;
    QStringList asked;
    QStringList told;
};

// Which of the two road check boxes a window starts with; TypeAJob fills the fields of that road
// only.
enum class Road { Shrinkage, TempDiff };

// A main window after the intro, on the small fixture list of materials.
class JobWindow {
public:
    // The separator is set before frmMain is built, and the fake dialogs are installed before the
    // road is checked or anything typed, so every question the job asks from then on reaches
    // FakeDialogs. m_source is built from m_table, which is declared first and so exists by then.
    explicit JobWindow(Road road = Road::Shrinkage, char mark = '.')
        : m_source(m_table,
                   std::filesystem::path(QStringLiteral(CS_PRODUCTS_FIXTURE).toStdU16String()))
    {
        SetDecimalSeparator(mark);
        m_window = std::make_unique<frmMain>();
        m_window->SetMaterialsSource(m_source);
        m_window->Job().SetDialogs(dialogs);
        (road == Road::Shrinkage ? m_window->cbShrinkage() : m_window->cbTempDiff())
            ->setChecked(true);
        m_window->show();
    }
    // Puts the point back, so the next window or test starts from '.' whatever mark this one used.
    ~JobWindow() { SetDecimalSeparator('.'); }

    frmMain& Window() { return *m_window; }
    JobFile& Job() { return m_window->Job(); }
    // Looks the field up by object name anywhere under the main window; a name that no line edit
    // has gives null.
    QLineEdit* Field(const char* name)
    {
        return m_window->findChild<QLineEdit*>(QLatin1String(name));
    }

    // First brings forward the tab whose page holds the field, then focuses it and selects all, so
    // the keys replace the old text: typing "12" over "1500" leaves "12", not "150012".
    void Type(const char* name, const QString& keys)
    {
        QLineEdit* field = Field(name);
        for (int tab = 0; tab < m_window->SSTab1()->Count(); ++tab)
            if (m_window->SSTab1()->Page(tab)->isAncestorOf(field))
                m_window->SSTab1()->SetCurrentIndex(tab);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, keys);
    }

    // Lines typed into the Project, Enter between them.
    void TypeProject(const QStringList& lines)
    {
        // The Project lives on the customer tab. A Return goes between lines and none after the
        // last, so {"Pump shaft", "second = line"} becomes exactly two lines.
        m_window->SSTab1()->SetCurrentIndex(frmMain::TabCustomer);
        auto* project = m_window->findChild<QPlainTextEdit*>(QStringLiteral("dfProject"));
        project->setFocus();
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(project, Qt::Key_Return);
            QTest::keyClicks(project, lines[i]);
        }
    }

    // The type combo goes to its second entry before rbCO2 is clicked. The click lands six pixels
    // from the left at half height rather than at the centre that mouseClick uses by default.
    void ChooseCO2()
    {
        m_window->SSTab1()->SetCurrentIndex(frmMain::TabInstallation);
        m_window->findChild<QComboBox*>(QStringLiteral("cmbType"))->setCurrentIndex(1);
        auto* co2 = m_window->findChild<QRadioButton*>(QStringLiteral("rbCO2"));
        QTest::mouseClick(co2, Qt::LeftButton, {}, QPoint(6, co2->height() / 2));
    }

    // Found by its object name as it stands.
    QPushButton* Calculate() { return m_window->findChild<QPushButton*>("pbBereken"); }

    // Every field's text and every choice, as a job holds them.
    QStringList Texts()
    {
        // One key=value entry per JobFieldTable row, in that table's order, read through each
        // field's Get from the window's FieldSet; comparing two such lists compares every field a
        // job file knows.
        QStringList texts;
        const MainFieldSet fields = m_window->FieldSet();
        for (const JobField& field : JobFieldTable())
            texts << QString::fromStdString(field.key + "=" + field.Get(fields));
        return texts;
    }

    // What the window shows of the job beyond its texts: colours, marks,
    // rows shown, tabs, the title.
    QStringList Looks()
    {
        // Only line edits whose top-level window is the main window count, so fields of the
        // results or plan windows stay out. The list is sorted so that the order findChildren
        // returns does not matter.
        QStringList looks;
        for (QLineEdit* field : m_window->findChildren<QLineEdit*>())
            if (field->window() == m_window.get())
                looks << field->objectName() + (IsFieldRed(field) ? " red" : "") +
                         (field->isHidden() ? " hidden" : "");
        // Six tabs, each with whether it can be reached and whether its page is complete.
        for (int tab = 0; tab < 6; ++tab)
            looks << QStringLiteral("tab %1 %2 %3")
                         .arg(tab)
                         .arg(m_window->SSTab1()->IsTabAvailable(tab))
                         .arg(m_window->IsPageComplete(tab));
        // The window title also goes in, as the last entry before sorting.
        looks << QStringLiteral("calculate %1").arg(Calculate()->isEnabled());
        looks << m_window->windowTitle();
        looks.sort();
        return looks;
    }

    // Shared with the job through SetDialogs; tests set its fields after construction, and the job
    // sees them because it holds the same object.
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();

private:
    MaterialTable m_table;
    MaterialsSource m_source;
    std::unique_ptr<frmMain> m_window;
};

// A job with two materials, the customer and a Project of two lines, every
// field of its road filled in; with a fit, its dimensions from Ø50 H7/s6.
void TypeAJob(JobWindow& job, Road road, bool withFit = false)
{
    job.Type("dfsNaam", QStringLiteral("Smith & Jones, Ltd."));
    job.Type("dfsAdres", QStringLiteral("Dock 3\\B"));
    job.TypeProject({QStringLiteral("Pump shaft"), QStringLiteral("second = line")});
    QVERIFY(AddProduct(job.Window(), 1, FixtureProducts().at(0)));
    QVERIFY(AddProduct(job.Window(), 2, FixtureProducts().at(2)));
    // The share is typed with the current mark, "60,5" under a comma; 60.5 and 39.5 make 100, so
    // the shares are complete.
    job.Type("dfnFactor1", QStringLiteral("60") + QString::fromStdString(DecimalSeparator()) + "5");
    job.Type("dfnFactor2", QStringLiteral("39") + QString::fromStdString(DecimalSeparator()) + "5");
    job.Type("dfnWeight", QStringLiteral("1500"));
    if (road == Road::Shrinkage) {
        job.Type("dfnTempIn", QStringLiteral("20"));
        // -196 as the outer temperature; the unfinished job uses -250 to get a red field.
        job.Type("dfnTempOut", QStringLiteral("-196"));
        job.Type("dfnStartingDimension", QStringLiteral("100") +
                                             QString::fromStdString(DecimalSeparator()) + "25");
    } else {
        job.Type("dfnStartingDimensionShrink", QStringLiteral("100"));
        job.Type("dfnFinalDimensionSchrink",
                 QStringLiteral("99") + QString::fromStdString(DecimalSeparator()) + "8");
        job.Type("dfnStartTemperature", QStringLiteral("20"));
        job.ChooseCO2();
    }
    // The two roads get different pressures, 2 and 16.
    job.Type("dfnPressure", road == Road::Shrinkage ? QStringLiteral("2") : QStringLiteral("16"));
    job.Type("dfnVolume", QStringLiteral("900"));
    // The fit goes in through PutFit, not by typing; HeldFit must give back the same keys before
    // the job is saved.
    if (withFit) {
        FitKeys fit;
        fit.nominal = "50";
        fit.hole = "H7";
        fit.shaft = "s6";
        fit.clearance = "0.04";
        job.Window().PutFit(fit);
        QCOMPARE(job.Window().HeldFit(), fit);
    }
}

// An empty array when the file cannot be opened, so a missing file compares equal to an empty one.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed QVERIFY or QCOMPARE returns from this helper only; the failure is recorded and the
// caller goes on.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// name=value lines of the tool's output.
QMap<QString, QString> RunCalc(const QString& path, char mark)
{
    QProcess tool;
    tool.start(QStringLiteral(CS_CLI_PATH),
               {QStringLiteral("calc"), QStringLiteral("--decimal-separator=") + QChar(mark), path});
    tool.waitForFinished(60000);
    QMap<QString, QString> values;
    for (const QByteArray& line : tool.readAllStandardOutput().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            values.insert(QString::fromUtf8(line.left(equals)),
                          QString::fromStdString(Unescaped(line.mid(equals + 1).toStdString())));
    }
    // A non-zero exit adds an "exit" entry with the code and the error output, which roundTrip
    // prints when it fails.
    if (tool.exitCode() != 0)
        values.insert(QStringLiteral("exit"), QString::number(tool.exitCode()) + " " +
                                                  QString::fromUtf8(tool.readAllStandardError()));
    return values;
}

bool IsRoot()
{
#ifdef Q_OS_UNIX
    // The effective user id decides it; off Unix the answer is always false.
    return geteuid() == 0;
#else
    return false;
#endif
}

// Another job in the window, so that an opened one shows.
void TypeSomethingElse(JobWindow& job)
{
    // Name and volume differ from every job the tests save, so after an open the Texts comparison
    // shows whether the file's values really arrived.
    job.Type("dfsNaam", QStringLiteral("Someone else"));
    job.Type("dfnVolume", QStringLiteral("450"));
}

} // namespace

// m_dir is one temporary folder for the whole object, so files stay between test functions until
// it is destroyed; init only checks that it was made.
class JobFileTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    void roundTrip_data();
    void roundTrip();
    void unfinishedJobOpensAsItWasSaved();
    void refusedFileLeavesTheWindow_data();
    void refusedFileLeavesTheWindow();
    void unreadableFileLeavesTheWindow();
    void saveFaultKeepsTheJob_data();
    void saveFaultKeepsTheJob();
    void rowsUnlikeTheListAreNamedOnce();
    void askBeforeTheJobGoes_data();
    void askBeforeTheJobGoes();
    void unchangedJobAsksNothing();
    void titleShowsTheFileAndItsMark();
    void recentFilesKeepTheLastEight();
    void menuBarStandsAboveTheTabControl();
    void printResultsFollowsTheResultsButton();
    void planInputsAreKeptWithTheJob();

private:
    QString InDir(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// Five rows crossing road, decimal mark and fit, each run through the whole round trip.
void JobFileTest::roundTrip_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<char>("mark");
    QTest::addColumn<bool>("withFit");
    QTest::newRow("shrinkage, point") << Road::Shrinkage << '.' << false;
    QTest::newRow("shrinkage, comma") << Road::Shrinkage << ',' << false;
    QTest::newRow("temperature difference with CO2, comma") << Road::TempDiff << ',' << false;
    QTest::newRow("shrinkage with a fit, comma") << Road::Shrinkage << ',' << true;
    QTest::newRow("temperature difference with a fit, point") << Road::TempDiff << '.' << true;
}

// Saved in the window, run by the tool with the results window's figures,
// opened again with the same texts.
void JobFileTest::roundTrip()
{
    // The typed window lives in its own block, so it is gone, and the separator reset, before the
    // tool runs and the second window opens.
    QFETCH(Road, road);
    QFETCH(char, mark);
    QFETCH(bool, withFit);
    const QString path = InDir(QStringLiteral("pump shaft"));
    QStringList texts;
    QStringList looks;
    ResultFieldSet results;
    {
        JobWindow typed(road, mark);
        TypeAJob(typed, road, withFit);
        QVERIFY(typed.Calculate()->isEnabled());
        QTest::mouseClick(typed.Calculate(), Qt::LeftButton);
        QVERIFY(typed.Window().ResultsWindow() != nullptr);
        // The results window's figures are copied now, as the window goes with its block, and are
        // later compared with the tool's output.
        results = typed.Window().ResultsWindow()->FieldSet();
        QVERIFY(!results.dfnHeat.empty());

        typed.dialogs->toSave = path;
        QVERIFY(typed.Job().SaveAs());
        QVERIFY(typed.dialogs->told.isEmpty());
        QCOMPARE(typed.Job().Path(), path + ".case");
        texts = typed.Texts();
        looks = typed.Looks();
        // A second save of the same job is the same bytes.
        const QByteArray first = FileBytes(path + ".case");
        QVERIFY(typed.Job().Save());
        QCOMPARE(FileBytes(path + ".case"), first);
        QVERIFY(first.startsWith("# Cryogenic Shrinkage "));
        QVERIFY(!first.contains('\r'));
        // The Project's newline is written as backslash and n, and the single backslash of "Dock
        // 3\B" is written doubled.
        QVERIFY(first.contains("\ndfProject=Pump shaft\\nsecond = line\n"));
        QVERIFY(first.contains("\ndfsAdres=Dock 3\\\\B\n"));
        // The share typed as "60,5" under a comma is still written "60.5": the file always holds a
        // point.
        QVERIFY(first.contains("\ndfnFactor1=60.5\n"));
        // The fit's keys stand in place of the dimensions it filled.
        QCOMPARE(first.contains("\nfitHole=H7\nfitShaft=s6\n"), withFit);
        QCOMPARE(first.contains(road == Road::Shrinkage ? "\ndfnStartingDimension="
                                                        : "\ndfnFinalDimensionSchrink="),
                 !withFit);
    }

    // The tool runs under the same mark as the window, so its figures must match the results
    // window's text exactly.
    const QMap<QString, QString> run = RunCalc(path + ".case", mark);
    QVERIFY2(!run.contains("exit"), qPrintable(run.value("exit")));
    const std::pair<const char*, std::string> figures[] = {
        {"dfnStartDimension", results.dfnStartDimension},
        {"dfnShrink", results.dfnShrink},
        {"dfnStartTemp", results.dfnStartTemp},
        {"dfnTempDiff", results.dfnTempDiff},
        {"dfnHeat", results.dfnHeat},
        {"dfnNitrogen", results.dfnNitrogen},
        {"dfnCO2", results.dfnCO2},
        {"dfnResidence", results.dfnResidence},
        {"dfnResMin", results.dfnResMin},
        {"dfnResSec", results.dfnResSec},
        {"dfsRemark", results.dfsRemark}};
    for (const auto& [name, shown] : figures)
        QCOMPARE(run.value(QLatin1String(name)), QString::fromStdString(shown));

    // Opened in a window that held another job, on the other road.
    JobWindow opened(road == Road::Shrinkage ? Road::TempDiff : Road::Shrinkage, mark);
    TypeSomethingElse(opened);
    opened.dialogs->answer = JobDialogs::Answer::Discard;
    QVERIFY(opened.Job().OpenFile(path + ".case"));
    QVERIFY2(opened.dialogs->told.isEmpty(), qPrintable(opened.dialogs->told.join('|')));
    QCOMPARE(opened.Texts(), texts);
    QCOMPARE(opened.Looks(), looks);
    // Without a fit, HeldFit's hole must be empty after opening.
    QCOMPARE(opened.Window().HeldFit().hole, std::string(withFit ? "H7" : ""));
    // A job just opened counts as unchanged.
    QVERIFY(!opened.Job().IsModified());
}

// Empty fields and shares that total 90 save and open as they stood: red
// where the window held them red, Calculate disabled.
void JobFileTest::unfinishedJobOpensAsItWasSaved()
{
    const QString path = InDir(QStringLiteral("unfinished.case"));
    QStringList texts;
    QStringList looks;
    {
        JobWindow typed;
        QVERIFY(AddProduct(typed.Window(), 1, FixtureProducts().at(0)));
        QVERIFY(AddProduct(typed.Window(), 2, FixtureProducts().at(1)));
        // 45 and 45 make 90, short of a full share; the sum field shows "90" and is red. A lone
        // "-" for the inner temperature and -250 for the outer keep the job unfinished.
        typed.Type("dfnFactor1", QStringLiteral("45"));
        typed.Type("dfnFactor2", QStringLiteral("45"));
        typed.Type("dfnTempIn", QStringLiteral("-"));
        typed.Type("dfnTempOut", QStringLiteral("-250"));
        QCOMPARE(typed.Field("dfnFactor_sum")->text(), QStringLiteral("90"));
        QVERIFY(!typed.Calculate()->isEnabled());
        typed.dialogs->toSave = path;
        QVERIFY(typed.Job().SaveAs());
        texts = typed.Texts();
        looks = typed.Looks();
    }
    JobWindow opened;
    QVERIFY(opened.Job().OpenFile(path));
    QCOMPARE(opened.Texts(), texts);
    QCOMPARE(opened.Looks(), looks);
    QVERIFY(IsFieldRed(opened.Field("dfnFactor_sum")));
    QVERIFY(IsFieldRed(opened.Field("dfnTempOut")));
    QVERIFY(!opened.Calculate()->isEnabled());
    // Rows 1 and 2 in use, row 3 ready for the next material.
    QVERIFY(!opened.Field("dfsProd3")->isHidden());
    QVERIFY(opened.Field("dfsProd4")->isHidden());
}

void JobFileTest::refusedFileLeavesTheWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // none: a folder
    QTest::addColumn<qint64>("size");        // grown to this size with blanks
    QTest::addColumn<QString>("reason");

    // size -1 makes a folder, -2 makes nothing, 0 writes the content as it is, and a positive size
    // grows the written file to that size.
    QTest::newRow("a folder") << "folder.case" << QByteArray() << qint64(-1)
                              << "it is a folder, not a file";
    QTest::newRow("no file") << "missing.case" << QByteArray() << qint64(-2)
                             << "the file does not exist";
    QTest::newRow("an empty file") << "empty.case" << QByteArray("") << qint64(0)
                                   << "exactly one of cbShrinkage and cbTempDiff must be 1";
    // The multiplier is odd, so over 4096 bytes each of the 256 byte values appears 16 times, zero
    // among them, which gives the "zero byte" reason.
    QByteArray junk;
    for (int i = 0; i < 4096; ++i)
        junk += char((i * 7919 + 13) % 256);
    QTest::newRow("binary junk") << "junk.case" << junk << qint64(0) << "zero byte";
    // A short start grown to 70 × 1024 × 1024 = 73400320 bytes, past the 64 MB the reader allows.
    QTest::newRow("70 MB") << "large.case" << QByteArray("cbShrinkage=1\ndfsNaam=")
                           << qint64(70) * 1024 * 1024 << "larger than 64 MB";
    QTest::newRow("a field twice") << "twice.case"
                                   << QByteArray("cbShrinkage=1\ndfnWeight=1\ndfnWeight=2\n")
                                   << qint64(0) << "line 3: dfnWeight is given twice";
    QTest::newRow("an unknown key") << "unknown.case" << QByteArray("cbShrinkage=1\ndfnTemp=1\n")
                                    << qint64(0) << "line 2: unknown field";
}

// The first fault is told, and the window keeps its job, its file and its
// title: nothing is half loaded.
void JobFileTest::refusedFileLeavesTheWindow()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QFETCH(QString, reason);
    const QString path = InDir(name);
    // The refused file is made before the window, so only the open under test can touch it.
    if (size == -1) {
        QVERIFY(QDir().mkpath(path));
    } else if (size >= 0) {
        WriteBytes(path, content);
        if (size > 0)
            QVERIFY(QFile::resize(path, size));
    }

    // The window holds a job saved to kept.case and then changed, so its path, its changed state,
    // its texts and its looks can all be checked after the refusal.
    JobWindow job;
    TypeSomethingElse(job);
    job.dialogs->toSave = InDir(QStringLiteral("kept.case"));
    QVERIFY(job.Job().SaveAs());
    job.Type("dfnWeight", QStringLiteral("12"));
    const QStringList texts = job.Texts();
    const QStringList looks = job.Looks();

    // Discard lets the changed job go, so the refusal comes from reading the file and not from the
    // question.
    job.dialogs->answer = JobDialogs::Answer::Discard;
    QVERIFY(!job.Job().OpenFile(path));
    QCOMPARE(job.Texts(), texts);
    QCOMPARE(job.Looks(), looks);
    QCOMPARE(job.Job().Path(), InDir(QStringLiteral("kept.case")));
    QVERIFY(job.Job().IsModified());
    QCOMPARE(job.dialogs->told.size(), 1);
    QVERIFY2(job.dialogs->told[0].contains(reason), qPrintable(job.dialogs->told[0]));
    // The message names the file as the platform writes its paths.
    QVERIFY(job.dialogs->told[0].contains(QDir::toNativeSeparators(path)));
}

void JobFileTest::unreadableFileLeavesTheWindow()
{
    // Root can read a file whatever its mode, so the test cannot hold there.
    if (IsRoot())
        QSKIP("root reads a file whatever its mode");
    const QString path = InDir(QStringLiteral("locked.case"));
    WriteBytes(path, "cbShrinkage=1\ndfsNaam=Locked\n");
    // Every permission is taken away, so opening fails, and the message must carry the system's
    // reason.
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    JobWindow job;
    TypeSomethingElse(job);
    const QStringList texts = job.Texts();
    job.dialogs->answer = JobDialogs::Answer::Discard;
    QVERIFY(!job.Job().OpenFile(path));
    QCOMPARE(job.Texts(), texts);
    QCOMPARE(job.dialogs->told.size(), 1);
    QVERIFY(job.dialogs->told[0].contains(QStringLiteral("Permission denied")));
}

void JobFileTest::saveFaultKeepsTheJob_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("a read-only folder") << false;
    QTest::newRow("a full disk") << true;
}

// The file as it was, the job still changed, its file still the old one,
// and the reason told.
void JobFileTest::saveFaultKeepsTheJob()
{
    QFETCH(bool, fullDisk);
    // Only the read-only folder case depends on the user; the size limit holds for root too.
    if (!fullDisk && IsRoot())
        QSKIP("root writes into a folder whatever its mode");
    const QString folder = InDir(QStringLiteral("jobs"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/kept.case");

    JobWindow job;
    job.dialogs->toSave = path;
    QVERIFY(job.Job().SaveAs());
    const QByteArray before = FileBytes(path);
    // 4000 characters make the next save larger than the one-kilobyte limit set below.
    job.TypeProject({QString(4000, QLatin1Char('x'))});
    QVERIFY(job.Job().IsModified());

#ifdef Q_OS_UNIX
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit wasLimit = limit;
    // SIGXFSZ is ignored so that writing past the limit makes the write fail instead of ending the
    // process.
    auto* const wasHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (fullDisk) {
        // No room past the first kilobyte, as a full disk leaves.
        limit.rlim_cur = 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    } else {
        // Read and search only: no new file, temporary or otherwise, can be made in the folder.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    // The result is kept and the limit, the signal handler and the folder's write permission are
    // restored before any check, because a failed check returns at once and would leave the
    // process limited and the folder locked.
    const bool saved = job.Job().Save();
    setrlimit(RLIMIT_FSIZE, &wasLimit);
    std::signal(SIGXFSZ, wasHandler);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner);
    QVERIFY(!saved);
#else
    QSKIP("needs a file size limit or a folder mode");
#endif
    // The old file must be untouched, and no other file, hidden ones included, may be left beside
    // it.
    QCOMPARE(FileBytes(path), before);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.case"});
    QVERIFY(job.Job().IsModified());
    QCOMPARE(job.Job().Path(), path);
    QCOMPARE(job.dialogs->told.size(), 1);
    QVERIFY(job.dialogs->told[0].contains(QStringLiteral("was not saved")));
}

// A row keeps the file's name and values and counts as picked; the rows the
// list holds otherwise are named in one message.
void JobFileTest::rowsUnlikeTheListAreNamedOnce()
{
    const QString path = InDir(QStringLiteral("rows.case"));
    // Row 3 names a material that is not in the list; the shares 25, 25 and 50 make 100.
    WriteBytes(path, "cbShrinkage=1\n"
                     "dfsProd1=P1\ndfnFactor1=25\ndfnKrimp1=11.5\ndfnDens1=7850\ndfnWarmte1=0.46\n"
                     "dfsProd2=P2\ndfnFactor2=25\ndfnKrimp2=24\ndfnDens2=2700\ndfnWarmte2=0.896\n"
                     "dfsProd3=Gone\ndfnFactor3=50\ndfnKrimp3=12\ndfnDens3=7000\ndfnWarmte3=0.5\n");
    JobWindow job;
    QVERIFY(job.Job().OpenFile(path));
    // One message names both rows that differ from the list, rather than one message per row.
    QCOMPARE(job.dialogs->told.size(), 1);
    QVERIFY2(job.dialogs->told[0].startsWith(QStringLiteral("Product rows 2 and 3 are")),
             qPrintable(job.dialogs->told[0]));
    // Row 2 keeps the file's value even where the list holds another.
    QCOMPARE(job.Field("dfnKrimp2")->text(), QStringLiteral("24"));
    for (const char* name : {"dfsProd1", "dfsProd2", "dfsProd3", "dfnFactor_sum"})
        QVERIFY2(!IsFieldRed(job.Field(name)), name);
    // All rows count as picked, so the product page waits only for the weight.
    QVERIFY(job.Window().IsPageComplete(frmMain::TabProduct) == false); // no weight yet
    job.Type("dfnWeight", QStringLiteral("100"));
    QVERIFY(job.Window().IsPageComplete(frmMain::TabProduct));
}

// The five ways a changed job can be left behind.
enum class Way { Close, Quit, Open, OpenRecent, Drop };

// Each way is paired with each answer: five ways by three answers make fifteen rows.
void JobFileTest::askBeforeTheJobGoes_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<JobDialogs::Answer>("answer");
    const std::pair<const char*, Way> ways[] = {{"close", Way::Close},
                                                {"Quit", Way::Quit},
                                                {"Open", Way::Open},
                                                {"Open Recent", Way::OpenRecent},
                                                {"a drop", Way::Drop}};
    const std::pair<const char*, JobDialogs::Answer> answers[] = {
        {"Save", JobDialogs::Answer::Save},
        {"Discard", JobDialogs::Answer::Discard},
        {"Cancel", JobDialogs::Answer::Cancel}};
    for (const auto& [wayName, way] : ways)
        for (const auto& [answerName, answer] : answers)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(wayName, answerName)))
                << way << answer;
}

void JobFileTest::askBeforeTheJobGoes()
{
    QFETCH(Way, way);
    QFETCH(JobDialogs::Answer, answer);
    const QString other = InDir(QStringLiteral("other.case"));
    WriteBytes(other, "cbShrinkage=1\ndfsNaam=Other\n");
    const QString path = InDir(QStringLiteral("asked.case"));

    // The job is saved as asked.case so the question names that file; other.case goes first into
    // the recent list, and RecentFilesChanged is called so the menu shows it.
    JobWindow job;
    job.dialogs->toSave = path;
    QVERIFY(job.Job().SaveAs());
    RecentFiles().Add(other);
    job.Job().RecentFilesChanged();
    job.Type("dfsNaam", QStringLiteral("Changed"));
    job.dialogs->answer = answer;
    job.dialogs->toOpen = other;

    // Quit and Open are found by object name in the File menu and triggered, as a click would.
    QMenu* file = job.Window().Menu().Bar()->findChild<QMenu*>(QStringLiteral("menuFile"));
    switch (way) {
    case Way::Close:
        job.Window().close();
        break;
    case Way::Quit:
        for (QAction* action : file->actions())
            if (action->objectName() == QStringLiteral("actionQuit"))
                action->trigger();
        break;
    case Way::Open:
        for (QAction* action : file->actions())
            if (action->objectName() == QStringLiteral("actionOpen"))
                action->trigger();
        break;
    case Way::OpenRecent: {
        QMenu* recent = file->findChild<QMenu*>(QStringLiteral("menuRecent"));
        QVERIFY(!recent->actions().isEmpty());
        QCOMPARE(recent->actions().first()->data().toString(), other);
        recent->actions().first()->trigger();
        break;
    }
    case Way::Drop: {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(other)});
        QWidget* target = job.Field("dfnTempIn");
        // The drop is only taken after the enter event has been accepted. The question may come
        // later, from the event loop, so QTRY_COMPARE waits for it.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        QTRY_COMPARE(job.dialogs->asked.size(), 1);
        break;
    }
    }

    QCOMPARE(job.dialogs->asked, QStringList{QStringLiteral("asked.case")});
    // Close and Quit leave the job; Open, Open Recent and a drop replace it. Save or Discard lets
    // it go. Open with Cancel, for example, keeps the window shown, the name "Changed" and the
    // file without it.
    const bool leaving = way == Way::Close || way == Way::Quit;
    const bool gone = answer != JobDialogs::Answer::Cancel;
    QCOMPARE(job.Window().isVisible(), !(leaving && gone));
    const QString name = job.Field("dfsNaam")->text();
    QCOMPARE(name, !leaving && gone ? QStringLiteral("Other") : QStringLiteral("Changed"));
    // Only the Save answer writes the changed name into asked.case.
    QCOMPARE(FileBytes(path).contains("dfsNaam=Changed\n"), answer == JobDialogs::Answer::Save);
}

void JobFileTest::unchangedJobAsksNothing()
{
    const QString other = InDir(QStringLiteral("other.case"));
    // Opening this file, first through the chooser and then directly, leaves the job unchanged, so
    // neither the second open nor the close asks anything.
    WriteBytes(other, "cbTempDiff=1\ndfsNaam=Other\n");
    JobWindow job;
    job.dialogs->toOpen = other;
    QVERIFY(job.Job().Open());
    QVERIFY(job.Job().OpenFile(other));
    job.Window().close();
    QVERIFY(job.dialogs->asked.isEmpty());
    QVERIFY(!job.Window().isVisible());
}

void JobFileTest::titleShowsTheFileAndItsMark()
{
    JobWindow job;
    // Without a file, the title stays the same even while the job changes.
    QCOMPARE(job.Window().windowTitle(), QStringLiteral("Tervalon - Cryogenic Shrinkage"));
    job.Type("dfsNaam", QStringLiteral("x"));
    QCOMPARE(job.Window().windowTitle(), QStringLiteral("Tervalon - Cryogenic Shrinkage"));
    QVERIFY(job.Job().IsModified());

    job.dialogs->toSave = InDir(QStringLiteral("pump shaft.case"));
    QVERIFY(job.Job().SaveAs());
    // Once saved, the title leads with the file name and Qt's [*] mark, which shows only while the
    // window is marked modified.
    QCOMPARE(job.Window().windowTitle(),
             QStringLiteral("pump shaft.case[*] - Tervalon - Cryogenic Shrinkage"));
    QVERIFY(!job.Window().isWindowModified());
    job.Type("dfsNaam", QStringLiteral("y"));
    QVERIFY(job.Window().isWindowModified());
    // Typed back as it was saved: unchanged again.
    job.Type("dfsNaam", QStringLiteral("x"));
    QVERIFY(!job.Window().isWindowModified());
}

void JobFileTest::recentFilesKeepTheLastEight()
{
    JobWindow job;
    for (int i = 1; i <= 10; ++i) {
        job.dialogs->toSave = InDir(QStringLiteral("job %1.case").arg(i));
        QVERIFY(job.Job().SaveAs());
    }
    // Saving job 4 once more moves it to the front. The list becomes 4, 10, 9, 8, 7, 6, 5, 3: the
    // newest first and only eight in all, so 2 and 1 drop out.
    job.dialogs->toSave = InDir(QStringLiteral("job 4.case"));
    QVERIFY(job.Job().SaveAs());
    QStringList expected{InDir(QStringLiteral("job 4.case"))};
    for (int i = 10; expected.size() < 8; --i)
        if (i != 4)
            expected << InDir(QStringLiteral("job %1.case").arg(i));
    QCOMPARE(RecentFiles().Files(), expected);
    QMenu* recent = job.Window().findChild<QMenu*>(QStringLiteral("menuRecent"));
    QCOMPARE(recent->actions().size(), 8);
    // Menu entries carry a numbered accelerator and the file name only, not its folder.
    QCOMPARE(recent->actions().first()->text(), QStringLiteral("&1 job 4.case"));
}

// The window grows by the menu's height; everything keeps its place against
// the tab control.
void JobFileTest::menuBarStandsAboveTheTabControl()
{
    frmMain window;
    QMenuBar* bar = window.Menu().Bar();
    const int height = bar->height();
    QVERIFY(height > 0);
    QCOMPARE(bar->geometry(), QRect(0, 0, window.width(), height));
    // By integer division 9330/15 is 622 and 6570/15 is 438, so the window is 622 wide and 438
    // plus the bar's height tall.
    QCOMPARE(window.size(), QSize(9330 / 15, 6570 / 15 + height));
    QWidget* tabs = window.findChild<QWidget*>(QStringLiteral("SSTab1"));
    // The tab control sits 8 pixels in and 8 below the bar, 611 by 425.
    QCOMPARE(tabs->geometry(), QRect(8, 8 + height, 611, 425));
    // Shown, it may not be made smaller than that, and the bar spans it
    // however wide it is made.
    window.show();
    QCOMPARE(window.minimumSize(), window.size());
    window.resize(window.width() + 100, window.height());
    QCOMPARE(bar->width(), window.width());

    QStringList menus;
    for (QAction* menu : bar->actions())
        menus << menu->text();
    QCOMPARE(menus, (QStringList{"&File", "&Tools", "&Help"}));
    QMenu* file = bar->findChild<QMenu*>(QStringLiteral("menuFile"));
    QStringList items;
    for (QAction* action : file->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text()) +
                     (action->shortcut().isEmpty() ? QString() : " " + action->shortcut().toString());
    // The items in order, separators as "-", each followed by its shortcut when it has one.
    QCOMPARE(items, (QStringList{"&Open… Ctrl+O", "Open &Recent", "&Save Ctrl+S",
                                 "Save &As… Ctrl+Shift+S", "-",
                                 "&Print Results… Ctrl+P", "-", "&Quit Ctrl+Q"}));
}

void JobFileTest::printResultsFollowsTheResultsButton()
{
    JobWindow job;
    // Before any run, the menu's print item is off.
    QAction* print = job.Window().Menu().PrintResults();
    QVERIFY(!print->isEnabled());
    TypeAJob(job, Road::Shrinkage);
    QTest::mouseClick(job.Calculate(), Qt::LeftButton);
    auto* button = job.Window().ResultsWindow()->findChild<QPushButton*>("pbPrint");
    QVERIFY(button->isEnabled());
    QVERIFY(print->isEnabled());
    // Changed inputs hold printing back until the next run, in both places.
    auto* weight = job.Window().findChild<QLineEdit*>(QStringLiteral("dfnWeight"));
    // setText rather than typing; the change must still disable both the button and the menu item.
    // QTRY waits, since the update may come later.
    weight->setText(weight->text() + QLatin1Char('1'));
    QTRY_VERIFY(!button->isEnabled());
    QVERIFY(!print->isEnabled());
    QTest::mouseClick(job.Calculate(), Qt::LeftButton);
    QTRY_VERIFY(button->isEnabled());
    QVERIFY(print->isEnabled());
    // Closing the results window turns the menu item off again.
    job.Window().ResultsWindow()->close();
    QTRY_VERIFY(!print->isEnabled());
}

// The plan's inputs are the job's: typed in the plan's window (opened from
// the Tools menu, before any run), they mark the job changed, are saved
// after the run's fields, and come back into the plan when the job opens.
void JobFileTest::planInputsAreKeptWithTheJob()
{
    const QString path = InDir(QStringLiteral("planned.case"));
    {
        JobWindow job;
        TypeAJob(job, Road::Shrinkage);
        job.dialogs->toSave = path;
        QVERIFY(job.Job().SaveAs());
        // Before the plan window has been opened, the saved file holds nothing of the plan.
        QVERIFY(!FileBytes(path).contains("plan"));

        auto* tools = job.Window().Menu().Bar()->findChild<QMenu*>(QStringLiteral("menuTools"));
        QAction* open = tools->findChild<QAction*>(QStringLiteral("actionProductionPlan"));
        // The Tools entry must be enabled before any calculation has run.
        QVERIFY(open != nullptr && open->isEnabled());
        open->trigger();
        frmPlan* plan = job.Window().Plan()->Window();
        QVERIFY(plan != nullptr && plan->isVisible());
        QTest::keyClicks(plan->findChild<QLineEdit*>(QStringLiteral("planPieces")), "1000");
        QTest::keyClicks(plan->findChild<QLineEdit*>(QStringLiteral("planPrice")), "0.35");
        // Typing in the plan's window marks the job changed.
        QVERIFY(job.Job().IsModified());
        // The plan's fields are not the main window's, though named alike.
        QCOMPARE(job.Field("dfsNaam")->text(), QStringLiteral("Smith & Jones, Ltd."));
        QVERIFY(job.Job().Save());
        QVERIFY(!job.Job().IsModified());
        const QByteArray saved = FileBytes(path);
        // The plan's keys are the last lines of the file, after the run's fields.
        QVERIFY(saved.endsWith("\nplanPieces=1000\nplanPrice=0.35\n"));
        // Closing the plan's window keeps its inputs with the job.
        plan->close();
        // The plan window may go away later, so the check waits; closing it must not mark the job
        // changed.
        QTRY_VERIFY(job.Window().Plan()->Window() == nullptr);
        QVERIFY(!job.Job().IsModified());
    }
    JobWindow opened;
    QVERIFY(opened.Job().OpenFile(path));
    // The opened plan inputs are held before any plan window exists, and Open shows them in its
    // fields.
    QCOMPARE(opened.Window().Plan()->Inputs().planPieces, std::string("1000"));
    QCOMPARE(opened.Window().Plan()->Inputs().planPrice, std::string("0.35"));
    opened.Window().Plan()->Open();
    QCOMPARE(opened.Window().Plan()->Window()->findChild<QLineEdit*>("planPieces")->text(),
             QStringLiteral("1000"));
    QVERIFY(!opened.Job().IsModified());
}

// QTEST_MAIN builds the application and runs each private slot in turn, with init before each; the
// moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(JobFileTest)
#include "jobfile_test.moc"
