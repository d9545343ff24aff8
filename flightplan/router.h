#pragma once

#include "flightplan/routingoptions.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class Flightplan;
class Point;

// Searches one route at a time on its own thread over the store's routing
// graph, and applies the route found to the flight plan, unless the store
// changed since the search started.
class Router : public QThread
{
    Q_OBJECT

public:
    explicit Router(QObject* parent = nullptr);
    ~Router() override;

    // Hides QThread::start: the QML's "Generate".
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop() { m_interrupted = true; }
    Q_INVOKABLE bool getStatus() const { return m_success; }
    Q_INVOKABLE QString getMessage() const { return m_message; }
    Q_INVOKABLE bool isBusy() const { return m_busy; }

    bool activateRoute(Flightplan* plan);

    // For tests and measurements: the outcome of the last search.
    int status() const { return m_status; }
    const QStringList& route() const { return m_route; }
    qint64 cost() const { return m_cost; }

signals:
    void progress(int percent);
    void done();

protected:
    void run() override;

    Point* m_departure = nullptr;
    Point* m_arrival = nullptr;
    Point* m_output = nullptr;
    Point* m_input = nullptr;

private slots:
    void onFinished();

private:
    void search();

    quint64 m_revision = 0;
    QString m_departureUid;
    QString m_arrivalUid;
    QString m_startUid;
    QString m_goalUid;
    Routing::Options m_options;
    int m_status = 1;
    QList<int> m_path;
    qint64 m_cost = 0;
    QStringList m_route;
    QString m_startNodeUid;
    QString m_goalNodeUid;
    bool m_databaseChanged = false;
    std::atomic<bool> m_interrupted = false;
    bool m_busy = false;
    bool m_success = false;
    QString m_message;
};
