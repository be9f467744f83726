// The program's own start-up, probed from outside.
//
//   startup_probe intro   writes one line once the intro dialog is painted,
//                         then waits to be ended: the time to the first window.
//   startup_probe road    walks the typical road through every window and
//                         writes the peak memory of the process in kB.

#include "firstpaint.h"
#include "startup/startupsequence.h"
#include "wizard/frmmain.h"
#include "wizard/tabcontrol.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstring>

#if defined(Q_OS_WIN)
#include <psapi.h>
#include <windows.h>
#else
#include <sys/resource.h>
#endif

namespace {

long PeakMemoryKb()
{
#if defined(Q_OS_WIN)
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
#endif
}

// The probe links no test library, so that its start costs what the
// program's does: buttons are clicked and fields typed through the widgets.
void Click(QWidget* widget)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->click();
    } else if (widget != nullptr) {
        QMouseEvent press(QEvent::MouseButtonPress, widget->rect().center(),
                          widget->mapToGlobal(widget->rect().center()), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, widget->rect().center(),
                            widget->mapToGlobal(widget->rect().center()), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
    }
}

void Type(QLineEdit* field, const QString& text)
{
    for (const QChar character : text) {
        field->insert(QString(character));
    }
}

void Wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

template <class T> T* Child(QWidget* window, const char* name)
{
    return window == nullptr ? nullptr : window->findChild<T*>(QString::fromLatin1(name));
}

frmMain* MainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<frmMain*>(window)) {
            return main;
        }
    }
    return nullptr;
}

// Picks the first material of every list in the Add Product dialog.
void PickFirstMaterial()
{
    QWidget* dialog = QApplication::activeModalWidget();
    for (const char* list : {"cmbAard", "cmbSoort", "cmbCategorie", "cmbBestanddeel"}) {
        if (auto* combo = Child<QComboBox>(dialog, list); combo != nullptr && combo->count() > 0) {
            combo->setCurrentIndex(0);
        }
    }
    auto* ok = Child<QPushButton>(dialog, "OKButton");
    if (ok != nullptr && ok->isEnabled()) {
        Click(ok);
    } else if (dialog != nullptr) {
        dialog->close();
    }
}

void WalkTheRoad()
{
    QWidget* intro = QApplication::activeModalWidget();
    Click(Child<QPushButton>(intro, "OKButton"));
    Click(Child<QCheckBox>(intro, "cbShrinkage"));
    Click(Child<QPushButton>(intro, "pbNext"));

    frmMain* main = MainWindow();
    if (main == nullptr) {
        std::puts("no main window");
        QCoreApplication::exit(1);
        return;
    }
    main->SSTab1()->SetCurrentIndex(frmMain::TabProduct);
    for (const char* row : {"pbAdd1", "pbAdd2"}) {
        QTimer::singleShot(0, PickFirstMaterial);
        Click(Child<QPushButton>(main, row));
    }
    const QList<QPair<const char*, const char*>> texts{
        {"dfnWeight", "1500"},           {"dfnTempIn", "20"},  {"dfnTempOut", "-196"},
        {"dfnStartingDimension", "120"}, {"dfnPressure", "2"}, {"dfnVolume", "200"}};
    for (const auto& [name, text] : texts) {
        if (auto* field = Child<QLineEdit>(main, name)) {
            Type(field, QString::fromLatin1(text));
        }
    }
    QTimer::singleShot(
        0, [] { Click(Child<QPushButton>(QApplication::activeModalWidget(), "OKButton")); });
    Click(Child<QWidget>(main, "Image8"));

    auto* calculate = Child<QPushButton>(main, "pbBereken");
    calculate->setEnabled(true);
    Click(calculate);
    Wait(50);
    Click(calculate);
    Wait(50);

    if (Child<QLineEdit>(main, "dfsProd2")->text().isEmpty()) {
        std::fputs("no material was picked\n", stderr);
    }
    std::printf("%ld\n", PeakMemoryKb());
    std::fflush(stdout);
    // The intro's own loop is still running this; the program's loop that
    // follows it ends with the main window.
    QTimer::singleShot(0, main, &QWidget::close);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "road") == 0) {
        QTimer::singleShot(0, WalkTheRoad);
        return Main();
    }
    FirstPaintReporter reporter;
    return Main();
}
