#pragma once

// The main window's job kept in a case file: Open, Save and Save As, the
// title with the file's name and its modified mark, the question before a
// changed job goes, a file dropped on the window, and the recent files.

#include "engine/fieldset.h"
#include "wizard/jobdialogs.h"
#include "wizard/recentfiles.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>

class frmMain;

class JobFile : public QObject {
    Q_OBJECT

public:
    // Watches the window's fields, its first showing and the files dropped
    // on it.
    explicit JobFile(frmMain& window);

    void SetDialogs(std::shared_ptr<JobDialogs> dialogs) { m_dialogs = std::move(dialogs); }

    // The job's file; empty while it has none.
    const QString& Path() const { return m_path; }
    // Changed since it was opened, saved or first shown.
    bool IsModified() const;

    // File > Open…: asks for the file, then opens it as OpenFile does.
    bool Open();
    // Opens the file in place of the job, after the question about unsaved
    // changes. A file the case reader refuses is named with its first
    // fault, and the window keeps what it had.
    bool OpenFile(const QString& path);

    bool Save();
    bool SaveAs();

    // Before the job goes (closing, Quit, Open): asks "Save changes to …?"
    // when it changed. False when the user keeps it.
    bool MayLeave();

    RecentFiles& Recent() { return m_recent; }

signals:
    void RecentFilesChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Load(const QString& path);
    bool SaveTo(const QString& path);
    void Take(const QString& path, const std::string& text);
    void TellRowsUnlikeTheList(const MainFieldSet& job);
    void UpdateTitle();
    QString Name() const;

    frmMain& m_window;
    std::shared_ptr<JobDialogs> m_dialogs;
    RecentFiles m_recent;
    QString m_path;
    // The job as last opened, saved or first shown, as Save would write it.
    std::string m_savedText;
    bool m_shown = false;
};

// "NAME[*] - Tervalon - Cryogenic Shrinkage" for a job with a file; the
// window's own title without one.
QString JobWindowTitle(const QString& path);
