/*
 * Picks the interface language from the stored choice and the system's list, loads the program's
 * catalogue for it and installs Qt's catalogues beside it. All installing happens in the
 * constructor; setLanguage later changes only the choice, while the active language stays as it
 * was. restartRequired compares the active language with what the next start would give, and load
 * results are cached so that repeated queries do not load a catalogue again. localizedPath follows
 * the active language, not the choice.
 */
#include "utility/translationmanager.h"

#include "utility/settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

namespace {

const QString languageKey = QStringLiteral("ui/language");
const QString systemLanguage = QStringLiteral("system");
const QString english = QStringLiteral("en");

} // namespace

TranslationManager::TranslationManager()
    : TranslationManager(Sources())
{
}

TranslationManager::TranslationManager(Sources sources)
    : m_sources(std::move(sources))
{
    m_language = Settings::getString(languageKey);
    // An unsupported stored value counts as "system" in memory only; the setting itself is not
    // rewritten.
    if (m_language != systemLanguage && !isSupportedLanguage(m_language))
        m_language = systemLanguage;

    // "system" is not a supported code, so resolving it falls through to the list of interface
    // languages.
    m_activeLanguage = resolveLanguage(m_language, m_sources.uiLanguages());
    if (m_activeLanguage == english)
        return;

    const bool loaded = m_appTranslator.load(cataloguePath(QStringLiteral("navquill_"), m_activeLanguage));
    m_catalogueLoads.insert(m_activeLanguage, loaded);
    if (!loaded) {
        qWarning() << "Cannot load application translation for" << m_activeLanguage;
        // Leaving here skips the Qt catalogues as well; otherwise Qt's texts would be translated
        // while the program's own stay English.
        m_activeLanguage = english;
        return;
    }

    const struct { QTranslator* translator; const char* kind; } qtCatalogues[] = {
        {&m_qtBaseTranslator, "qtbase_"},
        {&m_qtQuickTranslator, "qtdeclarative_"},
        {&m_qtLocationTranslator, "qtlocation_"},
    };
    for (const auto& catalogue : qtCatalogues) {
        // A Qt catalogue that does not load is skipped without changing the active language.
        if (catalogue.translator->load(cataloguePath(QLatin1String(catalogue.kind), m_activeLanguage)))
            QCoreApplication::installTranslator(catalogue.translator);
    }
    // Installed last, so it is searched first and the program's own texts win over Qt's.
    QCoreApplication::installTranslator(&m_appTranslator);
}

QString TranslationManager::cataloguePath(const QString& kind, const QString& language) const
{
    return m_sources.catalogues + kind + language + QStringLiteral(".qm");
}

QString TranslationManager::startLanguage(const QString& language) const
{
    const QString resolved = resolveLanguage(language, m_sources.uiLanguages());
    if (resolved == english)
        return english;
    auto known = m_catalogueLoads.constFind(resolved);
    if (known == m_catalogueLoads.constEnd()) {
        // The probe is loaded but not installed, so the question leaves the running interface
        // untouched.
        QTranslator probe;
        known = m_catalogueLoads.insert(resolved, probe.load(cataloguePath(QStringLiteral("navquill_"), resolved)));
    }
    return known.value() ? resolved : english;
}

bool TranslationManager::restartRequired() const
{
    // Comparing with the language a restart would really give: a choice
    // whose catalogue is missing falls back to English again, so asking
    // for a restart would never end.
    return startLanguage(m_language) != m_activeLanguage;
}

void TranslationManager::setLanguage(const QString& language)
{
    if (language != systemLanguage && !isSupportedLanguage(language))
        return;
    if (language == m_language)
        return;
    // Set before the signal, so that a slot reading restartRequired already sees the new choice.
    m_language = language;
    Settings::setString(languageKey, language);
    emit languageChanged();
}

QString TranslationManager::localizedPath(const QString& file) const
{
    if (m_activeLanguage != english) {
        const QString localized = m_sources.pages + m_activeLanguage + QLatin1Char('/') + file;
        if (QFile::exists(localized))
            return localized;
    }
    return m_sources.pages + file;
}

bool TranslationManager::isSupportedLanguage(const QString& language)
{
    static const QStringList supported{QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de"),
                                       QStringLiteral("es")};
    return supported.contains(language);
}

QString TranslationManager::resolveLanguage(const QString& language, const QStringList& uiLanguages)
{
    if (isSupportedLanguage(language))
        return language;
    for (const QString& entry : uiLanguages) {
        // Script and region are cut off: "de-AT" and "de_AT" both give "de". With the entries
        // "it-IT", "fr-FR", "de" the result is "fr", the first supported one.
        const QString candidate = entry.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (isSupportedLanguage(candidate))
            return candidate;
    }
    return english;
}

QStringList TranslationManager::systemUiLanguages()
{
    return QLocale::system().uiLanguages();
}
