/*
 * The main window is built in two stages: the constructor makes the frame, the plan link and the
 * two hidden choice boxes, and BuildPages adds the six tabs, Calculate, the focus chain, the
 * field, stale-result and fit wiring, the load, and then the job file and menu. Showing the window
 * runs BuildPages first if nothing has. Activation and showing set which tabs are open from the
 * hidden boxes. Calculate makes or reuses one results window, runs the calculation on the field
 * texts, writes rewritten texts back and hands the run to the plan link, the measured opinion, the
 * fit and the curve. Closing asks the job first, then closes the other windows.
 */
#include "wizard/frmmain.h"

#include "engine/calculation.h"
#include "materials/materialssource.h"
#include "measured/measuredopinion.h"
#include "results/frmresults.h"
#include "results/placebesideowner.h"
#include "startup/artwork.h"
#include "startup/dlgabouttervalon.h"
#include "startup/fonts.h"
#include "startup/twips.h"
#include "startup/windowframe.h"
#include "wizard/controls.h"
#include "wizard/deferredpicture.h"
#include "wizard/jobfile.h"
#include "wizard/jobwidgets.h"
#include "wizard/mainmenu.h"
#include "wizard/logopicture.h"
#include "wizard/measuredsource.h"
#include "wizard/planlink.h"
#include "wizard/tabcontrol.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

// Makes a radio button owned by parent, named so it can be found by name, with a box already in
// pixels; bold only picks the Tahoma weight.
QRadioButton* AddOption(QWidget* parent, const char* name, const QString& caption, const QRect& box,
                        bool bold)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(QString::fromLatin1(name));
    option->setFont(TahomaFont(bold));
    option->setGeometry(box);
    return option;
}

} // namespace

// With Build::FrameOnly the tab control stays null, so PagesBuilt is false, Activate does nothing
// and closeEvent finds no job until BuildPages runs.
frmMain::frmMain(QWidget* parent, Build build) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tervalon - Cryogenic Shrinkage"));
    setFont(TahomaFont());
    m_planLink = new PlanLink(this);
    // Origin and size are given in twips and converted to pixels.
    PlaceFrame(this, QPoint(Twips(5280), Twips(3375)), QSize(Twips(9330), Twips(6570)));

    // Both boxes stay hidden; they hold the intro's choice, which Activate reads to open the
    // Temperature and Shrinkage tabs.
    m_cbShrinkage = new QCheckBox(QStringLiteral("Calculate a Shrinkage"), this);
    m_cbShrinkage->setObjectName(QStringLiteral("cbShrinkage"));
    m_cbShrinkage->hide();
    m_cbTempDiff = new QCheckBox(QStringLiteral("Calculate a Temperature Difference"), this);
    m_cbTempDiff->setObjectName(QStringLiteral("cbTempDiff"));
    m_cbTempDiff->hide();

    if (build == Build::Complete)
        BuildPages();
}

