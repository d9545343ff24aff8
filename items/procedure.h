#pragma once

#include "items/baseitem.h"
#include "items/record.h"

#include <QDataStream>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Point;

// One SID, STAR or approach of one airport with the legs of all its
// transitions in file order. Queries read the legs in place and resolve
// fixes anew at each call; only their results are copies.
class Procedure : public BaseItem
{
    Q_OBJECT

public:
    enum Types {
        UNKNOWN = 0,
        SID = 1,
        STAR = 2,
        APPCH = 3,
    };
    Q_ENUM(Types)

    Procedure(const QString& name, const QString& terminal, int type);

    QString name() const { return m_name; }
    QString terminal() const { return m_terminal; }
    int type() const { return m_type; }
    const QList<Record>& legs() const { return m_records; }

    void addRecord(const Record& record);
    void setRecords(const QList<Record>& records);

    bool isTerminal(const QString& code) const { return m_terminal == code; }
    Point* terminalPoint() const;

    static QString typeToString(int type);
    QString typeString() const { return typeToString(m_type); }
    static Types typeFromString(const QString& keyword);

    QStringList transitions() const;
    QString defaultTransition() const;
    // The legs of a transition (all legs for an empty one); without the
    // missed approach the list ends before the first missed approach point.
    QList<Record> records(const QString& transition, bool withMissed) const;
    QList<Record> allRecords(bool withMissed) const { return records(QString(), withMissed); }
    // Distinct fix and navaid UIDs; without the missed approach only the
    // missed approach points themselves are passed over.
    QStringList pointUids(const QString& transition, bool withMissed) const;
    QStringList allPointUids(bool withMissed) const { return pointUids(QString(), withMissed); }
    int transitionRouteType(const QString& transition) const;
    QList<Point*> inputs() const;
    QList<Point*> outputs() const;
    QStringList inputsHtml(bool html) const;
    QStringList outputsHtml(bool html) const;
    // Whether the UID is among the exits of a SID or the entries of a STAR
    // or an approach (outputsHtml / inputsHtml without HTML); only the legs
    // whose identifier can make that UID are resolved.
    bool hasEndpoint(const QString& uid) const;
    QString runway(const QString& transition) const;
    bool matches(const QString& pattern) const;
    bool containsFix(const Point* point) const;

    // The map polyline of one transition.
    QVariantList transitionPath(const QString& transition) const;

    // Texts (HTML); every value from the data is escaped where it is inserted.
    static QString typeIconHtml(int type);
    QString typeIconHtml() const { return typeIconHtml(m_type); }
    QString linkHtml() const;
    QString terminalLinkHtml() const;
    QString transitionHtml(const QString& transition) const;
    QString summaryHtml() const;
    QString instructionsHtml() const;
    void dumpRecords() const;

private:
    // A SID's exit leg, a STAR's or an approach's entry leg.
    bool isEndpoint(const Record& record) const;
    QList<Point*> endpoints() const;

    // The drawing rules of transitionPath, one per kind of leg.
    static void courseToFix(QVariantList& path, const Record& leg, const Record* previous);
    static void legToDistance(QVariantList& path, const Record& leg);
    static void arcToFix(QVariantList& path, const Record& leg);
    static void manualTermination(QVariantList& path, const Record& leg, const Record* next);
    static void holding(QVariantList& path, const Record& leg);
    static void procedureTurn(QVariantList& path, const Record& leg, const Record* next);

    QStringList distinctUids(const QList<Point*>& points, bool html) const;

    QString m_name;
    QString m_terminal;
    qint8 m_type;
    QList<Record> m_records;

    friend QDataStream& operator<<(QDataStream& stream, const Procedure* procedure);
    friend QDataStream& operator>>(QDataStream& stream, Procedure*& procedure);
};

// The procedure record of the database file. The reader takes the legs one
// by one and stops at the first stream error: the count is never trusted
// for an allocation.
QDataStream& operator<<(QDataStream& stream, const Procedure* procedure);
QDataStream& operator>>(QDataStream& stream, Procedure*& procedure);
