// The job in the main window: taking every field out of it, as Calculate,
// Save and the report read them, and putting a whole job into it, as
// opening a case file does.

#include "wizard/frmmain.h"

#include "job/jobfields.h"
#include "joining/jobfit.h"
#include "numbertext/numbertext.h"
#include "wizard/jobwidgets.h"
#include "wizard/planlink.h"
#include "wizard/tabcontrol.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

const JobWidgets& frmMain::JobFieldWidgets() const
{
    // Found on first use: every field's widget exists by then.
    if (m_jobWidgets == nullptr)
        m_jobWidgets = std::make_unique<JobWidgets>(const_cast<frmMain&>(*this));
    return *m_jobWidgets;
}

MainFieldSet frmMain::FieldSet() const
{
    MainFieldSet fields = JobFieldWidgets().Take(m_jobAside);
    // The plan's inputs live with the plan, its window open or not.
    static_cast<PlanFieldSet&>(fields) = m_planLink->Inputs();
    // The fit the window holds now, not the one the job came with.
    PutFitKeys(m_fit, fields);
    return fields;
}

void frmMain::WriteBackTexts(const MainFieldSet& fields)
{
    const std::vector<JobField>& table = JobFieldTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (const std::string* text = table[i].TextIn(fields))
            JobFieldWidgets().Put(i, *text);
}

void frmMain::PutJob(const MainFieldSet& job)
{
    m_jobAside = job;
    const JobWidgets& widgets = JobFieldWidgets();
    const std::vector<JobField>& table = JobFieldTable();
    // The installation type before the gas (a bath takes nitrogen only), a
    // row's material values before its name (the name's check looks for
    // them), and the total of the shares the window works out itself.
    auto put = [&](bool names) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            const JobField& field = table[i];
            if (!field.saved || (field.row > 0 && field.kind == JobFieldKind::Text) != names)
                continue;
            const std::string value = field.Get(job);
            widgets.Put(i, field.kind == JobFieldKind::Number ? ToLocalDecimal(value) : value);
        }
    };
    // Each row's material is the one the job names with its values; the
    // job before leaves none behind.
    m_rowMaterial.fill(std::nullopt);
    put(false);
    put(true);
    for (std::size_t index = 0; index < m_rowMaterial.size(); ++index)
        AdoptMaterial(index);

    // The road the job takes, with its tabs.
    HideTabs();
    Activate();
    if (!m_SSTab1->IsTabAvailable(m_SSTab1->CurrentIndex()))
        m_SSTab1->SetCurrentIndex(TabInstallation);
    ShowProductRows(std::min(LastRowInUse(job) + 1, 8));
    // After the road: the fit fills the dimensions of the job's road.
    PutFit(FitKeysOf(job));
    m_planLink->SetInputs(job);
    AantalProducten = CalculateAantalProducten();

    // Every page as after typing: a value the window holds red opens red, one
    // it erases opens empty.
    CalculateAverage();
    CheckTemperaturePage();
    CheckShrinkagePage();
    dfnPressure_Change();
    UpdateCalculateButton();
}

void frmMain::ShowProductRows(int count)
{
    for (int row = 1; row <= 8; ++row) {
        const std::size_t index = static_cast<std::size_t>(row - 1);
        const bool shown = row <= count;
        m_pbAdd[index]->setVisible(shown);
        m_dfsProd[index]->setVisible(shown);
        m_dfnFactor[index]->setVisible(shown);
    }
}
