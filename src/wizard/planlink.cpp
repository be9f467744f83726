/*
 * Keeps the last run, the plan basis built from it and the plan inputs, and hands each one on to
 * the plan window while that window exists. Open builds the window when there is none and fills it
 * from the stored state, so it always starts from the latest run and inputs. Input changes from
 * either side raise InputsChanged.
 */
#include "wizard/planlink.h"

#include "results/frmplan.h"
#include "results/placebesideowner.h"

#include <QLayout>
#include <QWidget>

PlanLink::PlanLink(QWidget* mainWindow) : QObject(mainWindow), m_mainWindow(mainWindow)
{
    m_basis.note = std::string(kNoCryogenPerPiece) + ": no run yet";
}

void PlanLink::FollowRun(const MainFieldSet& main, const ResultFieldSet& results, bool stopped)
{
    m_run.main = main;
    m_run.results = results;
    m_basis = PlanBasisOf(main, results, stopped);
    if (m_window)
        m_window->ShowRun(m_run, m_basis);
}

void PlanLink::SetInputs(const PlanFieldSet& inputs)
{
    m_inputs = inputs;
    if (m_window)
        m_window->SetInputs(inputs);
    emit InputsChanged();
}

void PlanLink::Open()
{
    if (!m_window) {
        m_window = new frmPlan(m_mainWindow);
        // Closing deletes the window and nulls the QPointer, so the next Open builds a new one
        // from the stored inputs.
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->SetInputs(m_inputs);
        m_window->ShowRun(m_run, m_basis);
        connect(m_window, &frmPlan::InputsChanged, this, [this] {
            m_inputs = m_window->Inputs();
            emit InputsChanged();
        });
        // Its size as it will show, fonts and style applied, for the place.
        m_window->ensurePolished();
        m_window->layout()->activate();
        m_window->adjustSize();
        PlaceBesideOwner(m_window, m_mainWindow);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
