#pragma once

#include "airplane/airplane.h"
#include "utility/singleton.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariant>

class XmlStreamReader;
class XmlStreamWriter;

// The process-wide list of airplane records with the current airplane, kept
// in the settings ("airplanes/list", "airplanes/current") and sorted by full
// name. One column per AirplaneField; the QML reads and edits fields by role
// name through get and set, in display units.
class AirplaneListModel : public QAbstractListModel, public Singleton<AirplaneListModel>
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ getCurrentIndex WRITE setCurrentIndex NOTIFY changed)
    // Always the same object, owned by the list and kept equal to the
    // current row; null while the stored row is out of range.
    Q_PROPERTY(Airplane* current READ current NOTIFY changedOrModified)
    Q_PROPERTY(QString msgerror READ msgerror CONSTANT)

public:
    AirplaneListModel();
    ~AirplaneListModel() override;

    // The single instance; the program ends when there is none.
    // A copy of the current record, or a default record for an empty list.
    static Airplane currentAirplane();
    // Makes the first record with exactly this ICAO type current.
    static void selectByIcao(const QString& icao);

    // The 35 built-in records in their table order.
    static QList<Airplane> defaultAirplanes();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QVariant get(const QString& role, int row) const;
    Q_INVOKABLE void set(const QString& role, int row, const QVariant& value, bool notify = false);
    Q_INVOKABLE void reset();
    Q_INVOKABLE int add();
    Q_INVOKABLE void remove(int row);
    Q_INVOKABLE void loadFromSettings();
    Q_INVOKABLE void saveToSettings();
    Q_INVOKABLE int loadAirplaneFromFile(const QString& path);
    Q_INVOKABLE bool saveAirplaneToFile(int row, const QString& path);
    Q_INVOKABLE void sortAlphabetically();
    Q_INVOKABLE int getCurrentIndex() const;
    Q_INVOKABLE void setCurrentIndex(int row);
    Q_INVOKABLE void forceUpdate();

    Airplane* current();
    const QString& msgerror() const { return m_msgerror; }
    const QList<Airplane>& airplanes() const { return m_airplanes; }

signals:
    void changed();
    void modified();
    void changedOrModified();

private:
    // The list is never empty outside construction; the test empties it.
    friend class TestAirplaneListModel;

    struct SortResult
    {
        int trackedRow = -1;
        bool moved = false;
        bool currentMoved = false;
    };

    static bool fullNameLess(const Airplane& a, const Airplane& b);
    // The rows in the order of their full names (stable).
    QList<int> sortedOrder() const;
    // Reorders the list and carries the current row along; announces the
    // move to views unless the caller resets the model; emits nothing else.
    SortResult sortByName(int trackedRow, bool announce = true);
    // Sorts and emits changed when the current row moved.
    int sortAndAnnounce(int trackedRow, bool* moved = nullptr);

    bool readAirplanes(XmlStreamReader* reader);
    void writeAirplanes(XmlStreamWriter* writer) const;
    int fieldOfRole(const QString& role) const;
    void append(const Airplane& airplane);
    // Appends, sorts carrying the new row along and returns its row.
    int appendSorted(const Airplane& airplane);
    // Copies the current row into the published current record.
    void syncCurrent();

    QList<Airplane> m_airplanes;
    QString m_msgerror;
    Airplane m_current;

};
