#pragma once

#include <QDateTime>
#include <QString>
#include <QXmlStreamWriter>

// Writes the program's own XML documents: the "content" frame that names
// the writing application, lists that announce their length and typed
// text elements. The output is a string owned by the caller.
class XmlStreamWriter : public QXmlStreamWriter
{
public:
    explicit XmlStreamWriter(QString* output);

    void writeDocumentStart();
    void writeDocumentEnd();

    void writeStartElement(const QString& name);
    // Closes the innermost open element; the name only documents the caller's intent.
    void writeEndElement(const QString& name);

    void writeListStart(const QString& name, int count);
    void writeListEnd(const QString& name);

    void writeString(const QString& name, const QString& value);
    void writeInt(const QString& name, int value);
    void writeDouble(const QString& name, double value);
    void writeDateTime(const QString& name, const QDateTime& value);
};
