// Where the windows stand: every position is that of the outer frame, the
// About box is centred on its owner's frame and the results window opens
// beside the main window, where the user can see both.

#include "results/frmresults.h"
#include "results/ownedwindowplace.h"
#include "results/placebesideowner.h"
#include "startup/dlgabouttervalon.h"
#include "startup/dlgintro.h"
#include "startup/startupsequence.h"
#include "wizard/frmmain.h"
#include "wizard/mainmenu.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

QPoint TwipsPoint(int left, int top)
{
    return {(left + 7) / 15, (top + 7) / 15};
}

void PressCalculate(frmMain& window)
{
    auto* calculate = window.findChild<QPushButton*>("pbBereken");
    calculate->setEnabled(true);
    QTest::mouseClick(calculate, Qt::LeftButton);
}

long long Covered(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

} // namespace

class WindowPlacesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void introAndMainWindowStandWithTheirFramesAtTheirPositions()
    {
        frmMain mainWindow;
        QPoint introFrame;
        QSize introClient;
        QMargins introBorder;
        QTimer::singleShot(0, [&] {
            auto* intro = qobject_cast<dlgIntro*>(QApplication::activeModalWidget());
            if (intro == nullptr)
                return;
            introFrame = intro->frameGeometry().topLeft();
            introClient = intro->size();
            introBorder = QMargins(intro->geometry().left() - introFrame.x(),
                                   intro->geometry().top() - introFrame.y(), 0, 0);
            intro->findChild<QPushButton*>("OKButton")->click();
            intro->findChild<QCheckBox*>("cbShrinkage")->setChecked(true);
            intro->findChild<QPushButton*>("pbNext")->click();
        });
        QVERIFY(ShowIntro(mainWindow));
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

        // The platform draws a border here, so frame and client differ.
        QVERIFY(introBorder.top() > 0);
        QCOMPARE(introFrame, TwipsPoint(5445, 3360));
        QCOMPARE(introClient, QSize(589, 440));
        QCOMPARE(mainWindow.frameGeometry().topLeft(), TwipsPoint(5280, 3375));
        // Grown by the menu bar above the tab control.
        QCOMPARE(mainWindow.size(), QSize(622, 438 + mainWindow.Menu().Bar()->height()));
    }

    void aboutBoxIsCentredOnItsOwnersFrame()
    {
        frmMain owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        dlgAboutTervalon about(&owner);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QPointF ownerCentre = QRectF(owner.frameGeometry()).center();
        const QPointF aboutCentre = QRectF(about.frameGeometry()).center();
        QVERIFY2(qAbs(ownerCentre.x() - aboutCentre.x()) <= 1 &&
                     qAbs(ownerCentre.y() - aboutCentre.y()) <= 1,
                 qPrintable(QString("owner %1,%2 about %3,%4")
                                .arg(ownerCentre.x())
                                .arg(ownerCentre.y())
                                .arg(aboutCentre.x())
                                .arg(aboutCentre.y())));
    }

    void calculateAndEveryNavigationButtonAreKeptInSight()
    {
        frmMain mainWindow;
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        const std::vector<QRect> keepInSight = ControlsToKeepInSight(&mainWindow);
        QStringList names{"pbBereken"};
        for (int page = 1; page <= 6; ++page) {
            if (page > 1)
                names << QString("pbPrev%1").arg(page);
            if (page < 6)
                names << QString("pbNext%1").arg(page);
        }
        QCOMPARE(keepInSight.size(), size_t(names.size()));
        for (const QString& name : names) {
            auto* button = mainWindow.findChild<QPushButton*>(name);
            QVERIFY2(button, qPrintable(name));
            const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
            QVERIFY2(std::find(keepInSight.begin(), keepInSight.end(), onScreen) !=
                         keepInSight.end(),
                     qPrintable(name));
        }
    }

    void resultsWindowOpensWhereItCoversLeastAndKeepsAMovedPlace()
    {
        frmMain mainWindow;
        mainWindow.cbShrinkage()->setChecked(true);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

        PressCalculate(mainWindow);
        frmResults* results = mainWindow.ResultsWindow();
        QVERIFY(results);
        QVERIFY(QTest::qWaitForWindowExposed(results));
        const QRect screen = mainWindow.screen()->availableGeometry();
        const QRect mainFrame = mainWindow.frameGeometry();
        const std::vector<QRect> keepInSight = ControlsToKeepInSight(&mainWindow);
        const QPoint expected = OwnedWindowPlace(mainFrame, keepInSight,
                                                 results->frameGeometry().size(), screen);
        QCOMPARE(results->frameGeometry().topLeft(), expected);
        QVERIFY(screen.contains(results->frameGeometry()));
        // Centred over the main window, as a dialog opens by default, it
        // would cover more of the inputs.
        QRect centred(QPoint(), results->frameGeometry().size());
        centred.moveCenter(mainFrame.center());
        QVERIFY(Covered(results->frameGeometry(), mainFrame) < Covered(centred, mainFrame));

        // The user moves it; the next run leaves it there.
        const QPoint moved(40, 30);
        results->move(moved);
        QTRY_COMPARE(results->frameGeometry().topLeft(), moved);
        PressCalculate(mainWindow);
        QCOMPARE(mainWindow.ResultsWindow(), results);
        QCOMPARE(results->frameGeometry().topLeft(), moved);

        // Closed and opened by the next run, it comes back where it was moved.
        results->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(mainWindow.ResultsWindow() == nullptr);
        PressCalculate(mainWindow);
        QVERIFY(mainWindow.ResultsWindow());
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow.ResultsWindow()));
        QCOMPARE(mainWindow.ResultsWindow()->frameGeometry().topLeft(), moved);
    }
};

QTEST_MAIN(WindowPlacesTest)
#include "window_places_test.moc"
