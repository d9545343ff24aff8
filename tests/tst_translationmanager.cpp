/*
 * Tests how the interface language is chosen, loaded and changed. A manager is built from a stored
 * setting and from Sources, which replace the system's language list and, where a test needs it,
 * the folders of catalogues and pages. It settles the active language and installs the translators
 * when it is constructed, so settings and sources must be ready before that. A later setLanguage()
 * only stores the choice and reports whether a restart would change the running language.
 * Installed catalogues are observed through QCoreApplication::translate().
 */
#include "support/testmain.h"
#include "utility/settings.h"
#include "utility/translationmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Fixes the system languages a test sees, whatever machine it runs on. The lambda holds its own
// copy of the list, so it stays usable after the argument is gone. The other sources keep their
// defaults.
TranslationManager::Sources onSystem(const QStringList& uiLanguages)
{
    TranslationManager::Sources sources;
    sources.uiLanguages = [uiLanguages]() { return uiLanguages; };
    return sources;
}

// One text of each catalogue, translated when that catalogue is installed.
QString appText()
{
    // translate() returns the source text when no installed translator knows it, so the English
    // result doubles as the sign that no catalogue is active. Context and text must match the
    // catalogue entry exactly.
    return QCoreApplication::translate("QObject", "End of document was expected at line %1");
}
QString qtBaseText()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}
QString qtQuickText()
{
    return QCoreApplication::translate("ColorInputs", "Hex");
}
QString qtLocationText()
{
    return QCoreApplication::translate("QGeoMappingManagerEngineMapboxGL", "Dark");
}

} // namespace

