// The start-up sequence, the intro dialog and the About box.

#include "fileio/writefile.h"
#include "files/pathtext.h"
#include "job/casewriter.h"
#include "job/jobfields.h"
#include "startup/artwork.h"
#include "startup/desktopidentity.h"
#include "startup/dlgabouttervalon.h"
#include "startup/dlgintro.h"
#include "startup/fonts.h"
#include "startup/introbackground.h"
#include "startup/maker.h"
#include "startup/platformdecimal.h"
#include "numbertext/numbertext.h"
#include "startup/removeclosemenu.h"
#include "startup/startupsequence.h"
#include "startup/twips.h"
#include "wizard/frmmain.h"
#include "wizard/jobfile.h"
#include "wizard/tabcontrol.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <QtTest/qtestspontaneevent.h>

#include <functional>

namespace {

// Counts how often a window is shown, so a test can tell it was never seen.
class ShowCounter : public QObject {
public:
    // The filter is installed in the constructor, so only Show events that arrive after the
    // counter is made are counted; each test makes it before ShowIntro so that any showing of the
    // window is counted.
    explicit ShowCounter(QWidget* watched) { watched->installEventFilter(this); }
    int shows = 0;

protected:
    // Returning false lets every event, Show included, go on to the watched window unchanged, so
    // counting never alters what the window does.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            ++shows;
        }
        return false;
    }
};

// findChild searches all descendants, not just direct children, and yields nullptr when no push
// button has that object name.
QPushButton* Button(QWidget* window, const char* name)
{
    return window->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Same lookup as Button, for check boxes; the name is read as Latin-1.
QCheckBox* Box(QWidget* window, const char* name)
{
    return window->findChild<QCheckBox*>(QString::fromLatin1(name));
}

// Runs the steps against the intro dialog once it is up; whatever the steps
// leave open is declined afterwards, so a failing step cannot hang the test.
void WhenIntroIsUp(std::function<void(dlgIntro*)> steps)
{
    // A zero-delay single shot fires only once an event loop runs, and here that is the intro's
    // own modal loop inside ShowIntro, so the steps see the dialog already up; the lambda holds
    // its own copy of the steps, so they outlive this call.
    QTimer::singleShot(0, [steps] {
        // When no dlgIntro is the active modal widget, the steps are skipped; the flags they would
        // set keep their starting values, and the caller's checks on those flags then fail.
        auto* intro = qobject_cast<dlgIntro*>(QApplication::activeModalWidget());
        if (intro == nullptr) {
            return;
        }
        steps(intro);
        // Rejecting ends the modal loop so that ShowIntro returns; when the steps already closed
        // the dialog with Next or Cancel, nothing more is done.
        if (intro->isVisible()) {
            intro->reject();
        }
    });
}

void Click(QWidget* widget)
{
    // QTest clicks at the widget's centre with no modifiers, and the click is delivered before
    // this returns.
    QTest::mouseClick(widget, Qt::LeftButton);
}

// What a widget shows of itself in words.
QString TextOf(const QObject* object)
{
    // A ticked check box gets " [x]" added to its text, so in a portrait the boxes' state shows as
    // well as their captions.
    if (auto* button = qobject_cast<const QAbstractButton*>(object))
        return button->text() + (button->isChecked() ? QStringLiteral(" [x]") : QString());
    if (auto* line = qobject_cast<const QLineEdit*>(object))
        return line->text();
    if (auto* edit = qobject_cast<const QPlainTextEdit*>(object))
        return edit->toPlainText();
    if (auto* label = qobject_cast<const QLabel*>(object))
        return label->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(object))
        return frame->title();
    if (auto* list = qobject_cast<const QComboBox*>(object))
        return list->currentText();
    // Actions are not widgets, so they reach this branch through the QObject cast; a disabled
    // action is marked " (off)".
    if (auto* action = qobject_cast<const QAction*>(object))
        return action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    // Any other object gives empty text, so its line still carries class and name.
    return {};
}

