#pragma once

#include "items/baseitem.h"

#include <QDataStream>
#include <QGeoCoordinate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class Point;

// One runway of an airport: its two ends with their designators (09L,
// 27R), thresholds, pavement beyond each threshold, width, surface, lights
// and the ILS of each end. The geometry the map draws is computed once in
// the constructor; only the ILS of the ends may be set afterwards (by the
// navaid loader). End indexes are 0 (end 1) and 1 (end 2).
class Runway : public BaseItem
{
    Q_OBJECT

public:
    enum Roles {
        Name = BaseRoleRunway,
        Codes,
        VerticalCodes,
        Width,
        Surface,
        HasCenterLights,
        HasEdgeLights,
        HasMarkings,
        Rect,
        InRect,
        Line,
        Headings,
        Color,
        LineColor,
        LightColor,
        Tooltip,
    };

    Runway(const QString& airport, const QGeoCoordinate& threshold1, const QString& code1,
           const QGeoCoordinate& threshold2, const QString& code2, int surface, int centerLights, int edgeLights,
           float extension1, float extension2, float width);

    QString name() const;
    static QString verticalName(const QString& code);
    QString airportCode() const { return m_airport; }
    QString endName(int index, bool toggle) const;
    static QString toggleRwPrefix(const QString& code);

    // The surface's name, also the theme key of its colour. An unknown code
    // gives "asphalt" and is warned about once for the life of the process:
    // the map reads this for every runway and taxiway at every frame.
    static QString surfaceString(int code);
    QString surfaceString() const;

    QString lengthString() const;
    QString widthString() const;
    QString headingString(int index) const;
    QString oppositeEnd(const QString& code) const;
    QGeoCoordinate threshold(const QString& code) const;
    bool isAttachedToCode(const QString& code) const { return m_airport == code; }
    bool isAttachedTo(const Point* airport) const;
    bool hasEnd(int index) const;
    bool isPavedAndLong() const;
    bool hasIls(int index) const;
    QString ilsString(int index) const;

    static QGeoCoordinate offsetTowards(const QGeoCoordinate& from, const QGeoCoordinate& to, float distance);
    static QString oppositeRunway(const QString& airportCode, const QString& code);

    void setIls(const QString& code, const QString& ident, float frequency);
    void setIls(int index, const QString& ident, float frequency);
    void setIlsIdent(int index, const QString& ident);

    // Fields.
    QStringList codes() const { return m_codes; }
    QList<QGeoCoordinate> thresholds() const { return m_thresholds; }
    float extension1() const { return m_extension1; }
    float extension2() const { return m_extension2; }
    float width() const { return m_width; }
    int surface() const { return m_surface; }
    bool hasCenterLights() const { return m_hasCenterLights; }
    bool hasEdgeLights() const { return m_hasEdgeLights; }
    float ilsFrequency(int index) const;
    QString ilsIdent(int index) const;
    double length() const { return m_length; }
    double heading(int index) const;
    QVariantList rect() const { return m_rect; }
    QVariantList inRect() const { return m_inRect; }
    QVariantList line() const { return m_line; }

    // Pages (HTML); every value from the data files is escaped where it is inserted.
    QString summaryHtml() const;
    QString detailsHtml(int flags, bool showIls) const;
    // The ILS and the SIDs, STARs and approaches serving each end.
    QString proceduresHtml() const;
    QString linkHtml() const;

    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;

private:
    static bool validIndex(int index) { return index == 0 || index == 1; }
    QString ilsLabel(int index) const;

    QString m_airport;
    QStringList m_codes;
    QList<QGeoCoordinate> m_thresholds;
    float m_extension1;
    float m_extension2;
    float m_width;
    qint8 m_surface;
    bool m_hasCenterLights;
    bool m_hasEdgeLights;
    float m_ilsFrequencies[2] = {0.0f, 0.0f};
    QStringList m_ilsIdents;
    double m_length;
    double m_headings[2];
    QVariantList m_rect;
    QVariantList m_inRect;
    QVariantList m_line;
};

// The runway's record in the database file: the fifteen stored fields; the
// geometry is computed again by the constructor when it is read.
QDataStream& operator<<(QDataStream& stream, const Runway* runway);
QDataStream& operator>>(QDataStream& stream, Runway*& runway);
