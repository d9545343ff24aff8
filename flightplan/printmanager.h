#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTextDocument>

#include "utility/singleton.h"

class Flightplan;
class QPagedPaintDevice;
class QPrinter;

// The briefing of the open plan ("print.html": flight log, fuel sheet, load
// sheet) on paper, in the print preview and as a PDF file. The page layout
// lives in the "print/*" settings between runs.
class PrintManager : public QObject, public Singleton<PrintManager>
{
    Q_OBJECT

public:
    explicit PrintManager(Flightplan* flightplan);

    Q_INVOKABLE void printPageSetup();
    Q_INVOKABLE void printPreview();
    Q_INVOKABLE void printDialog();

    // The briefing as the bytes of a PDF file, painted in memory with the
    // page layout of the settings; empty when it could not be rendered.
    static QByteArray pdf();
    // Writes pdf() to path whole, or leaves an older file as it was; on
    // false error (when given) says why.
    static bool exportToPdf(const QString& path, QString* error = nullptr);

    // Renders the briefing and paints it page by page; false when the
    // printer refused the painter.
    bool print(QPrinter* printer);

    static void loadPageLayout(QPrinter* printer);
    static void savePageLayout(QPrinter* printer);

private:
    // grey: the pictures in grey scale, as a grey printer would give them.
    bool paint(QPagedPaintDevice* device, int resolution, bool grey);

    Flightplan* m_flightplan;
    QTextDocument m_document;
};
