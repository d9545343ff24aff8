#pragma once

#include "database/cifploader.h"

#include <QGeoPath>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

class Airport;
class Database;

// Imports the navigation data of an X-Plane installation into the store on
// a thread of its own; reports through progress and done.
class XpLoader : public QThread
{
    Q_OBJECT

public:
    explicit XpLoader(Database* database);
    ~XpLoader() override;

    // The first existing candidate installation folder, or empty.
    Q_INVOKABLE QString autodetectXPPath();
    // The data cycle of the configured installation's navaid file, or empty.
    Q_INVOKABLE QString activeCycle();
    Q_INVOKABLE void loadAsync();

    // Every candidate installation folder, every version 12 one first.
    static QStringList candidatePaths();

    void setPaths(const QString& folder, bool customData);
    int checkFiles();

    // Readers: the file's missing-file bit when it cannot be opened, else 0.
    int loadApt();
    int loadFix();
    int loadNav();
    int loadAwy();
    int loadUserFix();
    void commitAirport(Airport* airport, int* airportCount, QGeoPath* extent);

    // Off: every file is read on the loader's thread alone.
    void setParallel(bool parallel);

    QString aptPath() const { return m_aptPath; }
    QString fixCycle() const { return m_fixCycle; }
    QString awyCycle() const { return m_awyCycle; }
    CifpLoader* cifpLoader() { return &m_cifpLoader; }

signals:
    void progress(const QString& text);
    void done();

protected:
    void run() override;

private:
    // The built-in oceanic tracks, added at the end of a successful run.
    void addDefaultTracks();

    CifpLoader m_cifpLoader;
    Database* m_database = nullptr;
    QString m_aptPath;
    QString m_aptDefaultPath;
    QString m_aptGlobalPath;
    QString m_fixPath;
    QString m_navPath;
    QString m_awyPath;
    QString m_fixCycle;
    QString m_awyCycle;
    bool m_parallel = true;
};
