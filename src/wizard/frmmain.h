#pragma once

// The main window: every input of the program on six tabs, the page
// navigation, Calculate and the way out of the program.

#include "engine/fieldset.h"
#include "job/jobfields.h"
#include "materials/productrows.h"
#include "results/frmcurve.h"
#include "joining/jobfit.h"
#include "results/frmresults.h"
#include "wizard/navigation.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class JobFile;
class JobWidgets;
class MainMenu;
class LogoPicture;
class PlanLink;
class MaterialsSource;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TabControl;
struct MeasuredOpinion;

class frmMain : public QWidget {
    Q_OBJECT

public:
    // Tabs by index.
    enum Tab {
        TabCustomer = 0,
        TabProduct,
        TabTemperature,
        TabShrinkage,
        TabProduction,
        TabInstallation
    };

    // How much the constructor builds: the whole window, or only what the
    // intro needs of it (the frame and the two hidden boxes of the choice),
    // its pages to follow with BuildPages().
    enum class Build { Complete, FrameOnly };

    // Builds the window and runs its load; the window stays hidden.
    explicit frmMain(QWidget* parent = nullptr, Build build = Build::Complete);
    ~frmMain() override;

    // Builds the pages, the menu bar and the job and runs the load, once;
    // showing the window builds them first if nothing did before.
    void BuildPages();
    bool PagesBuilt() const { return m_SSTab1 != nullptr; }
    void setVisible(bool visible) override;

    // ---- The job in the window: frmmain_job.cpp ----------------------------
    // Every input as text, as the engine, the report and Save read them.
    MainFieldSet FieldSet() const;
    // Writes back the texts a calculation rewrote; only changed texts are set,
    // so only real changes raise the fields' handlers.
    void WriteBackTexts(const MainFieldSet& fields);
    // Puts a whole job into the window, as opening a case file does: every
    // field, the road with its tabs, the product rows shown up to the one
    // after the last in use, then every page checked as after typing.
    void PutJob(const MainFieldSet& job);
    // Each field's widget, by the job table's keys.
    const JobWidgets& JobFieldWidgets() const;
    // ---- end of the job ----------------------------------------------------

    // Tabs 1 to 5 unavailable.
    void HideTabs();
    // What becoming the active window does to the tabs; nothing before the
    // pages are built.
    void Activate();

    // The intro's choice, never visible.
    QCheckBox* cbShrinkage() const { return m_cbShrinkage; }
    QCheckBox* cbTempDiff() const { return m_cbTempDiff; }

    TabControl* SSTab1() const { return m_SSTab1; }
    // The job's file and the menu bar: jobfile.h, mainmenu.h.
    JobFile& Job() const { return *m_job; }
    MainMenu& Menu() const { return *m_menu; }
    void ShowAboutBox();
    bool IsPageComplete(int tab) const { return m_pageComplete.at(static_cast<size_t>(tab)); }
    frmResults* ResultsWindow() const { return m_results; }
    frmCurve* CurveWindow() const { return m_curve; }
    PlanLink* Plan() const { return m_planLink; }

    // The product rows' public variables: the row the Add Product dialog was
    // opened for last, and the number of named rows at the last equal split.
    qint16 nProduct = 0;
    qint16 AantalProducten = 0;

signals:
    // Calculate made the results window; it lives until it is closed.
    void ResultsWindowMade(frmResults* results);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Load();
    void BuildCustomerPage(QWidget* page);
    void BuildProductPage(QWidget* page);
    void BuildTemperaturePage(QWidget* page);
    void BuildShrinkagePage(QWidget* page);
    void BuildInstallationPage(QWidget* page);
    void AddLogo(QWidget* page, const char* name);
    QPushButton* AddNavigationButton(QWidget* page, const char* name, NavigationButton button);
    void SetFocusOrder();

    void Navigate(NavigationButton button);
    void pbBereken_Click();
    void PlaceResultsWindow();
    void RememberResultsPlace();
    // Results that no longer match the inputs say so: frmmain_stale.cpp.
    void WatchCalculationInputs();
    void CompareWithLastRun();

    // ---- The Curve window: frmmain_curve.cpp -------------------------------
    // A run's fields as it left them, whether it stopped: the curve follows.
    void ShowRunOnCurve(const MainFieldSet& run, bool stopped);
    void OpenCurveWindow();
    std::optional<CurveData> CurveOfLastRun() const;

    // Puts the complete or incomplete mark on a tab.
    void SetPageMark(int tab, bool complete);

    // ---- Page checks and field handlers: frmmain_checks.cpp ----------------
    void ConnectFieldEvents();
    void CheckProductPage();
    void CheckTemperaturePage();
    void CheckShrinkagePage();
    void CheckInstallationPage();
    void UpdateCalculateButton();
    void dfnPressure_Change();
    void GasOption_Click();
    // ---- end of page checks ------------------------------------------------

    // ---- The fit: frmmain_fit.cpp -------------------------------------------
public:
    // The fit the job holds; no key given when it holds none.
    const FitKeys& HeldFit() const { return m_fit; }
    // Holds the fit and fills the dimensions it fills on the chosen road, as
    // the Fit dialog's OK does. Keys that make no fit drop the fit instead.
    void PutFit(const FitKeys& keys);

private:
    void AddFitControls(QWidget* frame, const char* button, const char* line, int buttonTop,
                        int lineTop);
    void ConnectFitEvents();
    void pbFit_Click();
    void FitDimensionChanged(QLineEdit* field);
    void ShowFitState(const QString& text);
    // What the results window says of the fit after a run.
    void ShowJoining(const MainFieldSet& main, const ResultFieldSet& results, bool stopped,
                     const MeasuredOpinion& opinion);

