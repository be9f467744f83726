// The main window: its first state, tab availability, the navigation,
// Calculate with the real results window, the About box and the unload.

#include "results/frmresults.h"
#include "startup/artwork.h"
#include "startup/dlgabouttervalon.h"
#include "numbertext/numbertext.h"
#include "wizard/frmmain.h"
#include "wizard/mainmenu.h"
#include "wizard/tabcontrol.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace {

enum class Choice { None, Shrinkage, TempDiff };

// A main window as the intro leaves it: loaded, the choice made, shown.
std::unique_ptr<frmMain> MainWindow(Choice choice)
{
    auto window = std::make_unique<frmMain>();
    window->cbShrinkage()->setChecked(choice == Choice::Shrinkage);
    window->cbTempDiff()->setChecked(choice == Choice::TempDiff);
    if (choice != Choice::None) {
        window->show();
    }
    return window;
}

template <class T> T* Child(QWidget* window, const QString& name)
{
    T* child = window->findChild<T*>(name);
    if (child == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return child;
}

QLineEdit* Field(QWidget* window, const QString& name)
{
    return Child<QLineEdit>(window, name);
}

// A complete shrinkage input: one material at 100 %, nitrogen immersion.
void TypeShrinkageInputs(frmMain& window)
{
    const QList<QPair<QString, QString>> texts{
        {"dfsProd1", "Steel"},  {"dfnFactor1", "100"},           {"dfnKrimp1", "16.1"},
        {"dfnWarmte1", "0.46"}, {"dfnWeight", "1000"},           {"dfnTempIn", "20"},
        {"dfnTempOut", "-196"}, {"dfnStartingDimension", "100"}, {"dfnPressure", "2"},
        {"dfnVolume", "200"},
    };
    for (int row = 2; row <= 8; ++row) {
        Field(&window, QStringLiteral("dfnFactor%1").arg(row))->setText("0");
    }
    for (const auto& [name, text] : texts) {
        QTest::keyClicks(Field(&window, name), text);
    }
}

// A coefficient that is no number stops the run at its first step, before
// any result field or frame is touched.
void BreakTheMix(frmMain& window)
{
    Field(&window, "dfnKrimp1")->setText("x");
}

// Calculate, pressed although the page checks would keep it off; the checks
// have tests of their own.
void PressCalculate(frmMain& window)
{
    auto* calculate = Child<QPushButton>(&window, "pbBereken");
    calculate->setEnabled(true);
    QTest::mouseClick(calculate, Qt::LeftButton);
}

void DiscardClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const char* const NextButtons[] = {"pbNext1", "pbNext2", "pbNext3", "pbNext4", "pbNext5", nullptr};
const char* const PrevButtons[] = {nullptr, "pbPrev2", "pbPrev3", "pbPrev4", "pbPrev5", "pbPrev6"};

} // namespace

Q_DECLARE_METATYPE(Choice)

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadLeavesTheInstallationPageAndCalculateOff();
    void captionsAndPlaces();
    void tabsAvailableForEachChoice_data();
    void tabsAvailableForEachChoice();
    void anUnavailableTabCannotBeClicked();
    void pageMarksShowAtTheirOwnSize();
    void navigationButtons_data();
    void navigationButtons();
    void walks_data();
    void walks();
    void fieldSetReadsEveryInput();
    void calculateShowsAndFillsTheResultsWindow();
    void calculateWritesRewrittenTextsBack();
    void resultsWindowLoadsTheFrameOfTheChosenCryogen_data();
    void resultsWindowLoadsTheFrameOfTheChosenCryogen();
    void resultsWindowShowsOneRunAndStartsAfreshAfterClosing();
    void aStoppedRunShowsNoEarlierResult();
    void aSuccessAfterAFailedVerdictShowsAllItsResults();
    void cannotBeShrunkBelowWhatItLaysOut();
    void resultsOfOtherInputsCannotBePrinted_data();
    void resultsOfOtherInputsCannotBePrinted();
    void everyLogoOpensTheAboutBox_data();
    void everyLogoOpensTheAboutBox();
    void closingTheMainWindowClosesTheOthers();
};

void MainWindowTest::init()
{
    SetDecimalSeparator('.');
}

void MainWindowTest::cleanup()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            window->close();
        }
    }
    DiscardClosedWindows();
}

