#pragma once

class frmMain;

#include <QString>

#include <optional>

// The program's start: the decimal mark, the main window's frame, unseen,
// then the intro dialog over it, the main window's pages built while the
// terms are read, and the job of `file` (when given) once the intro hands
// over. Runs the program to its end and returns its
// exit code; 0 when the intro is declined.
int Main(const QString& file = QString());

// The intro dialog, modal over the hidden main window; a main window built
// frame only gets its pages once the intro is first painted, or when Next
// shows it. True when Next handed the choice over and the main window is now
// visible; false after Decline.
// `shrinkage` ticks a choice beforehand: a shrinkage (true) or a temperature
// difference (false).
bool ShowIntro(frmMain& mainWindow, std::optional<bool> shrinkage = std::nullopt);
