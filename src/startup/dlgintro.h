#pragma once

// The intro dialog: the terms of use with Accept and Decline, then the
// choice of calculation, handed to the main window by Next.

#include <QDialog>
#include <QImage>
#include <QPixmap>

class QCheckBox;
class QLineEdit;
class QPushButton;

class dlgIntro : public QDialog {
    Q_OBJECT

public:
    // The main window owns the dialog; Next copies the choice into its two
    // hidden boxes and shows it, Decline closes it. `picture` is the
    // background when it was drawn beforehand.
    dlgIntro(QWidget* mainWindow, QCheckBox* mainTempDiff, QCheckBox* mainShrinkage,
             const QImage& picture = QImage());

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Load();
    void OKButton_Click();
    void CancelButton_Click();
    void pbNext_Click();

    QWidget* m_mainWindow;
    QCheckBox* m_mainTempDiff;
    QCheckBox* m_mainShrinkage;
    QPixmap m_picture;

    QPushButton* m_OKButton = nullptr;
    QPushButton* m_CancelButton = nullptr;
    QPushButton* m_pbDummy = nullptr;
    QLineEdit* m_dfType = nullptr;
    QPushButton* m_pbNext = nullptr;
    QCheckBox* m_cbTempDiff = nullptr;
    QCheckBox* m_cbShrinkage = nullptr;
};
