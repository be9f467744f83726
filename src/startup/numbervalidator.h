#pragma once

// Keeps a number field's text readable while the user types: a keystroke or
// paste that leaves the beginning of a number (".", "-", "12.", "1e-") is
// kept, one that can never lead to a number is refused and the text stays as
// it was. A refused key says why, for a moment, in a tool tip at the field.
// Texts set from code are not validated; the page checks judge them.

#include <QValidator>

class QLineEdit;

class NumberValidator final : public QValidator {
    Q_OBJECT

public:
    explicit NumberValidator(QLineEdit* field);

    State validate(QString& input, int& position) const override;

    // Why a text that no typing makes a number is refused.
    static QString RefusalOf(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_field;
};
