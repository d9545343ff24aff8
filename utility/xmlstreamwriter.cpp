/*
 * Builds the document front to back in the caller's string, in the text forms XmlStreamReader
 * takes back. writeDocumentStart has to come first and writeDocumentEnd last, with every element
 * and list closed in between.
 */
#include "utility/xmlstreamwriter.h"

#include <QCoreApplication>

XmlStreamWriter::XmlStreamWriter(QString* output)
    : QXmlStreamWriter(output)
{
    if (!output)
        qFatal("Cannot create XmlStreamWriter object with NULL pointers!");
    // The added line breaks and indents stand between elements, where the reader skips them.
    setAutoFormatting(true);
}

void XmlStreamWriter::writeDocumentStart()
{
    writeStartDocument();
    QXmlStreamWriter::writeStartElement(QStringLiteral("content"));
    writeAttribute(QStringLiteral("appname"), QCoreApplication::applicationName());
    writeAttribute(QStringLiteral("appversion"), QCoreApplication::applicationVersion());
}

void XmlStreamWriter::writeDocumentEnd()
{
    QXmlStreamWriter::writeEndElement();
    writeEndDocument();
}

void XmlStreamWriter::writeStartElement(const QString& name)
{
    // Qualified because the unqualified name would call this method again without end.
    QXmlStreamWriter::writeStartElement(name);
}

void XmlStreamWriter::writeEndElement(const QString& /*name*/)
{
    QXmlStreamWriter::writeEndElement();
}

// The count goes out before the items, so the caller must know it beforehand and write exactly
// that many.
void XmlStreamWriter::writeListStart(const QString& name, int count)
{
    QXmlStreamWriter::writeStartElement(name);
    writeAttribute(QStringLiteral("count"), QString::number(count));
}

void XmlStreamWriter::writeListEnd(const QString& /*name*/)
{
    QXmlStreamWriter::writeEndElement();
}

void XmlStreamWriter::writeString(const QString& name, const QString& value)
{
    writeTextElement(name, value);
}

void XmlStreamWriter::writeInt(const QString& name, int value)
{
    writeTextElement(name, QString::number(value));
}

void XmlStreamWriter::writeDouble(const QString& name, double value)
{
    // Keeps six significant digits: 1234567 is written as "1.23457e+06" and reads back as 1234570.
    writeTextElement(name, QString::number(value, 'g', 6));
}

void XmlStreamWriter::writeDateTime(const QString& name, const QDateTime& value)
{
    // This format holds whole seconds, so milliseconds are lost. An invalid date gives an empty
    // element, which leaves the reader's target unchanged.
    writeTextElement(name, value.toString(Qt::TextDate));
}
