#pragma once

#include <QObject>
#include <QString>

// A folder of this process alone for the pictures of shared plans: a name
// made of data codes must not land in the temporary folder that every user
// can write to, where it could be guessed and planted beforehand.
class ShareFolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString path READ path CONSTANT)

public:
    using QObject::QObject;

    // Empty when the folder could not be made.
    QString path() const;
    // The folder, "/", the name made fit for a file and the suffix; empty
    // without a folder.
    Q_INVOKABLE QString fileFor(const QString& name, const QString& suffix) const;
};
