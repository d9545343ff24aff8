#pragma once

#include <QBasicTimer>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

#include <limits>

class GeoMap;
class QAbstractItemModel;
class QQmlComponent;
class QQmlContext;

// One delegate per row of a model, created and destroyed as rows come and
// go. A delegate reads the model's roles by name (and "index");
// roles it declares as properties are written into them. Views nest: an
// inner view over the same model draws its own delegates.
// Delegates are made and destroyed in steps of at most a frame's time, shared
// by all views, so that a model that changes thousands of rows at once never
// holds the event loop: a small change shows at once, a large one as it lands
// (in a map's item layer, all at once when the last one has landed).
class MapItemView : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QVariant model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QQmlComponent* delegate READ delegate WRITE setDelegate NOTIFY delegateChanged)
    Q_PROPERTY(bool autoFitViewport READ autoFitViewport WRITE setAutoFitViewport NOTIFY autoFitViewportChanged)
    Q_PROPERTY(QObject* add READ addTransition WRITE setAddTransition NOTIFY addTransitionChanged)
    Q_PROPERTY(QObject* remove READ removeTransition WRITE setRemoveTransition NOTIFY removeTransitionChanged)

public:
    explicit MapItemView(QQuickItem* parent = nullptr);
    ~MapItemView() override;

    QVariant model() const { return m_modelValue; }
    void setModel(const QVariant& model);
    QQmlComponent* delegate() const { return m_delegate; }
    void setDelegate(QQmlComponent* delegate);
    bool autoFitViewport() const { return m_autoFitViewport; }
    void setAutoFitViewport(bool fit);
    QObject* addTransition() const { return m_add; }
    void setAddTransition(QObject* transition);
    QObject* removeTransition() const { return m_remove; }
    void setRemoveTransition(QObject* transition);

    int count() const { return int(m_entries.size()); }
    Q_INVOKABLE QObject* itemAt(int row) const;
    // Delegates still to be made or destroyed.
    int pendingCount() const { return m_pending + int(m_retired.size()); }

signals:
    void modelChanged();
    void delegateChanged();
    void autoFitViewportChanged();
    void addTransitionChanged();
    void removeTransitionChanged();

protected:
    void componentComplete() override;
    void timerEvent(QTimerEvent* event) override;

private:
    struct Entry
    {
        QObject* object = nullptr;
        QQmlContext* context = nullptr;
        bool pending = false; // not yet made
    };

    void reset();
    void clear();
    void insertRows(int first, int last);
    void removeRows(int first, int last);
    void updateRows(int first, int last, const QList<int>& roles);
    void renumber(int from);
    void renumberNow();
    Entry create(int row);
    void destroy(const Entry& entry);
    void step();
    void runTransition(QObject* transition, QObject* target, bool removing);

    QVariant m_modelValue;
    QPointer<QAbstractItemModel> m_model;
    int m_countModel = -1; // a plain number as the model
    QPointer<QQmlComponent> m_delegate;
    QPointer<QObject> m_add;
    QPointer<QObject> m_remove;
    bool m_autoFitViewport = false;
    QHash<int, QByteArray> m_roles;
    QList<Entry> m_entries;
    QList<QMetaObject::Connection> m_connections;
    int m_renumberFrom = std::numeric_limits<int>::max(); // none pending
    int m_pending = 0;
    int m_firstPending = 0; // no pending entry before it
    QList<Entry> m_retired; // out of the scene, destroyed in steps
    QBasicTimer m_stepTimer;
    QPointer<GeoMap> m_map; // told when the last delegate is made
};