void MainWindowTest::loadLeavesTheInstallationPageAndCalculateOff()
{
    frmMain window;
    TabControl* tabs = window.SSTab1();
    QCOMPARE(tabs->CurrentIndex(), int(frmMain::TabInstallation));
    for (int tab = frmMain::TabProduct; tab <= frmMain::TabInstallation; ++tab) {
        QVERIFY2(!tabs->IsTabAvailable(tab), qPrintable(tabs->TabCaption(tab)));
        QVERIFY(!window.IsPageComplete(tab));
    }
    auto* calculate = Child<QPushButton>(&window, "pbBereken");
    QVERIFY(!calculate->isEnabled());
    QCOMPARE(calculate->toolTip(), QStringLiteral("Calculate"));
    QVERIFY(Child<QRadioButton>(&window, "rbVertical")->isChecked());
    QVERIFY(!Child<QRadioButton>(&window, "rbHorizontal")->isChecked());
    QVERIFY(Child<QRadioButton>(&window, "rbLIN")->isChecked());
    QVERIFY(!Child<QRadioButton>(&window, "rbLIN")->isEnabled());
    QVERIFY(!Child<QRadioButton>(&window, "rbCO2")->isEnabled());
    QCOMPARE(Child<QComboBox>(&window, "cmbType")->currentIndex(), 0);
    QCOMPARE(Child<QComboBox>(&window, "cmbType")->currentText(), QStringLiteral("Immersion Bath"));
    QCOMPARE(Child<QLabel>(&window, "lblBar")->text(), QStringLiteral("bar (1-10bar)"));
    QVERIFY(!window.cbShrinkage()->isChecked());
    QVERIFY(!window.cbTempDiff()->isChecked());

    // Only the first product row shows; the hidden values start at "0".
    QVERIFY(!Child<QPushButton>(&window, "pbAdd1")->isHidden());
    QVERIFY(Child<QPushButton>(&window, "pbAdd2")->isHidden());
    QVERIFY(Field(&window, "dfsProd2")->isHidden());
    QCOMPARE(Field(&window, "dfnKrimp8")->text(), QStringLiteral("0"));
    QVERIFY(Field(&window, "dfnKrimp8")->isHidden());
}

