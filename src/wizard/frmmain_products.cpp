// The main window's product rows: up to eight materials and their shares.

#include "wizard/frmmain.h"

#include "startup/fonts.h"
#include "startup/twips.h"
#include "wizard/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void frmMain::CreateProductRows(QWidget* frame)
{
    AddFieldLabel(frame, "lblProduct", QStringLiteral("Product"), 600, 240);
    // "%" stands centred over the share column, from 6840 to the column's end.
    QLabel* factor = AddLabel(frame, "lblFactor", QStringLiteral("%"), 6840, 240, 6720 + 800 - 6840, 255);
    factor->setAlignment(Qt::AlignCenter);

    for (int row = 1; row <= 8; ++row) {
        const size_t index = static_cast<size_t>(row - 1);
        const int top = 480 + 360 * (row - 1);
        const QString number = QString::number(row);

        auto* add = new QPushButton(QStringLiteral("??"), frame);
        add->setObjectName(QStringLiteral("pbAdd") + number);
        add->setToolTip(QStringLiteral("Add Product"));
        add->setFont(TahomaFont());
        add->setGeometry(TwipsRect(120, top, 375, 255));
        connect(add, &QPushButton::clicked, this, [this, row] { pbAdd_Click(row); });
        m_pbAdd[index] = add;

        m_dfsProd[index] = AddTextBox(frame, qPrintable(QStringLiteral("dfsProd") + number), 600, top, 6012);
        m_dfnFactor[index] =
            AddTextBox(frame, qPrintable(QStringLiteral("dfnFactor") + number), 6720, top, row == 1 ? 795 : 800);
        m_dfnFactor[index]->setAlignment(Qt::AlignCenter);

        m_dfnKrimp[index] = AddTextBox(frame, qPrintable(QStringLiteral("dfnKrimp") + number), 0, top, 0);
        m_dfnDens[index] = AddTextBox(frame, qPrintable(QStringLiteral("dfnDens") + number), 0, top, 0);
        m_dfnWarmte[index] = AddTextBox(frame, qPrintable(QStringLiteral("dfnWarmte") + number), 0, top, 0);
        for (QLineEdit* hidden : {m_dfnKrimp[index], m_dfnDens[index], m_dfnWarmte[index]}) {
            hidden->setText(QStringLiteral("0"));
            hidden->hide();
        }

        if (row > 1) {
            add->hide();
            m_dfsProd[index]->hide();
            m_dfnFactor[index]->hide();
        }
    }
    connect(m_dfnFactor[0], &QLineEdit::textChanged, this, &frmMain::CalculateAverage);
}

void frmMain::pbAdd_Click(int row)
{
    nProduct = static_cast<qint16>(row);
    // The Add Product dialog opens here, modally, and writes row nProduct.
    if (row < 8) {
        const size_t next = static_cast<size_t>(row);
        m_pbAdd[next]->show();
        m_dfsProd[next]->show();
        m_dfnFactor[next]->show();
    }
}

qint16 frmMain::CalculateAantalProducten() const
{
    qint16 named = 0;
    for (const QLineEdit* name : m_dfsProd) {
        if (!name->text().isEmpty()) {
            ++named;
        }
    }
    return named;
}

void frmMain::CalculateFactor()
{
}

void frmMain::CalculateAverage()
{
}

void frmMain::CalculateFactorSum()
{
}

void frmMain::CheckFactor()
{
}
