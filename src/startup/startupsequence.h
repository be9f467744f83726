#pragma once

class frmMain;

#include <QString>

#include <optional>

// The program's start: the decimal mark, the main window loaded but not yet
// seen, then the intro dialog over it, and the job of `file` (when given)
// once the intro hands over. Runs the program to its end and returns its
// exit code; 0 when the intro is declined.
int Main(const QString& file = QString());

// The intro dialog, modal over the loaded main window. True when Next handed
// the choice over and the main window is now visible; false after Decline.
// `shrinkage` ticks a choice beforehand: a shrinkage (true) or a temperature
// difference (false).
bool ShowIntro(frmMain& mainWindow, std::optional<bool> shrinkage = std::nullopt);
