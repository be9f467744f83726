// A Calculate press to a filled results window, the window's first showing
// included: every iteration starts without a results window.

#include "results/frmresults.h"
#include "startup/fonts.h"
#include "numbertext/numbertext.h"
#include "wizard/frmmain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

void TypeShrinkageInputs(frmMain& window)
{
    const QList<QPair<const char*, const char*>> texts{
        {"dfsProd1", "Steel"},  {"dfnFactor1", "100"},           {"dfnKrimp1", "16.1"},
        {"dfnWarmte1", "0.46"}, {"dfnWeight", "1000"},           {"dfnTempIn", "20"},
        {"dfnTempOut", "-196"}, {"dfnStartingDimension", "100"}, {"dfnPressure", "2"},
        {"dfnVolume", "200"}};
    for (int row = 2; row <= 8; ++row) {
        window.findChild<QLineEdit*>(QStringLiteral("dfnFactor%1").arg(row))
            ->setText(QStringLiteral("0"));
    }
    for (const auto& [name, text] : texts) {
        window.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromLatin1(text));
    }
}

void BM_CalculateToFilledResultsWindow(benchmark::State& state)
{
    frmMain window;
    window.cbShrinkage()->setChecked(true);
    window.show();
    TypeShrinkageInputs(window);
    auto* calculate = window.findChild<QPushButton*>(QStringLiteral("pbBereken"));
    calculate->setEnabled(true);

    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(calculate, Qt::LeftButton);
        frmResults* results = window.ResultsWindow();
        // Filled and drawn: the pending paint of the new window is done.
        QCoreApplication::processEvents();
        results->repaint();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);

        if (results->FieldSet().dfnShrink.empty()) {
            state.SkipWithError("the results window was not filled");
            return;
        }
        results->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_CalculateToFilledResultsWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    SetDecimalSeparator('.');
    InstallFontFallbacks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
