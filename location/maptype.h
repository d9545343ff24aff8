#pragma once

#include <QObject>
#include <QString>

// One kind of map a plugin offers: its tile address template ("%z", "%x",
// "%y" replaced per tile) and what the interface shows of it.
class MapType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(MapStyle style READ style NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(bool mobile READ mobile CONSTANT)
    Q_PROPERTY(bool night READ night NOTIFY changed)
    Q_PROPERTY(QString copyright READ copyright NOTIFY changed)

public:
    enum MapStyle {
        NoMap = 0,
        StreetMap,
        SatelliteMapDay,
        SatelliteMapNight,
        TerrainMap,
        HybridMap,
        TransitMap,
        GrayStreetMap,
        PedestrianMap,
        CarNavigationMap,
        CycleMap,
        CustomMap = 100
    };
    Q_ENUM(MapStyle)

    struct Definition
    {
        MapStyle style = NoMap;
        QString name;
        QString description;
        bool night = false;
        QString urlTemplate;
        QString highDpiUrlTemplate;
        QString copyright;
        int maximumZoomLevel = 19;
    };

    MapType(int id, const Definition& definition, QObject* parent = nullptr);

    int id() const { return m_id; }
    MapStyle style() const { return m_definition.style; }
    QString name() const { return m_definition.name; }
    QString description() const { return m_definition.description; }
    bool mobile() const { return false; }
    bool night() const { return m_definition.night; }
    QString copyright() const { return m_definition.copyright; }
    const Definition& definition() const { return m_definition; }
    void setDefinition(const Definition& definition);

    // Address of one tile; empty while the type has no source yet.
    QString tileUrl(int z, int x, int y, bool highDpi) const;

signals:
    void changed();

private:
    int m_id;
    Definition m_definition;
};