// The main window as the user meets it: every object it owns in order, with
// its class, name, place, state and text, the tabs, the focus chain and the
// title.
QStringList Portrait(frmMain& window)
{
    // The first line is the title, the second is place, size and minimum size; a window at 10,20
    // sized 800x600 with a 640x480 minimum gives "10,20 800x600 min 640x480".
    QStringList lines{window.windowTitle(), QStringLiteral("%1,%2 %3x%4 min %5x%6")
                                                .arg(window.x())
                                                .arg(window.y())
                                                .arg(window.width())
                                                .arg(window.height())
                                                .arg(window.minimumWidth())
                                                .arg(window.minimumHeight())};
    // findChildren is recursive and returns the objects in the same order for two windows built
    // alike, so portraits can be compared line by line.
    for (QObject* object : window.findChildren<QObject*>()) {
        auto* widget = qobject_cast<QWidget*>(object);
        // Widgets whose top-level window is another one, such as the intro dialog the main window
        // owns, are left out; non-widget objects such as actions stay in.
        if (widget != nullptr && widget->window() != &window)
            continue;
        QString line = QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ') +
                       object->objectName() + QLatin1Char(' ') + TextOf(object);
        if (widget != nullptr) {
            const QRect box = widget->geometry();
            // A visible, enabled button at 8,400 sized 75x23 with no tool tip adds " 8,400 75x23
            // seen"; a disabled one adds " off", and one with the tip Calculate adds " tip
            // Calculate".
            line +=
                QStringLiteral(" %1,%2 %3x%4 %5%6%7")
                    .arg(box.x())
                    .arg(box.y())
                    .arg(box.width())
                    .arg(box.height())
                    .arg(widget->isVisible() ? "seen" : "unseen")
                    .arg(widget->isEnabled() ? "" : " off")
                    .arg(widget->toolTip().isEmpty() ? QString()
                                                     : QStringLiteral(" tip ") + widget->toolTip());
        }
        lines << line;
    }
    TabControl* tabs = window.SSTab1();
    lines << QStringLiteral("current tab %1").arg(tabs->CurrentIndex());
    // One line per tab, with its caption, whether it can be opened and whether its page counts as
    // complete, so a page unlocked in one window and not the other shows as a differing line.
    for (int tab = 0; tab < tabs->Count(); ++tab)
        lines << QStringLiteral("tab %1 %2 %3")
                     .arg(tabs->TabCaption(tab))
                     .arg(tabs->IsTabAvailable(tab) ? "available" : "unavailable")
                     .arg(window.IsPageComplete(tab) ? "complete" : "incomplete");
    // The walk starts at the window and follows nextInFocusChain until it comes back round; only
    // visible widgets that take focus are named, so a change in tab order shows.
    QString chain = QStringLiteral("focus:");
    QWidget* next = &window;
    do {
        if (next->focusPolicy() != Qt::NoFocus && next->isVisible())
            chain += QLatin1Char(' ') + next->objectName();
        next = next->nextInFocusChain();
    } while (next != &window);
    lines << chain;
    // The last line is the field set as it would be written to a case file, so two portraits also
    // agree on the data behind the controls.
    lines << QString::fromStdString(CaseFileText(window.FieldSet()));
    return lines;
}

// Holds what a test learns from one start: the main window's portrait and image once handed over,
// and whether its pages were built when Next was pressed.
struct Meeting {
    QStringList portrait;
    QImage face;
    // Stays false if the intro steps never run.
    bool builtAtNext = false;
};

// The intro over `window`, its terms accepted, the choice ticked and Next
// pressed, either at once or once the pages stand; then the main window as
// it is handed over.
Meeting MeetMainWindow(frmMain& window, const QString& choice, bool waitForPages)
{
    Meeting meeting;
    // Capturing by reference is sound because ShowIntro blocks until the steps have run and the
    // dialog is gone.
    WhenIntroIsUp([&](dlgIntro* intro) {
        // QTRY_VERIFY runs the event loop until the pages are built or its timeout passes; on
        // failure it leaves the lambda, and WhenIntroIsUp then declines.
        if (waitForPages)
            QTRY_VERIFY(window.PagesBuilt());
        // Accepting the terms brings up the choice boxes and Next, which the clicks below need.
        Click(Button(intro, "OKButton"));
        Click(Box(intro, qPrintable(choice)));
        // Read just before Next, so a test can tell whether the pages were still being built when
        // the user went on.
        meeting.builtAtNext = window.PagesBuilt();
        Click(Button(intro, "pbNext"));
    });
    // On a decline the meeting stays empty; callers test the portrait with isEmpty to tell.
    if (!ShowIntro(window))
        return meeting;
    meeting.portrait = Portrait(window);
    // grab renders the window as it now stands into a pixmap, for a pixel-for-pixel comparison.
    meeting.face = window.grab().toImage();
    return meeting;
}

} // namespace

// Each private slot is run as one test; a slot ending in _data supplies the rows for the slot of
// the same name, run once per row.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void introIsShownOverTheLoadedHiddenMainWindow();
    void introShowsThePictureTheCodeDraws();
    void declineEndsTheProgramWithoutTheMainWindowEverShown_data();
    void declineEndsTheProgramWithoutTheMainWindowEverShown();
    void acceptShowsTheChoiceUnderItsCaption();
    void nextWithoutAChoiceDoesNothing();
    void theTwoChoicesExcludeEachOther_data();
    void theTwoChoicesExcludeEachOther();
    void nextHandsTheChoiceToTheMainWindow_data();
    void nextHandsTheChoiceToTheMainWindow();
    void enterGoesOnOnceAChoiceIsTicked_data();
    void enterGoesOnOnceAChoiceIsTicked();
    void introRefusesEveryCloseButItsOwnButtons_data();
    void introRefusesEveryCloseButItsOwnButtons();
    void theMainWindowBuiltBehindTheIntroIsTheDirectOne_data();
    void theMainWindowBuiltBehindTheIntroIsTheDirectOne();
    void declineBeforeThePagesAreBuiltEndsAtOnce();
    void aFileDroppedOnTheIntroIsNoJob();
    void mainOpensTheGivenFileOnceTheIntroHandsOver();
    void mainSetsTheDecimalMarkBeforeAnyWindow();
    void aboutBoxShowsTheFixedContent();
    void toolTipsAndMessageBoxesUseTheWindowsFont();
    void theWindowsFaceIsWinesTahomaWhereItIsInstalled();
    void everyWindowCarriesTheLogoIcon();
};