    FitKeys m_fit;
    // The dimensions the fit filled, with the texts it put there.
    std::vector<std::pair<QLineEdit*, QString>> m_fitFilled;
    std::vector<QLabel*> m_fitStateLines;
    // ---- end of the fit ----------------------------------------------------

    // ---- Product rows: frmmain_products.cpp --------------------------------
public:
    qint16 CalculateAantalProducten() const;
    void CalculateFactor();
    void CalculateAverage();
    void CalculateFactorSum();
    void CheckFactor();

    // Where the Add Product dialog takes its materials from; the program's
    // own table and file unless replaced.
    void SetMaterialsSource(MaterialsSource& materials) { m_materials = &materials; }
    MaterialsSource& Materials() const;

private:
    class ProductRowsOfMain;

    void CreateProductRows(QWidget* frame);
    void pbAdd_Click(int row);
    void WriteProductRow(const PickedProduct& product);
    void ShowProductRows(int count);
    bool RowHoldsValues(size_t index) const;
    void AdoptMaterial(size_t index);
    void MatchMaterial(size_t index);

    // Each row's material: the name and values it was picked or opened with.
    std::array<std::optional<PickedProduct>, 8> m_rowMaterial{};
    bool m_matchingMaterial = false;

    MaterialsSource* m_materials = nullptr;
    // ---- end of product rows -----------------------------------------------

    TabControl* m_SSTab1 = nullptr;
    QPushButton* m_pbBereken = nullptr;
    QCheckBox* m_cbShrinkage = nullptr;
    QCheckBox* m_cbTempDiff = nullptr;
    QPixmap m_imgTrue;
    QPixmap m_imgFalse;
    std::array<bool, 6> m_pageComplete{};
    // The window's border right of and below the tabs, as laid out.
    QSize m_borderRightBottom;

    // Tab 0
    QGroupBox* m_frameKlant = nullptr;
    QLineEdit* m_dfsNaam = nullptr;
    QLineEdit* m_dfsAdres = nullptr;
    QLineEdit* m_dfsPostCode = nullptr;
    QLineEdit* m_dfsGemeente = nullptr;
    QLineEdit* m_dfsLand = nullptr;
    QPlainTextEdit* m_dfProject = nullptr;

    // Tab 1: the rows are index N - 1 for row N.
    QGroupBox* m_frameProductSoort = nullptr;
    std::array<QPushButton*, 8> m_pbAdd{};
    std::array<QLineEdit*, 8> m_dfsProd{};
    std::array<QLineEdit*, 8> m_dfnFactor{};
    std::array<QLineEdit*, 8> m_dfnKrimp{};
    std::array<QLineEdit*, 8> m_dfnDens{};
    std::array<QLineEdit*, 8> m_dfnWarmte{};
    QLineEdit* m_dfnFactor_sum = nullptr;
    QGroupBox* m_Frame2 = nullptr;
    QLineEdit* m_dfnWeight = nullptr;

    // Tab 2
    QGroupBox* m_Frame1 = nullptr;
    QLineEdit* m_dfnTempIn = nullptr;
    QLineEdit* m_dfnTempOut = nullptr;
    QLineEdit* m_dfnStartingDimension = nullptr;

    // Tab 3
    QGroupBox* m_Frame3 = nullptr;
    QLineEdit* m_dfnStartingDimensionShrink = nullptr;
    QLineEdit* m_dfnFinalDimensionSchrink = nullptr;
    QLineEdit* m_dfnStartTemperature = nullptr;

    // Tab 5
    QGroupBox* m_Frame4 = nullptr;
    QComboBox* m_cmbType = nullptr;
    QGroupBox* m_Frame5 = nullptr;
    QRadioButton* m_rbLIN = nullptr;
    QRadioButton* m_rbCO2 = nullptr;
    QGroupBox* m_frameTank = nullptr;
    QLineEdit* m_dfnPressure = nullptr;
    QLabel* m_lblBar = nullptr;
    QLineEdit* m_dfnVolume = nullptr;
    QRadioButton* m_rbHorizontal = nullptr;
    QRadioButton* m_rbVertical = nullptr;
    QLabel* m_Image3 = nullptr;

    std::array<LogoPicture*, 6> m_logos{};
    std::array<QPushButton*, 10> m_navigationButtons{};

    mutable std::unique_ptr<JobWidgets> m_jobWidgets;
    JobFile* m_job = nullptr;
    MainMenu* m_menu = nullptr;
    // The fields of a job that no widget of the window holds, as opened.
    MainFieldSet m_jobAside = DefaultCaseFields();

    QPointer<frmResults> m_results;
    PlanLink* m_planLink = nullptr;
    // Where the results window was put, and where the user moved it: a
    // moved window opens there again.
    QPoint m_resultsPlacedAt;
    std::optional<QPoint> m_resultsMovedTo;

    QPointer<frmCurve> m_curve;
    // The last run that gave figures, which the curve is drawn from.
    std::optional<MainFieldSet> m_curveRun;
    // The inputs as the last run left them, none while a run goes on.
    std::optional<MainFieldSet> m_lastRunInputs;
};
