#pragma once

#include "items/atc.h"
#include "items/point.h"

#include <QDataStream>
#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QList>
#include <QString>

// A point of type AIRP with its ATC frequencies. Its UID is its ICAO code:
// region and terminal are "*" at construction, and setCode and setRegion
// keep it so.
class Airport : public Point
{
    Q_OBJECT

public:
    Airport(const QString& code, const QString& name, int elevation);

    void setCode(const QString& code);
    void setRegion(const QString& region);
    void setPosition(const QGeoCoordinate& coordinate, const QGeoRectangle& bounding);

    void addAtc(int type, const QString& name, float frequency);
    QList<Atc> atcs() const { return m_atcs; }
    QList<Atc> atcsOfType(int type) const;

    // Through the database's runway list.
    bool hasRunway(const QString& name) const;
    bool hasSuitableRunway() const;

    // Exactly four letters (any script).
    static bool isIcaoCode(const QString& code);
    static QString uidFromCode(const QString& code) { return code; }

    QString summaryHtml() const;
    QString tooltip() const;
    // The page under the summary: the whole page for an empty section, else
    // one of "metar", "runways", "atcs", "sidstars" after a link back.
    QString detailsHtml(const QString& section, const QString& metar) const;

    static QHash<int, QByteArray> roleNames() { return Point::roleNames(); }
    QVariant data(int role) const;

    // The ATC list, last field of the airport part of the point record.
    void writeAtcs(QDataStream& stream) const;
    void readAtcs(QDataStream& stream);

private:
    QList<Atc> m_atcs;
};