class TestTranslationManager : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row too, so a language stored by one row cannot reach the next.
    void init() { Settings::instance()->clear(); }

    void supportedLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("supported");
        for (const char* language : {"en", "fr", "de", "es"})
            QTest::newRow(language) << language << true;
        // "system" is a valid setting but not a language with texts of its own, so it is refused
        // here although setLanguage() accepts it. The match is exact: case and region count.
        QTest::newRow("system") << "system" << false;
        QTest::newRow("upper case") << "FR" << false;
        QTest::newRow("region") << "fr-FR" << false;
        QTest::newRow("other") << "it" << false;
        QTest::newRow("empty") << QString() << false;
    }

    void supportedLanguages()
    {
        QFETCH(QString, language);
        QFETCH(bool, supported);
        QCOMPARE(TranslationManager::isSupportedLanguage(language), supported);
    }

    void resolution_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("expected");
        // The list is taken in order of preference and only the part before the region matters:
        // "de-CH" gives "de" before "en-US" is looked at.
        QTest::newRow("first supported") << "system" << QStringList{"de-CH", "en-US"} << "de";
        QTest::newRow("none supported") << "system" << QStringList{"pt-BR", "zh-Hans-CN"} << "en";
        QTest::newRow("underscore and case") << "system" << QStringList{"FR_fr"} << "fr";
        // "pt" and "it" are passed over and "es-MX" gives "es"; the supported "de" behind it no
        // longer counts.
        QTest::newRow("skips unsupported") << "system" << QStringList{"pt_BR", "it", "es-MX", "de"} << "es";
        QTest::newRow("plain code") << "system" << QStringList{"de"} << "de";
        QTest::newRow("english first") << "system" << QStringList{"en-GB", "fr-FR"} << "en";
        QTest::newRow("empty list") << "system" << QStringList() << "en";
        QTest::newRow("empty entry") << "system" << QStringList{QString(), "es"} << "es";
        QTest::newRow("chosen language wins") << "fr" << QStringList{"de-DE"} << "fr";
        // System entries are matched without regard to case, the stored choice is not. "FR"
        // therefore counts as "system" and the list decides, giving "es".
        QTest::newRow("upper case choice is system") << "FR" << QStringList{"es-ES"} << "es";
    }

    void resolution()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, expected);
        QCOMPARE(TranslationManager::resolveLanguage(language, uiLanguages), expected);
    }

    void startUp_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("translated");

        QTest::newRow("system German") << "system" << QStringList{"de-CH", "en-US"} << "system" << "de"
                                       << "Ende des Dokuments in Zeile %1 erwartet";
        // A null text in the last column means that English is expected, with nothing installed.
        QTest::newRow("system unsupported") << "system" << QStringList{"pt-BR", "zh-Hans-CN"} << "system" << "en"
                                            << QString();
        QTest::newRow("nothing stored") << QString() << QStringList{"es-ES"} << "system" << "es"
                                        << "Se esperaba el final del documento en la línea %1";
        QTest::newRow("chosen French") << "fr" << QStringList{"de-DE"} << "fr" << "fr"
                                       << "La fin du document était attendue à la ligne %1";
        QTest::newRow("chosen English") << "en" << QStringList{"fr-FR"} << "en" << "en" << QString();
        QTest::newRow("unknown choice") << "FR" << QStringList{"de-AT"} << "system" << "de"
                                        << "Ende des Dokuments in Zeile %1 erwartet";
    }

    void startUp()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        QFETCH(QString, active);
        QFETCH(QString, translated);
        // A null string leaves the key absent, which is a different case from storing "system".
        if (!stored.isNull())
            Settings::setString("ui/language", stored);
        // The untranslated texts are read before a manager exists, as the reference for the checks
        // inside and after the block.
        const QString english = appText();
        const QString qtEnglish = qtBaseText();
        {
            // The inner block ends the manager's life before the last check, which needs its
            // translators removed.
            TranslationManager manager(onSystem(uiLanguages));
            QCOMPARE(manager.language(), language);
            QCOMPARE(manager.activeLanguage(), active);
            QCOMPARE(manager.property("activeLanguage").toString(), active);
            QVERIFY(!manager.restartRequired());
            QCOMPARE(appText(), translated.isNull() ? english : translated);
            if (translated.isNull())
                QCOMPARE(qtBaseText(), qtEnglish); // English installs not even Qt's catalogues
        }
        // The stored choice itself is never rewritten, and the translators leave with the manager.
        QCOMPARE(Settings::getString("ui/language"), stored.isNull() ? QString("system") : stored);
        QCOMPARE(appText(), english);
    }

    void qtCataloguesInstalled()
    {
        Settings::setString("ui/language", "de");
        // Qt's own catalogues depend on the Qt installation, so their absence skips the test
        // instead of failing it.
        if (!QFile::exists(":/i18n/qtbase_de.qm"))
            QSKIP("Qt's catalogues are not installed on this system");
        TranslationManager manager(onSystem({}));
        QCOMPARE(qtBaseText(), QString("Abbrechen"));
        QCOMPARE(qtQuickText(), QString("Hexadezimal"));
        QCOMPARE(qtLocationText(), QString("Dunkel"));
    }

    void missingQtCataloguesSkipped()
    {
        QTemporaryDir folder;
        // The folder holds the application's German catalogue alone, so each Qt catalogue is
        // missing.
        QVERIFY(QFile::copy(":/i18n/navquill_de.qm", folder.filePath("navquill_de.qm")));
        Settings::setString("ui/language", "de");
        TranslationManager::Sources sources = onSystem({});
        sources.catalogues = folder.path() + '/';
        // Set before the manager is built, because loading happens in the constructor: a missing
        // Qt catalogue has to pass without a warning.
        QTest::failOnWarning(QRegularExpression(".*"));
        TranslationManager manager(sources);
        QCOMPARE(manager.activeLanguage(), QString("de"));
        QCOMPARE(appText(), QString("Ende des Dokuments in Zeile %1 erwartet"));
    }

    void setLanguage()
    {
        TranslationManager manager(onSystem({"en-US"}));
        QSignalSpy changed(&manager, &TranslationManager::languageChanged);
        QCOMPARE(manager.language(), QString("system"));

        // Two values that are not accepted and one that is already current: none may emit the
        // signal or write the key.
        manager.setLanguage("it");
        manager.setLanguage("FR");
        manager.setLanguage("system");
        QCOMPARE(changed.count(), 0);
        QCOMPARE(manager.language(), QString("system"));
        QVERIFY(!Settings::getAll().contains("ui/language"));

        // Written through the property, which must store the value just as setLanguage() does.
        QVERIFY(manager.setProperty("language", "fr"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(Settings::getString("ui/language"), QString("fr"));
        QVERIFY(manager.restartRequired());
        QCOMPARE(manager.property("restartRequired").toBool(), true);
        // The running language stays English until the next start; only the stored choice has
        // moved to French.
        QCOMPARE(manager.activeLanguage(), QString("en"));

        // Under "system" the list ["en-US"] resolves to "en", the running language, so the wish
        // for a restart is withdrawn.
        manager.setLanguage("system");
        QCOMPARE(changed.count(), 2);
        QCOMPARE(Settings::getString("ui/language"), QString("system"));
        QVERIFY(!manager.restartRequired());

        manager.setLanguage("en");
        QCOMPARE(changed.count(), 3);
        QVERIFY(!manager.restartRequired()); // "en" resolves to the running language
    }

    // A stored language without a catalogue starts in English; a restart
    // would start in English again, so none is asked for.
    void missingCatalogueAsksNoEndlessRestart_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::newRow("chosen") << "fr" << QStringList{"en-US"};
        QTest::newRow("from the system") << "system" << QStringList{"fr-FR"};
    }

    void missingCatalogueAsksNoEndlessRestart()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, uiLanguages);
        QTemporaryDir folder;
        QVERIFY(QFile::copy(":/i18n/navquill_de.qm", folder.filePath("navquill_de.qm")));
        Settings::setString("ui/language", stored);
        TranslationManager::Sources sources = onSystem(uiLanguages);
        sources.catalogues = folder.path() + '/';

        // Unlike a missing Qt catalogue, a missing application catalogue is reported. The
        // expectation has to precede the constructor, and the test fails if the message does not
        // come.
        QTest::ignoreMessage(QtWarningMsg, "Cannot load application translation for \"fr\"");
        TranslationManager manager(sources);
        QCOMPARE(manager.activeLanguage(), QString("en"));
        // The choice itself survives the fallback, so it can take effect once a catalogue exists.
        QCOMPARE(manager.language(), stored);
        QVERIFY(!manager.restartRequired());

        manager.setLanguage("de"); // has a catalogue: the next start changes language
        QVERIFY(manager.restartRequired());
        manager.setLanguage("es"); // has none: the next start is English again
        QVERIFY(!manager.restartRequired());
    }

    void localizedPath_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("French page") << "fr" << "tip3.html" << "fr/tip3.html";
        // Only fr/tip3.html is created below, so the other rows fall back to the page in the root
        // folder.
        QTest::newRow("no French page") << "fr" << "tip9.html" << "tip9.html";
        QTest::newRow("English") << "en" << "tip3.html" << "tip3.html";
        QTest::newRow("German page missing") << "de" << "tip3.html" << "tip3.html";
    }

    void localizedPath()
    {
        QFETCH(QString, stored);
        QFETCH(QString, file);
        QFETCH(QString, expected);
        QTemporaryDir pages;
        QVERIFY(QDir(pages.path()).mkpath("fr"));
        // An empty file is enough, since only its existence decides the path.
        QFile page(pages.filePath("fr/tip3.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();

        Settings::setString("ui/language", stored);
        TranslationManager::Sources sources = onSystem({});
        sources.pages = pages.path() + '/';
        TranslationManager manager(sources);
        QCOMPARE(manager.localizedPath(file), pages.path() + '/' + expected);
    }

    void localizedPathInResources()
    {
        Settings::setString("ui/language", "fr");
        TranslationManager manager(onSystem({}));
        // Without a pages source the path starts at :/html/, and the fallback is returned even
        // though no such page exists there.
        QCOMPARE(manager.localizedPath("no-such-page.html"), QString(":/html/no-such-page.html"));
    }

    void ownCataloguesCompiledIn()
    {
        // English is left out because its texts are the source texts and need no catalogue.
        for (const char* language : {"fr", "de", "es"})
            QVERIFY2(QFile::exists(QStringLiteral(":/i18n/navquill_%1.qm").arg(language)), language);
    }
};

NAVQUILL_TEST_MAIN(TestTranslationManager)
#include "tst_translationmanager.moc"
