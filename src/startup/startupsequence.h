#pragma once

class frmMain;

// The program's start: the decimal mark, the main window loaded but not yet
// seen, then the intro dialog over it. Runs the program to its end and
// returns its exit code; 0 when the intro is declined.
int Main();

// The intro dialog, modal over the loaded main window. True when Next handed
// the choice over and the main window is now visible; false after Decline.
bool ShowIntro(frmMain& mainWindow);
