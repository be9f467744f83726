#pragma once

// The Production Plan window: the plan's inputs, its figures live as they
// change, the warnings in red, and one printed page of it. It follows the
// last run.

#include "plan/planbasis.h"
#include "plan/planinputs.h"
#include "results/planpage.h"

#include <QDialog>

#include <array>
#include <map>
#include <memory>
#include <string_view>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class PrintFeedback;

class frmPlan : public QDialog {
    Q_OBJECT

public:
    explicit frmPlan(QWidget* owner);
    ~frmPlan() override;

    // A new run: both windows' fields as it left them and what it gives the
    // plan. The inputs stay as they are.
    void ShowRun(const ReportInput& run, const PlanBasis& basis);

    PlanFieldSet Inputs() const;
    void SetInputs(const PlanFieldSet& inputs);

    // The page Print and Save as PDF give.
    PlanPageInput PageInput() const;

    // Where printing asks its questions; message boxes unless replaced.
    void SetPrintFeedback(std::shared_ptr<PrintFeedback> feedback);

signals:
    void InputsChanged();

private:
    void Recalculate();
    void pbPrint_Click();
    void pbSavePdf_Click();
    QLabel* AddLabel(QGridLayout* grid, int row, int column, const QString& text);

    ReportInput m_run;
    PlanBasis m_basis;

    QLabel* m_lblRun = nullptr;
    std::array<QLineEdit*, 10> m_inputs{}; // the number fields, in the fields' order
    QCheckBox* m_cbVesselInRoom = nullptr;
    QLabel* m_lblNoPlan = nullptr;
    // By the tool's name of the figure: its caption, value and unit.
    std::map<std::string_view, std::array<QLabel*, 3>> m_figures;
    QLabel* m_lblWarnings = nullptr;
    QLabel* m_lblSpill = nullptr;
    QLabel* m_lblAssumptions = nullptr;
    QPushButton* m_pbPrint = nullptr;
    QPushButton* m_pbSavePdf = nullptr;
    std::shared_ptr<PrintFeedback> m_printFeedback;
};
