#include "startup/dlgintro.h"

#include "startup/introbackground.h"
#include "startup/fonts.h"
#include "startup/removeclosemenu.h"
#include "startup/twips.h"
#include "startup/windowframe.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, const QRect& box)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(box);
    return button;
}

QCheckBox* AddChoice(QWidget* parent, const char* name, const QString& caption, const QRect& box)
{
    auto* choice = new QCheckBox(caption, parent);
    choice->setObjectName(QString::fromLatin1(name));
    choice->setGeometry(box);
    return choice;
}

} // namespace

dlgIntro::dlgIntro(QWidget* mainWindow, QCheckBox* mainTempDiff, QCheckBox* mainShrinkage)
    : QDialog(mainWindow, Qt::Dialog), m_mainWindow(mainWindow), m_mainTempDiff(mainTempDiff),
      m_mainShrinkage(mainShrinkage), m_picture(IntroBackground())
{
    setObjectName(QStringLiteral("dlgIntro"));
    setWindowTitle(QStringLiteral("Tervalon - Terms Of Use"));
    setFont(TahomaFont());
    setModal(true);
    PlaceFrame(this, QPoint(Twips(5445), Twips(3360)), QSize(Twips(8835), Twips(6600)));

    m_OKButton =
        AddButton(this, "OKButton", QStringLiteral("Accept"), TwipsRect(7680, 6120, 975, 375));
    m_OKButton->setFont(MsSansSerifFont());
    m_CancelButton =
        AddButton(this, "CancelButton", QStringLiteral("Decline"), TwipsRect(6720, 6120, 975, 375));
    m_CancelButton->setFont(MsSansSerifFont());

    m_pbDummy = AddButton(this, "pbDummy", QString(), TwipsRect(4800, 3840, 3855, 2175));
    m_pbDummy->setEnabled(false);
    m_pbDummy->setFocusPolicy(Qt::NoFocus);

    m_pbNext = AddButton(this, "pbNext", QStringLiteral("Next"), TwipsRect(7680, 6120, 975, 375));
    m_cbTempDiff =
        AddChoice(this, "cbTempDiff", QStringLiteral("Calculate a Temperature Difference"),
                  TwipsRect(5160, 4440, 3135, 255));
    m_cbShrinkage = AddChoice(this, "cbShrinkage", QStringLiteral("Calculate a Shrinkage"),
                              TwipsRect(5160, 4800, 3015, 255));

    setTabOrder(m_OKButton, m_CancelButton);
    setTabOrder(m_CancelButton, m_pbNext);
    setTabOrder(m_pbNext, m_cbTempDiff);
    setTabOrder(m_cbTempDiff, m_cbShrinkage);

    connect(m_OKButton, &QPushButton::clicked, this, &dlgIntro::OKButton_Click);
    connect(m_CancelButton, &QPushButton::clicked, this, &dlgIntro::CancelButton_Click);
    connect(m_pbNext, &QPushButton::clicked, this, &dlgIntro::pbNext_Click);
    connect(m_cbTempDiff, &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked) {
            m_cbShrinkage->setChecked(false);
        }
        UpdateNextDefault();
    });
    connect(m_cbShrinkage, &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked) {
            m_cbTempDiff->setChecked(false);
        }
        UpdateNextDefault();
    });

    Load();
}

void dlgIntro::Load()
{
    RemoveCloseMenu(this);
    for (QWidget* control :
         {static_cast<QWidget*>(m_cbTempDiff), static_cast<QWidget*>(m_cbShrinkage),
          static_cast<QWidget*>(m_pbDummy), static_cast<QWidget*>(m_pbNext)}) {
        control->hide();
    }
}

void dlgIntro::AddTypeCaption()
{
    // Made when Accept first shows it: a line edit lays out its text as it is
    // made, which would load two faces that the terms do not show before the
    // terms are up.
    m_dfType = new QLineEdit(QStringLiteral("Type Of Calculation"), this);
    m_dfType->setObjectName(QStringLiteral("dfType"));
    m_dfType->setGeometry(TwipsRect(4920, 3960, 1695, 285));
    m_dfType->setFont(TahomaFont(true));
    m_dfType->setFrame(false);
    m_dfType->setReadOnly(true);
    m_dfType->setFocusPolicy(Qt::NoFocus);
    QPalette face = m_dfType->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    m_dfType->setPalette(face);
    // Over the frame, under the controls that came after it.
    m_dfType->stackUnder(m_pbNext);
}

void dlgIntro::OKButton_Click()
{
    if (m_dfType == nullptr) {
        AddTypeCaption();
    }
    m_cbTempDiff->show();
    m_cbShrinkage->show();
    m_pbDummy->show();
    m_dfType->show();
    m_OKButton->hide();
    m_pbNext->show();
    m_pbNext->setFocus();
}

void dlgIntro::UpdateNextDefault()
{
    // Enter goes on once there is a choice to go on with, wherever the focus
    // stands, as it accepted the terms before.
    m_pbNext->setDefault(m_cbShrinkage->isChecked() || m_cbTempDiff->isChecked());
}

void dlgIntro::pbNext_Click()
{
    if (!m_cbShrinkage->isChecked() && !m_cbTempDiff->isChecked()) {
        return;
    }
    m_mainTempDiff->setChecked(m_cbTempDiff->isChecked());
    m_mainShrinkage->setChecked(m_cbShrinkage->isChecked());
    accept();
    m_mainWindow->show();
    m_mainWindow->activateWindow();
}

void dlgIntro::CancelButton_Click()
{
    // The main window's closing takes every other window, this one included.
    m_mainWindow->close();
    if (isVisible()) {
        reject();
    }
}

void dlgIntro::paintEvent(QPaintEvent*)
{
    // Drawn from the image itself: a pixmap made of it would copy the
    // picture before the first window is up.
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}
