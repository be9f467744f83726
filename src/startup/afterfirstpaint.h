#pragma once

// Work that may wait until a window is first on screen: run from the event
// loop once the window's first paint is done and flushed.

#include <functional>

class QObject;
class QWidget;

// Runs `work` once, after the first paint of `window`; never when `context`
// is gone by then.
void AfterFirstPaint(QWidget& window, QObject& context, std::function<void()> work);
