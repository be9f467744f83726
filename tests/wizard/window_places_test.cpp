// Where the windows stand: every position is that of the outer frame, the
// About box is centred on its owner's frame and the results window opens
// beside the main window, where the user can see both.

#include "results/frmresults.h"
#include "results/resultsplacement.h"
#include "startup/dlgabouttervalon.h"
#include "startup/dlgintro.h"
#include "startup/startupsequence.h"
#include "wizard/frmmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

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
        QCOMPARE(mainWindow.size(), QSize(622, 438));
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

    void resultsPlace_data()
    {
        QTest::addColumn<QRect>("mainFrame");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("expected");
        const QRect wide(0, 0, 1920, 1040);
        // The results frame is 570 x 390 in every row.
        QTest::newRow("room on the right") << QRect(100, 100, 630, 470) << wide << QPoint(730, 100);
        QTest::newRow("no room right, room left")
            << QRect(1200, 100, 630, 470) << wide << QPoint(630, 100);
        QTest::newRow("exactly enough room on the right")
            << QRect(720, 100, 630, 470) << wide << QPoint(1350, 100);
        QTest::newRow("room on neither side: below, on the side that covers less")
            << QRect(400, 100, 1200, 800) << wide << QPoint(0, 650);
        QTest::newRow("room on neither side, the other way round")
            << QRect(320, 100, 1200, 800) << wide << QPoint(1350, 650);
        QTest::newRow("room on neither side, free below the main window")
            << QRect(400, 100, 1200, 470) << wide << QPoint(1350, 650);
        QTest::newRow("main window low on the screen: kept on the screen")
            << QRect(100, 900, 630, 470) << wide << QPoint(730, 650);
        QTest::newRow("main window above the screen's top")
            << QRect(100, -50, 630, 470) << wide << QPoint(730, 0);
        QTest::newRow("a second screen right of the first")
            << QRect(2000, 50, 630, 470) << QRect(1920, 0, 1280, 1024) << QPoint(2630, 50);
        QTest::newRow("a small screen: below the main window covers least")
            << QRect(0, 0, 800, 300) << QRect(0, 0, 800, 700) << QPoint(230, 310);
        QTest::newRow("a screen smaller than the window: its top left corner")
            << QRect(0, 0, 300, 200) << QRect(0, 0, 500, 300) << QPoint(0, 0);
    }

    void resultsPlace()
    {
        QFETCH(QRect, mainFrame);
        QFETCH(QRect, screen);
        QFETCH(QPoint, expected);
        QCOMPARE(ResultsWindowPlace(mainFrame, QSize(570, 390), screen), expected);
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
        const QPoint expected =
            ResultsWindowPlace(mainFrame, results->frameGeometry().size(), screen);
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
