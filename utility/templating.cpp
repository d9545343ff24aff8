/*
 * Renders named templates into text through one engine that lives as long as the singleton. The
 * constructor gives that engine its plugin folder and template loader, so it has to run before the
 * static render. Each render builds a fresh context from global objects, a setting and the
 * caller's variables, hands it to the engine and reports success through the error text the engine
 * leaves.
 */
#include "utility/templating.h"

#include "airplane/airplanelistmodel.h"
#include "database/database.h"
#include "flightplan/flightplan.h"
#include "template/filesystemtemplateloader.h"
#include "template/templateengine.h"
#include "utility/settings.h"

#include <QCoreApplication>

#include <QtDebug>


Templating::Templating(const QString& templateDir)
    : Singleton<Templating>(this)
{
    m_engine = std::make_unique<TemplateEngine>();
    // The folder is derived from the executable's place, not the working directory, so the
    // QCoreApplication must exist before this object is built.
    m_engine->setPluginPaths({QCoreApplication::applicationDirPath() + QStringLiteral("/../Plugins")});
    qInfo() << "Grantlee plugin path" << m_engine->pluginPaths();
    m_engine->addTemplateLoader(std::make_shared<FileSystemTemplateLoader>(QStringList{templateDir}));
}

Templating::~Templating() = default;

QVariantHash Templating::standardContext(const Flightplan* flightplan, const QVariantHash& variables)
{
    QVariantHash context;
    context.insert(QStringLiteral("airplanes"), QVariant::fromValue<QObject*>(AirplaneListModel::instance()));
    context.insert(QStringLiteral("database"), QVariant::fromValue<QObject*>(Database::instance()));
    // The context carries a plain pointer and does not keep the plan alive: the plan must outlive
    // every use of the context.
    context.insert(QStringLiteral("flightplan"), QVariant::fromValue<QObject*>(const_cast<Flightplan*>(flightplan)));
    context.insert(QStringLiteral("direct"), Settings::getBool(QStringLiteral("exporter/addDirectToExportedRoute")));

    // Inserting a hash overwrites equal keys, so the place of this line sets the precedence: a
    // caller's "direct" replaces the setting above, while a caller's "appname" is itself replaced
    // below.
    context.insert(variables);

    context.insert(QStringLiteral("appname"), QCoreApplication::applicationName());
    context.insert(QStringLiteral("appshort"), QStringLiteral("TARN"));
    context.insert(QStringLiteral("appversion"), QCoreApplication::applicationVersion());
    context.insert(QStringLiteral("website"), QStringLiteral(NAVQUILL_WEBSITE));
    context.insert(QStringLiteral("largefont"), QStringLiteral("11pt"));
    context.insert(QStringLiteral("mediumfont"), QStringLiteral("9pt"));
    context.insert(QStringLiteral("normalfont"), QStringLiteral("8pt"));
    context.insert(QStringLiteral("smallfont"), QStringLiteral("7pt"));
    context.insert(QStringLiteral("tinyfont"), QStringLiteral("5pt"));
    context.insert(QStringLiteral("iconsize"), QStringLiteral("8"));
    return context;
}

QString Templating::render(const Flightplan* flightplan, const QString& templateName, const QVariantHash& variables,
                           bool* ok, QString* error)
{
    Templating* self = instanceOrNull();
    if (self == nullptr || !self->m_engine)
        qFatal("Cannot get Templating engine!");
    QString why;
    const QString text = self->m_engine->render(templateName, standardContext(flightplan, variables), &why);
    if (ok != nullptr)
        *ok = why.isEmpty();
    if (error != nullptr)
        *error = why;
    return text;
}