void StartupTest::introShowsThePictureTheCodeDraws()
{
    // The background is drawn while building; a change to the drawing that
    // did not reach the program's pixels shows here.
    InstallFontFallbacks();
    // The fallback fonts are installed first, so text in the picture is drawn with the same faces
    // the program uses.
    const QImage drawnNow = IntroPicture().convertToFormat(QImage::Format_RGB32);
    // Both are compared in the same pixel format.
    QCOMPARE(IntroBackground(), drawnNow);

    // And the dialog shows it: its top left, the logo and the tag line, is
    // the picture's with no control over it.
    frmMain mainWindow;
    dlgIntro intro(&mainWindow, mainWindow.cbTempDiff(), mainWindow.cbShrinkage());
    // Only this strip is compared: below and beside it the dialog places its controls over the
    // picture.
    const QRect logoAndTagLine(0, 0, 560, 110);
    // Converted to the picture's format so the two are compared pixel by pixel.
    const QImage shown = intro.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.copy(logoAndTagLine), drawnNow.copy(logoAndTagLine));
}

void StartupTest::introIsShownOverTheLoadedHiddenMainWindow()
{
    frmMain mainWindow;
    bool introUp = false;
    bool mainHidden = false;
    bool ownedByMain = false;
    QStringList visibleAtLoad;
    // The flags are only recorded here and asserted after ShowIntro returns, since a QVERIFY
    // inside the lambda would only leave the lambda.
    WhenIntroIsUp([&](dlgIntro* intro) {
        introUp = intro->isVisible() && intro->isModal();
        mainHidden = !mainWindow.isVisible();
        ownedByMain = intro->parentWidget() == &mainWindow;
        for (QWidget* child : intro->findChildren<QWidget*>()) {
            if (child->isVisible()) {
                visibleAtLoad << child->objectName();
            }
        }
    });
    // False because the steps leave the dialog open and WhenIntroIsUp rejects it, which counts as
    // a decline.
    QVERIFY(!ShowIntro(mainWindow));
    QVERIFY(introUp);
    QVERIFY(mainHidden);
    QVERIFY(ownedByMain);
    // Sorted so the order findChildren gives does not matter: at first only the terms page's two
    // buttons are visible, with the choice boxes and Next hidden.
    visibleAtLoad.sort();
    QCOMPARE(visibleAtLoad, QStringList({"CancelButton", "OKButton"}));
}

void StartupTest::declineEndsTheProgramWithoutTheMainWindowEverShown_data()
{
    QTest::addColumn<bool>("acceptFirst");
    // In both rows the decline must end the start-up; the second first ticks a choice.
    QTest::newRow("decline the terms") << false;
    QTest::newRow("decline after accepting") << true;
}

void StartupTest::declineEndsTheProgramWithoutTheMainWindowEverShown()
{
    QFETCH(bool, acceptFirst);
    frmMain mainWindow;
    // Made before ShowIntro, so a showing of the main window at any point is counted.
    ShowCounter counter(&mainWindow);
    WhenIntroIsUp([&](dlgIntro* intro) {
        if (acceptFirst) {
            Click(Button(intro, "OKButton"));
            // The shrinkage tick before Cancel checks that a declined choice does not reach the
            // main window's box.
            Click(Box(intro, "cbShrinkage"));
        }
        Click(Button(intro, "CancelButton"));
    });
    QVERIFY(!ShowIntro(mainWindow));
    QCOMPARE(counter.shows, 0);
    // No modal dialog is left behind once the intro is declined.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // The dialog was built on the main window's own boxes, yet Cancel must leave them unticked.
    QVERIFY(!mainWindow.cbShrinkage()->isChecked());
}