void frmMain::BuildPages()
{
    // Makes the build run once, since both the intro path and setVisible may call it.
    if (PagesBuilt())
        return;
    // The marks are loaded before any page exists, so every SetPageMark, including those Load
    // makes, has a picture to show.
    m_imgTrue = CompleteMark();
    m_imgFalse = IncompleteMark();

    m_SSTab1 = new TabControl(this);
    m_SSTab1->setObjectName(QStringLiteral("SSTab1"));
    m_SSTab1->setGeometry(TwipsRect(120, 120, 9165, 6375));
    // Pages are added in the order of the Tab enum, so each AddPage index matches TabCustomer to
    // TabInstallation; the Production page holds only a logo and its two arrows.
    BuildCustomerPage(m_SSTab1->AddPage(QStringLiteral("Customer")));
    BuildProductPage(m_SSTab1->AddPage(QStringLiteral(" Product")));
    BuildTemperaturePage(m_SSTab1->AddPage(QStringLiteral(" Temperature")));
    BuildShrinkagePage(m_SSTab1->AddPage(QStringLiteral(" Shrinkage")));
    QWidget* production = m_SSTab1->AddPage(QStringLiteral(" Production"));
    AddLogo(production, "Image7");
    AddNavigationButton(production, "pbPrev5", NavigationButton::pbPrev5);
    AddNavigationButton(production, "pbNext5", NavigationButton::pbNext5);
    BuildInstallationPage(m_SSTab1->AddPage(QStringLiteral(" Installation")));
    m_SSTab1->SetCurrentIndex(TabInstallation);

    m_pbBereken = new QPushButton(QStringLiteral("Calculate"), this);
    m_pbBereken->setObjectName(QStringLiteral("pbBereken"));
    m_pbBereken->setGeometry(TwipsRect(2400, 6000, 2175, 375));
    // Calculate lies inside the tab control's area and is made after it, so it is raised to stay
    // above the pages.
    m_pbBereken->raise();
    KeepInSight(m_pbBereken);
    connect(m_pbBereken, &QPushButton::clicked, this, &frmMain::pbBereken_Click);

    // Measured right after layout, before any resize; right() is the last pixel, hence the minus
    // one. For a 622 wide window with the tabs ending at pixel 610, the right border is 11.
    // showEvent keeps this margin.
    m_borderRightBottom = QSize(width() - m_SSTab1->geometry().right() - 1,
                                height() - m_SSTab1->geometry().bottom() - 1);

    // The order matters: the focus chain needs every widget made, and the handlers must be
    // connected before Load so that its option and list changes run the page checks.
    SetFocusOrder();
    ConnectFieldEvents();
    WatchCalculationInputs();
    ConnectFitEvents();
    Load();

    // Made last, with the window by reference, so the job and menu see every page; a non-null job
    // also tells closeEvent that the pages exist.
    m_job = new JobFile(*this);
    m_menu = new MainMenu(*this, *m_job);
}

void frmMain::setVisible(bool visible)
{
    // Never seen without its pages, however early it is shown.
    if (visible)
        BuildPages();
    QWidget::setVisible(visible);
}

frmMain::~frmMain() = default;

void frmMain::AddLogo(QWidget* page, const char* name)
{
    // Every page puts its logo at the same spot; a click opens the about box.
    auto* logo = new LogoPicture(page, TwipsRect(7920, 600, 1050, 1050));
    logo->setObjectName(QString::fromLatin1(name));
    logo->setToolTip(QStringLiteral("Tervalon Info"));
    connect(logo, &LogoPicture::Clicked, this, &frmMain::ShowAboutBox);
    // Fills the first empty slot; the six pages add one logo each, filling the six slots in order.
    for (LogoPicture*& slot : m_logos) {
        if (slot == nullptr) {
            slot = logo;
            break;
        }
    }
}

QPushButton* frmMain::AddNavigationButton(QWidget* page, const char* name, NavigationButton button)
{
    // The direction comes from the name: "pbNext2" starts with "pbNext" and gets ">>" at 7200
    // twips, "pbPrev5" gets "<<" at 6600.
    const bool forward = QByteArray(name).startsWith("pbNext");
    auto* push = new QPushButton(forward ? QStringLiteral(">>") : QStringLiteral("<<"), page);
    push->setObjectName(QString::fromLatin1(name));
    push->setFont(MsSansSerifFont());
    push->setGeometry(forward ? TwipsRect(7200, 5880, 615, 375) : TwipsRect(6600, 5880, 615, 375));
    // The button is captured by value, so each click tells Navigate which arrow it was.
    connect(push, &QPushButton::clicked, this, [this, button] { Navigate(button); });
    KeepInSight(push);
    // Stored by the button's enum value, not by creation order, so the focus chain walks the
    // arrows in enum order; at() throws for a value past the ten slots.
    m_navigationButtons.at(static_cast<size_t>(button)) = push;
    return push;
}

