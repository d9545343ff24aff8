#pragma once

#include <QObject>
#include <QString>
#include <QTextDocument>

#include "utility/singleton.h"

class Flightplan;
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

    // Writes the briefing as a PDF file at path; false when painting could
    // not begin. The caller makes sure a failure cannot harm an older file.
    static bool exportToPdf(const QString& path);

    // Renders the briefing and paints it page by page; false when the
    // printer refused the painter.
    bool print(QPrinter* printer);

    static void loadPageLayout(QPrinter* printer);
    static void savePageLayout(QPrinter* printer);

private:
    Flightplan* m_flightplan;
    QTextDocument m_document;
};