void MainWindowTest::captionsAndPlaces()
{
    frmMain window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Tervalon - Cryogenic Shrinkage"));
    // The menu bar stands above the tab control and the window grows by it;
    // places below it count from the tab control.
    const int menu = window.Menu().Bar()->height();
    QCOMPARE(window.size(), QSize(9330 / 15, 6570 / 15 + menu));
    const QStringList captions{"Customer",   " Product",    " Temperature",
                               " Shrinkage", " Production", " Installation"};
    for (int tab = 0; tab < captions.size(); ++tab) {
        QCOMPARE(window.SSTab1()->TabCaption(tab), captions[tab]);
    }
    const QRect tabs = Child<QWidget>(&window, "SSTab1")->geometry();
    QCOMPARE(tabs, QRect(8, 8 + menu, 611, 425));
    QCOMPARE(Child<QPushButton>(&window, "pbBereken")->geometry().translated(-tabs.topLeft()),
             QRect(160 - 8, 400 - 8, 145, 25));
    QCOMPARE(Child<QGroupBox>(&window, "frameTank")->title(), QStringLiteral("Vessel Parameters"));
    QCOMPARE(Field(&window, "dfnPressure")->geometry(), QRect(120, 16, 49, 19));
    QCOMPARE(Field(&window, "dfnFactor1")->width(), 53);
    QCOMPARE(Field(&window, "dfsProd8")->geometry().top(), (480 + 360 * 7) / 15);
    QCOMPARE(Child<QLabel>(&window, "Label5")->text(),
             QStringLiteral("° C   (Between -196° C and Temperature at Inlet )"));
    QCOMPARE(Child<QPushButton>(&window, "pbAdd3")->toolTip(), QStringLiteral("Add Product"));
    QCOMPARE(Child<QLabel>(&window, "Image8")->toolTip(), QStringLiteral("Tervalon Info"));
    QCOMPARE(Child<QLabel>(&window, "Image8")->geometry(), QRect(528, 40, 70, 70));
    QCOMPARE(Child<QPushButton>(&window, "pbPrev6")->text(), QStringLiteral("<<"));
    QCOMPARE(Child<QPushButton>(&window, "pbNext1")->geometry(), QRect(480, 392, 41, 25));

    // Frame captions bold, the fields inside them in the window's font.
    QVERIFY(Child<QGroupBox>(&window, "Frame1")->font().bold());
    QVERIFY(!Field(&window, "dfnTempIn")->font().bold());
    QVERIFY(Child<QLabel>(&window, "Label2")->font().bold());
    QVERIFY(!Child<QLabel>(&window, "Label3")->font().bold());
    QVERIFY(Child<QRadioButton>(&window, "rbCO2")->font().bold());
    QVERIFY(!Child<QRadioButton>(&window, "rbVertical")->font().bold());
    QCOMPARE(Field(&window, "dfsNaam")->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(Child<QPushButton>(&window, "pbNext2")->font().family(),
             QStringLiteral("MS Sans Serif"));
}

void MainWindowTest::tabsAvailableForEachChoice_data()
{
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<QList<bool>>("available");
    QTest::newRow("shrinkage") << Choice::Shrinkage
                               << QList<bool>{true, true, true, false, false, true};
    QTest::newRow("temperature difference")
        << Choice::TempDiff << QList<bool>{true, true, false, true, false, true};
}

void MainWindowTest::tabsAvailableForEachChoice()
{
    QFETCH(Choice, choice);
    QFETCH(QList<bool>, available);
    auto window = MainWindow(choice);
    for (int tab = 0; tab < 6; ++tab) {
        QCOMPARE(window->SSTab1()->IsTabAvailable(tab), available[tab]);
    }
    // Coming back to the window changes nothing.
    window->Activate();
    for (int tab = 0; tab < 6; ++tab) {
        QCOMPARE(window->SSTab1()->IsTabAvailable(tab), available[tab]);
    }
}

void MainWindowTest::anUnavailableTabCannotBeClicked()
{
    auto window = MainWindow(Choice::Shrinkage);
    QTabBar* strip = window->SSTab1()->TabBar();
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(frmMain::TabShrinkage).center());
    QCOMPARE(window->SSTab1()->CurrentIndex(), int(frmMain::TabInstallation));
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(frmMain::TabProduction).center());
    QCOMPARE(window->SSTab1()->CurrentIndex(), int(frmMain::TabInstallation));
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(frmMain::TabTemperature).center());
    QCOMPARE(window->SSTab1()->CurrentIndex(), int(frmMain::TabTemperature));
}

namespace {

// Where every opaque pixel of the mark stands unchanged in the drawing,
// within the area; none when nowhere.
std::optional<QPoint> FindMark(const QImage& drawing, const QImage& mark, const QRect& area)
{
    const auto markAt = [&](int left, int top) {
        for (int y = 0; y < mark.height(); ++y)
            for (int x = 0; x < mark.width(); ++x) {
                const QRgb pixel = mark.pixel(x, y);
                if (qAlpha(pixel) == 255 && drawing.pixel(left + x, top + y) != pixel)
                    return false;
            }
        return true;
    };
    for (int top = area.top(); top + mark.height() <= area.bottom() + 1; ++top)
        for (int left = area.left(); left + mark.width() <= area.right() + 1; ++left)
            if (markAt(left, top))
                return QPoint(left, top);
    return std::nullopt;
}

// The grey of the darkest pixel in the area.
int DarkestGrey(const QImage& image, const QRect& area)
{
    int least = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                least = qMin(least, qGray(image.pixel(x, y)));
    return least;
}

} // namespace

void MainWindowTest::pageMarksShowAtTheirOwnSize()
{
    auto window = MainWindow(Choice::Shrinkage);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTabBar* strip = window->SSTab1()->TabBar();
    const QImage drawn = strip->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage mark = IncompleteMark().toImage().convertToFormat(QImage::Format_ARGB32);

    // The mark stands on the product tab at 17 x 16, not squeezed.
    QVERIFY(FindMark(drawn, mark, strip->tabRect(frmMain::TabProduct)));

    // An unavailable tab greys its caption to the tone of its greyed mark:
    // the darkest ink of each is the same grey.
    const QImage greyMark = QIcon(IncompleteMark())
                                .pixmap(mark.size(), QIcon::Disabled)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32);
    const QRect shrinkage = strip->tabRect(frmMain::TabShrinkage);
    const std::optional<QPoint> greyAt = FindMark(drawn, greyMark, shrinkage);
    QVERIFY(greyAt);
    const QRect captionArea(greyAt->x() + greyMark.width(), greyAt->y(),
                            shrinkage.right() - 3 - greyAt->x() - greyMark.width(),
                            greyMark.height());
    const int caption = DarkestGrey(drawn, captionArea);
    const int markInk = DarkestGrey(greyMark, greyMark.rect());
    QVERIFY2(qAbs(caption - markInk) <= 12,
             qPrintable(QStringLiteral("caption %1, mark %2").arg(caption).arg(markInk)));
}

