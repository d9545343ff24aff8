#include "flightplan/printmanager.h"

#include "flightplan/flightplan.h"
#include "utility/settings.h"
#include "utility/templating.h"

#include <QAbstractTextDocumentLayout>
#include <QDialog>
#include <QImage>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <QtDebug>

#include <memory>

namespace {

const QString colorModeKey = QStringLiteral("print/colorMode");
const QString pageSizeKey = QStringLiteral("print/layoutPageSizeId");
const QString orientationKey = QStringLiteral("print/layoutOrientation");
const QString marginTopKey = QStringLiteral("print/layoutMarginTop");
const QString marginBottomKey = QStringLiteral("print/layoutMarginBottom");
const QString marginLeftKey = QStringLiteral("print/layoutMarginLeft");
const QString marginRightKey = QStringLiteral("print/layoutMarginRight");

// The layout's images are resources of the program ("qrc:/..."), which the
// rich-text document does not load by itself.
QVariant programResource(const QUrl& url)
{
    if (url.scheme() != QLatin1String("qrc"))
        return {};
    const QImage image(QLatin1Char(':') + url.path());
    return image.isNull() ? QVariant() : QVariant(image);
}

} // namespace

PrintManager::PrintManager(Flightplan* flightplan)
    : Singleton<PrintManager>(this)
    , m_flightplan(flightplan)
{
    if (flightplan == nullptr)
        qFatal("Cannot create PrintManager object with NULL pointers!");
    m_document.setResourceProvider(programResource);
}

void PrintManager::loadPageLayout(QPrinter* printer)
{
    printer->setColorMode(QPrinter::ColorMode(Settings::getInt(colorModeKey, 1)));
    const auto sizeId = QPageSize::PageSizeId(Settings::getInt(pageSizeKey, QPageSize::A4));
    // Each margin setter refuses a value outside the page and keeps the one
    // the printer had.
    QPageLayout layout(QPageSize(sizeId), QPageLayout::Orientation(Settings::getInt(orientationKey, 0)),
                       printer->pageLayout().margins(QPageLayout::Millimeter), QPageLayout::Millimeter);
    layout.setMode(QPageLayout::StandardMode);
    layout.setTopMargin(Settings::getDouble(marginTopKey, 10.0));
    layout.setBottomMargin(Settings::getDouble(marginBottomKey, 10.0));
    layout.setLeftMargin(Settings::getDouble(marginLeftKey, 10.0));
    layout.setRightMargin(Settings::getDouble(marginRightKey, 10.0));
    printer->setPageLayout(layout);
}

void PrintManager::savePageLayout(QPrinter* printer)
{
    const QPageLayout layout = printer->pageLayout();
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    Settings::setInt(colorModeKey, int(printer->colorMode()));
    Settings::setInt(pageSizeKey, int(layout.pageSize().id()));
    Settings::setInt(orientationKey, int(layout.orientation()));
    Settings::setDouble(marginTopKey, margins.top());
    Settings::setDouble(marginBottomKey, margins.bottom());
    Settings::setDouble(marginLeftKey, margins.left());
    Settings::setDouble(marginRightKey, margins.right());
}

void PrintManager::printPageSetup()
{
    qDebug() << "Entering print page setup dialog";
    QPrinter printer(QPrinter::ScreenResolution);
    loadPageLayout(&printer);
    QPageSetupDialog dialog(&printer);
    if (dialog.exec() == QDialog::Accepted)
        savePageLayout(&printer);
}

void PrintManager::printPreview()
{
    qDebug() << "Entering print preview dialog";
    QPrinter printer(QPrinter::ScreenResolution);
    loadPageLayout(&printer);
    QPrintPreviewDialog dialog(&printer);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { print(target); });
    dialog.exec();
}

void PrintManager::printDialog()
{
    qDebug() << "Entering print dialog";
    QPrinter printer(QPrinter::HighResolution);
    loadPageLayout(&printer);
    QPrintDialog dialog(&printer);
    if (dialog.exec() == QDialog::Accepted) {
        savePageLayout(&printer);
        print(&printer);
    }
}

bool PrintManager::print(QPrinter* printer)
{
    qDebug() << "Printing flightplan";
    bool rendered = false;
    QString why;
    const QString html = Templating::render(m_flightplan, QStringLiteral("print.html"), {}, &rendered, &why);
    m_document.setHtml(html);
    if (!rendered) {
        qWarning() << "Cannot render the template print.html:" << why;
        return false;
    }

    QPainter painter;
    if (!painter.begin(printer)) {
        qWarning() << "Cannot paint on the printer" << printer->outputFileName();
        return false;
    }
    // Laid out for the printer itself, so that point sizes and images get
    // their size on paper; one page is the printable area.
    auto document = std::make_unique<QTextDocument>();
    document->setResourceProvider(programResource);
    document->documentLayout()->setPaintDevice(printer);
    document->setHtml(html);
    const QRectF area = printer->pageLayout().paintRectPixels(printer->resolution());
    document->setPageSize(area.size());
    const int pages = qMax(document->pageCount(), 1);
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !printer->newPage())
            break;
        const QRectF view(0, page * area.height(), area.width(), area.height());
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        document->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return painter.end();
}

bool PrintManager::exportToPdf(const QString& path)
{
    qInfo() << "Exporting flightplan to PDF file" << path;
    PrintManager* self = instance();
    QPrinter printer(QPrinter::HighResolution);
    loadPageLayout(&printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return self->print(&printer);
}