// The caption of the choice stands over the frame round it, in bold; the
// frame's button face shows round it.
void StartupTest::acceptShowsTheChoiceUnderItsCaption()
{
    frmMain mainWindow;
    // The dialog is given the main window's two boxes; Next writes the choice into them.
    dlgIntro intro(&mainWindow, mainWindow.cbTempDiff(), mainWindow.cbShrinkage());
    intro.show();
    // Waiting until the dialog is exposed makes geometry and childAt reflect its real layout.
    QVERIFY(QTest::qWaitForWindowExposed(&intro));
    Click(Button(&intro, "OKButton"));
    auto* caption = intro.findChild<QLineEdit*>(QStringLiteral("dfType"));
    QVERIFY(caption != nullptr);
    QVERIFY(caption->isVisible());
    QCOMPARE(caption->text(), QStringLiteral("Type Of Calculation"));
    QVERIFY(caption->font().bold());
    QVERIFY(caption->isReadOnly());
    // childAt at the caption's centre is the caption itself, so no control lies over it.
    QVERIFY(intro.childAt(caption->geometry().center()) == caption);
    // Ten pixels below its bottom-left corner lies pbDummy, the button face that frames the
    // choice.
    QCOMPARE(intro.childAt(caption->geometry().bottomLeft() + QPoint(0, 10)),
             Button(&intro, "pbDummy"));
    // The expected place and size are given through TwipsRect, from the same units the dialog's
    // layout is written in.
    QCOMPARE(caption->geometry(), TwipsRect(4920, 3960, 1695, 285));
}

void StartupTest::nextWithoutAChoiceDoesNothing()
{
    frmMain mainWindow;
    bool stillOpen = false;
    bool nextStillThere = false;
    bool mainStillHidden = false;
    bool nextWorksOnceChosen = false;
    WhenIntroIsUp([&](dlgIntro* intro) {
        Click(Button(intro, "OKButton"));
        // Next is pressed with no box ticked.
        Click(Button(intro, "pbNext"));
        stillOpen = intro->isVisible();
        // Next still showing and the terms button gone means the dialog stayed on the choice page.
        nextStillThere =
            Button(intro, "pbNext")->isVisible() && !Button(intro, "OKButton")->isVisible();
        mainStillHidden = !mainWindow.isVisible();
        // Ticking and unticking the only box leaves no choice again.
        Click(Box(intro, "cbTempDiff"));
        Click(Box(intro, "cbTempDiff"));
        Click(Button(intro, "pbNext"));
        // ANDed with the first result, so both attempts without a choice must have left the dialog
        // open.
        stillOpen = stillOpen && intro->isVisible();
        Click(Box(intro, "cbTempDiff"));
        Click(Button(intro, "pbNext"));
        // The third click ticks the box again; now Next closes the dialog.
        nextWorksOnceChosen = !intro->isVisible();
    });
    // True because Next, not a decline, ended the intro.
    QVERIFY(ShowIntro(mainWindow));
    QVERIFY(stillOpen);
    QVERIFY(nextStillThere);
    QVERIFY(mainStillHidden);
    QVERIFY(nextWorksOnceChosen);
}

void StartupTest::theTwoChoicesExcludeEachOther_data()
{
    // Each row lists boxes clicked in order and the expected final ticks; in "back and forth",
    // shrinkage, then temperature difference unticking it, then shrinkage unticking that, ends
    // false, true.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("tempDiff");
    QTest::addColumn<bool>("shrinkage");
    QTest::newRow("shrinkage alone") << QStringList{"cbShrinkage"} << false << true;
    QTest::newRow("temperature difference alone") << QStringList{"cbTempDiff"} << true << false;
    QTest::newRow("shrinkage unticks temperature difference")
        << QStringList{"cbTempDiff", "cbShrinkage"} << false << true;
    QTest::newRow("temperature difference unticks shrinkage")
        << QStringList{"cbShrinkage", "cbTempDiff"} << true << false;
    QTest::newRow("unticking the only one leaves none")
        << QStringList{"cbShrinkage", "cbShrinkage"} << false << false;
    QTest::newRow("back and forth")
        << QStringList{"cbShrinkage", "cbTempDiff", "cbShrinkage"} << false << true;
}

void StartupTest::theTwoChoicesExcludeEachOther()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, tempDiff);
    QFETCH(bool, shrinkage);
    frmMain mainWindow;
    dlgIntro intro(&mainWindow, mainWindow.cbTempDiff(), mainWindow.cbShrinkage());
    intro.show();
    // The boxes can only be reached once the terms are accepted.
    Click(Button(&intro, "OKButton"));
    for (const QString& name : clicks) {
        Click(Box(&intro, qPrintable(name)));
    }
    QCOMPARE(Box(&intro, "cbTempDiff")->isChecked(), tempDiff);
    QCOMPARE(Box(&intro, "cbShrinkage")->isChecked(), shrinkage);
}

void StartupTest::nextHandsTheChoiceToTheMainWindow_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("temperatureTab");
    QTest::addColumn<bool>("shrinkageTab");
    // The rows expect the tab of the other calculation to open: a shrinkage job makes the
    // temperature tab available and a temperature difference job the shrinkage tab.
    QTest::newRow("Calculate a Shrinkage") << "cbShrinkage" << true << false;
    QTest::newRow("Calculate a Temperature Difference") << "cbTempDiff" << false << true;
}

