#pragma once

// Small builders for the main window's controls: each gets its name, its
// place in twips and its own font, so that a bold frame caption does not
// spill onto the frame's contents.

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

QGroupBox* AddFrame(QWidget* parent, const char* name, const QString& caption, int left, int top,
                    int width, int height);

// A label whose height is given; the text sits in the middle of it.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, int left, int top,
                 int width, int height, bool bold = false);

// A label beside a field: as wide as its text, as high as the field.
QLabel* AddFieldLabel(QWidget* parent, const char* name, const QString& caption, int left, int top,
                      bool bold = false);

QLineEdit* AddTextBox(QWidget* parent, const char* name, int left, int top, int width,
                      int height = 285);
