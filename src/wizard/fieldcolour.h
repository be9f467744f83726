#pragma once

// A field's text colour is part of the input state: the page checks colour a
// value out of range red and read that colour back later. It lives in the
// Text role of the field's own palette.

class QWidget;

enum class FieldColour { Normal, Red };

// Red is RGB 255, 0, 0; normal is the platform's window-text colour.
void SetFieldColour(QWidget* field, FieldColour colour);
bool IsFieldRed(const QWidget* field);
