#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>

// Decides once at start-up in which language the interface runs and
// installs the matching catalogues; a change of the stored choice takes
// effect at the next start. Also finds the localised version of a resource
// page.
class TranslationManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString activeLanguage READ activeLanguage CONSTANT)
    Q_PROPERTY(bool restartRequired READ restartRequired NOTIFY languageChanged)

public:
    // Where the manager looks; the defaults are the operating system's
    // interface languages and the program's resources.
    struct Sources
    {
        std::function<QStringList()> uiLanguages = systemUiLanguages;
        QString catalogues = QStringLiteral(":/i18n/");
        QString pages = QStringLiteral(":/html/");
    };

    TranslationManager();
    explicit TranslationManager(Sources sources);

    QString language() const { return m_language; }
    QString activeLanguage() const { return m_activeLanguage; }
    bool restartRequired() const;
    void setLanguage(const QString& language);

    // The page in the active language when it exists, else the English one.
    QString localizedPath(const QString& file) const;

    static bool isSupportedLanguage(const QString& language);
    static QString resolveLanguage(const QString& language, const QStringList& uiLanguages);
    static QStringList systemUiLanguages();

signals:
    void languageChanged();

private:
    QString cataloguePath(const QString& kind, const QString& language) const;
    // The language a start with this choice would really run in: English
    // when the program's catalogue of the resolved language cannot be loaded.
    QString startLanguage(const QString& language) const;

    Sources m_sources;
    QString m_language;
    QString m_activeLanguage;
    QTranslator m_qtBaseTranslator;
    QTranslator m_qtQuickTranslator;
    QTranslator m_qtLocationTranslator;
    QTranslator m_appTranslator;
    mutable QHash<QString, bool> m_catalogueLoads;
};
