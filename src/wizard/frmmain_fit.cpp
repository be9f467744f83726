// The fit on the main window: the "Fit…" buttons beside the starting
// dimensions, the dimensions a fit fills, and the fit dropped when the user
// types over one of them.

#include "wizard/frmmain.h"

#include "joining/fitline.h"
#include "joining/jobjoining.h"
#include "measured/measuredopinion.h"
#include "numbertext/numbertext.h"
#include "startup/fonts.h"
#include "startup/twips.h"
#include "wizard/controls.h"
#include "wizard/dlgfit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Shown in every state line when a field the fit wrote is typed over with a different number.
const QString kFitDropped =
    QStringLiteral("The fit no longer applies: a dimension it filled was changed.");

} // namespace

// Each call adds one button and one state label; every button runs pbFit_Click, and every label
// joins m_fitStateLines so ShowFitState sets them all alike. Positions and sizes are in twips.
void frmMain::AddFitControls(QWidget* frame, const char* button, const char* line, int buttonTop,
                             int lineTop)
{
    // Right of the dimension's hint, in the frame's free space.
    auto* fit = new QPushButton(QStringLiteral("Fit…"), frame);
    fit->setObjectName(QString::fromLatin1(button));
    fit->setFont(TahomaFont());
    fit->setToolTip(QStringLiteral("The dimensions from a drawing's ISO 286 fit"));
    fit->setGeometry(TwipsRect(5640, buttonTop, 855, 375));
    fit->setAutoDefault(false);
    connect(fit, &QPushButton::clicked, this, &frmMain::pbFit_Click);

    QLabel* state = AddLabel(frame, line, QString(), 360, lineTop, 7215, 510);
    state->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    state->setWordWrap(true);
    m_fitStateLines.push_back(state);
}

void frmMain::ConnectFitEvents()
{
    // Only these three fields can drop the fit; each lambda passes its own field so it can be
    // compared with the text the fit wrote there.
    for (QLineEdit* field : {m_dfnStartingDimension, m_dfnStartingDimensionShrink,
                             m_dfnFinalDimensionSchrink})
        connect(field, &QLineEdit::textChanged, this, [this, field] { FitDimensionChanged(field); });
}

void frmMain::pbFit_Click()
{
    // The dialog opens on the keys the window holds now.
    dlgFit dialog(m_fit, this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    Activate();
    if (accepted)
        PutFit(dialog.Keys());
}

// Keys that resolve to no fit clear both the fit and the state lines. Otherwise, which fields are
// written depends on the checked option: shrinkage writes only the starting dimension, temperature
// difference writes the shrink start and the wanted final dimension, and with neither checked no
// field is written but the fit line still shows.
void frmMain::PutFit(const FitKeys& keys)
{
    const JobFitResult resolved = ResolveJobFit(keys);
    // Cleared before anything is written, so an earlier fit's fields stop counting as filled.
    m_fitFilled.clear();
    if (!resolved.fit) {
        m_fit = {};
        ShowFitState(QString());
        return;
    }
    m_fit = keys;
    const QString start = QString::fromStdString(StartingDimensionText(*resolved.fit));
    if (m_cbShrinkage->isChecked()) {
        m_fitFilled = {{m_dfnStartingDimension, start}};
    } else if (m_cbTempDiff->isChecked()) {
        m_fitFilled = {
            {m_dfnStartingDimensionShrink, start},
            {m_dfnFinalDimensionSchrink,
             QString::fromStdString(WantedFinalDimensionText(*resolved.fit))}};
    }
    ShowFitState(QString::fromStdString(FitLine(*resolved.fit)));
    // Known before the texts change, so that their own change keeps the fit.
    for (const auto& [field, text] : m_fitFilled)
        field->setText(text);
}

// Runs on every text change of the three fields. Fields the fit did not fill, and texts identical
// to what it wrote, leave it in place.
void frmMain::FitDimensionChanged(QLineEdit* field)
{
    for (const auto& [filled, text] : m_fitFilled) {
        if (filled != field || field->text() == text)
            continue;
        // The same number written another way is still the fit's.
        const std::optional<double> now = ReadFieldNumber(field->text().toStdString());
        // Example: "12.5" written and "12.50" typed both read 12.5, so the fit stays; text that
        // reads as no number always drops it.
        if (now && now == ReadFieldNumber(text.toStdString()))
            continue;
        m_fit = {};
        m_fitFilled.clear();
        ShowFitState(kFitDropped);
        return;
    }
}

void frmMain::ShowFitState(const QString& text)
{
    for (QLabel* line : m_fitStateLines) {
        line->setText(text);
        line->setToolTip(text);
    }
}

// When no joining comes back, the results window is given an empty fit line and no words, which
// clears what it showed.
void frmMain::ShowJoining(const MainFieldSet& main, const ResultFieldSet& results, bool stopped,
                          const MeasuredOpinion& opinion)
{
    const std::optional<JobJoining> joining = JoiningOfJob(main, results, stopped, opinion);
    if (joining)
        m_results->ShowFit(joining->line, joining->Words());
    else
        m_results->ShowFit({}, {});
}