void frmMain::BuildCustomerPage(QWidget* page)
{
    AddLogo(page, "Image4");
    m_frameKlant =
        AddFrame(page, "frameKlant", QStringLiteral("Data of Customer"), 120, 480, 7695, 5295);
    AddFieldLabel(m_frameKlant, "lblNaam", QStringLiteral("Name"), 120, 480);
    m_dfsNaam = AddTextBox(m_frameKlant, "dfsNaam", 1080, 480, 3735);
    AddFieldLabel(m_frameKlant, "lblAdres", QStringLiteral("Address"), 120, 840);
    m_dfsAdres = AddTextBox(m_frameKlant, "dfsAdres", 1080, 840, 3735);
    AddFieldLabel(m_frameKlant, "lblPostCode", QStringLiteral("Zip Code"), 120, 1200);
    m_dfsPostCode = AddTextBox(m_frameKlant, "dfsPostCode", 1080, 1200, 975);
    AddFieldLabel(m_frameKlant, "lblGemeente", QStringLiteral("City"), 120, 1560);
    m_dfsGemeente = AddTextBox(m_frameKlant, "dfsGemeente", 1080, 1560, 3735);
    AddFieldLabel(m_frameKlant, "lblLand", QStringLiteral("Country"), 120, 1920);
    m_dfsLand = AddTextBox(m_frameKlant, "dfsLand", 1080, 1920, 3735);
    AddFieldLabel(m_frameKlant, "lblProject", QStringLiteral("Project"), 120, 2400);
    // Tab moves focus out instead of inserting a tab character, so the project text keeps its
    // place in the focus chain.
    m_dfProject = new QPlainTextEdit(m_frameKlant);
    m_dfProject->setObjectName(QStringLiteral("dfProject"));
    m_dfProject->setFont(TahomaFont());
    m_dfProject->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_dfProject->setTabChangesFocus(true);
    m_dfProject->setGeometry(TwipsRect(1080, 2400, 3735, 1575));
    AddNavigationButton(page, "pbNext1", NavigationButton::pbNext1);
}

void frmMain::BuildProductPage(QWidget* page)
{
    AddLogo(page, "Image1");
    m_frameProductSoort =
        AddFrame(page, "frameProductSoort", QStringLiteral("Product"), 120, 480, 7695, 3495);
    CreateProductRows(m_frameProductSoort);

    AddLabel(page, "Label1", QStringLiteral("Sum"), 6480, 4080, 615, 255);
    m_dfnFactor_sum = AddTextBox(page, "dfnFactor_sum", 6840, 4080, 855);
    // The sum is for display only; CheckProductPage reads its colour to judge the product mix.
    m_dfnFactor_sum->setAlignment(Qt::AlignCenter);
    m_dfnFactor_sum->setReadOnly(true);
    m_dfnFactor_sum->setFocusPolicy(Qt::NoFocus);

    m_Frame2 = AddFrame(page, "Frame2", QStringLiteral("Weight"), 120, 4440, 7695, 975);
    AddFieldLabel(m_Frame2, "lblWeight", QStringLiteral("Product Weight"), 240, 360);
    m_dfnWeight = AddTextBox(m_Frame2, "dfnWeight", 1800, 360, 1215);
    AddFieldLabel(m_Frame2, "lblGram", QStringLiteral("gram"), 3120, 360);

    AddNavigationButton(page, "pbPrev2", NavigationButton::pbPrev2);
    AddNavigationButton(page, "pbNext2", NavigationButton::pbNext2);
}

