/*
 * Turns the open plan into forms for use elsewhere: files rendered from templates, a PDF,
 * clipboard text, a network hand-over or a map picture. One table indexed by format number gives
 * the name, template and extension, and toFormat() sends a number to the method that handles it.
 * File and PDF exports settle the path, refuse an unset or relative folder and only then write. A
 * failure passed to fail() is stored as a message and gives false; done() reports a finished file,
 * PDF or clipboard export, while image() reports by its result alone.
 */
#include "flightplan/exporter.h"

#include "flightplan/flightplan.h"
#include "flightplan/general.h"
#include "flightplan/printmanager.h"
#include "utility/constants.h"
#include "utility/settings.h"
#include "utility/templating.h"
#include "utility/wholefile.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>

#include <QtDebug>

namespace {

// A row's position in the table is its format number, so a new row must match the Format value at
// that place. templateName is null for PDF, which PrintManager produces, and extension is null for
// formats that end in no file; readers of either pointer must allow for that.
struct FormatEntry
{
    const char* name;
    const char* templateName;
    const char* extension;
};

// Formats 0 to 28 in their number order.
constexpr FormatEntry entries[] = {
    {"X-Plane 11/12 FMS (*.fms)", "fms_v11.txt", "fms"},
    {"X-Plane 11/12 FMS without SID/STAR (*.fms)", "fms_v11_nosidstar.txt", "fms"},
    {"X-Plane 9/10 FMS (*.fms)", "fms_v3.txt", "fms"},
    {"X-FMC (*.fpl)", "xfmc.fpl", "FPL"},
    {"Aerosoft Airbus (*.flp)", "coroute_airway.flp", "flp"},
    {"Aerosoft CRJ (*.flp)", "coroute_dctwpt.flp", "flp"},
    {"FlightFactor A320 (*.in)", "corte.in", "in"},
    {"FlightFactor 757 v2 (*.flp)", "coroute_airway.flp", "flp"},
    {"FlightFactor 767-777 (*.flp)", "coroute_airway.flp", "flp"},
    {"Garmin GTN (*.gfp)", "gtn_v1.gfp", "gfp"},
    {"Garmin GTN without SID/STAR (*.gfp)", "gtn_v1_nosidstar.gfp", "gfp"},
    {"IVAO/IVAP (*.fpl)", "ivao_ivap.fpl", "fpl"},
    {"IVAO/XIVAP (*.fpl)", "ivao_xivap.fpl", "fpl"},
    {"IXEG 737 (*.fpl)", "xfmc.fpl", "fpl"},
    {"JARDesign Airbus (*.fpl)", "xfmc.fpl", "txt"},
    {"PMDG Flightplan (*.rte)", "pmdg.rte", "rte"},
    {"Universal FMC (*.ufmc)", "universal_fmc.ufmc", "ufmc"},
    {"GPS eXchange Format (*.gpx)", "route.gpx", "gpx"},
    {"Google Earth (*.kml)", "route.kml", "kml"},
    {"Operational Flight Plan (*.txt)", "ofp.txt", "txt"},
    {"Adobe PDF (*.pdf)", nullptr, "pdf"},
    {"Copy full route to clipboard", "route.txt", nullptr},
    {"Copy enroute only to clipboard", "short.txt", nullptr},
    {"Copy ICAO route to clipboard", "icao.txt", nullptr},
    {"Copy all waypoints to clipboard", "waypoints.txt", nullptr},
    {"Copy full OFP briefing to clipboard", "ofp.txt", nullptr},
    {"IVAO network", "ivao.link", nullptr},
    {"VATSIM network", "vatsim.link", nullptr},
    {"Shared link", "share.html", nullptr},
};
constexpr int formatCount = int(std::size(entries));
// Formats up to this one are rendered to a file from a template. PDF follows directly and has a
// null template, so the range tests must stop here.
constexpr int lastFileFormat = Exporter::OFP;

const FormatEntry* entry(int format)
{
    // Gives null for a number outside the table, which formatName() and fileExtension() turn into
    // an empty text.
    return format >= 0 && format < formatCount ? &entries[format] : nullptr;
}

// The file formats whose names end in the sequence number.
constexpr quint32 sequenceSuffixMask = 0x80117;

// Characters no file name may hold on one of the desktop systems.
bool refusedInFileName(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7f && u < 0xa0) || c.category() == QChar::Other_Control
        || QStringView(u"<>:\"/\\|?*").contains(c);
}

} // namespace

Exporter::Exporter(Flightplan* flightplan)
    : Singleton<Exporter>(this)
    , m_flightplan(flightplan)
{
    if (flightplan == nullptr)
        qFatal("Cannot create Exporter object with NULL pointers!");
}

QStringList Exporter::formats() const
{
    QStringList names;
    // Stops before the shared link, so that format is not offered. The place in the list equals
    // the format number.
    for (int format = 0; format < SharedLink; ++format)
        names << formatName(format);
    return names;
}

