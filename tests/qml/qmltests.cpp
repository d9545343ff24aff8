#include "app/application.h"
#include "support/networkguard.h"
#include "support/testenvironment.h"
#include "utility/constants.h"
#include "utility/settings.h"
#include "utility/unit.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// Offers the QML tests the same root-context objects as the program.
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
        Application::registerQmlTypes();
        m_constants = std::make_unique<Constants>();
        m_unit = std::make_unique<Unit>();
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("screenshot_mode"), false);
        context->setContextProperty(QStringLiteral("constants"), m_constants.get());
        context->setContextProperty(QStringLiteral("settings"), Settings::instance());
        context->setContextProperty(QStringLiteral("unit"), m_unit.get());
    }

    void cleanupTestCase()
    {
        m_unit.reset();
        m_constants.reset();
        TestEnvironment::destroySettings();
    }

private:
    std::unique_ptr<Constants> m_constants;
    std::unique_ptr<Unit> m_unit;
};

QUICK_TEST_MAIN_WITH_SETUP(navquill, QmlTestSetup)

#include "qmltests.moc"
