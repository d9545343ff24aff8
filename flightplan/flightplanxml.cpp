// The plan's ".fpxml" document; the element rules are PlanFile's.

#include "flightplan/flightplan.h"
#include "flightplan/planfile.h"
#include "utility/xmlstreamreader.h"
#include "utility/xmlstreamwriter.h"

#include <QCoreApplication>

QString Flightplan::toXml() const
{
    QString text;
    XmlStreamWriter writer(&text);
    writer.writeDocumentStart();
    write(&writer);
    writer.writeDocumentEnd();
    return text;
}

void Flightplan::write(XmlStreamWriter* writer) const
{
    PlanFile::write(this, writer);
}

bool Flightplan::fromXml(const QString& text, QString& error)
{
    // The reader is given the address of the caller's error string, and check below writes to the
    // same one, so one string carries the reason for a refusal.
    XmlStreamReader reader(text, &error);
    return readDocument(&reader, error);
}

bool Flightplan::fromXml(QIODevice* device, QString& error)
{
    XmlStreamReader reader(device, &error);
    return readDocument(&reader, error);
}

bool Flightplan::readDocument(XmlStreamReader* reader, QString& error)
{
    const QStringList names{QCoreApplication::applicationName()};
    PlanFile file(this);
    // The chain stops at the first step that fails, so apply is reached only after the whole
    // document, its end included, has been read and checked.
    if (!reader->readDocumentStart(&names, nullptr) || !file.read(reader) || !reader->readDocumentEnd()
        || !file.check(&error))
        return false;
    file.limit();
    file.apply(this);
    return true;
}
