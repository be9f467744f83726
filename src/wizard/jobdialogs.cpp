/*
 * Supplies the JobDialogs implementation built on Qt message boxes and file dialogs, returned by
 * StandardJobDialogs as a shared pointer. Each method opens a modal dialog over the owner and
 * turns the user's choice into the interface's result: an Answer, a path, or an empty string on
 * cancel. Box titles reuse the owner's title with the "[*]" modified marker taken out.
 */
#include "wizard/jobdialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

// Joined with ";;" into the single filter string of the open dialog; given as a list to the save
// dialog.
const QStringList kCaseFilters{QStringLiteral("Cases (*.case)"), QStringLiteral("All files (*)")};

class StandardDialogs final : public JobDialogs {
public:
    Answer AskSaveChanges(QWidget* owner, const QString& name) override
    {
        const auto button = QMessageBox::question(
            owner, owner->windowTitle().remove(QStringLiteral("[*]")),
            QStringLiteral("Save changes to %1?").arg(name),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        if (button == QMessageBox::Save)
            return Answer::Save;
        // Every button other than Save and Discard, including closing the box, counts as Cancel.
        return button == QMessageBox::Discard ? Answer::Discard : Answer::Cancel;
    }

    QString FileToOpen(QWidget* owner, const QString& folder) override
    {
        return QFileDialog::getOpenFileName(owner, QStringLiteral("Open"), folder,
                                            kCaseFilters.join(QStringLiteral(";;")));
    }

    QString FileToSave(QWidget* owner, const QString& proposed) override
    {
        QFileDialog dialog(owner, QStringLiteral("Save As"), proposed);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(kCaseFilters);
        // A name typed without a suffix gets ".case" from the dialog.
        dialog.setDefaultSuffix(QStringLiteral("case"));
        dialog.selectFile(proposed);
        // Cancel, or an accepted dialog with no file selected, gives an empty path.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }

    void Tell(QWidget* owner, const QString& message) override
    {
        QMessageBox::warning(owner, owner->windowTitle().remove(QStringLiteral("[*]")), message);
    }
};

} // namespace

std::shared_ptr<JobDialogs> StandardJobDialogs()
{
    return std::make_shared<StandardDialogs>();
}