QString Exporter::formatName(int format)
{
    const FormatEntry* e = entry(format);
    return e != nullptr ? QString::fromLatin1(e->name) : QString();
}

QString Exporter::formatKey(int format)
{
    const char* key = QMetaEnum::fromType<Format>().valueToKey(format);
    return key != nullptr ? QString::fromLatin1(key) : QString();
}

QString Exporter::templateFile(int format)
{
    return format >= 0 && format <= lastFileFormat ? QString::fromLatin1(entries[format].templateName) : QString();
}

QString Exporter::fileExtension(int format)
{
    const FormatEntry* e = entry(format);
    return e != nullptr && e->extension != nullptr ? QString::fromLatin1(e->extension) : QString();
}

bool Exporter::hasSequenceSuffix(int format)
{
    // Bit n of the mask stands for format n, and 0x80117 has bits 0, 1, 2, 4, 8 and 19 set. Format
    // 4 tests 0x10 and gives true, format 3 tests 0x08 and gives false. The range test comes
    // first, since a shift by a negative number or by 32 and more is undefined.
    return format >= 0 && format < PDF && (sequenceSuffixMask & (1u << format)) != 0;
}

// Each refused character becomes one underscore, then each pair of dots becomes another. "A/B..1"
// gives "A_B_1" and "a...b" gives "a_.b", while a single dot stays. As slashes are replaced too,
// the result cannot lead into another folder.
QString Exporter::safeFileName(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text)
        result += refusedInFileName(c) ? QChar(u'_') : c;
    // "." and ".." name folders; a run of dots goes two at a time.
    result.replace(QStringLiteral(".."), QStringLiteral("_"));
    return result;
}

QString Exporter::fileNameFor(int format) const
{
    // This format has one fixed file name, whatever the plan is called, so each export to the same
    // folder goes to the same file.
    if (format == FlightFactorA320)
        return QStringLiteral("corte.in");
    // Here the result is a link instead of a file name, and it is empty as long as there is no
    // slug.
    if (format == SharedLink)
        return m_slug.isEmpty() ? QString() : m_shareBase + QLatin1Char('/') + m_slug;
    QString name = safeFileName(m_flightplan->general()->fileName());
    // The number has at least two digits and starts at 1: sequence 0 gives 01, 7 gives 07 and 123
    // stays 123.
    if (hasSequenceSuffix(format))
        name += QStringLiteral("%1").arg(qMax(m_flightplan->general()->sequence(), 1), 2, 10, QLatin1Char('0'));
    const QString extension = fileExtension(format);
    return extension.isEmpty() ? name : name + QLatin1Char('.') + extension;
}

namespace {

// The folder the settings choose: the custom one, or the simulator's
// installation below which the FMS plans folder lies.
QString chosenFolder(bool* custom)
{
    *custom = Settings::getBool(QStringLiteral("exporter/exportToCustomDirectory"), false);
    return *custom ? Settings::getString(QStringLiteral("exporter/customExportDirectory"), QString())
                   : Settings::getString(QStringLiteral("database/xpPath"), QString());
}

} // namespace

QString Exporter::exportDirectory(const QString& fileName)
{
    bool custom = false;
    const QString folder = chosenFolder(&custom);
    return (custom ? folder : folder + Constants::outputFmsPlansText()) + QLatin1Char('/') + fileName;
}

QString Exporter::shortPath(const QString& path)
{
    // The shortened form has 3 + 3 + 32 = 38 characters, so the limit of 38 ensures that no path
    // gets longer. A path of 60 characters keeps its first 3 and last 32.
    return path.size() >= 38 ? path.left(3) + QStringLiteral("...") + path.right(32) : path;
}

QByteArray Exporter::encodedExport(int format, const QString& text)
{
    // GPX and KML declare UTF-8; the aircraft and GPS formats are read as Latin-1.
    return format == GPX || format == KML ? text.toUtf8() : text.toLatin1();
}

bool Exporter::toDefault()
{
    return toFormat(Settings::getInt(QStringLiteral("exporter/defaultExportFormat"), 0));
}

bool Exporter::toFormat(int format, const QString& path)
{
    if (format >= 0 && format <= lastFileFormat)
        return exportToFile(format, path);
    // The copy formats are passed on as numbers from 0; clipboard() adds CopyFullRoute again to
    // find the table row and to report the format.
    if (format >= CopyFullRoute && format <= CopyFullBriefing)
        return clipboard(format - CopyFullRoute);
    if (format == PDF)
        return pdf(path);
    if (format == IVAO)
        return ivao();
    if (format == VATSIM)
        return vatsim();
    qWarning() << "Unknown export format" << format;
    return false;
}

bool Exporter::fail(const QString& reason, const QString& path)
{
    m_msgerror = path.isEmpty() ? reason : reason + QStringLiteral(": ") + path;
    qWarning().noquote() << "Export failed:" << m_msgerror;
    return false;
}

