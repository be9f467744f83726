// The Curve window: the curves, lines and legend where the layout puts them,
// the read-out under the mouse, a stopped run clearing it, its pictures and
// where it opens; and the results window's Curve button.

#include "curve/curve.h"
#include "measured/shippeddata.h"
#include "numbertext/numbertext.h"
#include "results/curvepainter.h"
#include "results/curveplacement.h"
#include "results/curveview.h"
#include "results/frmcurve.h"
#include "results/frmresults.h"
#include "results/ownedwindowplace.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include "startup/fonts.h"

#include <QtTest>

#include <cmath>
#include <optional>

namespace {

// A 100 mm 6061-T6 bore wanted at 99.7 mm, in a LIN batch freezer: it
// needs -111 °C, colder than the freezer's -60 °C, so the verdict is red.
MainFieldSet AluminiumBore()
{
    MainFieldSet main;
    main.dfsProd[0] = "6061-T6";
    main.dfnFactor[0] = "100";
    main.dfnKrimp[0] = "23.6";
    main.dfnWarmte[0] = "0.896";
    main.dfnWeight = "1500";
    main.cbTempDiff = true;
    main.dfnStartTemperature = "20";
    main.dfnStartingDimensionShrink = "100";
    main.dfnFinalDimensionSchrink = "99.7";
    main.cmbType = 1;
    main.dfnPressure = "2";
    main.dfnVolume = "900";
    return main;
}

std::optional<CurveData> CurveOf(const MainFieldSet& main)
{
    return BuildCurve(main, ShippedMaterials(), ShippedMeasuredData()).curve;
}

bool Near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           60;
}

// Whether a pixel of the colour lies within `radius` of the point.
bool ColourNear(const QImage& image, QPointF at, const QColor& colour, int radius = 3)
{
    const QPoint centre = at.toPoint();
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y)
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x)
            if (image.rect().contains(x, y) && Near(image.pixelColor(x, y), colour))
                return true;
    return false;
}

int PixelsOf(const QImage& picture, const QColor& colour)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += Near(QColor(line[x]), colour);
    }
    return count;
}

const CurvePoint& PointAt(const CurveData& curve, double temperature)
{
    for (const CurvePoint& point : curve.points)
        if (point.temperature == temperature)
            return point;
    qFatal("no point at %g", temperature);
}

} // namespace

class CurveWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The windows measure their texts in the face the program itself loads.
    void initTestCase() { InstallFontFallbacks(); }

    void init() { SetDecimalSeparator('.'); }
    void cleanup() { SetDecimalSeparator('.'); }

    void curvesLinesAndLegendWhereTheLayoutPutsThem()
    {
        const std::optional<CurveData> curve = CurveOf(AluminiumBore());
        QVERIFY(curve);
        frmCurve window(nullptr);
        window.ShowCurve(curve);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* view = window.findChild<CurveView*>("curveView");
        QVERIFY(view);
        const QImage image = view->grab().toImage();
        const CurveLayout layout = view->Layout();
        QVERIFY(layout.upper.bottom() < layout.lower.top());

        // Both curves, apart where the measured data part from the model.
        for (double t : {-180.0, -150.0, -30.0}) {
            const CurvePoint& point = PointAt(*window.Curve(), t);
            QVERIFY2(ColourNear(image, layout.UpperPoint(t, point.dimension.value),
                                curvecolours::kCalculated),
                     qPrintable(QString("calculated dimension at %1").arg(t)));
            QVERIFY2(ColourNear(image, layout.LowerPoint(t, point.energy.value),
                                curvecolours::kCalculated),
                     qPrintable(QString("calculated energy at %1").arg(t)));
        }
        for (double t : {-180.0, -150.0}) {
            const CurvePoint& point = PointAt(*window.Curve(), t);
            QVERIFY(ColourNear(image, layout.UpperPoint(t, point.measuredDimension.value),
                               curvecolours::kMeasured));
            QVERIFY(ColourNear(image, layout.LowerPoint(t, point.measuredEnergy.value),
                               curvecolours::kMeasured));
            QVERIFY(!ColourNear(image, layout.UpperPoint(t, point.dimension.value),
                                curvecolours::kMeasured, 1));
        }

        // The wanted dimension across the plot, the freezer's -60 °C and the
        // needed -111 °C (red: the freezer does not reach it) down both plots.
        const double wanted = layout.UpperPoint(0, 99.7).y();
        QVERIFY(ColourNear(image, QPointF(layout.XOf(-170), wanted), curvecolours::kLevel, 1));
        QVERIFY(ColourNear(image, QPointF(layout.XOf(5), wanted), curvecolours::kLevel, 1));
        for (const QRectF& plot : {layout.upper, layout.lower}) {
            const double middle = plot.center().y();
            QVERIFY(ColourNear(image, QPointF(layout.XOf(-60), middle), curvecolours::kInstallation,
                               4));
            QVERIFY(ColourNear(image, QPointF(layout.XOf(-111), plot.top() + plot.height() * 0.85),
                               curvecolours::kRunRed, 1));
        }

        // The legend in the upper plot's lower right corner, with a swatch of
        // each curve.
        QVERIFY(layout.upper.contains(layout.legend));
        QVERIFY(layout.legend.right() > layout.upper.center().x());
        QVERIFY(layout.legend.top() > layout.upper.center().y());
        const double line = QFontMetricsF(view->font()).height();
        QVERIFY(ColourNear(image, layout.legend.topLeft() + QPointF(20, 4 + line / 2),
                           curvecolours::kCalculated, 1));
        QVERIFY(ColourNear(image, layout.legend.topLeft() + QPointF(20, 4 + line * 1.5 + 2),
                           curvecolours::kMeasured, 1));
        QVERIFY(window.findChild<QPushButton*>("pbCopy")->isEnabled());
        QVERIFY(window.findChild<QPushButton*>("pbSaveAs")->isEnabled());
    }

    void aRunThatStopsClearsIt()
    {
        frmCurve window(nullptr);
        window.ShowCurve(CurveOf(AluminiumBore()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* view = window.findChild<CurveView*>("curveView");
        QVERIFY(PixelsOf(view->grab().toImage(), curvecolours::kCalculated) > 500);

        MainFieldSet stops = AluminiumBore();
        stops.dfnWeight = "heavy";
        window.ShowCurve(CurveOf(stops));
        QVERIFY(window.Curve() == nullptr);
        const QImage image = view->grab().toImage();
        QCOMPARE(PixelsOf(image, curvecolours::kCalculated), 0);
        QCOMPARE(PixelsOf(image, curvecolours::kMeasured), 0);
        QVERIFY(!window.findChild<QPushButton*>("pbCopy")->isEnabled());
        QVERIFY(!window.findChild<QPushButton*>("pbSaveAs")->isEnabled());
    }

    void theMouseReadsTheCurve_data()
    {
        QTest::addColumn<char>("mark");
        QTest::addColumn<QString>("readout");
        QTest::newRow("point") << '.'
                               << "-100 °C: calculated 99.725 mm, 161.28 kJ; measured 99.745 "
                                  "mm, 157.06 kJ";
        QTest::newRow("comma") << ','
                               << "-100 °C: calculated 99,725 mm, 161,28 kJ; measured 99,745 "
                                  "mm, 157,06 kJ";
    }

    void theMouseReadsTheCurve()
    {
        QFETCH(char, mark);
        QFETCH(QString, readout);
        SetDecimalSeparator(mark);
        frmCurve window(nullptr);
        window.ShowCurve(CurveOf(AluminiumBore()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* view = window.findChild<CurveView*>("curveView");
        auto* label = window.findChild<QLabel*>("lblReadout");
        const CurveLayout layout = view->Layout();
        QTest::mouseMove(view, QPoint(qRound(layout.XOf(-50)), qRound(layout.upper.center().y())));
        QTRY_VERIFY(label->text().startsWith("-50 °C"));
        QTest::mouseMove(view, QPoint(qRound(layout.XOf(-100.2)), qRound(layout.lower.center().y())));
        QTRY_COMPARE(label->text(), readout);
        // The tick labels are written with the same mark.
        QVERIFY(TickText(99.5, 2).find(mark) != std::string::npos);
        QTest::mouseMove(view, QPoint(2, 2));
        QTRY_COMPARE(label->text().trimmed(), QString());
    }

    void itCanBeResized()
    {
        frmCurve window(nullptr);
        window.ShowCurve(CurveOf(AluminiumBore()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.minimumSize() != window.maximumSize());
        auto* view = window.findChild<CurveView*>("curveView");
        const double before = view->Layout().upper.width();
        window.resize(window.width() + 200, window.height() + 100);
        QTRY_VERIFY(view->Layout().upper.width() > before + 150);
    }

    void copyAndSaveAsGiveThePicture()
    {
        frmCurve window(nullptr);
        window.ShowCurve(CurveOf(AluminiumBore()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.findChild<QPushButton*>("pbCopy"), Qt::LeftButton);
        const QImage copied = QGuiApplication::clipboard()->image();
        QVERIFY(!copied.isNull());
        QVERIFY(PixelsOf(copied, curvecolours::kMeasured) > 100);

        QTemporaryDir dir;
        QString error;
        QVERIFY2(window.SaveAs(dir.filePath("curve.png"), &error), qPrintable(error));
        QImage png(dir.filePath("curve.png"));
        QVERIFY(!png.isNull());
        QVERIFY(PixelsOf(png, curvecolours::kCalculated) > 500);

        QVERIFY2(window.SaveAs(dir.filePath("curve.SVG"), &error), qPrintable(error));
        QFile svg(dir.filePath("curve.SVG"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svg);
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(QSvgRenderer(dir.filePath("curve.SVG")).isValid());

        QVERIFY2(window.SaveAs(dir.filePath("curve.pdf"), &error), qPrintable(error));
        QFile pdf(dir.filePath("curve.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF-"));

        // Into a folder that is not there: nothing written, the reason said.
        QVERIFY(!window.SaveAs(dir.filePath("no folder/curve.png"), &error));
        QVERIFY(error.contains("cannot write"));
        QVERIFY(!QFile::exists(dir.filePath("no folder/curve.png")));
    }

    void opensBesideTheResultsWindow_data()
    {
        QTest::addColumn<QRect>("results");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("right of the results window")
            << QRect(500, 100, 566, 460) << QPoint(1066, 100);
        QTest::newRow("left of it where the right has no room")
            << QRect(1300, 100, 566, 460) << QPoint(540, 100);
        QTest::newRow("level with it, inside the screen")
            << QRect(500, 1000, 566, 430) << QPoint(1066, 840);
    }

    void opensBesideTheResultsWindow()
    {
        QFETCH(QRect, results);
        QFETCH(QPoint, place);
        const QRect main(0, 0, 500, 560);
        const QRect screen(0, 0, 2560, 1440);
        QCOMPARE(CurveWindowPlace(main, results, {}, QSize(760, 600), screen), place);
    }

    void withoutRoomBesideItTheOwnedWindowsRuleHolds()
    {
        // A 1280 x 1024 screen: the main window at the left, the results
        // window right of it, no room beside either for the curve.
        const QRect main(0, 0, 620, 440);
        const QRect results(620, 0, 576, 460);
        const QRect screen(0, 0, 1280, 1024);
        const QSize frame(760, 600);
        const std::vector<QRect> keep{QRect(160, 400, 146, 25), QRect(1080, 330, 53, 25),
                                      QRect(1060, 362, 113, 25)};
        const QPoint place = CurveWindowPlace(main, results, keep, frame, screen);
        QCOMPARE(place, OwnedWindowPlace(main, keep, frame, screen));
        QVERIFY(screen.contains(QRect(place, frame)));
        for (const QRect& control : keep)
            QVERIFY(!QRect(place, frame).intersects(control));
    }

    void resultsWindowsCurveButton()
    {
        frmResults results(nullptr, false);
        auto* curve = results.findChild<QPushButton*>("pbCurve");
        QVERIFY(curve);
        QVERIFY(!curve->isEnabled());
        QSignalSpy requested(&results, &frmResults::CurveRequested);
        results.SetCurveEnabled(true);
        QTest::mouseClick(curve, Qt::LeftButton);
        QCOMPARE(requested.count(), 1);
        // The next run starts from a window that has no curve to show.
        results.ShowAfterLoad(false);
        QVERIFY(!curve->isEnabled());
    }
};

QTEST_MAIN(CurveWindowTest)
#include "curve_window_test.moc"
