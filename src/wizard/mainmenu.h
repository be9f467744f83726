#pragma once

// The main window's menu bar: File (Open…, Open Recent, Save, Save As…,
// Print Results…, Quit), Tools (Production Plan…) and Help (About), with the
// desktop's shortcuts. It stands above the tab control; the window grows by
// its height, so nothing below it moves against the tab control.

#include <QObject>
#include <QPointer>

class JobFile;
class QAction;
class QMenu;
class QMenuBar;
class frmMain;
class frmResults;

class MainMenu : public QObject {
    Q_OBJECT

public:
    MainMenu(frmMain& window, JobFile& job);

    QMenuBar* Bar() const { return m_bar; }
    QAction* PrintResults() const { return m_print; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillRecentMenu();
    // Print Results… follows the results window's own Print Results.
    void FollowResultsWindow(frmResults* results);
    void UpdatePrintResults();

    frmMain& m_window;
    JobFile& m_job;
    QMenuBar* m_bar = nullptr;
    QMenu* m_recent = nullptr;
    QAction* m_print = nullptr;
    QPointer<frmResults> m_results;
};
