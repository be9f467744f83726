#pragma once

// The intro dialog: the terms of use with Accept and Decline, then the
// choice of calculation, handed to the main window by Next.

#include <QDialog>
#include <QImage>

class QCheckBox;
class QLineEdit;
class QPushButton;

class dlgIntro : public QDialog {
    Q_OBJECT

public:
    // The main window owns the dialog; Next copies the choice into its two
    // hidden boxes and shows it, Decline closes it.
    dlgIntro(QWidget* mainWindow, QCheckBox* mainTempDiff, QCheckBox* mainShrinkage);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Load();
    void AddTypeCaption();
    void OKButton_Click();
    void CancelButton_Click();
    void pbNext_Click();
    void UpdateNextDefault();

    QWidget* m_mainWindow;
    QCheckBox* m_mainTempDiff;
    QCheckBox* m_mainShrinkage;
    QImage m_picture;

    QPushButton* m_OKButton = nullptr;
    QPushButton* m_CancelButton = nullptr;
    QPushButton* m_pbDummy = nullptr;
    QLineEdit* m_dfType = nullptr;
    QPushButton* m_pbNext = nullptr;
    QCheckBox* m_cbTempDiff = nullptr;
    QCheckBox* m_cbShrinkage = nullptr;
};