bool Exporter::exportToFile(int format, const QString& givenPath)
{
    General* general = m_flightplan->general();
    if (m_flightplan->empty() || general->fileName().isEmpty())
        return fail(tr("The flight plan is empty"), givenPath);

    const QString path = givenPath.isEmpty() ? exportDirectory(fileNameFor(format)) : givenPath;
    qInfo() << "Will export" << formatName(format) << "to" << path;
    // An unset or relative folder would write below the root or the working folder.
    bool custom = false;
    // The chosen folder is tested, not the finished path: with an empty custom folder
    // exportDirectory() still gives "/corte.in", which looks absolute on Unix. A path given by the
    // caller is tested itself.
    const QString folder = givenPath.isEmpty() ? chosenFolder(&custom) : path;
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return fail(tr("The export folder is not set or not an absolute path"), path);

    bool rendered = false;
    QString why;
    // An empty text would not tell a failed template from an empty result, hence the separate
    // flag. Rendering comes before writing, so a template error leaves an existing file untouched.
    const QString text = Templating::render(m_flightplan, templateFile(format), {}, &rendered, &why);
    if (!rendered)
        return fail(tr("The export template could not be rendered (%1)").arg(why), path);
    if (!WholeFile::write(path, encodedExport(format, text), &why, true))
        return fail(why, path);

    // Raised only after the write succeeded, so a failed export does not use up a number. The file
    // name above was built with the old value; the next export of a numbered format gets the next
    // one.
    general->setProperty("sequence", general->sequence() + 1);
    emit m_flightplan->modified();
    qInfo() << "Exported" << formatName(format) << "to" << path;
    emit done(format, shortPath(path));
    return true;
}

bool Exporter::clipboard(int copy)
{
    qInfo() << "Will copy route type" << copy << "to clipboard";
    // A clipboard exists only in a GUI application. In a plain QCoreApplication the cast gives
    // null and the method returns false without storing a message.
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    QClipboard* board = application != nullptr ? QGuiApplication::clipboard() : nullptr;
    if (board == nullptr)
        return false;
    QString text;
    if (copy >= FullRoute && copy <= FullBriefing) {
        bool rendered = false;
        QString why;
        text = Templating::render(m_flightplan, QString::fromLatin1(entries[copy + CopyFullRoute].templateName), {},
                                  &rendered, &why);
        if (!rendered)
            return fail(tr("The export template could not be rendered (%1)").arg(why), QStringLiteral("clipboard"));
    }
    board->setText(text);
    qInfo().noquote() << "Copied to clipboard" << (text.size() > 128 ? text.left(128) + QStringLiteral("...") : text);
    emit done(copy + CopyFullRoute, QStringLiteral("clipboard"));
    return true;
}

bool Exporter::pdf(const QString& givenPath)
{
    if (m_flightplan->empty() || m_flightplan->general()->fileName().isEmpty())
        return fail(tr("The flight plan is empty"), givenPath);
    const QString path = givenPath.isEmpty() ? exportDirectory(fileNameFor(PDF)) : givenPath;
    qInfo() << "Will export PDF to" << path;
    bool custom = false;
    const QString folder = givenPath.isEmpty() ? chosenFolder(&custom) : path;
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return fail(tr("The export folder is not set or not an absolute path"), path);

    // Asks whether the target can be written without touching it.
    {
        // QSaveFile writes to a temporary file until it is committed, so opening it tests the
        // folder and the rights while the old PDF stays whole. The block ends the probe before
        // PrintManager writes to the same path.
        QSaveFile probe(path);
        if (!probe.open(QIODevice::WriteOnly))
            return fail(probe.errorString(), path);
        probe.cancelWriting();
    }

    QString why;
    if (!PrintManager::exportToPdf(path, &why))
        return fail(why, path);

    qInfo() << "Exported PDF to" << path;
    // Unlike a file export, a PDF leaves the sequence number as it is; hasSequenceSuffix()
    // excludes the format too.
    emit done(PDF, fileNameFor(PDF));
    return true;
}

bool Exporter::image(const QImage& picture, const QString& path)
{
    qInfo() << "Will export image to" << path;
    if (path.isEmpty() || QDir::isRelativePath(path))
        return fail(tr("The export folder is not set or not an absolute path"), path);
    if (picture.isNull())
        return fail(tr("The map picture could not be taken"), path);
    // Encoded in memory, so that only a whole picture reaches the file.
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    // The picture format follows the path's ending in lower case, so map.PNG is written as png.
    // For an ending without a matching image plugin write() fails, and the path is never touched.
    QImageWriter writer(&encoded, QFileInfo(path).suffix().toLower().toLatin1());
    if (!writer.write(picture))
        return fail(writer.errorString(), path);
    QString why;
    if (!WholeFile::write(path, encoded.data(), &why))
        return fail(why, path);
    qInfo() << "Exported image to" << path;
    return true;
}
