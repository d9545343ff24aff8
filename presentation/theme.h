#pragma once

#include <QColor>
#include <QHash>
#include <QObject>
#include <QString>

// One map theme: look-up tables keyed by a map element and an optional item
// type. A typed key falls back to the plain key, the font tables then to
// "*", and every table to its default.
class Theme : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool night READ night CONSTANT)
    Q_PROPERTY(bool mono READ mono CONSTANT)

public:
    Theme(const QString& name, bool night, bool mono);

    QString name() const { return m_name; }
    bool night() const { return m_night; }
    bool mono() const { return m_mono; }

    // The default argument gives each getter a second meta-method without the type.
    Q_INVOKABLE double opacity(const QString& key, int type = 0) const;
    Q_INVOKABLE QString fontFamily(const QString& key, int type = 0) const;
    // Scaled by "map/fontSizePercent", read at each call.
    Q_INVOKABLE double fontSize(const QString& key, int type = 0) const;
    Q_INVOKABLE QColor color(const QString& key, int type = 0) const;
    Q_INVOKABLE double width(const QString& key, int type = 0) const;
    Q_INVOKABLE double radius(const QString& key, int type = 0) const;
    // The pen style: 1 solid, 2 dashed.
    Q_INVOKABLE int dashed(const QString& key, int type = 0) const;

    void setOpacity(const QString& key, double value, int type);
    void setFontFamily(const QString& key, const QString& value, int type);
    void setFontSize(const QString& key, double value, int type);
    // Parsed when stored: an SVG colour name or "#AARRGGBB".
    void setColor(const QString& key, const QString& value, int type);
    void setWidth(const QString& key, double value, int type);
    void setRadius(const QString& key, double value, int type);
    void setDashed(const QString& key, bool value, int type);

    static QString themeKey(const QString& key, int type);

private:
    QString m_name;
    bool m_night;
    bool m_mono;
    QHash<QString, double> m_opacity;
    QHash<QString, QString> m_fontFamily;
    QHash<QString, double> m_fontSize;
    QHash<QString, QColor> m_color;
    QHash<QString, double> m_width;
    QHash<QString, double> m_radius;
    QHash<QString, bool> m_dashed;
};
