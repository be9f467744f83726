// The shared controls of the pages: a field label is exactly as wide as the
// label itself would ask for its caption, so captions sit where they always
// did however the width is found.

#include "startup/fonts.h"
#include "wizard/controls.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void aFieldLabelIsAsWideAsItsCaption_data();
    void aFieldLabelIsAsWideAsItsCaption();
};

void ControlsTest::initTestCase()
{
    InstallFontFallbacks();
    UseWindowFontEverywhere();
}

void ControlsTest::aFieldLabelIsAsWideAsItsCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("bold");
    QTest::newRow("short") << QStringLiteral("gram") << false;
    QTest::newRow("bold") << QStringLiteral("Product Weight") << true;
    QTest::newRow("degree sign and blanks")
        << QStringLiteral("\u00B0 C   (Between -100\u00B0 C and +250\u00B0 C )") << false;
    QTest::newRow("two blanks and dots") << QStringLiteral("mm  (ex. xxx.xxx mm)") << false;
    QTest::newRow("ampersand shown as itself") << QStringLiteral("Nuts & Bolts") << false;
    QTest::newRow("trailing blank") << QStringLiteral("City ") << true;
}

void ControlsTest::aFieldLabelIsAsWideAsItsCaption()
{
    QFETCH(QString, caption);
    QFETCH(bool, bold);
    QWidget page;
    QLabel* label = AddFieldLabel(&page, "lblField", caption, 120, 480, bold);
    QCOMPARE(label->width(), label->sizeHint().width());
    QCOMPARE(label->text(), caption);
}

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
