#pragma once

#include <QObject>
#include <QString>

class Flightplan;

// The file life cycle of the open plan: new, open, save, save as and the
// import of simulator FMS files, with the state the window title and the
// save prompts show. The plan data stay in the Flightplan.
class Document : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY stateChanged)
    Q_PROPERTY(bool named READ named WRITE setNamed NOTIFY stateChanged)
    Q_PROPERTY(bool saved READ saved WRITE setSaved NOTIFY stateChanged)
    // The plan file's path, empty while unnamed (where the file dialogs may start).
    Q_PROPERTY(QString path READ path NOTIFY stateChanged)
    // Read right after a failure; a success leaves them as they were.
    Q_PROPERTY(QString msgtitle READ msgtitle CONSTANT)
    Q_PROPERTY(QString msgtext READ msgtext CONSTANT)

public:
    explicit Document(Flightplan* flightplan);

    QString name() const { return m_name; }
    void setName(const QString& name);
    bool named() const { return m_named; }
    void setNamed(bool named);
    bool saved() const { return m_saved; }
    void setSaved(bool saved);
    QString msgtitle() const { return m_msgtitle; }
    QString msgtext() const { return m_msgtext; }
    QString path() const { return m_path; }

    Q_INVOKABLE void niew(bool verbose = false);
    Q_INVOKABLE bool save();
    Q_INVOKABLE bool saveAs(const QString& path);
    Q_INVOKABLE bool open(const QString& path);
    Q_INVOKABLE bool import(const QString& path);

signals:
    void stateChanged();

public slots:
    void setAsModified();

private:
    bool fail(const QString& title, const QString& text);

    Flightplan* m_flightplan;
    QString m_path;
    QString m_name;
    bool m_named = false;
    bool m_saved = true;
    QString m_msgtitle;
    QString m_msgtext;
};
