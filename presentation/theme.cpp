/*
 * Stores the values of one map theme in a hash per property and answers look-ups by element key
 * and item type. Setters and getters build their keys with the same themeKey(), and every getter
 * goes through lookUp(), which always ends in a value, so a caller needs no check for missing
 * entries.
 */
#include "presentation/theme.h"

#include "utility/settings.h"

namespace {

const QString anyKey = QStringLiteral("*");

// Typed key, plain key, then "*" where the table has a theme-wide value.
template<typename T>
T lookUp(const QHash<QString, T>& table, const QString& key, int type, bool themeWide, const T& fallback)
{
    // The most specific entry wins. With type 0 the typed key equals the plain one, so the second
    // search merely repeats the first.
    auto it = table.constFind(Theme::themeKey(key, type));
    if (it != table.constEnd())
        return *it;
    it = table.constFind(key);
    if (it != table.constEnd())
        return *it;
    if (themeWide) {
        it = table.constFind(anyKey);
        if (it != table.constEnd())
            return *it;
    }
    return fallback;
}

} // namespace

Theme::Theme(const QString& name, bool night, bool mono)
    : m_name(name)
    , m_night(night)
    , m_mono(mono)
{
}

// Type 0 means no type: "road" stays "road", while type 3 gives "road.3". Values stored under type
// 0 therefore serve every type without its own entry.
QString Theme::themeKey(const QString& key, int type)
{
    if (type == 0)
        return key;
    return key + QLatin1Char('.') + QString::number(type);
}

double Theme::opacity(const QString& key, int type) const
{
    return lookUp(m_opacity, key, type, false, 1.0);
}

QString Theme::fontFamily(const QString& key, int type) const
{
    return lookUp(m_fontFamily, key, type, true, QStringLiteral("Helvetica"));
}

double Theme::fontSize(const QString& key, int type) const
{
    // The percentage also scales the default: at 150, a stored 12 gives 18 and a missing size 15.
    const int percent = Settings::getInt(QStringLiteral("map/fontSizePercent"), 100);
    return lookUp(m_fontSize, key, type, true, 10.0) * percent / 100.0;
}

QColor Theme::color(const QString& key, int type) const
{
    return lookUp(m_color, key, type, false, QColor(QStringLiteral("black")));
}

double Theme::width(const QString& key, int type) const
{
    return lookUp(m_width, key, type, false, 0.0);
}

double Theme::radius(const QString& key, int type) const
{
    return lookUp(m_radius, key, type, false, 0.0);
}

int Theme::dashed(const QString& key, int type) const
{
    return lookUp(m_dashed, key, type, false, false) ? 2 : 1;
}

void Theme::setOpacity(const QString& key, double value, int type)
{
    m_opacity.insert(themeKey(key, type), value);
}

void Theme::setFontFamily(const QString& key, const QString& value, int type)
{
    m_fontFamily.insert(themeKey(key, type), value);
}

void Theme::setFontSize(const QString& key, double value, int type)
{
    m_fontSize.insert(themeKey(key, type), value);
}

void Theme::setColor(const QString& key, const QString& value, int type)
{
    // Text that can't be parsed is stored as an invalid colour, and color() then returns that
    // instead of black, because the key exists.
    m_color.insert(themeKey(key, type), QColor::fromString(value));
}

void Theme::setWidth(const QString& key, double value, int type)
{
    m_width.insert(themeKey(key, type), value);
}

void Theme::setRadius(const QString& key, double value, int type)
{
    m_radius.insert(themeKey(key, type), value);
}

void Theme::setDashed(const QString& key, bool value, int type)
{
    m_dashed.insert(themeKey(key, type), value);
}