void StartupTest::nextHandsTheChoiceToTheMainWindow()
{
    QFETCH(QString, choice);
    QFETCH(bool, temperatureTab);
    QFETCH(bool, shrinkageTab);
    frmMain mainWindow;
    // Activate is called before the intro is shown, the order the direct start uses in the other
    // tests too.
    mainWindow.Activate();
    WhenIntroIsUp([&](dlgIntro* intro) {
        Click(Button(intro, "OKButton"));
        Click(Box(intro, qPrintable(choice)));
        Click(Button(intro, "pbNext"));
    });
    QVERIFY(ShowIntro(mainWindow));
    QVERIFY(mainWindow.isVisible());
    // The intro's choice is passed on to the main window's boxes, exactly one of them ticked.
    QCOMPARE(mainWindow.cbShrinkage()->isChecked(), choice == "cbShrinkage");
    QCOMPARE(mainWindow.cbTempDiff()->isChecked(), choice == "cbTempDiff");

    // The first view: the Installation page, Calculate off, nitrogen forced.
    TabControl* tabs = mainWindow.SSTab1();
    // Whatever the choice, the first page shown is Installation.
    QCOMPARE(tabs->CurrentIndex(), int(frmMain::TabInstallation));
    QCOMPARE(tabs->TabCaption(tabs->CurrentIndex()), QStringLiteral(" Installation"));
    QCOMPARE(tabs->IsTabAvailable(frmMain::TabCustomer), true);
    QCOMPARE(tabs->IsTabAvailable(frmMain::TabProduct), true);
    QCOMPARE(tabs->IsTabAvailable(frmMain::TabTemperature), temperatureTab);
    QCOMPARE(tabs->IsTabAvailable(frmMain::TabShrinkage), shrinkageTab);
    // Production stays unavailable in the first view for both choices.
    QCOMPARE(tabs->IsTabAvailable(frmMain::TabProduction), false);
    QCOMPARE(tabs->IsTabAvailable(frmMain::TabInstallation), true);
    auto* calculate = Button(&mainWindow, "pbBereken");
    // Calculate starts disabled, with its tool tip already set.
    QVERIFY(!calculate->isEnabled());
    QCOMPARE(calculate->toolTip(), QStringLiteral("Calculate"));
    QCOMPARE(mainWindow.findChild<QLabel*>("lblBar")->text(), QStringLiteral("bar (1-10bar)"));
    auto* lin = mainWindow.findChild<QWidget*>("rbLIN");
    auto* co2 = mainWindow.findChild<QWidget*>("rbCO2");
    // Both gas buttons are disabled while the field set holds LIN true and CO2 false, so nitrogen
    // is the only gas the user can have.
    QVERIFY(!lin->isEnabled());
    QVERIFY(!co2->isEnabled());
    QVERIFY(mainWindow.FieldSet().rbLIN);
    QVERIFY(!mainWindow.FieldSet().rbCO2);
}

void StartupTest::enterGoesOnOnceAChoiceIsTicked_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("no choice") << QStringList{} << false;
    QTest::newRow("shrinkage") << QStringList{"cbShrinkage"} << true;
    QTest::newRow("temperature difference") << QStringList{"cbTempDiff"} << true;
    QTest::newRow("one, then the other") << QStringList{"cbTempDiff", "cbShrinkage"} << true;
    // Ticking the same box twice leaves none, so Enter must not go on.
    QTest::newRow("ticked and unticked") << QStringList{"cbShrinkage", "cbShrinkage"} << false;
}

// Enter on the ticked box, where the click left the focus, presses Next.
void StartupTest::enterGoesOnOnceAChoiceIsTicked()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, goesOn);
    frmMain mainWindow;
    dlgIntro intro(&mainWindow, mainWindow.cbTempDiff(), mainWindow.cbShrinkage());
    intro.show();
    QVERIFY(QTest::qWaitForWindowExposed(&intro));
    // OK must be the default or focused button, so that the Return below accepts the terms.
    QVERIFY(Button(&intro, "OKButton")->isDefault() || Button(&intro, "OKButton")->hasFocus());
    QTest::keyClick(&intro, Qt::Key_Return);
    QVERIFY(Button(&intro, "pbNext")->isVisible());
    for (const QString& name : clicks) {
        Click(Box(&intro, qPrintable(name)));
    }
    // The focus is put on the shrinkage box in every row, so the Return reaches a box, not a
    // button.
    Box(&intro, "cbShrinkage")->setFocus();
    // Next is the default button only while a choice is ticked; that is what lets the Return on
    // the box press it.
    QCOMPARE(Button(&intro, "pbNext")->isDefault(), goesOn);
    // The key goes to whatever widget holds the focus, as a real key press would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // With no choice the dialog stays up and the main window stays hidden; with one, the reverse.
    QCOMPARE(intro.isVisible(), !goesOn);
    QCOMPARE(mainWindow.isVisible(), goesOn);
}

void StartupTest::introRefusesEveryCloseButItsOwnButtons_data()
{
    QTest::addColumn<QString>("attempt");
    // Alt+F4 reaches the window as the same close request as the frame's.
    QTest::newRow("close from the frame or Alt+F4") << "frame";
    QTest::newRow("escape key") << "escape";
}

