#pragma once

// The Fit dialog: a nominal size, a hole and a shaft each from its ISO 286
// class or its deviations in µm, and the joining clearance; a live table of
// both parts' limits and what they make together. OK hands the fit's keys to
// the main window, which fills the dimensions from them.

#include "joining/jobfit.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

class dlgFit : public QDialog {
    Q_OBJECT

public:
    // Opens with the fit the job holds, or empty.
    dlgFit(const FitKeys& keys, QWidget* owner);

    // The fit as the dialog holds it now: texts as typed, the clearance empty
    // while the shop's default stands.
    FitKeys Keys() const;

private:
    struct Part {
        QRadioButton* byClass = nullptr;
        QRadioButton* byDeviations = nullptr;
        QComboBox* cls = nullptr;
        QLineEdit* upper = nullptr;
        QLineEdit* lower = nullptr;
    };

    Part AddPart(const char* frameName, const QString& caption, int left, const char* prefix,
                 bool hole);
    void Show(const Part& part, const std::string& className, const std::string& upper,
              const std::string& lower);
    // Reads every input, marks what is refused and fills the table.
    void Refresh();
    // The part's limits at the nominal size, its inputs marked.
    std::optional<fits::ClassLimits> Judge(const Part& part, std::optional<double> nominal,
                                           fits::PartKind kind);
    void ShowLimits(int row, const std::optional<fits::ClassLimits>& limits, double nominal);
    void ClearTable();

    QLineEdit* m_dfnNominal = nullptr;
    Part m_hole;
    Part m_shaft;
    QLineEdit* m_dfnJoiningClearance = nullptr;
    QTableWidget* m_tblLimits = nullptr;
    QLabel* m_lblKind = nullptr;
    QPushButton* m_OKButton = nullptr;
};
