#include "startup/dlgabouttervalon.h"

#include "startup/artwork.h"
#include "startup/fonts.h"
#include "startup/maker.h"
#include "startup/twips.h"
#include "startup/windowframe.h"

#include <QLabel>
#include <QPushButton>

namespace {

QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, const QRect& box,
                 bool bold = false)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(MsSansSerifFont(bold));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(box);
    label->setAutoFillBackground(true);
    return label;
}

QString Text(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

dlgAboutTervalon::dlgAboutTervalon(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("dlgAboutTervalon"));
    setWindowTitle(QStringLiteral("About Tervalon NV"));
    setFont(MsSansSerifFont());
    setFixedSize(Twips(6270), Twips(3000));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Button, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("OKButton"));
    close->setGeometry(TwipsRect(4920, 120, 1215, 375));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setGeometry(TwipsRect(120, 120, 4500, 1350));
    logo->setPixmap(TervalonLogo(QSize(300, 90)));
    logo->lower();

    AddLabel(this, "lblTervalon", Text(Maker::Name), TwipsRect(240, 1200, 2295, 255), true);
    AddLabel(this, "Label1", Text(Maker::Street), TwipsRect(240, 2160, 1935, 255));
    AddLabel(this, "Label2", Text(Maker::PostcodeCity), TwipsRect(240, 2400, 1935, 255));
    AddLabel(this, "Label3", Text(Maker::Country), TwipsRect(240, 2640, 2175, 255));
    AddLabel(this, "Label4", QStringLiteral("Tel. ") + Text(Maker::Telephone),
             TwipsRect(2520, 2160, 2535, 255));
    AddLabel(this, "Label5", QStringLiteral("Fax ") + Text(Maker::Fax),
             TwipsRect(2520, 2400, 2775, 255));
    AddLabel(this, "Label6", QStringLiteral("Email    ") + Text(Maker::Email),
             TwipsRect(2520, 2640, 2655, 255));
    AddLabel(this, "Label7", Text(Maker::ProductLine), TwipsRect(240, 1440, 2415, 375), true);
    AddLabel(this, "Label8", Text(Maker::Version), TwipsRect(240, 1680, 1095, 255));

    CentreOnOwnerFrame(this, owner);
}
