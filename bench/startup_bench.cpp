// Start-up against a minimal Qt Widgets program, side by side in one run;
// and the peak memory of the program walked along the typical road.
//
// Each iteration starts both programs, one after the other, and times from
// the start of the process to its first window being up.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <string>

namespace {

QString Beside(const char* program)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(program);
}

QProcessEnvironment Offscreen()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// Milliseconds from the start of the process to its first line, or a
// negative value when it gave none.
double MillisecondsToFirstWindow(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(Offscreen());
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    const bool answered = process.waitForReadyRead(10000);
    const double elapsed = clock.nsecsElapsed() / 1e6;
    process.kill();
    process.waitForFinished();
    return answered ? elapsed : -1;
}

void BM_StartupToIntroVersusMinimalDialog(benchmark::State& state)
{
    const QString probe = Beside("startup_probe");
    const QString minimal = Beside("minimal_dialog");
    double programTotal = 0;
    double minimalTotal = 0;
    double textTotal = 0;
    for (auto _ : state) {
        const double minimalMs = MillisecondsToFirstWindow(minimal, {});
        const double textMs = MillisecondsToFirstWindow(minimal, {QStringLiteral("text")});
        const double programMs = MillisecondsToFirstWindow(probe, {QStringLiteral("intro")});
        if (minimalMs < 0 || textMs < 0 || programMs < 0) {
            state.SkipWithError("a program showed no window");
            return;
        }
        minimalTotal += minimalMs;
        textTotal += textMs;
        programTotal += programMs;
        state.SetIterationTime(programMs / 1000);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["program_ms"] = programTotal / runs;
    state.counters["minimal_ms"] = minimalTotal / runs;
    state.counters["ratio"] = programTotal / minimalTotal;
    // The same dialog with one line of text: the fonts' share of the gap.
    state.counters["minimal_text_ms"] = textTotal / runs;
    state.counters["ratio_to_text"] = programTotal / textTotal;
}
BENCHMARK(BM_StartupToIntroVersusMinimalDialog)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

void BM_PeakMemoryAlongTheRoad(benchmark::State& state)
{
    long peakKb = 0;
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(Offscreen());
        process.start(Beside("startup_probe"), {QStringLiteral("road")});
        if (!process.waitForFinished(60000)) {
            process.kill();
            state.SkipWithError("the road did not end");
            return;
        }
        bool read = false;
        peakKb = QString::fromLatin1(process.readAllStandardOutput()).trimmed().toLong(&read);
        if (!read) {
            state.SkipWithError("the road reported no memory");
            return;
        }
    }
    state.counters["peak_MB"] = peakKb / 1024.0;
}
BENCHMARK(BM_PeakMemoryAlongTheRoad)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