void MainWindowTest::navigationButtons_data()
{
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("to");

    // Every row of the navigation table under each availability it reads.
    QTest::newRow("shrinkage pbNext1") << Choice::Shrinkage << 0 << "pbNext1" << 1;
    QTest::newRow("tabs hidden pbNext1") << Choice::None << 0 << "pbNext1" << 5;
    QTest::newRow("shrinkage pbPrev2") << Choice::Shrinkage << 1 << "pbPrev2" << 0;
    QTest::newRow("shrinkage pbNext2") << Choice::Shrinkage << 1 << "pbNext2" << 2;
    QTest::newRow("temp diff pbNext2") << Choice::TempDiff << 1 << "pbNext2" << 3;
    QTest::newRow("shrinkage pbPrev3") << Choice::Shrinkage << 2 << "pbPrev3" << 1;
    QTest::newRow("shrinkage pbNext3 to unavailable Production")
        << Choice::Shrinkage << 2 << "pbNext3" << 4;
    QTest::newRow("shrinkage pbPrev4") << Choice::Shrinkage << 3 << "pbPrev4" << 2;
    QTest::newRow("temp diff pbPrev4") << Choice::TempDiff << 3 << "pbPrev4" << 1;
    QTest::newRow("temp diff pbNext4") << Choice::TempDiff << 3 << "pbNext4" << 5;
    QTest::newRow("shrinkage pbPrev5") << Choice::Shrinkage << 4 << "pbPrev5" << 2;
    QTest::newRow("temp diff pbPrev5") << Choice::TempDiff << 4 << "pbPrev5" << 3;
    QTest::newRow("shrinkage pbNext5") << Choice::Shrinkage << 4 << "pbNext5" << 5;
    QTest::newRow("tabs hidden pbNext5 stays") << Choice::None << 4 << "pbNext5" << 4;
    QTest::newRow("shrinkage pbPrev6") << Choice::Shrinkage << 5 << "pbPrev6" << 0;
    QTest::newRow("temp diff pbPrev6") << Choice::TempDiff << 5 << "pbPrev6" << 3;
    QTest::newRow("tabs hidden pbPrev6") << Choice::None << 5 << "pbPrev6" << 0;
}

void MainWindowTest::navigationButtons()
{
    QFETCH(Choice, choice);
    QFETCH(int, from);
    QFETCH(QString, button);
    QFETCH(int, to);
    auto window = MainWindow(choice);
    if (choice == Choice::None) {
        // Right after the load, before any activation: tabs 1 to 5 unavailable.
        window->show();
        window->HideTabs();
    }
    window->SSTab1()->SetCurrentIndex(from);
    QTest::mouseClick(Child<QPushButton>(window.get(), button), Qt::LeftButton);
    QCOMPARE(window->SSTab1()->CurrentIndex(), to);
}

void MainWindowTest::walks_data()
{
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QList<int>>("tabs");
    QTest::newRow("shrinkage >>") << Choice::Shrinkage << true << QList<int>{0, 1, 2, 4, 5};
    QTest::newRow("shrinkage << from Installation")
        << Choice::Shrinkage << false << QList<int>{5, 0};
    QTest::newRow("shrinkage << from Production")
        << Choice::Shrinkage << false << QList<int>{4, 2, 1, 0};
    QTest::newRow("temp diff >>") << Choice::TempDiff << true << QList<int>{0, 1, 3, 5};
    QTest::newRow("temp diff <<") << Choice::TempDiff << false << QList<int>{5, 3, 1, 0};
}