void frmMain::BuildTemperaturePage(QWidget* page)
{
    AddLogo(page, "Image5");
    m_Frame1 = AddFrame(page, "Frame1", QStringLiteral("Temperature"), 120, 480, 7695, 5295);
    AddFieldLabel(m_Frame1, "Label2", QStringLiteral("Temperature at Inlet"), 360, 480, true);
    m_dfnTempIn = AddTextBox(m_Frame1, "dfnTempIn", 2280, 480, 975);
    AddFieldLabel(m_Frame1, "Label3", QStringLiteral("° C   (Between -100° C and +250° C )"), 3360,
                  480);
    AddFieldLabel(m_Frame1, "Label4", QStringLiteral("Temperature at Outlet"), 360, 840, true);
    m_dfnTempOut = AddTextBox(m_Frame1, "dfnTempOut", 2280, 840, 975);
    AddFieldLabel(m_Frame1, "Label5",
                  QStringLiteral("° C   (Between -196° C and Temperature at Inlet )"), 3360, 840);
    AddFieldLabel(m_Frame1, "Label6", QStringLiteral("Starting Dimension"), 360, 1560, true);
    m_dfnStartingDimension = AddTextBox(m_Frame1, "dfnStartingDimension", 2280, 1560, 1215);
    AddFieldLabel(m_Frame1, "Label7", QStringLiteral("mm  (ex. xxx.xxx mm)"), 3720, 1560);
    // The same fit controls appear on the temperature and the shrinkage page, each under its own
    // names.
    AddFitControls(m_Frame1, "pbFit", "lblFitTemperature", 1515, 2040);

    AddNavigationButton(page, "pbPrev3", NavigationButton::pbPrev3);
    AddNavigationButton(page, "pbNext3", NavigationButton::pbNext3);
}

void frmMain::BuildShrinkagePage(QWidget* page)
{
    AddLogo(page, "Image6");
    m_Frame3 = AddFrame(page, "Frame3", QStringLiteral("Shrinkage"), 120, 480, 7695, 5295);
    AddFieldLabel(m_Frame3, "Label11", QStringLiteral("Starting Dimension"), 360, 480, true);
    m_dfnStartingDimensionShrink =
        AddTextBox(m_Frame3, "dfnStartingDimensionShrink", 2280, 480, 1215);
    AddFieldLabel(m_Frame3, "Label10", QStringLiteral("mm  (ex. xxx.xxx mm)"), 3720, 480);
    AddFitControls(m_Frame3, "pbFitShrink", "lblFitShrink", 435, 1800);
    AddFieldLabel(m_Frame3, "Label13", QStringLiteral("Final Dimension"), 360, 840, true);
    m_dfnFinalDimensionSchrink = AddTextBox(m_Frame3, "dfnFinalDimensionSchrink", 2280, 840, 1215);
    AddFieldLabel(m_Frame3, "Label12", QStringLiteral("mm  (ex. xxx.xxx mm)"), 3720, 840);
    AddFieldLabel(m_Frame3, "Label14", QStringLiteral("Starting Temperature of Material"), 360,
                  1320, true);
    m_dfnStartTemperature = AddTextBox(m_Frame3, "dfnStartTemperature", 3360, 1320, 975);
    AddFieldLabel(m_Frame3, "Label15", QStringLiteral("° C"), 4440, 1320);

    AddNavigationButton(page, "pbPrev4", NavigationButton::pbPrev4);
    AddNavigationButton(page, "pbNext4", NavigationButton::pbNext4);
}

