#pragma once

// The main window's side of the job table (job/jobfields.h): each key's
// widget is the window's child of that object name. A line edit or a text
// edit holds a text, a check box or option button a flag, a list its index.
// A key with no widget in the window is kept aside, as it came.

#include "engine/fieldset.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

struct JobField;

class JobWidgets {
public:
    explicit JobWidgets(QWidget& window);

    // The widget of the table's field, or none.
    QWidget* WidgetOf(std::size_t field) const { return m_widgets.at(field); }

    // Every field from its widget; a field without one from `aside`.
    MainFieldSet Take(const MainFieldSet& aside) const;

    // Gives a field's widget the value, as a case file holds it; only a
    // real change is made, so only a real change raises the widget's
    // handlers. False when the field has no widget.
    bool Put(std::size_t field, const std::string& value) const;

    // Calls `changed` after every change of any field's widget.
    void WatchChanges(QObject* context, const std::function<void()>& changed) const;

private:
    std::vector<QPointer<QWidget>> m_widgets; // by field, in the table's order
};