void MainWindowTest::walks()
{
    QFETCH(Choice, choice);
    QFETCH(bool, forward);
    QFETCH(QList<int>, tabs);
    auto window = MainWindow(choice);
    window->SSTab1()->SetCurrentIndex(tabs.first());
    QList<int> walked{tabs.first()};
    while (walked.size() < tabs.size()) {
        // Two steps: GCC 12's undefined-behaviour checks read the tab
        // control from a register only one branch of `?:` set.
        const char* const* names = forward ? NextButtons : PrevButtons;
        const char* name = names[window->SSTab1()->CurrentIndex()];
        QVERIFY(name != nullptr);
        QTest::mouseClick(Child<QPushButton>(window.get(), name), Qt::LeftButton);
        walked << window->SSTab1()->CurrentIndex();
    }
    QCOMPARE(walked, tabs);
}

void MainWindowTest::fieldSetReadsEveryInput()
{
    auto window = MainWindow(Choice::TempDiff);
    // Each field gets a text of its own, so a field read into the wrong
    // member shows. Number fields get numbers, which the page checks keep.
    const QList<QPair<QString, QString>> texts{{"dfsNaam", "Naam"},
                                               {"dfsAdres", "Adres"},
                                               {"dfsPostCode", "Post"},
                                               {"dfsGemeente", "Gemeente"},
                                               {"dfsLand", "Land"},
                                               {"dfnWeight", "1001"},
                                               {"dfnTempIn", "21"},
                                               {"dfnTempOut", "-22"},
                                               {"dfnStartingDimension", "1003"},
                                               {"dfnStartingDimensionShrink", "1004"},
                                               {"dfnFinalDimensionSchrink", "1005"},
                                               {"dfnStartTemperature", "23"},
                                               {"dfnPressure", "4"},
                                               {"dfnVolume", "1006"}};
    for (int row = 1; row <= 8; ++row) {
        for (const char* column : {"dfsProd", "dfnFactor", "dfnKrimp", "dfnDens", "dfnWarmte"}) {
            const QString name = QString::fromLatin1(column) + QString::number(row);
            Field(window.get(), name)->setText(name);
        }
    }
    for (const auto& [name, text] : texts) {
        Field(window.get(), name)->setText(text);
    }
    Field(window.get(), "dfnFactor_sum")->setText("99");
    Child<QPlainTextEdit>(window.get(), "dfProject")->setPlainText("line one\nline two");
    Child<QRadioButton>(window.get(), "rbHorizontal")->setChecked(true);

    const MainFieldSet fields = window->FieldSet();
    QCOMPARE(fields.dfsNaam, "Naam");
    QCOMPARE(fields.dfsAdres, "Adres");
    QCOMPARE(fields.dfsPostCode, "Post");
    QCOMPARE(fields.dfsGemeente, "Gemeente");
    QCOMPARE(fields.dfsLand, "Land");
    QCOMPARE(fields.dfProject, "line one\nline two");
    QCOMPARE(fields.dfnWeight, "1001");
    QCOMPARE(fields.dfnTempIn, "21");
    QCOMPARE(fields.dfnTempOut, "-22");
    QCOMPARE(fields.dfnStartingDimension, "1003");
    QCOMPARE(fields.dfnStartingDimensionShrink, "1004");
    QCOMPARE(fields.dfnFinalDimensionSchrink, "1005");
    QCOMPARE(fields.dfnStartTemperature, "23");
    QCOMPARE(fields.dfnPressure, "4");
    QCOMPARE(fields.dfnVolume, "1006");
    QCOMPARE(fields.dfnFactor_sum, "99");
    for (size_t row = 0; row < 8; ++row) {
        const std::string n = std::to_string(row + 1);
        QCOMPARE(fields.dfsProd[row], "dfsProd" + n);
        QCOMPARE(fields.dfnFactor[row], "dfnFactor" + n);
        QCOMPARE(fields.dfnKrimp[row], "dfnKrimp" + n);
        QCOMPARE(fields.dfnDens[row], "dfnDens" + n);
        QCOMPARE(fields.dfnWarmte[row], "dfnWarmte" + n);
    }
    QCOMPARE(fields.cmbType, 0);
    QVERIFY(fields.rbLIN && !fields.rbCO2);
    QVERIFY(fields.rbHorizontal && !fields.rbVertical);
    QVERIFY(fields.cbTempDiff && !fields.cbShrinkage);
}

