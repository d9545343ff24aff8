#pragma once

#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

class QApplication;
class QObject;
class QQmlApplicationEngine;
class QQmlContext;

// The start-up sequence and the owner of every process-wide object: objects
// are created at five fixed points and destroyed in the reverse order.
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

    QQmlApplicationEngine* engine() const { return m_engine.get(); }

    // Removes the map's provider definitions and weather tile caches below
    // the cache folder; skipped with a warning when that folder is unusable.
    static bool clearMapCaches(const QString& cacheFolder);

    // The item classes whose enumerations and instance properties the QML
    // reads; instances cannot be created from the QML.
    static void registerQmlTypes();

private:
    template<typename T, typename... Args>
    T* own(Args&&... args)
    {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = object.get();
        m_owned.push_back(std::move(object));
        return raw;
    }

    void createBeforeLog();      // first fixed point
    static void logSystemInformation();
    void createCommonServices(); // second fixed point
    void startAnalytics();       // third fixed point
    void createSubsystems();     // fourth fixed point
    void setUpQml(QQmlContext* context); // fifth fixed point
    static void loadIconFont();
    static void selectStyle();

    QUrl m_rootDocument;
    std::unique_ptr<QApplication> m_app;
    std::vector<std::unique_ptr<QObject>> m_owned; // Settings first, then the fixed points
    std::unique_ptr<QQmlApplicationEngine> m_engine;

    struct Objects;
    std::unique_ptr<Objects> m_objects;
};
