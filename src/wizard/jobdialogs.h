#pragma once

// The questions and messages of keeping a job in a file: message boxes and
// file dialogs, unless a test puts its own answers in their place.

#include <QString>

#include <memory>

class QWidget;

class JobDialogs {
public:
    enum class Answer { Save, Discard, Cancel };

    virtual ~JobDialogs() = default;

    // "Save changes to NAME?" with Save, Discard and Cancel.
    virtual Answer AskSaveChanges(QWidget* owner, const QString& name) = 0;
    // The file to open, or empty when the user cancels.
    virtual QString FileToOpen(QWidget* owner, const QString& folder) = 0;
    // The file to save to, starting from the proposed one; empty to cancel.
    virtual QString FileToSave(QWidget* owner, const QString& proposed) = 0;
    // Tells why something was not done, or what the user should know.
    virtual void Tell(QWidget* owner, const QString& message) = 0;
};

std::shared_ptr<JobDialogs> StandardJobDialogs();