void MainWindowTest::calculateShowsAndFillsTheResultsWindow()
{
    auto window = MainWindow(Choice::Shrinkage);
    TypeShrinkageInputs(*window);
    QVERIFY(window->ResultsWindow() == nullptr);
    PressCalculate(*window);

    frmResults* results = window->ResultsWindow();
    QVERIFY(results != nullptr);
    QVERIFY(results->isVisible());
    QVERIFY(!results->isModal());
    QVERIFY(results->parentWidget() == window.get());
    const ResultFieldSet shown = results->FieldSet();
    QCOMPARE(shown.dfnStartDimension, "100");
    QCOMPARE(shown.dfnShrink, "99.671");
    QCOMPARE(shown.dfnStartTemp, "20");
    QCOMPARE(shown.dfnTempDiff, "-196");
    QVERIFY(!shown.dfnHeat.empty());
    QVERIFY(!shown.dfnNitrogen.empty());
    QCOMPARE(shown.dfsRemark, " * Calculation Successfull *");
    QCOMPARE(shown.dfsRemarkColour, TextColour::Green);
    QVERIFY(shown.pbPrintEnabled);
}

void MainWindowTest::calculateWritesRewrittenTextsBack()
{
    auto window = MainWindow(Choice::Shrinkage);
    TypeShrinkageInputs(*window);
    Field(window.get(), "dfnTempIn")->setText("20,5");
    int changes = 0;
    connect(Field(window.get(), "dfnTempIn"), &QLineEdit::textChanged, [&changes] { ++changes; });
    PressCalculate(*window);
    QCOMPARE(Field(window.get(), "dfnTempIn")->text(), QStringLiteral("20.5"));
    QCOMPARE(changes, 1);
    QCOMPARE(window->ResultsWindow()->FieldSet().dfnStartTemp, "20");
    // A second run finds nothing more to rewrite.
    PressCalculate(*window);
    QCOMPARE(changes, 1);
}

void MainWindowTest::resultsWindowLoadsTheFrameOfTheChosenCryogen_data()
{
    QTest::addColumn<bool>("co2");
    QTest::newRow("liquid nitrogen") << false;
    QTest::newRow("liquid CO2") << true;
}

void MainWindowTest::resultsWindowLoadsTheFrameOfTheChosenCryogen()
{
    QFETCH(bool, co2);
    auto window = MainWindow(Choice::Shrinkage);
    if (co2) {
        Child<QComboBox>(window.get(), "cmbType")->setCurrentIndex(1);
        Child<QRadioButton>(window.get(), "rbCO2")->setChecked(true);
    }
    // A run that stops at its first step touches no frame: what shows is
    // the loading rule's doing.
    BreakTheMix(*window);
    PressCalculate(*window);
    const ResultFieldSet shown = window->ResultsWindow()->FieldSet();
    QCOMPARE(shown.frmCO2ConsVisible, co2);
    QCOMPARE(shown.frmNitroConsVisible, !co2);
    QVERIFY(shown.frmResidenceVisible);
    QCOMPARE(shown.dfnShrink, "");
}

void MainWindowTest::resultsWindowShowsOneRunAndStartsAfreshAfterClosing()
{
    auto window = MainWindow(Choice::Shrinkage);
    TypeShrinkageInputs(*window);
    PressCalculate(*window);
    QPointer<frmResults> first = window->ResultsWindow();
    QCOMPARE(first->FieldSet().dfnShrink, "99.671");

    // A run that stops shows none of the earlier run's results, in the same
    // window.
    BreakTheMix(*window);
    PressCalculate(*window);
    QVERIFY(window->ResultsWindow() == first);
    ResultFieldSet shown = first->FieldSet();
    QCOMPARE(shown.dfnShrink, "");
    QCOMPARE(shown.dfsRemarkColour, TextColour::Red);
    QVERIFY(!shown.pbPrintEnabled);

    // Closed, it is gone; the next Calculate loads a fresh one.
    first->close();
    DiscardClosedWindows();
    QVERIFY(first.isNull());
    QVERIFY(window->ResultsWindow() == nullptr);
    PressCalculate(*window);
    QVERIFY(window->ResultsWindow() != nullptr);
    shown = window->ResultsWindow()->FieldSet();
    QCOMPARE(shown.dfnShrink, "");
    QCOMPARE(shown.dfnStartDimension, "");
    QCOMPARE(shown.dfnTempDiffColour, TextColour::Normal);

    // Mended again, it fills that window.
    Field(window.get(), "dfnKrimp1")->setText("16.1");
    PressCalculate(*window);
    shown = window->ResultsWindow()->FieldSet();
    QCOMPARE(shown.dfnShrink, "99.671");
    QVERIFY(shown.pbPrintEnabled);
}

