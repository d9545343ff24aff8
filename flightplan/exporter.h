#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include "utility/singleton.h"

class Flightplan;
class QNetworkAccessManager;
class QNetworkReply;

// Turns the open plan into the files and texts other programs read: every
// one is a template of ":/tpl/" rendered for the plan, then written whole
// (QSaveFile) or put into the clipboard.
class Exporter : public QObject, public Singleton<Exporter>
{
    Q_OBJECT
    Q_PROPERTY(QStringList formats READ formats CONSTANT)
    Q_PROPERTY(QString msgerror READ msgerror CONSTANT)

public:
    // The numbers are stored in the settings and carried by done.
    enum Format {
        FMSv11 = 0,
        FMSv11NoSidStar,
        FMSv3,
        XFMC,
        AerosoftAirbus,
        AerosoftCrj,
        FlightFactorA320,
        FlightFactor757v2,
        FlightFactor767777,
        GarminGTNv1,
        GarminGTNv1NoSidStar,
        IvaoIvap,
        IvaoXivap,
        Ixeg737,
        JarDesignAirbus,
        PmdgRte,
        UFMC,
        GPX,
        KML,
        OFP,
        PDF,
        CopyFullRoute,
        CopyShortRoute,
        CopyIcaoRoute,
        CopyAllWaypoints,
        CopyFullBriefing,
        IVAO,
        VATSIM,
        SharedLink,
    };
    Q_ENUM(Format)

    enum Copy { FullRoute = 0, ShortRoute, IcaoRoute, AllWaypoints, FullBriefing };
    Q_ENUM(Copy)

    explicit Exporter(Flightplan* flightplan);

    QStringList formats() const;
    QString msgerror() const { return m_msgerror; }

    Q_INVOKABLE bool toDefault();
    Q_INVOKABLE bool toFormat(int format, const QString& path = QString());
    Q_INVOKABLE bool clipboard(int copy);
    // The briefing as a PDF file; an older file stays whole unless the new
    // one was written.
    Q_INVOKABLE bool pdf(const QString& path = QString());
    // The map picture as a JPEG or PNG file (by the ending of path), written
    // whole; on false msgerror says why.
    Q_INVOKABLE bool image(const QImage& picture, const QString& path);
    // The pre-filled flight-plan pages of the two networks, in the browser.
    Q_INVOKABLE bool ivao();
    Q_INVOKABLE bool vatsim();
    // Uploads the plan, every file export, the share page, the map image and
    // the briefing; true when the upload was sent, else msgerror says why.
    Q_INVOKABLE bool share(const QString& mapImagePath, bool debug = false);

    // The two network page addresses, as opened; ok (when given) is false
    // when the template could not be rendered.
    QString ivaoAddress(bool* ok = nullptr) const;
    QString vatsimAddress(bool* ok = nullptr) const;
    // The bytes of a file export's text, as the file holds them.
    static QByteArray encodedExport(int format, const QString& text);

    static QString formatName(int format);
    static QString formatKey(int format);
    static QString templateFile(int format);
    static QString fileExtension(int format);
    static bool hasSequenceSuffix(int format);
    QString fileNameFor(int format) const;
    // The export folder of the settings, "/" and the file name.
    static QString exportDirectory(const QString& fileName);

    // A data text made fit to be one file name: path separators, "..",
    // control characters and what Windows or macOS refuse become "_".
    static QString safeFileName(const QString& text);
    // A written path as the window reports it: 38 characters at most.
    static QString shortPath(const QString& path);

signals:
    void done(int format, const QString& target);

private:
    bool exportToFile(int format, const QString& path);
    bool fail(const QString& reason, const QString& path);
    void onShareFinished(QNetworkReply* reply);
    QNetworkAccessManager* network();

    Flightplan* m_flightplan;
    QString m_msgerror;
    // Of the upload sent last; each reply carries its own.
    QString m_slug;
    QString m_shareBase;
    QNetworkAccessManager* m_network = nullptr;
};
