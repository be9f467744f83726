#pragma once

// The main window's side of the Production Plan: what the last run gives
// the plan, the plan's inputs (kept while its window is closed) and the
// window itself, owned by the main window.

#include "plan/planbasis.h"
#include "plan/planinputs.h"
#include "results/frmplan.h"
#include "results/reportinput.h"

#include <QObject>
#include <QPointer>

class QWidget;

class PlanLink : public QObject {
    Q_OBJECT

public:
    explicit PlanLink(QWidget* mainWindow);

    // After each run, with the fields as it left them.
    void FollowRun(const MainFieldSet& main, const ResultFieldSet& results, bool stopped);
    bool HasCryogenPerPiece() const { return m_basis.run.has_value(); }

    // Shows the window, beside the main window when it is new.
    void Open();
    frmPlan* Window() const { return m_window; }

    const PlanFieldSet& Inputs() const { return m_inputs; }
    void SetInputs(const PlanFieldSet& inputs);

signals:
    void InputsChanged();

private:
    QWidget* m_mainWindow;
    QPointer<frmPlan> m_window;
    ReportInput m_run;
    PlanBasis m_basis;
    PlanFieldSet m_inputs;
};
