#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A small X-Plane installation in a temporary folder: a copy of a fixture
// tree (tests/data/xplane/...) with LF or CRLF line ends, whose files a
// test may then replace, add or remove.
class XPlaneTree
{
public:
    enum LineEnd { LF, CRLF };

    static inline const QString GlobalApt = QStringLiteral("Global Scenery/Global Airports/Earth nav data/apt.dat");
    static inline const QString DefaultApt =
        QStringLiteral("Resources/default scenery/default apt dat/Earth nav data/apt.dat");
    static inline const QString DefaultData = QStringLiteral("Resources/default data");
    static inline const QString CustomData = QStringLiteral("Custom Data");

    // An empty installation folder, or a copy of the fixture folder.
    explicit XPlaneTree(const QString& fixture = QString(), LineEnd lineEnd = LF);

    bool isValid() const { return m_dir.isValid(); }
    QString root() const { return m_dir.path(); }
    QString path(const QString& relative) const { return m_dir.filePath(relative); }

    // The text is given with "\n" line ends and written with the tree's.
    void write(const QString& relative, const QByteArray& text) const;
    // Written as given, byte for byte.
    void writeRaw(const QString& relative, const QByteArray& bytes) const;
    void remove(const QString& relative) const;

private:
    QTemporaryDir m_dir;
    LineEnd m_lineEnd;
};