void frmMain::BuildInstallationPage(QWidget* page)
{
    AddLogo(page, "Image8");
    m_Frame4 = AddFrame(page, "Frame4", QStringLiteral("Production"), 120, 480, 7695, 855);
    AddFieldLabel(m_Frame4, "Label16", QStringLiteral("Type of Cooling"), 360, 360, true);
    m_cmbType = new QComboBox(m_Frame4);
    m_cmbType->setObjectName(QStringLiteral("cmbType"));
    m_cmbType->setFont(TahomaFont());
    m_cmbType->setGeometry(TwipsRect(1920, 360, 2535, 315));
    // Index 0 is the immersion bath; CheckInstallationPage locks the gas to nitrogen on index 0.
    m_cmbType->addItems({QStringLiteral("Immersion Bath"), QStringLiteral("Batch Freezer")});
    // The list shows no item until the load picks one, so that the pick is a
    // change and runs the Installation check.
    m_cmbType->setCurrentIndex(-1);

    m_Frame5 = AddFrame(page, "Frame5", QStringLiteral("Cryogenic Gas"), 120, 1440, 7695, 855);
    // Both gas options share one frame, so as radio buttons in one parent they exclude each other.
    m_rbLIN = AddOption(m_Frame5, "rbLIN", QStringLiteral("Liquid Nitrogen"),
                        TwipsRect(1800, 360, 1815, 255), true);
    m_rbCO2 = AddOption(m_Frame5, "rbCO2", QStringLiteral("Liquid CO2"),
                        TwipsRect(3960, 360, 2295, 255), true);

    m_frameTank =
        AddFrame(page, "frameTank", QStringLiteral("Vessel Parameters"), 120, 2400, 7695, 3015);
    AddFieldLabel(m_frameTank, "lblPressure", QStringLiteral("Pressure set point"), 240, 240);
    m_dfnPressure = AddTextBox(m_frameTank, "dfnPressure", 1800, 240, 735);
    m_dfnPressure->setAlignment(Qt::AlignCenter);
    m_lblBar =
        AddLabel(m_frameTank, "lblBar", QStringLiteral("bar (1-10bar)"), 2640, 240, 1095, 255);
    AddFieldLabel(m_frameTank, "lblVolume", QStringLiteral("Volume"), 240, 600);
    m_dfnVolume = AddTextBox(m_frameTank, "dfnVolume", 1800, 600, 735);
    m_dfnVolume->setAlignment(Qt::AlignCenter);
    AddFieldLabel(m_frameTank, "lblLiter", QStringLiteral("litre"), 2640, 600);
    AddLabel(m_frameTank, "lblPosition", QStringLiteral("Position"), 240, 960, 1455, 255);
    // The position options sit in the vessel frame, a different parent from the gas options, so
    // the two pairs select independently.
    m_rbHorizontal = AddOption(m_frameTank, "rbHorizontal", QStringLiteral("Horizontal"),
                               TwipsRect(1800, 960, 1095, 255), false);
    m_rbVertical = AddOption(m_frameTank, "rbVertical", QStringLiteral("Vertical"),
                             TwipsRect(3120, 960, 1695, 255), false);

    m_Image3 = new DeferredPicture(m_frameTank, TwipsRect(1800, 1320, 2415, 1515), VesselDrawing);
    m_Image3->setObjectName(QStringLiteral("Image3"));
    m_Image3->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_Image3->setLineWidth(1);

    AddNavigationButton(page, "pbPrev6", NavigationButton::pbPrev6);
}

