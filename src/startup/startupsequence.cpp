#include "startup/startupsequence.h"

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
    return intro.exec() == QDialog::Accepted;
}

int Main(const QString& file)
{
    SetDecimalSeparator(DecimalSeparatorFromPlatform());
    InstallFontFallbacks();
    UseWindowFontEverywhere();
    SetDesktopIdentity();

    // Loaded and first activated, but never seen before the intro hands over:
    // showing and hiding it at once would only flash it on screen.
    frmMain mainWindow;
    mainWindow.Activate();

    if (!ShowIntro(mainWindow, file.isEmpty() ? std::nullopt : ShrinkageOfFile(file))) {
        return 0;
    }
    // A file the reader refuses is named in a message; the window stays as
    // the intro left it.
    if (!file.isEmpty())
        mainWindow.Job().OpenFile(file);
    return QApplication::exec();
}
