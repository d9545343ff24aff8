#pragma once

#include <QString>
#include <QUrl>

#include <memory>

class QApplication;
class QQmlApplicationEngine;
class Settings;
class Wiring;

// The start-up sequence: the application object, the settings store, the
// log and the program's wiring (Wiring), destroyed in the reverse order.
class Application
{
public:
    static QUrl defaultRootDocument();

    // Sets the organisation and application identity; call before the
    // application object exists.
    static void setIdentity();

    Application(int& argc, char** argv, const QUrl& rootDocument = defaultRootDocument());
    ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the rest of start-up and the event loop; returns the exit code,
    // non-zero when the root document did not load.
    int run();
    // The rest of start-up without the event loop (for measuring programs
    // that drive the window themselves); false when the root document did
    // not load.
    bool start();

    QQmlApplicationEngine* engine() const { return m_engine.get(); }
    Wiring* wiring() const { return m_wiring.get(); }

    // Removes the map's provider definitions and weather tile caches below
    // the cache folder; skipped with a warning when that folder is unusable.
    static bool clearMapCaches(const QString& cacheFolder);

private:
    static void logSystemInformation();
    static void loadIconFont();
    static void selectStyle();

    QUrl m_rootDocument;
    std::unique_ptr<QApplication> m_app;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<Wiring> m_wiring;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};
