/*
 * Builds the main window's menu bar and keeps it in step with the job, the results window and the
 * window's width. The File actions call JobFile's Open, Save and SaveAs, and Open Recent is
 * rebuilt from JobFile::Recent each time RecentFilesChanged fires. Print Results is enabled only
 * while a followed results window exists and reports that it can print. The constructor moves the
 * window's direct children down by the bar's height and makes the window taller, and the event
 * filter then stretches the bar on every resize.
 */
#include "wizard/mainmenu.h"

#include "results/frmresults.h"
#include "wizard/frmmain.h"
#include "wizard/jobfile.h"
#include "wizard/planlink.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// The desktop's key for the command; where it names none, the common one.
void SetShortcut(QAction* action, QKeySequence::StandardKey key, const QKeySequence& common)
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    // For example, where the platform lists no Save As binding, the action gets Ctrl+Shift+S.
    action->setShortcuts(keys.isEmpty() ? QList<QKeySequence>{common} : keys);
}

} // namespace

MainMenu::MainMenu(frmMain& window, JobFile& job) : QObject(&window), m_window(window), m_job(job)
{
    m_bar = new QMenuBar(&window);
    m_bar->setObjectName(QStringLiteral("menuBar"));
    // Drawn in the window, never moved into a desktop's global menu: the
    // window's height counts on it.
    m_bar->setNativeMenuBar(false);

    QMenu* file = m_bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("menuFile"));
    // With &job as the context, each action's handler is dropped once JobFile is destroyed.
    QAction* open = file->addAction(QStringLiteral("&Open…"), &job, [this] { m_job.Open(); });
    open->setShortcut(QKeySequence::Open);
    m_recent = file->addMenu(QStringLiteral("Open &Recent"));
    m_recent->setObjectName(QStringLiteral("menuRecent"));
    QAction* save = file->addAction(QStringLiteral("&Save"), &job, [this] { m_job.Save(); });
    save->setShortcut(QKeySequence::Save);
    QAction* saveAs =
        file->addAction(QStringLiteral("Save &As…"), &job, [this] { m_job.SaveAs(); });
    SetShortcut(saveAs, QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
    // m_results is a QPointer, so after the results window is gone the action does nothing.
    m_print = file->addAction(QStringLiteral("&Print Results…"), this, [this] {
        if (m_results != nullptr)
            m_results->Print();
    });
    m_print->setShortcut(QKeySequence::Print);
    file->addSeparator();
    QAction* quit = file->addAction(QStringLiteral("&Quit"), &window, &QWidget::close);
    SetShortcut(quit, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The names come from the captions: "&Print Results…" becomes "actionPrintResults" and "Save
    // &As…" becomes "actionSaveAs".
    for (QAction* action : {open, save, saveAs, m_print, quit})
        action->setObjectName(QStringLiteral("action") +
                              action->text().remove(QLatin1Char('&')).remove(QStringLiteral("…"))
                                  .remove(QLatin1Char(' ')));

    // The plan's window opens with no run too: its inputs belong to the job.
    QMenu* tools = m_bar->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("menuTools"));
    QAction* plan = tools->addAction(QStringLiteral("&Production Plan…"), window.Plan(),
                                     &PlanLink::Open);
    plan->setObjectName(QStringLiteral("actionProductionPlan"));

    QMenu* help = m_bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("menuHelp"));
    QAction* about = help->addAction(QStringLiteral("&About"), &window, &frmMain::ShowAboutBox);
    about->setObjectName(QStringLiteral("actionAbout"));

    FillRecentMenu();
    connect(&job, &JobFile::RecentFilesChanged, this, &MainMenu::FillRecentMenu);
    connect(&window, &frmMain::ResultsWindowMade, this, &MainMenu::FollowResultsWindow);
    // No results window is followed yet, so this starts the action disabled.
    UpdatePrintResults();

    // Everything below the menu keeps its place against the tab control.
    const int height = m_bar->sizeHint().height();
    // Only direct children that are not windows of their own are moved, and the bar itself is
    // skipped; with a bar 22 high, a tab control at y 0 goes to y 22 and the window grows by 22.
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != m_bar && !child->isWindow())
            child->move(child->x(), child->y() + height);
    m_bar->setGeometry(0, 0, window.width(), height);
    window.resize(window.width(), window.height() + height);
    window.installEventFilter(this);
}

void MainMenu::FillRecentMenu()
{
    m_recent->clear();
    const QStringList files = m_job.Recent().Files();
    for (int i = 0; i < files.size(); ++i) {
        const QString& path = files[i];
        // "&1 pump shaft.case", the folder in the tool tip.
        QAction* action = m_recent->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName().replace(
                QLatin1Char('&'), QStringLiteral("&&"))),
            &m_job, [this, path] { m_job.OpenFile(path); });
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setData(path);
    }
    // An empty list leaves the submenu disabled rather than empty.
    m_recent->setEnabled(!files.isEmpty());
}

void MainMenu::FollowResultsWindow(frmResults* results)
{
    m_results = results;
    // From here on the results window's own signal switches the action directly.
    connect(results, &frmResults::CanPrintChanged, m_print, &QAction::setEnabled);
    // Queued so the check runs only after the window is fully destroyed, when m_results reads null
    // and the action goes disabled.
    connect(results, &QObject::destroyed, this, &MainMenu::UpdatePrintResults,
            Qt::QueuedConnection);
    UpdatePrintResults();
}

void MainMenu::UpdatePrintResults()
{
    m_print->setEnabled(m_results != nullptr && m_results->CanPrint());
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event)
{
    // The bar keeps the window's full width and the height it was given.
    if (watched == &m_window && event->type() == QEvent::Resize)
        m_bar->resize(m_window.width(), m_bar->height());
    return QObject::eventFilter(watched, event);
}