void frmMain::SetFocusOrder()
{
    // Fields page by page, then the eight Add buttons, the ten arrows in enum order and Calculate
    // last; every entry must already exist.
    const std::vector<QWidget*> inputs{m_dfsNaam,
                                       m_dfsAdres,
                                       m_dfsPostCode,
                                       m_dfsGemeente,
                                       m_dfsLand,
                                       m_dfProject,
                                       m_dfnWeight,
                                       m_dfnTempIn,
                                       m_dfnTempOut,
                                       m_dfnStartingDimension,
                                       m_dfnStartingDimensionShrink,
                                       m_dfnFinalDimensionSchrink,
                                       m_dfnStartTemperature,
                                       m_cmbType,
                                       m_rbLIN,
                                       m_rbCO2,
                                       m_dfnPressure,
                                       m_dfnVolume,
                                       m_rbHorizontal,
                                       m_rbVertical};
    std::vector<QWidget*> order = inputs;
    for (QPushButton* row : m_pbAdd) {
        order.push_back(row);
    }
    for (QPushButton* navigation : m_navigationButtons) {
        order.push_back(navigation);
    }
    order.push_back(m_pbBereken);
    // Links each widget to the next: a list of n widgets makes n - 1 links.
    for (size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void frmMain::Load()
{
    HideTabs();
    // Each of these changes raises the connected handlers: checking vertical runs the installation
    // check, checking nitrogen sets the bar label and runs the pressure check, and moving the list
    // from no item to index 0 runs the installation check again.
    m_rbVertical->setChecked(true);
    m_rbLIN->setEnabled(false);
    m_rbCO2->setEnabled(false);
    m_rbCO2->setChecked(false);
    m_rbLIN->setChecked(true);
    m_cmbType->setCurrentIndex(0);
    // The marks the raised checks left are then overridden: tabs 1 to 5 start incomplete and
    // Calculate starts disabled until a check run by the user sets them; the customer tab gets no
    // mark.
    for (int tab = TabProduct; tab <= TabInstallation; ++tab) {
        SetPageMark(tab, false);
    }
    m_pbBereken->setEnabled(false);
}

void frmMain::HideTabs()
{
    for (int tab = TabProduct; tab <= TabInstallation; ++tab) {
        m_SSTab1->SetTabAvailable(tab, false);
    }
}

// Customer, Product and Installation always open and Production always closes; Temperature and
// Shrinkage only open here, when their box is checked, and stay open until HideTabs.
void frmMain::Activate()
{
    if (!PagesBuilt())
        return;
    m_SSTab1->SetTabAvailable(TabCustomer, true);
    m_SSTab1->SetTabAvailable(TabProduct, true);
    if (m_cbShrinkage->isChecked()) {
        m_SSTab1->SetTabAvailable(TabTemperature, true);
    }
    if (m_cbTempDiff->isChecked()) {
        m_SSTab1->SetTabAvailable(TabShrinkage, true);
    }
    m_SSTab1->SetTabAvailable(TabProduction, false);
    m_SSTab1->SetTabAvailable(TabInstallation, true);
}

void frmMain::SetPageMark(int tab, bool complete)
{
    // at() throws for a tab outside 0 to 5.
    m_pageComplete.at(static_cast<size_t>(tab)) = complete;
    m_SSTab1->SetTabPicture(tab, complete ? m_imgTrue : m_imgFalse);
}

void frmMain::Navigate(NavigationButton button)
{
    // Takes a snapshot of which tabs are open; when NavigationTarget gives no tab, the current tab
    // stays.
    TabAvailability available{};
    for (int tab = 0; tab < m_SSTab1->Count(); ++tab) {
        available.at(static_cast<size_t>(tab)) = m_SSTab1->IsTabAvailable(tab);
    }
    if (const auto target = NavigationTarget(button, available)) {
        m_SSTab1->SetCurrentIndex(*target);
    }
}

void frmMain::ShowAboutBox()
{
    // Modal; on return the tab availability is applied again.
    dlgAboutTervalon about(this);
    about.exec();
    Activate();
}

void frmMain::pbBereken_Click()
{
    // One results window is reused; it deletes itself on close and the guarded pointer then turns
    // null, so the next click makes a new one. The gas choice is passed at creation and again on
    // every run.
    if (m_results == nullptr) {
        m_results = new frmResults(this, m_rbCO2->isChecked());
        m_results->setAttribute(Qt::WA_DeleteOnClose);
        // The results window reads the main fields on demand through this function, not a copy.
        m_results->SetMainFieldSource([this] { return FieldSet(); });
        connect(m_results, &frmResults::Closing, this, &frmMain::RememberResultsPlace);
        connect(m_results, &frmResults::CurveRequested, this, &frmMain::OpenCurveWindow);
        connect(m_results, &frmResults::PlanRequested, m_planLink, &PlanLink::Open);
        // Placed before ResultsWindowMade is emitted, so receivers see it at its position.
        PlaceResultsWindow();
        emit ResultsWindowMade(m_results);
    }
    m_results->show();
    m_results->raise();
    m_results->activateWindow();

    // No result of an earlier run may stand beside this one's.
    m_lastRunInputs.reset();
    m_results->ShowAfterLoad(m_rbCO2->isChecked());
    // The field sets as taken now go to RunCalculation; whatever it leaves in them is written back
    // and shown, and a value in its result means the run stopped.
    MainFieldSet main = FieldSet();
    ResultFieldSet results = m_results->FieldSet();
    // A run that stops says why in the results window's remark.
    const bool stopped = RunCalculation(main, results).has_value();
    WriteBackTexts(main);
    // The write-back runs the fields' handlers; go on only while the window
    // is still there.
    if (m_results == nullptr) {
        return;
    }
    // Taken after the write-back, so the recorded inputs include the texts the run rewrote.
    m_lastRunInputs = FieldSet();
    m_results->ShowFieldSet(results);
    m_planLink->FollowRun(main, results, stopped);
    m_results->SetPlanEnabled(m_planLink->HasCryogenPerPiece());
    // The second opinion from measured data, on this run alone.
    const MeasuredOpinion opinion =
        MeasuredOpinionOf(main, stopped, Materials().Table(), ProgramMeasuredData());
    m_results->ShowMeasured(MeasuredViewOf(opinion, results));
    ShowJoining(main, results, stopped, opinion);
    ShowRunOnCurve(main, stopped);
}

void frmMain::PlaceResultsWindow()
{
    // Puts the window beside this one and remembers that point. A place the user moved it to wins
    // only if the window's expected frame there still overlaps the available screen: a place at
    // (-2000, 100) with no screen there is dropped for the spot beside the owner.
    m_resultsPlacedAt = PlaceBesideOwner(m_results, this);
    const QRect screen = this->screen()->availableGeometry();
    const QSize frame = ExpectedFrameSize(m_results, this);
    if (m_resultsMovedTo && screen.intersects(QRect(*m_resultsMovedTo, frame))) {
        m_resultsPlacedAt = *m_resultsMovedTo;
        m_results->move(m_resultsPlacedAt);
    }
}

void frmMain::RememberResultsPlace()
{
    // Runs when the results window closes; only a top-left that differs from where it was put
    // counts as moved, so an unmoved window keeps the earlier moved place.
    const QPoint at = m_results->frameGeometry().topLeft();
    if (at != m_resultsPlacedAt)
        m_resultsMovedTo = at;
}

bool frmMain::event(QEvent* event)
{
    // Every activation of the window applies the tab rule again.
    if (event->type() == QEvent::WindowActivate) {
        Activate();
    }
    return QWidget::event(event);
}

void frmMain::showEvent(QShowEvent* event)
{
    // Being shown makes this the active window; on platforms that report the
    // activation late, the tabs must already be right for the first view.
    Activate();
    // Never smaller than what it lays out, so that Calculate and the page
    // navigation stay in view; the window's own border round the tabs stays.
    QRect laidOut;
    // The union of the visible, non-window direct children, so a hidden box such as the choice
    // boxes adds nothing; the menu exists here because showing builds the pages first.
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The menu bar takes whatever width the window has.
        if (!child->isWindow() && !child->isHidden() && child != m_menu->Bar())
            laidOut |= child->geometry();
    }
    // The minimum is the far edge plus the measured border: children reaching pixel 610 with a
    // border of 11 give a minimum width of 622.
    setMinimumSize(laidOut.right() + 1 + m_borderRightBottom.width(),
                   laidOut.bottom() + 1 + m_borderRightBottom.height());
    QWidget::showEvent(event);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // Before its pages there is no job to keep.
    if (m_job != nullptr && !m_job->MayLeave()) {
        // An ignored event keeps the window open and closes nothing else.
        event->ignore();
        return;
    }
    // The program ends with this window: every other window goes with it,
    // the newest first.
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Guarded pointers, so a window deleted while an earlier one closes is skipped; windows are
    // prepended, which closes them in the reverse of the order Qt lists them.
    QList<QPointer<QWidget>> others;
    for (QWidget* window : windows) {
        if (window != this && window->isVisible()) {
            others.prepend(window);
        }
    }
    // The results window goes first even when it is hidden, because the visibility test above
    // leaves hidden windows out.
    if (m_results != nullptr && !others.contains(m_results.data())) {
        others.prepend(m_results.data());
    }
    for (const QPointer<QWidget>& window : others) {
        if (window != nullptr) {
            window->close();
        }
    }
    event->accept();
}
