#pragma once

#include <QQuickItem>

// A transparent rectangle over the whole of a map or of its item layer,
// drawn only by the software renderer and marked changed when the picture
// must be drawn again.
//
// Over the map (Cover): changed at every camera move. That renderer gathers
// the changed rectangles of all nodes into one region, front to back:
// scattered markers make it a region of thousands of bands, and each union
// costs as much as the region is large. With the whole map in it first, every
// later rectangle is found inside at once. A moving map is drawn again whole
// anyway.
//
// In an item layer drawn as a picture (Layer): changed when an item leaves the
// layer, and once more in the next frame. The software renderer draws such a
// picture again when a node in it changes or comes, not when one goes; and the
// nodes of a removed item go in the frame after the removal, maybe after the
// picture was drawn.
class MapChangeCover : public QQuickItem
{
    Q_OBJECT

public:
    enum class Kind { Cover, Layer };

    MapChangeCover(Kind kind, QQuickItem* parent);

    void cover();
    // Many nodes leave in the next frame: each one's rectangle joins the same
    // region as they go, before any change is looked at. The cover's own node
    // goes and comes back first.
    void coverRemovals();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void coverAgain();
    void beforeSynchronizing();

    Kind m_kind;
    bool m_pending = false;
    bool m_again = false;
    bool m_removals = false;
    QSGNode* m_holder = nullptr; // the cover's node, its rectangle below it
    QMetaObject::Connection m_synchronizing;
};
