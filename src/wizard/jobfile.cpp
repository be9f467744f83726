/*
 * Binds the main window's job to a case file and tracks changes by comparing the case-file text of
 * the current fields with the text last loaded or saved. JobFile watches every job field and the
 * plan inputs to refresh the title and its "[*]" marker, filters the window's show, drag and drop
 * events, and asks through JobDialogs before anything replaces unsaved work. Open and OpenFile
 * pass through MayLeave and then Load; Save, SaveAs and SaveTo end in Take, which records the
 * absolute path, the saved text and the recent-files entry. Until m_shown is set, nothing counts
 * as modified.
 */
#include "wizard/jobfile.h"

#include "files/pathtext.h"
#include "fileio/readfile.h"
#include "fileio/writefile.h"
#include "job/casefile.h"
#include "job/casewriter.h"
#include "materials/materialssource.h"
#include "materials/productlookup.h"
#include "wizard/frmmain.h"
#include "wizard/jobwidgets.h"
#include "wizard/planlink.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace {

const QString kWindowTitle = QStringLiteral("Tervalon - Cryogenic Shrinkage");

std::filesystem::path PathOf(const QString& path)
{
    return PathFromText(path.toStdString());
}

// The one local file a drag carries, or nothing.
QString DraggedFile(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

// Example: "/jobs/pump.case" gives "pump.case[*] - " followed by the base title; Qt shows the
// modified mark in place of "[*]".
QString JobWindowTitle(const QString& path)
{
    if (path.isEmpty())
        return kWindowTitle;
    return QFileInfo(path).fileName() + QStringLiteral("[*] - ") + kWindowTitle;
}

// Parented to the window, so Qt deletes it together with the window.
JobFile::JobFile(frmMain& window)
    : QObject(&window), m_window(window), m_dialogs(StandardJobDialogs())
{
    window.JobFieldWidgets().WatchChanges(this, [this] { UpdateTitle(); });
    connect(window.Plan(), &PlanLink::InputsChanged, this, &JobFile::UpdateTitle);
    window.installEventFilter(this);
    window.setAcceptDrops(true);
    // A field that takes dropped text would take the file's name instead;
    // a window the main window owns (the intro) keeps its own drops.
    for (QWidget* child : window.findChildren<QWidget*>())
        if (child->acceptDrops() && child->window() == &window)
            child->installEventFilter(this);
}

// The whole serialised job is compared, so a field changed and then changed back counts as
// unmodified again.
bool JobFile::IsModified() const
{
    return m_shown && CaseFileText(m_window.FieldSet()) != m_savedText;
}

QString JobFile::Name() const
{
    return m_path.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(m_path).fileName();
}

void JobFile::UpdateTitle()
{
    m_window.setWindowTitle(JobWindowTitle(m_path));
    // An untitled job never shows the marker in its title, although MayLeave still asks about it.
    if (!m_path.isEmpty())
        m_window.setWindowModified(IsModified());
}

bool JobFile::MayLeave()
{
    if (!IsModified())
        return true;
    // Save returns Save()'s own result, so a cancelled Save As or a failed write keeps the user
    // where they are.
    switch (m_dialogs->AskSaveChanges(&m_window, Name())) {
    case JobDialogs::Answer::Save:
        return Save();
    case JobDialogs::Answer::Discard:
        return true;
    case JobDialogs::Answer::Cancel:
        break;
    }
    return false;
}

bool JobFile::Open()
{
    if (!MayLeave())
        return false;
    // The dialog starts in the current file's folder, or in the home folder for an untitled job.
    const QString folder = m_path.isEmpty() ? QDir::homePath() : QFileInfo(m_path).path();
    const QString path = m_dialogs->FileToOpen(&m_window, folder);
    return !path.isEmpty() && Load(path);
}

bool JobFile::OpenFile(const QString& path)
{
    return MayLeave() && Load(path);
}

bool JobFile::Load(const QString& path)
{
    FileFault fault;
    const std::optional<std::string> text = ReadWholeFile(PathOf(path), fault);
    if (!text) {
        m_dialogs->Tell(&m_window, QStringLiteral("%1 was not opened: %2.")
                                       .arg(QDir::toNativeSeparators(path),
                                            QString::fromStdString(DescribeFault(fault))));
        return false;
    }
    const CaseFile job = ParseCaseFile(*text);
    if (job.error) {
        const QString line =
            job.error->line > 0 ? QStringLiteral("line %1: ").arg(job.error->line) : QString();
        m_dialogs->Tell(&m_window, QStringLiteral("%1 was not opened: %2%3.")
                                       .arg(QDir::toNativeSeparators(path), line,
                                            QString::fromStdString(job.error->message)));
        return false;
    }

    // No result of the job before may stand beside this one.
    if (frmResults* results = m_window.ResultsWindow())
        results->close();
    m_window.PutJob(job.fields);
    m_shown = true;
    // The saved text comes from the window after PutJob, not from the file, so what the window
    // rewrites while putting the job in (a decimal mark, for example) does not count as a change.
    Take(path, CaseFileText(m_window.FieldSet()));
    // Runs after the job is in place and only warns; the job's names and values stay as loaded.
    TellRowsUnlikeTheList(job.fields);
    return true;
}

bool JobFile::Save()
{
    return m_path.isEmpty() ? SaveAs() : SaveTo(m_path);
}

bool JobFile::SaveAs()
{
    const QString proposed =
        m_path.isEmpty() ? QDir(QDir::homePath()).filePath(QStringLiteral("Untitled.case")) : m_path;
    QString path = m_dialogs->FileToSave(&m_window, proposed);
    if (path.isEmpty())
        return false;
    // Example: "job" becomes "job.case", while "job.txt" is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".case");
    return SaveTo(path);
}

bool JobFile::SaveTo(const QString& path)
{
    // The string written becomes m_savedText unchanged, so IsModified is false right after a
    // successful save.
    const std::string text = CaseFileText(m_window.FieldSet());
    std::string error;
    if (!WriteWholeFile(PathOf(path), text, error)) {
        m_dialogs->Tell(&m_window, QStringLiteral("%1 was not saved: %2.")
                                       .arg(QDir::toNativeSeparators(path),
                                            QString::fromStdString(error)));
        return false;
    }
    // A save before the window was first shown also turns change tracking on.
    m_shown = true;
    Take(path, text);
    return true;
}

void JobFile::Take(const QString& path, const std::string& text)
{
    // Stored absolute, so the recent list and the title see one form of the same file.
    m_path = QFileInfo(path).absoluteFilePath();
    m_savedText = text;
    m_recent.Add(m_path);
    emit RecentFilesChanged();
    UpdateTitle();
}

void JobFile::TellRowsUnlikeTheList(const MainFieldSet& job)
{
    MaterialsSource& materials = m_window.Materials();
    // Any non-empty text Load returns is added after the warning about rows.
    const QString trouble = QString::fromStdString(materials.Load());
    QStringList rows;
    // Rows without a name are skipped; row numbers in the message count from 1.
    for (std::size_t row = 0; row < job.dfsProd.size(); ++row) {
        if (!job.dfsProd[row].empty() &&
            !RowMatchesList(materials.Table(), job.dfsProd[row], job.dfnKrimp[row],
                            job.dfnDens[row], job.dfnWarmte[row]))
            rows << QString::number(row + 1);
    }
    if (rows.isEmpty())
        return;
    // Example: rows 2, 5 and 7 give "Product rows 2, 5 and 7 are"; a single row 3 gives "Product
    // row 3 is".
    const QString last = rows.takeLast();
    const QString named = rows.isEmpty()
                              ? QStringLiteral("Product row %1 is").arg(last)
                              : QStringLiteral("Product rows %1 and %2 are")
                                    .arg(rows.join(QStringLiteral(", ")), last);
    QString message = named + QStringLiteral(" not in the materials list with the same values; "
                                             "the job keeps its own names and values.");
    if (!trouble.isEmpty())
        message += QStringLiteral("\n\n") + trouble;
    m_dialogs->Tell(&m_window, message);
}

bool JobFile::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // The job the user is handed counts as unchanged: a job never saved
        // and never changed asks nothing.
        if (watched == &m_window && !m_shown) {
            m_shown = true;
            m_savedText = CaseFileText(m_window.FieldSet());
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // One cast serves both events, since QDragEnterEvent derives from QDragMoveEvent.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (DraggedFile(drag->mimeData()).isEmpty())
            break;
        drag->acceptProposedAction();
        // Consumed only for a single local file; any other drag goes on to the base filter, so the
        // child's own handling still runs.
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DraggedFile(drop->mimeData());
        if (path.isEmpty())
            break;
        drop->acceptProposedAction();
        // Opened once the drop is over: the question about unsaved changes
        // must not run inside the drag.
        QTimer::singleShot(0, this, [this, path] { OpenFile(path); });
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
