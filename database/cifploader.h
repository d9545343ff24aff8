#pragma once

#include "database/xpfile.h"
#include "items/record.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <deque>
#include <memory>

class Airport;
class Database;

// Reads the terminal procedures of one airport from its file of the CIFP
// folder and hands them to the store. In parallel mode the files are read
// on the thread pool and their procedures reach the store in the order of
// the calls, so that the list equals that of a one-thread run.
class CifpLoader : public QObject
{
    Q_OBJECT

public:
    explicit CifpLoader(Database* database);
    ~CifpLoader() override;

    void setPath(const QString& folder) { m_folder = folder; }
    QString path() const { return m_folder; }
    void setParallel(bool parallel) { m_parallel = parallel; }

    // False for a null airport; true otherwise, also without a file.
    bool load(Airport* airport);
    // Hands the procedures of every file still being read to the store.
    void finish();

    // A code that can name a file of the folder: 1 to 8 of A-Z and 0-9.
    static bool isFileCode(const QString& code);

    // The legs of one file, consecutive legs of one identifier in a group.
    struct Group
    {
        QString name;
        int type = 0;
        QList<Record> records;
    };
    static QList<Group> read(const QString& path, const QString& airportCode);
    // Texts of one file by their bytes: legs share their fixes, regions and
    // transitions instead of holding a copy each.
    using TextPool = XpFile::TextPool;
    // The leg of one line; false for a line that makes none.
    static bool readLeg(QByteArrayView line, const QString& airportCode, QString* name, int* type, Record* record,
                        TextPool* pool = nullptr);

private:
    struct Job;

    void store(const QString& airportCode, const QList<Group>& groups);
    // Stores the finished jobs at the head of the queue; with wait, the
    // head is waited for first.
    void drain(bool wait);

    Database* m_database = nullptr;
    QString m_folder;
    bool m_parallel = false;
    std::deque<std::shared_ptr<Job>> m_jobs;
};
