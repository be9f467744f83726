#include "startup/startupsequence.h"

#include "startup/afterfirstpaint.h"
#include "startup/desktopidentity.h"
#include "startup/dlgintro.h"
#include "startup/fonts.h"
#include "startup/platformdecimal.h"
#include "numbertext/numbertext.h"
#include "files/pathtext.h"
#include "fileio/readfile.h"
#include "job/casefile.h"
#include "wizard/frmmain.h"
#include "wizard/jobfile.h"

#include <QApplication>
#include <QCheckBox>

namespace {

// The calculation a case file chooses, when it reads.
std::optional<bool> ShrinkageOfFile(const QString& file)
{
    FileFault fault;
    const std::optional<std::string> text = ReadWholeFile(PathFromText(file.toStdString()), fault);
    if (!text)
        return std::nullopt;
    const CaseFile job = ParseCaseFile(*text);
    if (job.error)
        return std::nullopt;
    return job.fields.cbShrinkage;
}

} // namespace

bool ShowIntro(frmMain& mainWindow, std::optional<bool> shrinkage)
{
    dlgIntro intro(&mainWindow, mainWindow.cbTempDiff(), mainWindow.cbShrinkage());
    if (shrinkage)
        if (auto* choice = intro.findChild<QCheckBox*>(*shrinkage ? QStringLiteral("cbShrinkage")
                                                                  : QStringLiteral("cbTempDiff")))
            choice->setChecked(true);
    // The pages are built while the user reads the terms; a Next that comes
    // first builds them itself, as the main window shows.
    if (!mainWindow.PagesBuilt())
        AfterFirstPaint(intro, mainWindow, [&mainWindow] { mainWindow.BuildPages(); });
    return intro.exec() == QDialog::Accepted;
}

int Main(const QString& file)
{
    SetDecimalSeparator(DecimalSeparatorFromPlatform());
    InstallFontFallbacks();
    UseWindowFontEverywhere();
    SetDesktopIdentity();

    // Never seen before the intro hands over: showing and hiding it at once
    // would only flash it on screen. The intro needs it as its owner, not
    // its pages, so the intro comes up first.
    frmMain mainWindow(nullptr, frmMain::Build::FrameOnly);

    if (!ShowIntro(mainWindow, file.isEmpty() ? std::nullopt : ShrinkageOfFile(file))) {
        return 0;
    }
    // A file the reader refuses is named in a message; the window stays as
    // the intro left it.
    if (!file.isEmpty())
        mainWindow.Job().OpenFile(file);
    return QApplication::exec();
}
