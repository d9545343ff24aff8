#include "flightplan/printmanager.h"

#include "flightplan/flightplan.h"
#include "utility/settings.h"
#include "utility/templating.h"
#include "utility/wholefile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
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

// The layout's pictures are resources of the program ("qrc:/..."), which the
// rich-text document does not load by itself. Each is drawn once, at the
// pixel size it takes on the page, and every use gets the same pixmap,
// which a PDF then embeds once.
QTextDocument::ResourceProvider pictures(int pixels, bool grey)
{
    auto drawn = std::make_shared<QHash<QUrl, QPixmap>>();
    return [pixels, grey, drawn](const QUrl& url) -> QVariant {
        if (url.scheme() != QLatin1String("qrc"))
            return {};
        const auto found = drawn->constFind(url);
        if (found != drawn->cend())
            return *found;
        QImageReader reader(QLatin1Char(':') + url.path());
        reader.setScaledSize(QSize(pixels, pixels));
        QImage image = reader.read();
        if (image.isNull())
            return {};
        if (grey) {
            image.convertTo(QImage::Format_ARGB32);
            for (int y = 0; y < image.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    const int level = qGray(line[x]);
                    line[x] = qRgba(level, level, level, qAlpha(line[x]));
                }
            }
        }
        const QPixmap pixmap = QPixmap::fromImage(image);
        drawn->insert(url, pixmap);
        return pixmap;
    };
}

// The layout draws every picture "iconsize" pixels of 1/96 inch square.
int picturePixels(const Flightplan* plan, int resolution)
{
    const int size = Templating::standardContext(plan, {}).value(QStringLiteral("iconsize")).toInt();
    return (size * resolution + 95) / 96;
}

} // namespace

PrintManager::PrintManager(Flightplan* flightplan)
    : Singleton<PrintManager>(this)
    , m_flightplan(flightplan)
{
    if (flightplan == nullptr)
        qFatal("Cannot create PrintManager object with NULL pointers!");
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
    // A printer in grey scale greys the page itself.
    return paint(printer, printer->resolution(), false);
}

bool PrintManager::paint(QPagedPaintDevice* device, int resolution, bool grey)
{
    bool rendered = false;
    QString why;
    const QString html = Templating::render(m_flightplan, QStringLiteral("print.html"), {}, &rendered, &why);
    if (!rendered) {
        m_document.setHtml(html);
        qWarning() << "Cannot render the template print.html:" << why;
        return false;
    }

    QPainter painter;
    if (!painter.begin(device)) {
        qWarning() << "Cannot paint on the printer";
        return false;
    }
    // Icons stay sharp: no lossy compression of the pictures in a PDF.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // Laid out for the device itself, so that point sizes and images get
    // their size on paper; one page is the printable area. The page size
    // comes first: the text is laid out once.
    QTextDocument* document = &m_document;
    document->setResourceProvider(pictures(picturePixels(m_flightplan, resolution), grey));
    document->documentLayout()->setPaintDevice(device);
    const QRectF area = device->pageLayout().paintRectPixels(resolution);
    document->setPageSize(area.size());
    document->setHtml(html);
    const int pages = qMax(document->pageCount(), 1);
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !device->newPage())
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
    // The layout keeps no pointer to a device that is about to go.
    document->documentLayout()->setPaintDevice(nullptr);
    return painter.end();
}

QByteArray PrintManager::pdf()
{
    PrintManager* self = instance();
    // The page layout and colour mode the settings give a PDF printer.
    QPrinter printer(QPrinter::HighResolution);
    loadPageLayout(&printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Painted in memory: the file is written only once the whole document is.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&bytes);
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setCreator(QCoreApplication::applicationName());
        if (!self->paint(&writer, writer.resolution(), printer.colorMode() == QPrinter::GrayScale))
            return {};
    }
    return bytes.data().startsWith("%PDF-") ? bytes.data() : QByteArray();
}

bool PrintManager::exportToPdf(const QString& path, QString* error)
{
    qInfo() << "Exporting flightplan to PDF file" << path;
    const QByteArray bytes = pdf();
    if (bytes.isEmpty()) {
        if (error != nullptr)
            *error = tr("The PDF briefing could not be written");
        return false;
    }
    return WholeFile::write(path, bytes, error);
}
