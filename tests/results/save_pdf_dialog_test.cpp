// Save as PDF, as the user meets it when no printer can take the page: the
// name typed gets ".pdf", and the next save starts in the folder of the last.

#include "results/printresults.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Acts on the file dialog once it is up, as the user would.
void WhenDialogShows(const std::function<void(QFileDialog*)>& act)
{
    // The zero-delay timer runs the check from the event loop that is spinning while the dialog is
    // open; if the active modal widget is not yet a QFileDialog, the lambda schedules itself
    // again, so it retries on each pass until the dialog appears.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            WhenDialogShows(act);
            return;
        }
        act(dialog);
    });
}

void TypeAndSave(QFileDialog* dialog, const QString& name)
{
    // The line edit named "fileNameEdit" belongs to Qt's own widget-based file dialog. If that
    // widget is missing, QVERIFY records a failure and returns from this helper only, without
    // closing the dialog.
    auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(field);
    field->setText(name);
    // Invoking accept acts like pressing the Save button, so the dialog's own handling of the
    // typed name runs.
    QMetaObject::invokeMethod(dialog, "accept");
}

} // namespace

class SavePdfDialog : public QObject {
    Q_OBJECT

private slots:
    void typedNamesGetTheirEnding_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no ending") << "Weekly"
                                   << "Weekly.pdf";
        QTest::newRow("ending typed") << "Monthly.pdf"
                                      << "Monthly.pdf";
        QTest::newRow("ending in capitals") << "YEARLY.PDF"
                                            << "YEARLY.PDF";
        QTest::newRow("another ending") << "report.v2"
                                        << "report.v2.pdf";
    }

    // Each expected name gets ".pdf" only when it does not already end that way, ignoring case;
    // "report.v2" shows that another ending does not count.
    void typedNamesGetTheirEnding()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        MessageBoxPrintFeedback feedback(nullptr);
        // The hook has to be queued before AskPdfFileName, because that call blocks in the dialog
        // until it closes. Capturing by reference is safe because the hook runs before this
        // function returns.
        WhenDialogShows([&](QFileDialog* dialog) {
            dialog->setDirectory(folder.path());
            TypeAndSave(dialog, typed);
        });
        // The answer is the full path in the chosen folder, for example "Weekly" gives
        // "<folder>/Weekly.pdf".
        QCOMPARE(feedback.AskPdfFileName(), QDir(folder.path()).filePath(saved));
    }

    void nextSaveStartsInTheLastFolder()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString reports = QDir(folder.path()).filePath("reports");
        QVERIFY(QDir().mkpath(reports));

        MessageBoxPrintFeedback first(nullptr);
        WhenDialogShows([&](QFileDialog* dialog) {
            dialog->setDirectory(reports);
            TypeAndSave(dialog, "first");
        });
        QCOMPARE(first.AskPdfFileName(), QDir(reports).filePath("first.pdf"));

        // Another results window, later in the same run.
        MessageBoxPrintFeedback second(nullptr);
        // The second object never sees the first one's dialog, so a matching start folder shows
        // that the last folder is kept beyond a single MessageBoxPrintFeedback instance.
        QString startedIn;
        WhenDialogShows([&](QFileDialog* dialog) {
            startedIn = dialog->directory().absolutePath();
            TypeAndSave(dialog, "second");
        });
        QCOMPARE(second.AskPdfFileName(), QDir(reports).filePath("second.pdf"));
        QCOMPARE(startedIn, QDir(reports).absolutePath());
    }

    // A file under the completed name is not replaced unasked.
    void completedNameOfAnExistingFileAsksFirst()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString existing = QDir(folder.path()).filePath("report.v2.pdf");
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        MessageBoxPrintFeedback feedback(nullptr);
        QString asked;
        WhenDialogShows([&](QFileDialog* dialog) {
            dialog->setDirectory(folder.path());
            // This timer is queued before accept is called, so it fires inside the modal loop of
            // the question that accept opens. If no message box is up at that moment, question is
            // null and the QVERIFY fails.
            QTimer::singleShot(0, [&] {
                auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(question);
                asked = question->text();
                question->button(QMessageBox::No)->click();
            });
            TypeAndSave(dialog, "report.v2");
        });
        // Answering No cancels the whole save, so the result is an empty string rather than
        // another name.
        QCOMPARE(feedback.AskPdfFileName(), QString());
        // On failure, the message shows the question text that was actually asked.
        QVERIFY2(asked.contains("report.v2.pdf already exists"), qPrintable(asked));
    }
};

QTEST_MAIN(SavePdfDialog)
#include "save_pdf_dialog_test.moc"
