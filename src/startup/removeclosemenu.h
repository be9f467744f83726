#pragma once

class QWidget;

// Takes the close command away from a window: no close button in its frame,
// and the close keystroke and the platform's own close requests are ignored.
// The window's own buttons, which close it from code, stay the only way out.
// Call before the window is first shown.
void RemoveCloseMenu(QWidget* window);
