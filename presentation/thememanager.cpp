/*
 * Builds all themes once from static tables and publishes the selected one to QML as the context
 * property "theme". A theme's position in m_themes ties everything together: the table cells refer
 * to it, list() names follow it and setIndex() takes it. setContext() has to come before
 * setIndex(), which otherwise only records the index, warns and emits changed().
 */
#include "presentation/thememanager.h"

#include "presentation/theme.h"
#include "presentation/themetables.h"

#include <QColor>
#include <QDebug>
#include <QQmlContext>
#include <QStringList>

namespace {

// Copies the cells whose theme number equals position. Named colours come after the HSL ones, so a
// named colour wins where both have the same key and type.
void fill(Theme* theme, int position)
{
    for (int i = 0; i < ThemeTables::hslColorsCount; ++i) {
        const ThemeTables::HslCell& cell = ThemeTables::hslColors[i];
        if (cell.theme != position)
            continue;
        const QColor color = QColor::fromHslF(cell.hue, cell.saturation, cell.lightness, cell.alpha);
        // setColor() takes text, so the colour travels as "#AARRGGBB"; the plain "#RRGGBB" form
        // would lose the alpha.
        theme->setColor(QLatin1String(cell.key), color.name(QColor::HexArgb), cell.type);
    }
    for (int i = 0; i < ThemeTables::namedColorsCount; ++i) {
        const ThemeTables::NamedCell& cell = ThemeTables::namedColors[i];
        if (cell.theme == position)
            theme->setColor(QLatin1String(cell.key), QLatin1String(cell.name), cell.type);
    }
    // The four numeric tables share a cell type and their setters a signature, so one loop serves
    // them all through member function pointers.
    const struct {
        const ThemeTables::NumberCell* cells;
        int count;
        void (Theme::*set)(const QString&, double, int);
    } numbers[] = {
        {ThemeTables::widths, ThemeTables::widthsCount, &Theme::setWidth},
        {ThemeTables::opacities, ThemeTables::opacitiesCount, &Theme::setOpacity},
        {ThemeTables::fontSizes, ThemeTables::fontSizesCount, &Theme::setFontSize},
        {ThemeTables::radii, ThemeTables::radiiCount, &Theme::setRadius},
    };
    for (const auto& table : numbers) {
        for (int i = 0; i < table.count; ++i) {
            if (table.cells[i].theme == position)
                (theme->*table.set)(QLatin1String(table.cells[i].key), table.cells[i].value, table.cells[i].type);
        }
    }
    for (int i = 0; i < ThemeTables::dashedLinesCount; ++i) {
        const ThemeTables::BoolCell& cell = ThemeTables::dashedLines[i];
        if (cell.theme == position)
            theme->setDashed(QLatin1String(cell.key), cell.value, cell.type);
    }
}

} // namespace

ThemeManager::ThemeManager()
{
    // The row order is the numbering used by the tables; a theme inserted in the middle would
    // shift the colours of all that follow.
    const struct {
        const char* name;
        bool night;
        bool mono;
    } themes[] = {
        {"Light", false, false},   {"Dark", true, false},     {"Voyager", false, false},
        {"Paper", false, false},   {"Midnight", true, false}, {"Terrain", false, false},
        {"Satellite", false, true},
    };
    for (const auto& entry : themes) {
        auto* theme = new Theme(QLatin1String(entry.name), entry.night, entry.mono);
        // The count before appending is the new theme's own position, 0 for the first, so fill()
        // must run before append().
        fill(theme, m_themes.count());
        m_themes.append(theme);
    }
}

ThemeManager::~ThemeManager()
{
    // The themes have no parent, so the manager frees them itself.
    qDeleteAll(m_themes);
}

void ThemeManager::setContext(QQmlContext* context)
{
    m_context = context;
    // The name exists from the start, empty until a theme is chosen: a name
    // new to the context would have every binding of the interface evaluated
    // again, putting the defaults back over what the settings groups loaded.
    if (m_context && !m_context->contextProperty(QStringLiteral("theme")).isValid())
        m_context->setContextProperty(QStringLiteral("theme"), QVariant::fromValue<QObject*>(nullptr));
}

// Names come in index order, so a position in this list can be passed to setIndex().
QVariant ThemeManager::list() const
{
    QStringList names;
    for (const Theme* theme : m_themes) {
        if (theme)
            names.append(theme->property("name").toString());
    }
    return QVariant(names);
}

void ThemeManager::setIndex(int index)
{
    // A bad index, such as one beyond the last theme, falls back to the first theme instead of
    // leaving the old one in place.
    if (index < 0 || index >= m_themes.count()) {
        qWarning() << "Invalid theme index" << index << "reseting to 0";
        m_index = 0;
    } else {
        m_index = index;
    }
    Theme* theme = m_themes.value(m_index);
    if (!m_context || !theme)
        qWarning() << "Cannot register theme" << theme << "into context" << m_context.data();
    else
        m_context->setContextProperty(QStringLiteral("theme"), theme);
    // Emitted on every call, even when the index is the same or no theme could be registered.
    emit changed();
}
