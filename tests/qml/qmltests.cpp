#include "app/wiring.h"
#include "support/networkguard.h"
#include "support/testenvironment.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// The QML tests run the program's own wiring on the test's application
// object and engines, inside the test profile.
class QmlTestSetup : public QObject
{
    Q_OBJECT

public:
    QmlTestSetup() { TestEnvironment::prepare(); }

public slots:
    void applicationAvailable()
    {
        TestEnvironment::createSettings();
        TestEnvironment::applyTestProfile();
        NetworkGuard::install();
        m_wiring = std::make_unique<Wiring>();
        m_wiring->createBeforeLog();
        m_wiring->createCommonServices();
        Wiring::startAnalytics();
        m_wiring->createSubsystems();
    }

    void qmlEngineAvailable(QQmlEngine* engine) { m_wiring->setUpQml(engine->rootContext()); }

    void cleanupTestCase()
    {
        m_wiring.reset();
        TestEnvironment::destroySettings();
    }

private:
    std::unique_ptr<Wiring> m_wiring;
};

// A widgets application object, as in the program (printing and charts need one).
int main(int argc, char** argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    QmlTestSetup setup;
    QApplication app(argc, argv);
    return quick_test_main_with_setup(argc, argv, "navquill", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "qmltests.moc"
