#pragma once

// Adds a material to a product row of the main window as the user does:
// clicks the row's "??" button and, in the Add Product dialog that opens
// modally, picks down the four lists and presses OK or Cancel.

#include "materials/dlgaddproduct.h"
#include "wizard/frmmain.h"
#include "wizard/tabcontrol.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <memory>

enum class Leave { OK, Cancel };

// Picks Type, Subtype, Category and Product in the open dialog; false when
// an entry is not listed.
inline bool PickInDialog(QDialog& dialog, const QStringList& picks)
{
    static const char* const lists[] = {"cmbAard", "cmbSoort", "cmbCategorie", "cmbBestanddeel"};
    for (int i = 0; i < picks.size() && i < 4; ++i) {
        auto* list = dialog.findChild<QComboBox*>(QLatin1String(lists[i]));
        const int index = list == nullptr
                              ? -1
                              : list->findText(picks[i], Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0) {
            return false;
        }
        list->setCurrentIndex(index);
    }
    return true;
}

// Runs `act` on the modal dialog of type D as soon as it stands.
template <typename D, typename Act> void WhenModal(QObject* context, Act act, int triesLeft = 200)
{
    QTimer::singleShot(triesLeft == 200 ? 0 : 10, context, [context, act, triesLeft] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            act(*dialog);
        } else if (triesLeft > 0) {
            WhenModal<D>(context, act, triesLeft - 1);
        }
    });
}

// True when the dialog opened and every entry could be picked; otherwise
// the dialog is cancelled so that the test goes on.
inline bool AddProduct(frmMain& window, int row, const QStringList& picks, Leave leave = Leave::OK)
{
    // The rows stand on the Product page.
    window.SSTab1()->SetCurrentIndex(frmMain::TabProduct);
    auto* add = window.findChild<QPushButton*>(QStringLiteral("pbAdd%1").arg(row));
    if (add == nullptr || !add->isVisible()) {
        return false;
    }
    auto picked = std::make_shared<bool>(false);
    WhenModal<dlgAddProduct>(&window, [picked, picks, leave](dlgAddProduct& dialog) {
        *picked = PickInDialog(dialog, picks);
        auto* button = dialog.findChild<QPushButton*>(*picked && leave == Leave::OK
                                                          ? QStringLiteral("OKButton")
                                                          : QStringLiteral("CancelButton"));
        QTest::mouseClick(button, Qt::LeftButton);
        if (dialog.isVisible()) {
            dialog.reject();
        }
    });
    QTest::mouseClick(add, Qt::LeftButton);
    return *picked;
}

// Eight different materials of the small fixture table.
inline const QList<QStringList>& FixtureProducts()
{
    static const QList<QStringList> products{
        {"T1", "S1", "C1", "P1"},       {"T1", "S1", "C1", "P2"},
        {"T2", "S2", "C2", "P3"},       {"T1", "S3", "C3", "P4"},
        {"Steel", "S", "C", "Capital"}, {"steel", "S", "C", "Small"},
        {"Gaps", "S", "C", "Complete"}, {"Métal", "Alliage", "Coulé", "Bronze – µ"},
    };
    return products;
}
