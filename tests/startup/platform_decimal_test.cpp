// The windows' decimal mark comes from the platform's regional settings: on
// this platform the locale the environment names, known to Qt's own locale
// data whether or not the C library has it installed.

#include <QProcess>
#include <QTest>

// Each row runs the probe as a separate process with its own environment, because the mark is read
// from the environment when a process starts.
class PlatformDecimalTest : public QObject {
    Q_OBJECT

private slots:
    void markOfTheNamedLocale_data()
    {
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcNumeric");
        QTest::addColumn<QString>("lang");
        // An empty value in the first three columns leaves that variable unset. The mark column
        // holds the single character the probe is expected to print.
        QTest::addColumn<QString>("mark");

        // Installed on every machine.
        QTest::newRow("C") << "C"
                           << ""
                           << ""
                           << ".";
        QTest::newRow("POSIX") << "POSIX"
                               << ""
                               << ""
                               << ".";
        QTest::newRow("C.UTF-8") << "C.UTF-8"
                                 << ""
                                 << ""
                                 << ".";
        // When no locale variable is set at all, the expected mark is the point.
        QTest::newRow("nothing named") << ""
                                       << ""
                                       << ""
                                       << ".";
        // Usually not installed on a build machine.
        QTest::newRow("de_DE.UTF-8") << "de_DE.UTF-8"
                                     << ""
                                     << ""
                                     << ",";
        // The expected mark depends on the country as well as the language: de_CH and es_MX expect
        // a point, while de_DE and es_ES expect a comma.
        QTest::newRow("de_CH.UTF-8 writes the point") << "de_CH.UTF-8"
                                                      << ""
                                                      << ""
                                                      << ".";
        QTest::newRow("de_AT") << "de_AT"
                               << ""
                               << ""
                               << ",";
        QTest::newRow("es_ES.UTF-8") << "es_ES.UTF-8"
                                     << ""
                                     << ""
                                     << ",";
        QTest::newRow("es_MX.UTF-8 writes the point") << "es_MX.UTF-8"
                                                      << ""
                                                      << ""
                                                      << ".";
        QTest::newRow("fr_CH.UTF-8") << "fr_CH.UTF-8"
                                     << ""
                                     << ""
                                     << ",";
        QTest::newRow("en_US.UTF-8") << "en_US.UTF-8"
                                     << ""
                                     << ""
                                     << ".";
        QTest::newRow("fr_CA") << "fr_CA"
                               << ""
                               << ""
                               << ",";
        QTest::newRow("nl_BE.UTF-8") << "nl_BE.UTF-8"
                                     << ""
                                     << ""
                                     << ",";
        QTest::newRow("pt_BR") << "pt_BR"
                               << ""
                               << ""
                               << ",";
        QTest::newRow("en_GB.UTF-8") << "en_GB.UTF-8"
                                     << ""
                                     << ""
                                     << ".";
        QTest::newRow("ja_JP.UTF-8") << "ja_JP.UTF-8"
                                     << ""
                                     << ""
                                     << ".";
        // A modifier such as "@euro" does not change the expected mark: it is the same comma as
        // for plain de_DE.
        QTest::newRow("de_DE@euro") << "de_DE@euro"
                                    << ""
                                    << ""
                                    << ",";
        // Which variable names the numbers' locale.
        QTest::newRow("LC_NUMERIC before LANG") << ""
                                                << "de_DE.UTF-8"
                                                << "en_US.UTF-8"
                                                << ",";
        // Together, these three rows fix the order of precedence as LC_ALL, then LC_NUMERIC, then
        // LANG. Whichever variable is found first decides the mark, even when a later one names a
        // locale with the other mark.
        QTest::newRow("LC_ALL before LC_NUMERIC") << "en_US.UTF-8"
                                                  << "de_DE.UTF-8"
                                                  << ""
                                                  << ".";
        QTest::newRow("LANG alone") << ""
                                    << ""
                                    << "fr_FR.UTF-8"
                                    << ",";
    }

    void markOfTheNamedLocale()
    {
        QFETCH(QString, lcAll);
        QFETCH(QString, lcNumeric);
        QFETCH(QString, lang);
        QFETCH(QString, mark);

        // All four locale variables are removed from the inherited environment first, so the
        // machine's own settings cannot leak into a row. LANGUAGE is removed too, even though no
        // row sets it.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG", "LANGUAGE"})
            environment.remove(variable);
        // A variable is inserted only when its column is non-empty, so an empty column means the
        // variable is unset rather than set to an empty string.
        if (!lcAll.isEmpty())
            environment.insert("LC_ALL", lcAll);
        if (!lcNumeric.isEmpty())
            environment.insert("LC_NUMERIC", lcNumeric);
        if (!lang.isEmpty())
            environment.insert("LANG", lang);

        QProcess probe;
        probe.setProcessEnvironment(environment);
        // The probe's path comes from the CS_DECIMAL_MARK_PROBE string macro, and the probe is
        // started with no arguments.
        probe.start(QStringLiteral(CS_DECIMAL_MARK_PROBE), {});
        // waitForFinished returns false if the probe fails to start or has not finished within 30
        // seconds, and the test then fails here.
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        // The probe writes one byte with putchar and no newline, so its whole output, read as
        // Latin-1, is expected to equal the single-character mark.
        QCOMPARE(QString::fromLatin1(probe.readAllStandardOutput()), mark);
    }
};

// The test needs no windows, so it runs under a console-only application object.
QTEST_GUILESS_MAIN(PlatformDecimalTest)
#include "platform_decimal_test.moc"
