/*
 * Binds each entry of the job field table to the window's widget of that object name, then moves
 * values between those widgets and a MainFieldSet by widget kind: a line or text edit carries its
 * text, a button "1" or "0" by its check state, a combo box "1" only at index 1. The constructor
 * fixes the widget list once, in table order, so Take, Put and WatchChanges all index it by table
 * position. A field with no widget keeps an empty entry that all three skip, and Put reports it by
 * returning false.
 */
#include "wizard/jobwidgets.h"

#include "job/jobfields.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

JobWidgets::JobWidgets(QWidget& window)
{
    // The window's own fields only: a window it owns (the plan's) may name
    // its fields by the same keys.
    for (const JobField& field : JobFieldTable()) {
        // Stays null when no match lies in this window; the entry is still pushed so positions
        // keep matching the table.
        QWidget* own = nullptr;
        for (QWidget* widget : window.findChildren<QWidget*>(QString::fromStdString(field.key)))
            if (widget->window() == &window) {
                own = widget;
                break;
            }
        // Held as a QPointer, so a widget destroyed later reads as null and its field falls back
        // to the aside value.
        m_widgets.emplace_back(own);
    }
}

MainFieldSet JobWidgets::Take(const MainFieldSet& aside) const
{
    // Starting from a copy of aside is what leaves a field without a widget at its aside value;
    // each widget then overwrites only its own field.
    MainFieldSet fields = aside;
    const std::vector<JobField>& table = JobFieldTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        QWidget* widget = m_widgets[i];
        // A combo box at any index but 1, including -1 when it is empty, gives "0".
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            table[i].Set(fields, line->text().toStdString());
        else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
            table[i].Set(fields, edit->toPlainText().toStdString());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            table[i].Set(fields, button->isChecked() ? "1" : "0");
        else if (auto* list = qobject_cast<QComboBox*>(widget))
            table[i].Set(fields, list->currentIndex() == 1 ? "1" : "0");
    }
    return fields;
}

bool JobWidgets::Put(std::size_t field, const std::string& value) const
{
    // at() throws std::out_of_range for a position past the table instead of reading outside the
    // list.
    QWidget* widget = m_widgets.at(field);
    const QString text = QString::fromStdString(value);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        if (line->text() != text) {
            line->setText(text);
            // Shown from its start, as typing leaves a short one.
            line->setCursorPosition(0);
        }
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        if (edit->toPlainText() != text)
            edit->setPlainText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // An option button is cleared by checking its partner, never itself.
        if (button->isChecked() != (value == "1") && (value == "1" || !button->autoExclusive()))
            button->setChecked(value == "1");
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        // Any value but "1" selects index 0; QComboBox signals only when the index really changes,
        // so no separate check is made here.
        list->setCurrentIndex(value == "1" ? 1 : 0);
    } else {
        return false;
    }
    return true;
}

void JobWidgets::WatchChanges(QObject* context, const std::function<void()>& changed) const
{
    // A null entry matches no cast and gets no connection; each connection ends when context is
    // destroyed.
    for (QWidget* widget : m_widgets) {
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            QObject::connect(line, &QLineEdit::textChanged, context, changed);
        else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
            QObject::connect(edit, &QPlainTextEdit::textChanged, context, changed);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            QObject::connect(button, &QAbstractButton::toggled, context, changed);
        else if (auto* list = qobject_cast<QComboBox*>(widget))
            QObject::connect(list, &QComboBox::currentIndexChanged, context, changed);
    }
}
