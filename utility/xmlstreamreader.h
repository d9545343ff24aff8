#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// Reads the program's own XML documents with a strict expected-next-element
// discipline: every step returns true or false, and a failing step replaces
// the caller's message with one translated text naming the line.
class XmlStreamReader : public QXmlStreamReader
{
public:
    XmlStreamReader(const QString& xml, QString* message);
    // Reads the device as it goes.
    XmlStreamReader(QIODevice* device, QString* message);

    // A missing or empty list accepts any application name or version.
    bool readDocumentStart(const QStringList* appNames, const QStringList* appVersions);
    bool readDocumentEnd();

    bool readStartElement(const QString& name);
    bool readEndElement(const QString& name);

    bool readListStart(const QString& name, int* count);
    bool readListEnd(const QString& name);

    // An empty element leaves the target unchanged and succeeds.
    bool readString(const QString& name, QString* value);
    bool readInt(const QString& name, int* value);
    // Only a finite number reads; anything else fails and stores 0.
    bool readDouble(const QString& name, double* value);
    bool readDateTime(const QString& name, QDateTime* value);

    // A failure the document's own reader finds: the message replaces the
    // caller's.
    void fail(const QString& message);

private:
    // Moves on to the next start or end element, or to the end of the input.
    void nextElementToken();
    QString line() const;

    // The shared frame of the typed readers; convert stores the value and
    // tells whether the text was valid.
    template<typename Convert>
    bool readValue(const QString& name, const QString& errorFormat, Convert convert);

    QString* m_message;
};