// No number of an earlier run stands beside "* CALCULATION FAILED *".
void MainWindowTest::aStoppedRunShowsNoEarlierResult()
{
    auto window = MainWindow(Choice::Shrinkage);
    TypeShrinkageInputs(*window);
    PressCalculate(*window);
    QVERIFY(!window->ResultsWindow()->FieldSet().dfnResidence.empty());

    // The residence time divides by zero: the run stops after the energy.
    Child<QComboBox>(window.get(), "cmbType")->setCurrentIndex(1);
    Field(window.get(), "dfnTempOut")->setText("-180");
    PressCalculate(*window);
    const ResultFieldSet shown = window->ResultsWindow()->FieldSet();
    // What this run reached is shown; what it did not reach is empty.
    QVERIFY(!shown.dfnShrink.empty());
    QVERIFY(!shown.dfnHeat.empty());
    QCOMPARE(shown.dfnResidence, "");
    QCOMPARE(shown.dfnResMin, "");
    QCOMPARE(shown.dfnResSec, "");
    QVERIFY(shown.dfsRemark.starts_with("* CALCULATION FAILED *"));
    QVERIFY(!shown.pbPrintEnabled);
}

// A failed verdict hides frames and reddens the final temperature; the next
// successful run shows every frame of its installation in normal colours.
void MainWindowTest::aSuccessAfterAFailedVerdictShowsAllItsResults()
{
    auto window = MainWindow(Choice::Shrinkage);
    TypeShrinkageInputs(*window);
    Child<QComboBox>(window.get(), "cmbType")->setCurrentIndex(1);
    Field(window.get(), "dfnTempOut")->setText("-100");
    PressCalculate(*window);
    ResultFieldSet shown = window->ResultsWindow()->FieldSet();
    QCOMPARE(shown.dfnTempDiffColour, TextColour::Red);
    QVERIFY(!shown.frmResidenceVisible);
    QVERIFY(!shown.frmNitroConsVisible);

    Field(window.get(), "dfnTempOut")->setText("-50");
    PressCalculate(*window);
    shown = window->ResultsWindow()->FieldSet();
    QCOMPARE(shown.dfsRemark, " * Calculation Successfull *");
    QCOMPARE(shown.dfnTempDiffColour, TextColour::Normal);
    QVERIFY(shown.frmResidenceVisible);
    QVERIFY(shown.frmNitroConsVisible);
    QVERIFY(!shown.frmCO2ConsVisible);
    QVERIFY(!shown.dfnResidence.empty());
    QVERIFY(shown.pbPrintEnabled);
}

void MainWindowTest::cannotBeShrunkBelowWhatItLaysOut()
{
    auto window = MainWindow(Choice::Shrinkage);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QSize laidOut = window->size();
    QCOMPARE(window->minimumSize(), laidOut);
    window->resize(300, 200);
    QCOMPARE(window->size(), laidOut);
    // Calculate and the navigation of every page stay whole in the window.
    QStringList buttons{"pbBereken"};
    for (const char* const* names : {NextButtons, PrevButtons}) {
        for (int page = 0; page < 6; ++page) {
            if (names[page] != nullptr)
                buttons << names[page];
        }
    }
    for (const QString& name : buttons) {
        auto* button = Child<QPushButton>(window.get(), name);
        const QRect inWindow(button->mapTo(window.get(), QPoint(0, 0)), button->size());
        QVERIFY2(window->rect().contains(inWindow), qPrintable(name));
    }
}

void MainWindowTest::resultsOfOtherInputsCannotBePrinted_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stale");
    QTest::newRow("weight") << "dfnWeight" << "3000" << true;
    QTest::newRow("weight, same number written otherwise") << "dfnWeight" << "1000.0" << true;
    QTest::newRow("weight as it was") << "dfnWeight" << "1000" << false;
    QTest::newRow("coefficient") << "dfnKrimp1" << "12" << true;
    QTest::newRow("second row's name") << "dfsProd2" << "Copper" << true;
    QTest::newRow("outlet") << "dfnTempOut" << "-180" << true;
    QTest::newRow("volume") << "dfnVolume" << "300" << true;
    QTest::newRow("customer's name") << "dfsNaam" << "Smith" << false;
    QTest::newRow("customer's city") << "dfsGemeente" << "Town" << false;
    QTest::newRow("project") << "dfProject" << "Shaft" << false;
}

