#pragma once

// The Add Product dialog: narrows the materials table down through four
// cascading lists and puts the picked material into one product row.

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class MaterialsSource;
class ProductRows;
class QComboBox;
class QLabel;
class QPushButton;

class dlgAddProduct : public QDialog {
    Q_OBJECT

public:
    // Runs the dialog's load: reads the materials on the first opening and
    // fills the Type list. OK writes into `rows`.
    dlgAddProduct(ProductRows& rows, MaterialsSource& materials, QWidget* owner);

    // How trouble with the materials file is told, once, as the dialog
    // first shows; a message box over the dialog unless replaced.
    void SetMessageReporter(std::function<void(const QString&)> reporter);

    // The values of the product picked last, kept from one opening to the
    // next; no value before the first pick.
    static inline std::optional<double> nKrimp;
    static inline std::optional<double> nDensiteit;
    static inline double nWarmteInhoud = 0.0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Load();
    void FillAardCombo();
    void FillSoortCombo();
    void FillCategorieCombo();
    void FillBestanddeelCombo();
    void FillBestanddeel();

    void cmbAard_Click(int index);
    void cmbSoort_Click(int index);
    void cmbCategorie_Click(int index);
    void cmbBestanddeel_Click(int index);
    void OKButton_Click();

    // Forgets the product pick when an upper list empties the Product list.
    void ClearProductPick();
    void UpdateOKButton();

    ProductRows& m_rows;
    MaterialsSource& m_materials;
    std::function<void(const QString&)> m_report;
    QString m_loadMessage;
    std::optional<int> m_pickedRow;

    QComboBox* m_cmbAard = nullptr;
    QComboBox* m_cmbSoort = nullptr;
    QComboBox* m_cmbCategorie = nullptr;
    QComboBox* m_cmbBestanddeel = nullptr;
    QLabel* m_lblMissing = nullptr;
    QPushButton* m_CancelButton = nullptr;
    QPushButton* m_OKButton = nullptr;
};
