#pragma once

// Keeps a number field's text readable while the user types: a keystroke or
// paste that leaves the beginning of a number (".", "-", "12.", "1e-") is
// kept, one that can never lead to a number is refused and the text stays as
// it was. Texts set from code are not validated; the page checks judge them.

#include <QValidator>

class NumberValidator final : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};