// Calculate at 1000 g, type another weight and the page would pair the
// results with a weight they did not come from.
void MainWindowTest::resultsOfOtherInputsCannotBePrinted()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, stale);
    auto window = MainWindow(Choice::Shrinkage);
    TypeShrinkageInputs(*window);
    PressCalculate(*window);
    frmResults* results = window->ResultsWindow();
    auto* print = Child<QPushButton>(results, "pbPrint");
    auto* line = Child<QLabel>(results, "lblStale");
    QVERIFY(print->isEnabled());
    QVERIFY(line->isHidden());
    QList<bool> signalled;
    connect(results, &frmResults::CanPrintChanged, [&signalled](bool can) { signalled << can; });

    // Pasted, as one change.
    if (field == "dfProject") {
        Child<QPlainTextEdit>(window.get(), field)->insertPlainText(text);
    } else {
        QLineEdit* edit = Field(window.get(), field);
        edit->selectAll();
        edit->insert(text);
    }
    QCOMPARE(!line->isHidden(), stale);
    QCOMPARE(print->isEnabled(), !stale);
    QCOMPARE(results->CanPrint(), !stale);
    QCOMPARE(signalled, stale ? QList<bool>{false} : QList<bool>{});
    if (stale) {
        QCOMPARE(line->text(), QStringLiteral("These results no longer match the inputs."));
        QCOMPARE(line->geometry(), QRect(169, 362, 263, 25));
        QVERIFY(line->wordWrap());
    }

    // Calculate again: the results are those of the inputs as they stand.
    PressCalculate(*window);
    QVERIFY(line->isHidden());
    QVERIFY(print->isEnabled());
    QCOMPARE(signalled, stale ? (QList<bool>{false, true}) : QList<bool>{});
}

void MainWindowTest::everyLogoOpensTheAboutBox_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("logo");
    QTest::newRow("Customer") << 0 << "Image4";
    QTest::newRow("Product") << 1 << "Image1";
    QTest::newRow("Temperature") << 2 << "Image5";
    QTest::newRow("Shrinkage") << 3 << "Image6";
    QTest::newRow("Production") << 4 << "Image7";
    QTest::newRow("Installation") << 5 << "Image8";
}

void MainWindowTest::everyLogoOpensTheAboutBox()
{
    QFETCH(int, tab);
    QFETCH(QString, logo);
    auto window = MainWindow(Choice::TempDiff);
    QTest::keyClicks(Field(window.get(), "dfsNaam"), "Acme");
    window->SSTab1()->SetCurrentIndex(tab);

    QString caption;
    bool ownedAndModal = false;
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<dlgAboutTervalon*>(QApplication::activeModalWidget());
        if (about == nullptr) {
            return;
        }
        caption = about->windowTitle();
        ownedAndModal = about->parentWidget() == window.get() && about->isModal();
        QTest::mouseClick(about->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    });
    QTest::mouseClick(Child<QLabel>(window.get(), logo), Qt::LeftButton);

    QCOMPARE(caption, QStringLiteral("About Tervalon NV"));
    QVERIFY(ownedAndModal);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(Field(window.get(), "dfsNaam")->text(), QStringLiteral("Acme"));
    QCOMPARE(window->SSTab1()->CurrentIndex(), tab);
    QVERIFY(window->SSTab1()->IsTabAvailable(frmMain::TabShrinkage));
    QVERIFY(!window->SSTab1()->IsTabAvailable(frmMain::TabTemperature));
}

void MainWindowTest::closingTheMainWindowClosesTheOthers()
{
    auto window = MainWindow(Choice::Shrinkage);
    TypeShrinkageInputs(*window);
    PressCalculate(*window);
    QPointer<frmResults> results = window->ResultsWindow();
    QVERIFY(results->isVisible());

    // The typed job was never saved: leaving asks first, and Discard lets it go.
    QTimer::singleShot(0, [] {
        if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            question->button(QMessageBox::Discard)->click();
    });
    QVERIFY(window->close());
    DiscardClosedWindows();
    QVERIFY(results.isNull());
    for (QWidget* other : QApplication::topLevelWidgets()) {
        QVERIFY2(!other->isVisible(), qPrintable(other->objectName()));
    }
}

QTEST_MAIN(MainWindowTest)
#include "frmmain_test.moc"
