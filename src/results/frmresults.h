#pragma once

// The results window: shows what one run of the calculation produced and
// prints the report of it.

#include "engine/fieldset.h"
#include "measured/measuredview.h"
#include "results/reportinput.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class PrintFeedback;

class frmResults : public QDialog {
    Q_OBJECT

public:
    // Builds the window and runs its loading rule: the consumption frame of
    // the chosen cryogen is shown, the other one hidden.
    frmResults(QWidget* owner, bool rbCO2Selected);
    ~frmResults() override;

    // What the window shows now: texts, colours, frame visibility and the
    // state of Print Results.
    ResultFieldSet FieldSet() const;
    void ShowFieldSet(const ResultFieldSet& fields);
    // Back to the state after loading for the chosen cryogen, so that a run
    // shows its own results only.
    void ShowAfterLoad(bool rbCO2Selected);

    // The measured opinion on the last run: tool tip lines on its figures and
    // the line beside the logo. Every run shows its own; an empty view clears.
    void ShowMeasured(const MeasuredView& view);

    // Whether an input the calculation reads changed since the run these
    // results came from: a line says so, and printing waits for the next run.
    void ShowInputsChanged(bool changed);
    bool InputsChanged() const { return m_inputsChanged; }

    // Whether Print Results can be pressed now; CanPrintChanged follows every
    // change, so that whatever else prints can be enabled with it.
    bool CanPrint() const;
    // Prints as a press of Print Results does, and only when it can be pressed.
    void Print();

    // The job's fit beside the results: its line, and the plain words of
    // each model that says the part will not go in, in red. Empty clears.
    void ShowFit(const std::string& line, const std::vector<std::string>& words);

    // What Print Results prints now: both windows' fields, the logo and the
    // fit's lines.
    ReportInput PrintedReport() const;

    // Print Results reads the main window's fields through this at the moment
    // of the press.
    void SetMainFieldSource(std::function<MainFieldSet()> source);

    // Where Print Results asks its questions and reports failures; message
    // boxes unless replaced.
    void SetPrintFeedback(std::shared_ptr<PrintFeedback> feedback);

    // Curve is for a run that gave figures.
    void SetCurveEnabled(bool enabled);
    // Plan… is enabled when the run gave a cryogen per piece.
    void SetPlanEnabled(bool enabled);

signals:
    // Curve was pressed.
    void CurveRequested();

    // The window is closing; it is still where the user left it.
    void Closing();
    // Print Results became pressable or stopped being so.
    void CanPrintChanged(bool canPrint);
    // Plan… was pressed.
    void PlanRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Load(bool rbCO2Selected);
    void pbPrint_Click();
    void UpdatePrintButton();

    QLineEdit* AddResultField(QWidget* parent, const char* name, int left, int top, int width);
    QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, int left, int top,
                     int width, int height);
    void AddMeasuredLine();
    void AddCurveButton();
    void AddFitLines();
    QGroupBox* AddFrame(const char* name, const QString& caption, int left, int top, int width,
                        int height);

    QGroupBox* m_frmShrinkage = nullptr;
    QGroupBox* m_frmTempDiff = nullptr;
    QGroupBox* m_frmNitroCons = nullptr;
    QGroupBox* m_frmCO2Cons = nullptr;
    QGroupBox* m_frmHeat = nullptr;
    QGroupBox* m_frmResidence = nullptr;
    QGroupBox* m_Frame1 = nullptr;

    QLineEdit* m_dfnStartDimension = nullptr;
    QLineEdit* m_dfnShrink = nullptr;
    QLineEdit* m_dfnStartTemp = nullptr;
    QLineEdit* m_dfnTempDiff = nullptr;
    QLineEdit* m_dfnNitrogen = nullptr;
    QLineEdit* m_dfnCO2 = nullptr;
    QLineEdit* m_dfnHeat = nullptr;
    QLineEdit* m_dfnResidence = nullptr;
    QLineEdit* m_dfnResMin = nullptr;
    QLineEdit* m_dfnResSec = nullptr;
    QTextEdit* m_dfsRemark = nullptr;
    QLabel* m_picTervalon = nullptr;
    QPushButton* m_pbPrint = nullptr;
    QPushButton* m_pbPlan = nullptr;
    QLabel* m_lblMeasured = nullptr;
    QPushButton* m_pbCurve = nullptr;
    QLabel* m_lblStale = nullptr;
    QLabel* m_lblFit = nullptr;
    QLabel* m_lblJoining = nullptr;
    std::string m_fitLine;
    std::vector<std::string> m_joiningWords;

    std::string m_remark;
    TextColour m_tempDiffColour = TextColour::Normal;
    TextColour m_remarkColour = TextColour::Normal;
    // Print Results is enabled when the run allowed it and the inputs are
    // still those of the run.
    bool m_runAllowsPrint = true;
    bool m_inputsChanged = false;

    std::function<MainFieldSet()> m_mainFieldSource;
    std::shared_ptr<PrintFeedback> m_printFeedback;
};
