/*
 * Keeps the path, the name and the named and saved flags in step with the plan and its file.
 * open() fills the Flightplan from XML and save() writes it back to the stored path, while
 * import() fills it from an FMS file and leaves path and name alone. The plan's edited signal
 * clears the saved flag, so code that clears or refills the plan sets the flag afterwards.
 * Failures go through fail(), which stores a title and a text and returns false without a
 * stateChanged signal.
 */
#include "flightplan/document.h"

#include "flightplan/flightplan.h"
#include "flightplan/fmsfile.h"
#include "flightplan/planfile.h"
#include "utility/wholefile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace {

const QString Untitled = QStringLiteral("untitled.fpxml");

} // namespace

Document::Document(Flightplan* flightplan)
    : m_flightplan(flightplan)
{
    if (m_flightplan == nullptr)
        qFatal("Cannot create Document object with NULL pointers!");
    m_flightplan->clear(true);
    m_name = Untitled;
    emit stateChanged();
    // Connected only after clear(), so that emptying the plan here cannot mark the new document as
    // modified.
    connect(m_flightplan, &Flightplan::edited, this, &Document::setAsModified);
}

void Document::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit stateChanged();
}

void Document::setNamed(bool named)
{
    if (m_named == named)
        return;
    m_named = named;
    emit stateChanged();
}

void Document::setSaved(bool saved)
{
    if (m_saved == saved)
        return;
    m_saved = saved;
    emit stateChanged();
}

void Document::setAsModified()
{
    m_saved = false;
    emit stateChanged();
}

bool Document::fail(const QString& title, const QString& text)
{
    m_msgtitle = title;
    m_msgtext = text;
    return false;
}

void Document::niew(bool verbose)
{
    if (verbose)
        qInfo() << "New document";
    m_flightplan->clear(true);
    m_path.clear();
    m_name = Untitled;
    m_named = false;
    // Set after clear(), so an edited signal sent by it cannot leave the empty plan marked as
    // unsaved.
    m_saved = true;
    emit stateChanged();
}

bool Document::save()
{
    qInfo() << "Will save" << m_path;
    // Written beside the old file and renamed over it only once complete.
    QString why;
    // A failed write returns before the saved flag is touched, so unsaved changes stay marked as
    // such.
    if (!WholeFile::write(m_path, m_flightplan->toXml().toUtf8(), &why, true))
        return fail(tr("Cannot save file"), why);
    qInfo() << "File" << m_name << "was saved with" << m_flightplan->count() << "waypoints with success";
    m_saved = true;
    emit stateChanged();
    return true;
}

bool Document::saveAs(const QString& path)
{
    qInfo() << "Save as" << path;
    // save() writes to m_path, so the path has to be in place before the call.
    m_path = path;
    m_name = QFileInfo(path).fileName();
    m_named = true;
    return save();
}

bool Document::open(const QString& path)
{
    qInfo() << "Will open file" << path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(tr("Cannot open file"), file.errorString());
    QString error;
    // The path is taken only after a full read: a save after a failed open
    // cannot write over the file that failed.
    if (!m_flightplan->fromXml(&file, error))
        return fail(tr("Cannot open file"), error);
    m_path = path;
    m_name = QFileInfo(path).fileName();
    m_named = true;
    file.close();
    qInfo() << "File" << m_name << "was loaded with" << m_flightplan->count() << "waypoints with success";
    // The bulk insert has just marked the plan edited.
    m_saved = true;
    emit stateChanged();
    emit m_flightplan->modified();
    return true;
}

bool Document::import(const QString& path)
{
    qInfo() << "Will import file" << path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(tr("Cannot open file"), file.errorString());
    // The file is read into an object of its own, and the plan is touched only after a result of
    // Read; a wrong format, a wrong version or too many waypoints leave the open plan as it was.
    FmsFile fms;
    switch (fms.read(&file)) {
    case FmsFile::NotFms:
        return fail(tr("Wrong file format"), tr("This file is not recognized as a flightplan FMS file."));
    case FmsFile::WrongVersion:
        return fail(tr("Wrong file format"), tr("This file is not at FMS version 3 or FMS1100."));
    case FmsFile::TooManyWaypoints:
        return fail(tr("Cannot open file"), PlanFile::tooManyWaypoints(fms.rowCount()));
    case FmsFile::Read:
        break;
    }
    m_flightplan->bulkInsert(0, &fms.waypoints(), fms.sid(), fms.star(), fms.approach(), false, true);
    file.close();
    qInfo() << "File" << path << "was imported with" << m_flightplan->count() << "waypoints, FMS file version"
            << fms.version();
    emit stateChanged();
    emit m_flightplan->modified();
    return true;
}
