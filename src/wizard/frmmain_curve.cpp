/*
 * Keeps the inputs of the last finished run so the curve window can plot it. The curve is rebuilt
 * from those inputs on every request, using the materials table and measured data at that moment.
 * ShowRunOnCurve stores or clears the run, then updates the results window's curve switch and any
 * open curve window. OpenCurveWindow creates the window once, places it clear of the controls that
 * must stay visible, and fills it from the same stored run.
 */
#include "wizard/frmmain.h"

#include "curve/curve.h"
#include "materials/materialssource.h"
#include "results/curveplacement.h"
#include "results/placebesideowner.h"
#include "startup/windowframe.h"
#include "wizard/measuredsource.h"

#include <QPushButton>
#include <QScreen>

// Empty when no run is kept, which covers both no run yet and a stopped last run; the curve is
// never cached.
std::optional<CurveData> frmMain::CurveOfLastRun() const
{
    if (!m_curveRun)
        return std::nullopt;
    const MaterialsSource& materials = Materials();
    return BuildCurve(*m_curveRun, materials.Table(), ProgramMeasuredData()).curve;
}

void frmMain::ShowRunOnCurve(const MainFieldSet& run, bool stopped)
{
    // The run rewrote its texts as it read them; running them again gives
    // the same figures.
    m_curveRun = stopped ? std::nullopt : std::optional<MainFieldSet>(run);
    if (m_results != nullptr)
        m_results->SetCurveEnabled(m_curveRun.has_value());
    if (m_curve != nullptr)
        m_curve->ShowCurve(CurveOfLastRun());
}

void frmMain::OpenCurveWindow()
{
    if (m_curve == nullptr) {
        m_curve = new frmCurve(this);
        // The window is built only while m_curve is null; closing it deletes it.
        m_curve->setAttribute(Qt::WA_DeleteOnClose);
        // Neither Calculate and the page navigation nor the results
        // window's buttons go under it.
        std::vector<QRect> keep = ControlsToKeepInSight(this);
        // With no results window, the main window's own frame is passed in that place.
        QRect results = frameGeometry();
        if (m_results != nullptr) {
            results = m_results->frameGeometry();
            for (const QPushButton* button : m_results->findChildren<QPushButton*>())
                keep.emplace_back(button->mapToGlobal(QPoint(0, 0)), button->size());
        }
        PlaceFrame(m_curve,
                   CurveWindowPlace(frameGeometry(), results, keep,
                                    ExpectedFrameSize(m_curve, this),
                                    screen()->availableGeometry()),
                   m_curve->size());
        m_curve->ShowCurve(CurveOfLastRun());
    }
    // Every call, including one for an existing window, brings the window to the front.
    m_curve->show();
    m_curve->raise();
    m_curve->activateWindow();
}
