/*
 * Steps through a document from front to back; the token the parser stands on is the state all
 * methods share. Each read call first moves on and then checks, so a caller has to ask for the
 * frame, lists and values in the order they stand in the document. The typed readers go through
 * readValue, which finds the element, hands its text to a conversion and consumes the closing tag.
 */
#include "utility/xmlstreamreader.h"

#include <QObject>

#include <cmath>

XmlStreamReader::XmlStreamReader(const QString& xml, QString* message)
    : QXmlStreamReader(xml)
    , m_message(message)
{
    // fail writes through this pointer unchecked, so it must be non-null and outlive the reader.
    if (!message)
        qFatal("Cannot create XmlStreamReader object with NULL pointers!");
}

XmlStreamReader::XmlStreamReader(QIODevice* device, QString* message)
    : QXmlStreamReader(device)
    , m_message(message)
{
    if (!message)
        qFatal("Cannot create XmlStreamReader object with NULL pointers!");
}

QString XmlStreamReader::line() const
{
    return QString::number(lineNumber());
}

// The parser's own error state is not touched, so callers have to stop at the false result
// themselves.
void XmlStreamReader::fail(const QString& message)
{
    *m_message = message;
}

void XmlStreamReader::nextElementToken()
{
    // Moves at least one token, so the element matched last is left behind first. Malformed input
    // ends the loop too, as atEnd is then true, and the caller's check fails.
    do {
        readNext();
    } while (!atEnd() && !isStartElement() && !isEndElement());
}

bool XmlStreamReader::readDocumentStart(const QStringList* appNames, const QStringList* appVersions)
{
    readNext();
    if (!isStartDocument()) {
        // Without a message the user would be told nothing at all.
        fail(QObject::tr("This file is not an XML document, it can not be opened!"));
        return false;
    }
    if (!readStartElement(QStringLiteral("content")))
        return false;

    const QString appName = attributes().value(QLatin1String("appname")).toString();
    const QString appVersion = attributes().value(QLatin1String("appversion")).toString();
    if (appNames && !appNames->isEmpty() && !appNames->contains(appName)) {
        fail(QObject::tr("This file has been generated with %1, it can not be opened!").arg(appName));
        return false;
    }
    if (appVersions && !appVersions->isEmpty() && !appVersions->contains(appVersion)) {
        fail(QObject::tr("This file has been generated with incompatible version %1, it can not be opened!")
                 .arg(appVersion));
        return false;
    }
    return true;
}

bool XmlStreamReader::readDocumentEnd()
{
    if (!readEndElement(QStringLiteral("content")))
        return false;
    // Just one token is read, without skipping, so even a comment after the closing tag is an
    // error.
    readNext();
    if (!isEndDocument()) {
        fail(QObject::tr("End of document was expected at line %1").arg(line()));
        return false;
    }
    return true;
}

bool XmlStreamReader::readStartElement(const QString& name)
{
    nextElementToken();
    if (isStartElement() && this->name() == name)
        return true;
    fail(QObject::tr("Error expecting <%1> start element at line %2!").arg(name, line()));
    return false;
}

bool XmlStreamReader::readEndElement(const QString& name)
{
    nextElementToken();
    if (isEndElement() && this->name() == name)
        return true;
    fail(QObject::tr("Error expecting </%1> end element at line %2!").arg(name, line()));
    return false;
}

bool XmlStreamReader::readListStart(const QString& name, int* count)
{
    if (!count)
        return false;
    if (!readStartElement(name))
        return false;
    const QString text = attributes().value(QLatin1String("count")).toString();
    bool ok = false;
    *count = text.toInt(&ok, 10);
    if (!ok) {
        *count = 0;
        fail(QObject::tr("Invalid list count %1 for element <%2> at line %3!").arg(text, name, line()));
        return false;
    }
    return true;
}

// Needs every item read before: if the count says 2 but three items follow, the third start tag
// turns up here and fails.
bool XmlStreamReader::readListEnd(const QString& name)
{
    return readEndElement(name);
}

template<typename Convert>
bool XmlStreamReader::readValue(const QString& name, const QString& errorFormat, Convert convert)
{
    if (!readStartElement(name))
        return false;
    readNext();
    // Without text the end tag follows at once. It is consumed already, so readEndElement must not
    // look for it again.
    if (isEndElement() && this->name() == name)
        return true;
    const QString found = isCharacters() ? text().toString() : QString();
    // Runs even when the token is not text, then with an empty string: a nested element makes
    // readInt store 0 before the failure is reported.
    const bool valid = convert(found);
    if (!isCharacters() || !valid) {
        fail(errorFormat.arg(found, line()));
        return false;
    }
    // If this fails, the target already holds the new value.
    return readEndElement(name);
}

bool XmlStreamReader::readString(const QString& name, QString* value)
{
    if (!value)
        return false;
    return readValue(name, QObject::tr("Error at line %2 expecting string got %1!"), [value](const QString& text) {
        *value = text;
        return true;
    });
}

bool XmlStreamReader::readInt(const QString& name, int* value)
{
    if (!value)
        return false;
    // Base 10 refuses "0x10"; text beyond the int range fails too and leaves 0.
    return readValue(name, QObject::tr("Error at line %2 expecting integer got %1!"), [value](const QString& text) {
        bool ok = false;
        *value = text.toInt(&ok, 10);
        return ok;
    });
}

bool XmlStreamReader::readDouble(const QString& name, double* value)
{
    if (!value)
        return false;
    // The integer text is the one the stored documents have always shown.
    return readValue(name, QObject::tr("Error at line %2 expecting integer got %1!"), [value](const QString& text) {
        bool ok = false;
        // Expects a decimal point whatever the user's locale, as writeDouble produces it.
        const double number = text.toDouble(&ok);
        // "nan", "inf" and overflowing exponents read as numbers, but no
        // stored value is ever infinite or undefined.
        ok = ok && std::isfinite(number);
        *value = ok ? number : 0.0;
        return ok;
    });
}

bool XmlStreamReader::readDateTime(const QString& name, QDateTime* value)
{
    if (!value)
        return false;
    return readValue(name, QObject::tr("Error at line %2 expecting integer got %1!"), [value](const QString& text) {
        *value = QDateTime::fromString(text, Qt::TextDate);
        return value->isValid();
    });
}