void StartupTest::introRefusesEveryCloseButItsOwnButtons()
{
    QFETCH(QString, attempt);
    frmMain mainWindow;
    dlgIntro intro(&mainWindow, mainWindow.cbTempDiff(), mainWindow.cbShrinkage());
    intro.show();
    QVERIFY(QTest::qWaitForWindowExposed(&intro));
    // The frame is built without a close button or a system menu.
    QVERIFY(!(intro.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(intro.windowFlags() & Qt::WindowSystemMenuHint));

    if (attempt == "frame") {
        // The platform's close request, as the title bar or the window menu
        // would deliver it; sendEvent would mark it as the program's own.
        QCloseEvent close;
        // Marked spontaneous and passed through notify, the event reaches the dialog as the window
        // system's would.
        QSpontaneKeyEvent::setSpontaneous(&close);
        QApplication::instance()->notify(&intro, &close);
        // The dialog ignores the request, so the close does not happen.
        QVERIFY(!close.isAccepted());
    } else {
        QTest::keyClick(&intro, Qt::Key_Escape);
    }
    QVERIFY(intro.isVisible());
    // result is still QDialog's initial Rejected and the dialog is still up, so no rejection ran.
    QCOMPARE(intro.result(), int(QDialog::Rejected));
    // The dialog is still on its terms page.
    QVERIFY(Button(&intro, "OKButton")->isVisible());

    // The program's own closing still takes it: the main window's unload.
    QVERIFY(mainWindow.close());
    QVERIFY(!intro.isVisible());
}

void StartupTest::theMainWindowBuiltBehindTheIntroIsTheDirectOne_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("waitForPages");
    // Only the first row lets the pages finish before Next; the others press Next while they may
    // still be building.
    QTest::newRow("pages built while the terms are read") << "cbShrinkage" << true;
    QTest::newRow("Next before the pages: shrinkage") << "cbShrinkage" << false;
    QTest::newRow("Next before the pages: temperature difference") << "cbTempDiff" << false;
}

// The program builds the main window's pages behind the intro; the window the
// user is handed is the one built whole before it, to the pixel.
void StartupTest::theMainWindowBuiltBehindTheIntroIsTheDirectOne()
{
    QFETCH(QString, choice);
    QFETCH(bool, waitForPages);
    // The direct window lives in its own scope and is destroyed before the deferred one is built,
    // so one main window exists at a time.
    Meeting direct;
    {
        frmMain window;
        window.Activate();
        // The direct window has its pages from the start, so there is nothing to wait for.
        direct = MeetMainWindow(window, choice, false);
    }
    // A non-empty portrait shows Next was reached.
    QVERIFY(!direct.portrait.isEmpty());

    // FrameOnly builds the frame without pages, as the tab control's absence below confirms.
    frmMain window(nullptr, frmMain::Build::FrameOnly);
    QVERIFY(!window.PagesBuilt());
    QVERIFY(window.findChild<TabControl*>() == nullptr);
    const Meeting deferred = MeetMainWindow(window, choice, waitForPages);
    // Without waiting, the pages are not built when Next is pressed, so ShowIntro must finish them
    // before it hands the window over.
    QCOMPARE(deferred.builtAtNext, waitForPages);
    QVERIFY(window.isVisible());
    // Compared line by line first, so a failure reports the first differing line rather than two
    // whole lists.
    for (qsizetype i = 0; i < qMin(direct.portrait.size(), deferred.portrait.size()); ++i)
        QCOMPARE(deferred.portrait[i], direct.portrait[i]);
    QCOMPARE(deferred.portrait.size(), direct.portrait.size());
    // The two windows must be the same to the pixel.
    QCOMPARE(deferred.face, direct.face);

    // And it works as the direct one: the road goes on from the Installation
    // page.
    Click(Button(&window, "pbPrev6"));
    QVERIFY(window.SSTab1()->CurrentIndex() != static_cast<int>(frmMain::TabInstallation));
}

