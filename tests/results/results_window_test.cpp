// The results window: its controls as laid out, the loading rule, what it
// shows of a field set and what it keeps between runs.

#include "engine/calculation.h"
#include "results/frmresults.h"
#include "results/printresults.h"
#include "results/resultfieldtext.h"
#include "startup/fonts.h"
#include "numbertext/numbertext.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <csignal>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

QRect Twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

QColor TextColourOf(const QWidget* widget)
{
    return widget->palette().color(QPalette::Text);
}

// Main window fields of a shrinkage from 20 to -196 °C in a bath of liquid
// nitrogen: a calculation that succeeds.
MainFieldSet GoodCase()
{
    MainFieldSet main;
    main.dfsProd[0] = "Steel";
    main.dfnFactor = {"100", "0", "0", "0", "0", "0", "0", "0"};
    main.dfnKrimp = {"11.5", "0", "0", "0", "0", "0", "0", "0"};
    main.dfnWarmte = {"0.46", "0", "0", "0", "0", "0", "0", "0"};
    main.dfnWeight = "1500";
    main.dfnPressure = "2";
    main.dfnVolume = "900";
    main.cbShrinkage = true;
    main.dfnTempIn = "20";
    main.dfnTempOut = "-196";
    main.dfnStartingDimension = "100";
    return main;
}

// A wanted dimension no cooling reaches: the run fails its verdict.
MainFieldSet FailingCase()
{
    MainFieldSet main = GoodCase();
    main.cbShrinkage = false;
    main.cbTempDiff = true;
    main.dfnStartTemperature = "20";
    main.dfnStartingDimensionShrink = "100";
    main.dfnFinalDimensionSchrink = "90";
    return main;
}

// One press of Calculate as the main window does it.
void Calculate(frmResults& window, MainFieldSet main)
{
    ResultFieldSet results = window.FieldSet();
    RunCalculation(main, results);
    window.ShowFieldSet(results);
}

class RecordingFeedback : public PrintFeedback {
public:
    bool OfferPdfInstead(const QString& message) override
    {
        offers << message;
        return acceptPdf;
    }
    QString AskPdfFileName() override { return pdfPath; }
    void ReportFailure(const QString& message) override { failures << message; }

    bool acceptPdf = true;
    QString pdfPath;
    QStringList offers;
    QStringList failures;
};

} // namespace

class ResultsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The windows measure their texts in the face the program itself loads.
    void initTestCase() { InstallFontFallbacks(); }

    void init() { SetDecimalSeparator('.'); }

    void window()
    {
        frmResults window(nullptr, false);
        QCOMPARE(window.windowTitle(), QString("Results"));
        QCOMPARE(window.size(), QSize(566, 430));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(!window.isModal());
        QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("bold");

        const auto row = [](const char* name, const char* parent, const char* caption, QRect rect,
                            bool bold) {
            QTest::newRow(name) << QString(name) << QString(parent) << QString::fromUtf8(caption)
                                << rect << bold;
        };
        row("frmShrinkage", "frmResults", "Final Dimension", Twips(120, 120, 4335, 1215), true);
        row("Label5", "frmShrinkage", "Start Dimension", Twips(360, 360, 1695, 255), false);
        row("dfnStartDimension", "frmShrinkage", "", Twips(2160, 360, 855, 285), true);
        row("Label6", "frmShrinkage", "mm", Twips(3120, 360, 375, 255), false);
        row("Label7", "frmShrinkage", "Final Dimension", Twips(360, 720, 1695, 255), false);
        row("dfnShrink", "frmShrinkage", "", Twips(2160, 720, 855, 285), true);
        row("Label1", "frmShrinkage", "mm", Twips(3120, 720, 375, 255), false);
        row("frmTempDiff", "frmResults", "Final Temperature", Twips(4560, 120, 3735, 1215), true);
        row("Label9", "frmTempDiff", "Start Temperature", Twips(360, 360, 2055, 255), false);
        row("dfnStartTemp", "frmTempDiff", "", Twips(2280, 360, 855, 285), true);
        row("Label8", "frmTempDiff", "°C", Twips(3240, 360, 375, 255), false);
        row("Label12", "frmTempDiff", "Final Temperature", Twips(360, 720, 2055, 255), false);
        row("dfnTempDiff", "frmTempDiff", "", Twips(2280, 720, 855, 285), true);
        row("Label13", "frmTempDiff", "°C", Twips(3240, 720, 375, 255), false);
        row("frmNitroCons", "frmResults", "Nitrogen Consumption", Twips(120, 1440, 4335, 735),
            true);
        row("Label2", "frmNitroCons", "Nitrogen Consumption", Twips(360, 360, 1695, 255), false);
        row("dfnNitrogen", "frmNitroCons", "", Twips(2160, 360, 855, 285), true);
        row("Label3", "frmNitroCons", "kg LIN / piece", Twips(3120, 360, 975, 255), false);
        row("frmCO2Cons", "frmResults", "CO2 Consumption", Twips(120, 1440, 4335, 735), true);
        row("Label15", "frmCO2Cons", "CO2 Consumption", Twips(240, 360, 1695, 255), false);
        row("dfnCO2", "frmCO2Cons", "", Twips(2160, 360, 855, 285), true);
        row("Label14", "frmCO2Cons", "kg CO2 / piece", Twips(3120, 360, 1095, 255), false);
        row("frmHeat", "frmResults", "Total Energy", Twips(4560, 1440, 3735, 735), true);
        row("Label10", "frmHeat", "Enthalpy", Twips(360, 360, 1695, 255), false);
        row("dfnHeat", "frmHeat", "", Twips(2280, 360, 855, 285), true);
        row("Label11", "frmHeat", "kJ", Twips(3240, 360, 375, 255), false);
        row("frmResidence", "frmResults", "Residence Time", Twips(120, 2280, 8175, 735), true);
        row("Label4", "frmResidence", "Residence Time", Twips(360, 360, 1695, 255), false);
        row("dfnResidence", "frmResidence", "", Twips(2280, 360, 855, 285), true);
        row("Label16", "frmResidence", "sec      or", Twips(3240, 360, 975, 255), false);
        row("dfnResMin", "frmResidence", "", Twips(4320, 360, 495, 285), true);
        row("Label17", "frmResidence", "min", Twips(4920, 360, 375, 255), false);
        row("dfnResSec", "frmResidence", "", Twips(5280, 360, 495, 285), true);
        row("Label18", "frmResidence", "sec", Twips(5880, 360, 375, 255), false);
        row("Frame1", "frmResults", "Remarks", Twips(120, 3120, 8175, 1455), true);
        row("dfsRemark", "Frame1", "", Twips(360, 240, 7455, 1005), false);
        row("picTervalon", "frmResults", "", Twips(120, 4680, 2295, 2295), false);
        row("pbPrint", "frmResults", "Print Results", Twips(6600, 4920, 1695, 375), false);
        row("pbCurve", "frmResults", "Curve", Twips(6600, 5430, 795, 375), false);
        row("lblStale", "frmResults", "These results no longer match the inputs.",
            Twips(2535, 5430, 3945, 375), false);
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        QFETCH(bool, bold);

        frmResults window(nullptr, false);
        auto* control = window.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        if (qobject_cast<QLabel*>(control) && name != "picTervalon") {
            // A label may widen to fit its caption in a wider fallback font.
            QCOMPARE(control->pos(), geometry.topLeft());
            QCOMPARE(control->height(), geometry.height());
            QVERIFY(control->width() >= geometry.width());
            QVERIFY(control->width() >= control->sizeHint().width());
        } else {
            QCOMPARE(control->geometry(), geometry);
        }
        if (name != "picTervalon") {
            QCOMPARE(control->font().family(), QString("Tahoma"));
            QCOMPARE(control->font().pointSizeF(), 8.25);
            QCOMPARE(control->font().bold(), bold);
        }

        if (auto* frame = qobject_cast<QGroupBox*>(control))
            QCOMPARE(frame->title(), caption);
        else if (auto* label = qobject_cast<QLabel*>(control); label && name != "picTervalon")
            QCOMPARE(label->text(), caption);
        else if (auto* button = qobject_cast<QPushButton*>(control))
            QCOMPARE(button->text(), caption);
        else if (auto* field = qobject_cast<QLineEdit*>(control)) {
            QVERIFY(field->isReadOnly());
            QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            QVERIFY(field->text().isEmpty());
        } else if (auto* remark = qobject_cast<QTextEdit*>(control)) {
            QVERIFY(remark->isReadOnly());
            QCOMPARE(remark->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
        }
    }

    void logoBoxShowsTheLogo()
    {
        frmResults window(nullptr, false);
        auto* box = window.findChild<QLabel*>("picTervalon");
        QVERIFY(box);
        const QPixmap logo = box->pixmap();
        QVERIFY(!logo.isNull());
        QCOMPARE(logo.deviceIndependentSize().toSize(), box->size());
        // The part of the box inside the window is not left blank.
        const QImage image = logo.toImage();
        const int visible =
            static_cast<int>((window.height() - box->y()) * logo.devicePixelRatio());
        int ink = 0;
        for (int y = 0; y < visible; ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += qGray(image.pixel(x, y)) < 160;
        QVERIFY2(ink > 200, qPrintable(QString::number(ink)));
    }

    void loadingRule_data()
    {
        QTest::addColumn<bool>("rbCO2");
        QTest::newRow("liquid nitrogen shows the nitrogen frame") << false;
        QTest::newRow("liquid CO2 shows the CO2 frame") << true;
    }

    void loadingRule()
    {
        QFETCH(bool, rbCO2);
        frmResults window(nullptr, rbCO2);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.findChild<QGroupBox*>("frmCO2Cons")->isVisible(), rbCO2);
        QCOMPARE(window.findChild<QGroupBox*>("frmNitroCons")->isVisible(), !rbCO2);
        for (const char* frame :
             {"frmShrinkage", "frmTempDiff", "frmHeat", "frmResidence", "Frame1"})
            QVERIFY2(window.findChild<QGroupBox*>(frame)->isVisible(), frame);
        QVERIFY(window.findChild<QPushButton*>("pbPrint")->isEnabled());

        const ResultFieldSet shown = window.FieldSet();
        const ResultFieldSet loaded = ResultFieldSet::AfterLoad(rbCO2);
        QCOMPARE(shown.frmCO2ConsVisible, loaded.frmCO2ConsVisible);
        QCOMPARE(shown.frmNitroConsVisible, loaded.frmNitroConsVisible);
        QCOMPARE(shown.frmResidenceVisible, true);
        QCOMPARE(shown.pbPrintEnabled, true);
        QVERIFY(shown.dfnShrink.empty() && shown.dfsRemark.empty());
        QCOMPARE(shown.dfnTempDiffColour, TextColour::Normal);
    }

    void showsTheFieldSet()
    {
        frmResults window(nullptr, false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QColor normal = TextColourOf(window.findChild<QLineEdit*>("dfnShrink"));

        ResultFieldSet fields = ResultFieldSet::AfterLoad(false);
        fields.dfnStartDimension = "100";
        fields.dfnShrink = "99.75";
        fields.dfnStartTemp = "20";
        fields.dfnTempDiff = "-273";
        fields.dfnHeat = "12.5";
        fields.dfnNitrogen = "1.2";
        fields.dfnCO2 = "3.4";
        fields.dfnResidence = "125";
        fields.dfnResMin = "2";
        fields.dfnResSec = "5";
        fields.dfsRemark = "first\r\nsecond";
        fields.dfnTempDiffColour = TextColour::Red;
        fields.dfsRemarkColour = TextColour::Red;
        fields.frmNitroConsVisible = false;
        fields.frmCO2ConsVisible = false;
        fields.frmResidenceVisible = false;
        fields.pbPrintEnabled = false;
        window.ShowFieldSet(fields);

        QCOMPARE(window.findChild<QLineEdit*>("dfnShrink")->text(), QString("99.75"));
        QCOMPARE(window.findChild<QLineEdit*>("dfnResSec")->text(), QString("5"));
        QCOMPARE(window.findChild<QTextEdit*>("dfsRemark")->toPlainText(),
                 QString("first\nsecond"));
        QCOMPARE(TextColourOf(window.findChild<QLineEdit*>("dfnTempDiff")), QColor(255, 0, 0));
        QCOMPARE(TextColourOf(window.findChild<QTextEdit*>("dfsRemark")), QColor(255, 0, 0));
        QCOMPARE(TextColourOf(window.findChild<QLineEdit*>("dfnStartTemp")), normal);
        QVERIFY(!window.findChild<QGroupBox*>("frmNitroCons")->isVisible());
        QVERIFY(!window.findChild<QGroupBox*>("frmCO2Cons")->isVisible());
        QVERIFY(!window.findChild<QGroupBox*>("frmResidence")->isVisible());
        QVERIFY(!window.findChild<QPushButton*>("pbPrint")->isEnabled());

        // What the window gives back is exactly what it was given.
        const ResultFieldSet back = window.FieldSet();
        QCOMPARE(back.dfnTempDiff, fields.dfnTempDiff);
        QCOMPARE(back.dfnCO2, fields.dfnCO2);
        QCOMPARE(back.dfsRemark, fields.dfsRemark);
        QCOMPARE(back.dfnTempDiffColour, TextColour::Red);
        QCOMPARE(back.dfsRemarkColour, TextColour::Red);
        QCOMPARE(back.frmResidenceVisible, false);
        QCOMPARE(back.pbPrintEnabled, false);

        fields.dfsRemarkColour = TextColour::Green;
        fields.dfnTempDiffColour = TextColour::Normal;
        window.ShowFieldSet(fields);
        QCOMPARE(TextColourOf(window.findChild<QTextEdit*>("dfsRemark")), QColor(0, 255, 0));
        QCOMPARE(TextColourOf(window.findChild<QLineEdit*>("dfnTempDiff")), normal);
    }

    void measuredOpinionInTipsAndTheBand()
    {
        frmResults window(nullptr, false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* line = window.findChild<QLabel*>("lblMeasured");
        QVERIFY(line != nullptr);
        QVERIFY(line->text().isEmpty());

        // The band between the logo and Print Results, clear of both, inside
        // the window.
        const QRect logo = window.findChild<QLabel*>("picTervalon")->geometry();
        const QRect print = window.findChild<QPushButton*>("pbPrint")->geometry();
        const QRect remarks = window.findChild<QGroupBox*>("Frame1")->geometry();
        QVERIFY(line->geometry().left() > logo.right());
        QVERIFY(line->geometry().right() < print.left());
        QVERIFY(line->geometry().top() > remarks.bottom());
        QVERIFY(line->geometry().bottom() < window.height());
        QCOMPARE(line->font().family(), window.font().family());
        QCOMPARE(line->font().bold(), false);

        MeasuredView view;
        view.dfnShrinkTip = "Measured cryogenic data, 6061-T6 curve: 99.611 mm";
        view.dfnHeatTip = "Measured cryogenic data, 6061-T6 curve: 243.457 kJ";
        view.dfnNitrogenTip = "Measured cryogenic data, 6061-T6 curve: 1.537 kg LIN / piece";
        view.line = "Measured data: 99.611 mm \u2014 less shrinkage than shown";
        window.ShowMeasured(view);
        QCOMPARE(window.findChild<QLineEdit*>("dfnShrink")->toolTip(),
                 QString::fromStdString(view.dfnShrinkTip));
        QCOMPARE(window.findChild<QLineEdit*>("dfnHeat")->toolTip(),
                 QString::fromStdString(view.dfnHeatTip));
        QCOMPARE(window.findChild<QLineEdit*>("dfnNitrogen")->toolTip(),
                 QString::fromStdString(view.dfnNitrogenTip));
        QCOMPARE(line->text(), QString::fromStdString(view.line));
        // The whole line shows, not cut by the band.
        QVERIFY(line->heightForWidth(line->width()) <= line->height());

        // A run starts from the loaded state, without the last opinion.
        window.ShowAfterLoad(false);
        QVERIFY(window.findChild<QLineEdit*>("dfnShrink")->toolTip().isEmpty());
        QVERIFY(window.findChild<QLineEdit*>("dfnHeat")->toolTip().isEmpty());
        QVERIFY(line->text().isEmpty());
    }

    void fitLineAndRedWordsInTheBandBelow()
    {
        frmResults window(nullptr, false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* line = window.findChild<QLabel*>("lblFit");
        auto* words = window.findChild<QLabel*>("lblJoining");
        QVERIFY(line != nullptr && words != nullptr);
        QCOMPARE(line->geometry(), Twips(2535, 5850, 5760, 255));
        QCOMPARE(words->geometry(), Twips(2535, 6105, 5760, 315));
        QVERIFY(words->wordWrap());
        QCOMPARE(words->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(line->text().isEmpty() && words->text().isEmpty());

        const std::string fit = "\u00d850 H7/s6";
        window.ShowFit(fit, {"Will not go in: a.", "Measured data: will not go in: b."});
        QCOMPARE(line->text(), QString::fromStdString(fit));
        QVERIFY(line->toolTip().isEmpty());
        QCOMPARE(words->text(), QString("Will not go in: a. Measured data: will not go in: b."));
        ReportInput report = window.PrintedReport();
        QCOMPARE(report.fitLine, fit);
        QCOMPARE(report.joiningWords.size(), std::size_t(2));

        // Too long for the band: cut with an ellipsis, whole in the tool tip.
        const std::string longer =
            fit + " \u00b7 interference 0.018 to 0.059 mm \u00b7 joining clearance 0.050 mm \u00b7 "
                  "clearance at joining 0.129 mm" + std::string(80, 'x');
        window.ShowFit(longer, {});
        QVERIFY(line->text().endsWith(QChar(0x2026)));
        QCOMPARE(line->toolTip(), QString::fromStdString(longer));
        QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->width());
        QVERIFY(words->text().isEmpty());

        // A run starts from the loaded state, without the last fit's lines.
        window.ShowAfterLoad(false);
        QVERIFY(line->text().isEmpty() && line->toolTip().isEmpty());
        QVERIFY(window.PrintedReport().fitLine.empty());
    }

    void failedRunThenGoodRunWhileOpen()
    {
        frmResults window(nullptr, false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        Calculate(window, FailingCase());
        QCOMPARE(TextColourOf(window.findChild<QLineEdit*>("dfnTempDiff")), QColor(255, 0, 0));
        QCOMPARE(TextColourOf(window.findChild<QTextEdit*>("dfsRemark")), QColor(255, 0, 0));
        QVERIFY(!window.findChild<QGroupBox*>("frmResidence")->isVisible());
        QVERIFY(!window.findChild<QGroupBox*>("frmNitroCons")->isVisible());
        QVERIFY(!window.findChild<QPushButton*>("pbPrint")->isEnabled());

        Calculate(window, GoodCase());
        // The residence frame a failed run hid stays hidden; the consumption
        // frame of the medium comes back; the verdict turns green.
        QVERIFY(!window.findChild<QGroupBox*>("frmResidence")->isVisible());
        QVERIFY(window.findChild<QGroupBox*>("frmNitroCons")->isVisible());
        QVERIFY(!window.findChild<QGroupBox*>("frmCO2Cons")->isVisible());
        QCOMPARE(TextColourOf(window.findChild<QTextEdit*>("dfsRemark")), QColor(0, 255, 0));
        QVERIFY(window.findChild<QPushButton*>("pbPrint")->isEnabled());
        QCOMPARE(window.findChild<QLineEdit*>("dfnStartDimension")->text(), QString("100"));
        QVERIFY(!window.findChild<QLineEdit*>("dfnNitrogen")->text().isEmpty());
    }

    // Printing needs a run that allows it and inputs still those of the run;
    // neither alone lets it through.
    void changedInputsStopPrintingUntilTheNextRun()
    {
        frmResults window(nullptr, false);
        auto feedback = std::make_shared<RecordingFeedback>();
        window.SetPrintFeedback(feedback);
        auto* print = window.findChild<QPushButton*>("pbPrint");
        auto* line = window.findChild<QLabel*>("lblStale");
        QVERIFY(line);
        Calculate(window, GoodCase());
        QVERIFY(window.CanPrint());

        window.ShowInputsChanged(true);
        QVERIFY(!line->isHidden());
        QVERIFY(!print->isEnabled());
        QVERIFY(!window.CanPrint());
        // What else prints goes through the same gate.
        window.Print();
        QVERIFY(feedback->offers.isEmpty());
        QVERIFY(feedback->failures.isEmpty());
        // The run's own verdict stays what the engine set.
        QVERIFY(window.FieldSet().pbPrintEnabled);

        Calculate(window, FailingCase());
        window.ShowInputsChanged(false);
        QVERIFY(line->isHidden());
        QVERIFY(!window.CanPrint());

        // The next run starts as loading leaves the window.
        window.ShowInputsChanged(true);
        window.ShowAfterLoad(false);
        QVERIFY(line->isHidden());
        QVERIFY(window.CanPrint());
    }

    void closingDiscardsTheWindow()
    {
        QPointer<frmResults> window = new frmResults(nullptr, false);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        Calculate(*window, FailingCase());
        window->close();
        QTRY_VERIFY(window.isNull());

        // A new window starts as loading leaves it.
        frmResults fresh(nullptr, false);
        const ResultFieldSet fields = fresh.FieldSet();
        QVERIFY(fields.dfnTempDiff.empty());
        QCOMPARE(fields.dfnTempDiffColour, TextColour::Normal);
        QVERIFY(fields.frmResidenceVisible);
        QVERIFY(fields.pbPrintEnabled);
    }

    void resultTextsThatDoNotFitShowWhole_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::newRow("two-digit minutes fit") << "dfnResMin"
                                               << "59" << true;
        QTest::newRow("five-digit minutes are too wide") << "dfnResMin"
                                                         << "12345" << false;
        QTest::newRow("a dimension fits") << "dfnShrink"
                                          << "99.75" << true;
        QTest::newRow("an E-notation energy is too wide") << "dfnHeat"
                                                          << "1.23456789012346E+15" << false;
        QTest::newRow("a negative E-notation consumption is too wide")
            << "dfnNitrogen"
            << "-4.56789012345678E-07" << false;
        QTest::newRow("a dimension of 1e300 is too wide") << "dfnShrink"
                                                          << "9.95177669529664E+299" << false;
        QTest::newRow("twenty digits without an exponent are too wide")
            << "dfnHeat"
            << "12345678901234567890" << false;
    }

    void resultTextsThatDoNotFitShowWhole()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, fits);

        frmResults window(nullptr, false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* box = window.findChild<QLineEdit*>(field);
        QVERIFY(box);

        ResultFieldSet fields = ResultFieldSet::AfterLoad(false);
        fields.dfnResMin = "0";
        fields.dfnShrink = "0";
        fields.dfnHeat = "0";
        fields.dfnNitrogen = "0";
        window.ShowFieldSet(fields);
        QVERIFY(box->toolTip().isEmpty());

        if (field == "dfnResMin")
            fields.dfnResMin = text.toStdString();
        else if (field == "dfnShrink")
            fields.dfnShrink = text.toStdString();
        else if (field == "dfnHeat")
            fields.dfnHeat = text.toStdString();
        else
            fields.dfnNitrogen = text.toStdString();
        window.ShowFieldSet(fields);

        // The field keeps the whole text: the report and later steps read it.
        QCOMPARE(box->text(), text);
        QCOMPARE(ResultTextFits(box, text), fits);
        QCOMPARE(box->toolTip(), fits ? QString() : text);
        if (!fits) {
            // Drawn, the field shows the text from its first character on:
            // the sign and the leading digits, not the tail alone.
            box->grab();
            QCOMPARE(box->cursorPositionAt(QPoint(4, box->height() / 2)), 0);
            // It shows the start and the exponent whole, an ellipsis where
            // digits are dropped.
            const QString shown = ShownResultText(box, text);
            const qsizetype cut = shown.indexOf(QChar(0x2026));
            QVERIFY2(cut > 0, qPrintable(shown));
            // As many digits as fit; at least one, drawn smaller if need be.
            QVERIFY2(ResultTextFits(box, shown) || cut == 1, qPrintable(shown));
            if (cut > 1)
                QVERIFY(!ResultTextFits(box, text.left(cut + 1) + shown.mid(cut)));
            QVERIFY(text.startsWith(shown.left(cut)));
            const qsizetype exponent = text.indexOf(QLatin1Char('E'));
            QCOMPARE(shown.mid(cut + 1), exponent < 0 ? QString() : text.mid(exponent));
        }
        if (!fits) {
            // The next run's fitting text takes the tool tip away again.
            fields.dfnResMin = fields.dfnShrink = fields.dfnHeat = fields.dfnNitrogen = "1";
            window.ShowFieldSet(fields);
            QVERIFY(box->toolTip().isEmpty());
        }
    }

    void resultToolTipKeepsTheCallersLine()
    {
        frmResults window(nullptr, false);
        auto* heat = window.findChild<QLineEdit*>("dfnHeat");
        SetResultToolTipLine(heat, "Measured on a test piece");
        QCOMPARE(heat->toolTip(), QString("Measured on a test piece"));

        SetResultText(heat, "1.23456789012346E+15");
        QCOMPARE(heat->toolTip(), QString("1.23456789012346E+15\nMeasured on a test piece"));
        SetResultText(heat, "12.5");
        QCOMPARE(heat->toolTip(), QString("Measured on a test piece"));

        SetResultToolTipLine(heat, QString());
        QVERIFY(heat->toolTip().isEmpty());

        // The measured figure joins a cut energy's full text, in either order.
        ResultFieldSet fields = ResultFieldSet::AfterLoad(false);
        fields.dfnHeat = "1.23456789012346E+15";
        window.ShowFieldSet(fields);
        MeasuredView view;
        view.dfnHeatTip = "Measured cryogenic data: 243.457 kJ";
        window.ShowMeasured(view);
        QCOMPARE(heat->toolTip(),
                 QString("1.23456789012346E+15\nMeasured cryogenic data: 243.457 kJ"));
        fields.dfnHeat = "-2.50000000000001E+16";
        window.ShowFieldSet(fields);
        QCOMPARE(heat->toolTip(),
                 QString("-2.50000000000001E+16\nMeasured cryogenic data: 243.457 kJ"));
    }

    void noResultFieldTakesTheFocus()
    {
        frmResults window(nullptr, false);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto noFieldSelected = [&window] {
            for (auto* field : window.findChildren<QLineEdit*>())
                if (field->hasFocus() || field->hasSelectedText())
                    return false;
            return !window.findChild<QTextEdit*>("dfsRemark")->hasFocus();
        };
        QCOMPARE(window.focusWidget(), window.findChild<QPushButton*>("pbPrint"));
        QVERIFY(noFieldSelected());

        // Tab goes round Print Results alone.
        QTest::keyClick(&window, Qt::Key_Tab);
        QCOMPARE(window.focusWidget(), window.findChild<QPushButton*>("pbPrint"));

        Calculate(window, FailingCase());
        QVERIFY(noFieldSelected());
        QVERIFY(!window.findChild<QPushButton*>("pbPrint")->hasFocus());

        // A field clicked to copy its text does not keep the focus into the
        // next run's results.
        auto* shrink = window.findChild<QLineEdit*>("dfnStartDimension");
        QTest::mouseClick(shrink, Qt::LeftButton);
        QVERIFY(shrink->hasFocus());
        Calculate(window, GoodCase());
        QCOMPARE(window.focusWidget(), window.findChild<QPushButton*>("pbPrint"));
        QVERIFY(noFieldSelected());
    }

    void noPrinterOffersThePageAsPdf()
    {
        QTemporaryDir dir;
        RecordingFeedback feedback;
        feedback.pdfPath = dir.filePath("results.pdf");
        ReportInput input;
        input.main.dfsNaam = "Offered Customer";

        QCOMPARE(PrintResults(input, QString(), feedback), PrintOutcome::SavedAsPdf);
        QCOMPARE(feedback.offers.size(), 1);
        QVERIFY(feedback.offers[0].contains("No printer"));
        QVERIFY(feedback.offers[0].contains("PDF"));
        QVERIFY(feedback.failures.isEmpty());
        QVERIFY(QFileInfo(feedback.pdfPath).size() > 1000);
    }

    void noPrinterDeclinedWritesNothing()
    {
        QTemporaryDir dir;
        RecordingFeedback feedback;
        feedback.acceptPdf = false;
        feedback.pdfPath = dir.filePath("results.pdf");
        QCOMPARE(PrintResults(ReportInput{}, QString(), feedback), PrintOutcome::Cancelled);
        QVERIFY(!QFileInfo::exists(feedback.pdfPath));

        feedback.acceptPdf = true;
        feedback.pdfPath.clear();
        QCOMPARE(PrintResults(ReportInput{}, QString(), feedback), PrintOutcome::Cancelled);
        QVERIFY(feedback.failures.isEmpty());
    }

    void pdfThatCannotBeWrittenSaysWhy()
    {
        QTemporaryDir dir;
        RecordingFeedback feedback;
        feedback.pdfPath = dir.filePath("no/such/folder/results.pdf");
        QCOMPARE(PrintResults(ReportInput{}, QString(), feedback), PrintOutcome::Failed);
        QCOMPARE(feedback.failures.size(), 1);
        QVERIFY(feedback.failures[0].contains("could not be saved"));
        QVERIFY(feedback.failures[0].contains("results.pdf"));
    }

#ifdef Q_OS_UNIX
    // A disk that fills up halfway (here a file-size limit) leaves the earlier
    // file of that name as it was and no part of the new one, and says so.
    void pdfThatFailsHalfwayLeavesTheEarlierFile()
    {
        QTemporaryDir dir;
        RecordingFeedback feedback;
        feedback.pdfPath = dir.filePath("results.pdf");
        {
            QFile earlier(feedback.pdfPath);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("the earlier report");
        }
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = 4096;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const PrintOutcome outcome = PrintResults(ReportInput{}, QString(), feedback);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(outcome, PrintOutcome::Failed);
        QCOMPARE(feedback.failures.size(), 1);
        QVERIFY(feedback.failures[0].contains("could not be saved"));
        QVERIFY(feedback.failures[0].contains("File too large"));
        QFile earlier(feedback.pdfPath);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("the earlier report"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"results.pdf"});
    }
#endif

    void unknownPrinterOffersThePageAsPdf()
    {
        QTemporaryDir dir;
        RecordingFeedback feedback;
        feedback.pdfPath = dir.filePath("results.pdf");
        QCOMPARE(PrintResults(ReportInput{}, "No Such Printer 42", feedback),
                 PrintOutcome::SavedAsPdf);
        QCOMPARE(feedback.offers.size(), 1);
        QVERIFY(feedback.offers[0].contains("No Such Printer 42"));
    }
};

QTEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
