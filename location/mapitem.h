#pragma once

#include <QPointer>
#include <QQuickItem>

class GeoMap;
class MapViewport;

// Base of the items a map places: it finds its map among its ancestors
// (directly or through item views) and is moved by it on every camera change.
class MapItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit MapItem(QQuickItem* parent = nullptr);
    ~MapItem() override;

    GeoMap* map() const { return m_map; }
    // The camera the item is placed by: the map's own, or for an item of the
    // map's item layer the one that layer was last placed with.
    const MapViewport& viewport() const;
    bool inItemLayer() const { return m_inItemLayer; }
    // scaleChanged: zoom or bearing changed, not only the centre or the size.
    virtual void cameraChanged(bool scaleChanged) = 0;
    void detachFromMap() { m_map = nullptr; }
    // Finds the map and the item layer again.
    void reattach() { attach(); }

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void componentComplete() override;

    // Where the map's origin lies in the parent's coordinates.
    QPointF m_parentOffset;

private:
    void attach();

    GeoMap* m_map = nullptr;
    bool m_inItemLayer = false;
};