void StartupTest::declineBeforeThePagesAreBuiltEndsAtOnce()
{
    frmMain window(nullptr, frmMain::Build::FrameOnly);
    ShowCounter counter(&window);
    // Starts true, so steps that never run fail the check below.
    bool builtAtDecline = true;
    WhenIntroIsUp([&](dlgIntro* intro) {
        builtAtDecline = window.PagesBuilt();
        Click(Button(intro, "CancelButton"));
    });
    QVERIFY(!ShowIntro(window));
    // The decline came while the pages were still unbuilt.
    QVERIFY(!builtAtDecline);
    // A decline before the pages are built still never shows the main window.
    QCOMPARE(counter.shows, 0);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// The main window takes a case file dropped anywhere on it; the intro,
// which it owns and which is up while its pages are built, takes none.
void StartupTest::aFileDroppedOnTheIntroIsNoJob()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("dropped.case"));
    std::string error;
    QVERIFY(
        WriteWholeFile(PathFromText(path.toStdString()), CaseFileText(DefaultCaseFields()), error));
    QMimeData file;
    // Mime data carrying the file's URL, as a drag from a file manager would.
    file.setUrls({QUrl::fromLocalFile(path)});

    frmMain window(nullptr, frmMain::Build::FrameOnly);
    bool refused = false;
    WhenIntroIsUp([&](dlgIntro* intro) {
        // Waiting for the pages means the main window could take a drop by now.
        QTRY_VERIFY(window.PagesBuilt());
        Click(Button(intro, "OKButton"));
        auto* field = intro->findChild<QLineEdit*>(QStringLiteral("dfType"));
        // A drag entering at the centre of the caption field, offering a copy with the left button
        // held; sendEvent delivers it straight to the field.
        QDragEnterEvent enter(field->rect().center(), Qt::CopyAction, &file, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        // The drag counts as refused when the event is left unaccepted.
        refused = !enter.isAccepted();
        Click(Box(intro, "cbTempDiff"));
        Click(Button(intro, "pbNext"));
    });
    QVERIFY(ShowIntro(window));
    QVERIFY(refused);
    // Pending events run first, so any queued opening of the file would already have happened.
    QCoreApplication::processEvents();
    // An empty job path means no file was opened.
    QVERIFY(window.Job().Path().isEmpty());
}

// `cryoshrink FILE`: the file's road is ticked in the intro, and its job is
// in the main window the intro hands over, however soon Next is pressed.
void StartupTest::mainOpensTheGivenFileOnceTheIntroHandsOver()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("pump shaft.case"));
    // Fields differing from the defaults, so the file's own values can be recognised in the
    // window.
    MainFieldSet job = DefaultCaseFields();
    job.cbShrinkage = true;
    job.cbTempDiff = false;
    job.dfsNaam = "Pump Works";
    job.dfnTempIn = "20";
    std::string error;
    QVERIFY(WriteWholeFile(PathFromText(path.toStdString()), CaseFileText(job), error));

    bool ticked = false;
    bool builtAtNext = true;
    QString name;
    QString title;
    WhenIntroIsUp([&](dlgIntro* intro) {
        auto* main = qobject_cast<frmMain*>(intro->parentWidget());
        // Read before anything is clicked: when Main raises the intro the pages are not yet built.
        builtAtNext = main->PagesBuilt();
        Click(Button(intro, "OKButton"));
        // The shrinkage box is ticked from the file's fields without a click.
        ticked = Box(intro, "cbShrinkage")->isChecked();
        Click(Button(intro, "pbNext"));
        // Once the program runs on its own: what the window holds, then the
        // way out, which ends the program.
        QTimer::singleShot(0, main, [&, main] {
            name = main->findChild<QLineEdit*>(QStringLiteral("dfsNaam"))->text();
            title = main->windowTitle();
            // Closing the main window ends Main's event loop.
            main->close();
        });
    });
    // Main given the path returns 0 once the window is closed.
    QCOMPARE(Main(path), 0);
    QVERIFY(ticked);
    QVERIFY(!builtAtNext);
    QCOMPARE(name, QStringLiteral("Pump Works"));
    // The title starts with the file's name; on failure the message shows the whole title.
    QVERIFY2(title.startsWith(QStringLiteral("pump shaft.case")), qPrintable(title));
}

void StartupTest::mainSetsTheDecimalMarkBeforeAnyWindow()
{
    // The platform's mark, whatever was set before. Run once more under a
    // locale with the decimal comma, the expected mark is given.
    const QString expected = qEnvironmentVariable("CS_EXPECTED_DECIMAL_MARK");
    const char platform = DecimalSeparatorFromPlatform();
    if (!expected.isEmpty()) {
        QCOMPARE(QString(QChar::fromLatin1(platform)), expected);
    }
    // The opposite mark is set first, so the test can tell Main set the mark again.
    SetDecimalSeparator(platform == ',' ? '.' : ',');
    QString markWhileIntroUp;
    WhenIntroIsUp([&](dlgIntro* intro) {
        markWhileIntroUp = QString::fromStdString(DecimalSeparator());
        Click(Button(intro, "CancelButton"));
    });
    // Main returns 0 after the intro is declined.
    QCOMPARE(Main(), 0);
    // While the intro was up the mark was already the platform's, so it is set before any window.
    QCOMPARE(markWhileIntroUp, QString(QChar::fromLatin1(platform)));
}

