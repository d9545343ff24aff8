#include "support/networkguard.h"
#include "support/testenvironment.h"
#include "utility/constants.h"
#include "utility/settings.h"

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
        m_constants = std::make_unique<Constants>();
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("screenshot_mode"), false);
        context->setContextProperty(QStringLiteral("constants"), m_constants.get());
        context->setContextProperty(QStringLiteral("settings"), Settings::instance());
    }

    void cleanupTestCase()
    {
        m_constants.reset();
        TestEnvironment::destroySettings();
    }

private:
    std::unique_ptr<Constants> m_constants;
};

QUICK_TEST_MAIN_WITH_SETUP(navquill, QmlTestSetup)

#include "qmltests.moc"
