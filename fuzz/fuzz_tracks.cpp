// The track list reader: each input is the body of the track service's
// answer, fetched through the track manager's own request (as a data
// address) and imported by its timer, over a small store of oceanic fixes.
#include "database/tracks.h"
#include "fuzzenvironment.h"
#include "support/databasebuilder.h"

#include <QMetaObject>

namespace {

DatabaseBuilder* s_db = nullptr;
Tracks* s_tracks = nullptr;

// The store never destroys its items; the run must, or every import would
// stay in memory.
void removeTracks()
{
    QList<Segment*> tracks;
    for (Segment* segment : s_db->database()->segmentModel()->items()) {
        if (segment != nullptr && segment->type() == Segment::TRACK)
            tracks.append(segment);
    }
    s_db->database()->removeSegments(Segment::TRACK);
    qDeleteAll(tracks);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzEnvironment::initialize(argc, argv);
    s_db = new DatabaseBuilder;
    // Named fixes, NAT position fixes and a Pacific fix.
    for (const char* name : {"RESNO", "DOGAL", "JANJO", "LOMSI"})
        s_db->point(Point::FIX, {55.0, -15.0}, name, "ENRT", "EG", name);
    s_db->point(Point::FIX, {56.0, -20.0}, "5620N", "ENRT", "EG", "5620N");
    s_db->point(Point::FIX, {55.5, -30.0}, "H5530", "ENRT", "CY", "H5530");
    s_db->point(Point::FIX, {26.0, -170.0}, "26N70", "ENRT", "PA", "26N70");
    s_db->point(Point::FIX, {30.0, 170.0}, "DANNO", "ENRT", "PH", "DANNO");
    s_tracks = new Tracks(s_db->database());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    removeTracks();
    const QByteArray body = FuzzEnvironment::bytes(data, size);
    const QString address = QStringLiteral("data:application/json;base64,") + QString::fromLatin1(body.toBase64());
    s_tracks->setUpdating(true);
    QMetaObject::invokeMethod(s_tracks, "loadFile", Q_ARG(QString, address));
    FuzzEnvironment::processEventsUntil([] { return !s_tracks->updating(); }, 5000);
    return 0;
}