void StartupTest::aboutBoxShowsTheFixedContent()
{
    frmMain owner;
    dlgAboutTervalon about(&owner);
    QCOMPARE(about.windowTitle(), QStringLiteral("About Tervalon NV"));
    QVERIFY(about.parentWidget() == &owner);
    // The expected size is given as fixed values divided by 15.
    QCOMPARE(about.size(), QSize(6270 / 15, 3000 / 15));
    // Pairs of label name and expected text; the address lines come from the Maker constants.
    const QList<QPair<const char*, QString>> labels{
        {"lblTervalon", "Tervalon"},
        {"Label1", Maker::Street},
        {"Label2", Maker::PostcodeCity},
        {"Label3", Maker::Country},
        {"Label4", QStringLiteral("Tel. ") + Maker::Telephone},
        {"Label5", QStringLiteral("Fax ") + Maker::Fax},
        {"Label6", QStringLiteral("Email    ") + Maker::Email},
        {"Label7", "Cryogenic Shrinkage"},
        {"Label8", "Version 5.00"},
    };
    for (const auto& [name, text] : labels) {
        auto* label = about.findChild<QLabel*>(name);
        // The failure message names the label that is missing.
        QVERIFY2(label != nullptr, name);
        QCOMPARE(label->text(), text);
    }
    // The picture label's pixmap has a fixed size.
    QCOMPARE(about.findChild<QLabel*>("Image1")->pixmap().size(), QSize(300, 90));
    QCOMPARE(Button(&about, "OKButton")->text(), QStringLiteral("Close"));

    about.show();
    // Close hides the box.
    Click(Button(&about, "OKButton"));
    QVERIFY(!about.isVisible());
}

void StartupTest::toolTipsAndMessageBoxesUseTheWindowsFont()
{
    UseWindowFontEverywhere();
    // A font counts as the window font when it is that family at 8.25 points and not bold.
    const auto isWindowFont = [](const QFont& font) {
        return font.family() == QStringLiteral("Tahoma") && font.pointSizeF() == 8.25 &&
               !font.bold();
    };
    // The tool tip font is checked first; the failure message gives the whole font description.
    QVERIFY2(isWindowFont(QToolTip::font()), qPrintable(QToolTip::font().toString()));

    // The message box is built after UseWindowFontEverywhere, so it must pick the font up without
    // being told.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Print Results"),
                    QStringLiteral("The printer refused the page."), QMessageBox::Ok);
    box.show();
    // Every label and push button in the box must use the window font; the failure message names
    // the part.
    for (QWidget* part : box.findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(part) || qobject_cast<QPushButton*>(part)) {
            QVERIFY2(isWindowFont(part->font()),
                     qPrintable(part->objectName() + ": " + part->font().toString()));
        }
    }
    box.close();
}

void StartupTest::theWindowsFaceIsWinesTahomaWhereItIsInstalled()
{
    // The program loads the face for itself; the machine need not have it.
    const QString wineTahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    // The test is skipped when that font file is not present.
    if (!QFile::exists(wineTahoma))
        QSKIP("Wine's Tahoma (fonts-wine) is not installed here");
    InstallFontFallbacks();
    InstallFontFallbacks(); // a second call adds nothing
    QVERIFY(QFontDatabase::hasFamily(QStringLiteral("Tahoma")));
    // The family must be served for both weights.
    for (bool bold : {false, true}) {
        const QFontInfo shown(TahomaFont(bold));
        QCOMPARE(shown.family(), QStringLiteral("Tahoma"));
        QCOMPARE(shown.bold(), bold);
    }
    // One regular face: bold is made from it, not taken from Wine's bold.
    QCOMPARE(QFontDatabase::styles(QStringLiteral("Tahoma")).size(), 1);
}

void StartupTest::everyWindowCarriesTheLogoIcon()
{
    // Sets the names the desktop uses to match the program's windows to its icon.
    SetDesktopIdentity();
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("cryoshrink"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("cryoshrink"));

    frmMain mainWindow;
    dlgIntro intro(&mainWindow, mainWindow.cbTempDiff(), mainWindow.cbShrinkage());
    dlgAboutTervalon about(&mainWindow);
    // The main window, the intro and the About box are each checked.
    for (QWidget* window : {static_cast<QWidget*>(&mainWindow), static_cast<QWidget*>(&intro),
                            static_cast<QWidget*>(&about)}) {
        const QIcon icon = window->windowIcon();
        QVERIFY2(!icon.isNull(), qPrintable(window->objectName()));
        // Each icon is checked at three pixmap sizes.
        for (int size : {16, 32, 48}) {
            // The crystal's disc: deep blue in the middle, nothing in the
            // corners, at every size the platform asks for.
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.width(), size);
            // The sample lies right of the centre; at size 32 it is (24, 16). It must be opaque,
            // with blue above red by more than 40.
            const QColor middle = image.pixelColor(size / 2 + size / 4, size / 2);
            QVERIFY2(middle.alpha() == 255 && middle.blue() > middle.red() + 40,
                     qPrintable(QStringLiteral("%1 at %2").arg(middle.name()).arg(size)));
            // The top-left and bottom-right corners must be fully transparent.
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
            QCOMPARE(image.pixelColor(size - 1, size - 1).alpha(), 0);
        }
    }
    // The same drawing at the sizes a desktop's icon theme holds.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        // TervalonIcon must give a square image at each size in the list.
        QCOMPARE(TervalonIcon(size).size(), QSize(size, size));
    }
}

// QTEST_MAIN makes the application object and runs every private slot of StartupTest.
QTEST_MAIN(StartupTest)
#include "startup_test.moc"
