#include "items/procedure.h"

#include "database/database.h"
#include "items/airport.h"
#include "items/point.h"
#include "utility/richtext.h"

#include <QDebug>
#include <QRegularExpression>

namespace {

constexpr char16_t GlyphSid = 0xE098;
constexpr char16_t GlyphStar = 0xE097;
constexpr char16_t GlyphApproach = 0xF5AF;
constexpr char16_t GlyphMapPin = 0xF276;
constexpr char16_t GlyphTransition = 0xF30B;
constexpr char16_t GlyphMissed = 0xF5B0;

const QString All = QStringLiteral("ALL");

} // namespace

Procedure::Procedure(const QString& name, const QString& terminal, int type)
    : BaseItem(terminal + QLatin1Char('/') + name, QStringLiteral("nosearch"), 0, 0.0, 0.0)
    , m_name(name)
    , m_terminal(terminal)
    , m_type(qint8(checkInt8(type)))
{
}

void Procedure::addRecord(const Record& record)
{
    m_records.append(record);
}

void Procedure::setRecords(const QList<Record>& records)
{
    m_records = records;
}

Point* Procedure::terminalPoint() const
{
    return Database::point(Airport::uidFromCode(m_terminal), false);
}

QString Procedure::typeToString(int type)
{
    switch (type) {
    case SID:
        return QStringLiteral("SID");
    case STAR:
        return QStringLiteral("STAR");
    case APPCH:
        return QStringLiteral("APPCH");
    default:
        return tr("Unknown procedure type");
    }
}

Procedure::Types Procedure::typeFromString(const QString& keyword)
{
    if (keyword == QLatin1String("SID"))
        return SID;
    if (keyword == QLatin1String("STAR"))
        return STAR;
    if (keyword == QLatin1String("APPCH"))
        return APPCH;
    qWarning() << "Unknown procedure type" << keyword;
    return UNKNOWN;
}

QStringList Procedure::transitions() const
{
    QStringList names;
    for (const Record& record : m_records) {
        if (!names.contains(record.transition()))
            names.append(record.transition());
    }
    return names;
}

QString Procedure::defaultTransition() const
{
    const QStringList names = transitions();
    if (names.isEmpty())
        return QString();
    if (names.size() == 1)
        return names.first();
    return names.contains(All) ? All : QString();
}

QList<Record> Procedure::records(const QString& transition, bool withMissed) const
{
    QList<Record> selected;
    for (const Record& record : m_records) {
        if (!transition.isEmpty() && record.transition() != transition)
            continue;
        if (!withMissed && record.isMissedApproachPoint())
            break;
        selected.append(record);
    }
    return selected;
}

QStringList Procedure::pointUids(const QString& transition, bool withMissed) const
{
    QStringList uids;
    for (const Record& record : m_records) {
        if (!transition.isEmpty() && record.transition() != transition)
            continue;
        if (!withMissed && record.isMissedApproachPoint())
            continue;
        for (const QString& uid : {record.fixUid(), record.navaidUid()}) {
            if (!uids.contains(uid))
                uids.append(uid);
        }
    }
    return uids;
}

int Procedure::transitionRouteType(const QString& transition) const
{
    int previous = -1;
    for (const Record& record : m_records) {
        if (record.transition() != transition)
            continue;
        const int routeType = record.routeType();
        if (previous != -1 && previous != routeType)
            return -1;
        previous = routeType;
    }
    return previous;
}

QList<Point*> Procedure::inputs() const
{
    QList<Point*> points;
    if (m_type != STAR && m_type != APPCH)
        return points;
    for (const Record& record : m_records) {
        if (record.pathTerminator() != Record::IF || (m_type == APPCH && record.routeType() != 7))
            continue;
        if (Point* point = record.fixPoint())
            points.append(point);
    }
    return points;
}

QList<Point*> Procedure::outputs() const
{
    QList<Point*> points;
    if (m_type != SID)
        return points;
    for (const Record& record : m_records) {
        if (!record.isProcedureEnd())
            continue;
        if (Point* point = record.fixPoint())
            points.append(point);
    }
    return points;
}

QStringList Procedure::distinctUids(const QList<Point*>& points, bool html) const
{
    QStringList texts;
    for (const Point* point : points) {
        const QString text = html ? point->linkHtml() : point->uid();
        if (!texts.contains(text))
            texts.append(text);
    }
    return texts;
}

QStringList Procedure::inputsHtml(bool html) const
{
    return distinctUids(inputs(), html);
}

QStringList Procedure::outputsHtml(bool html) const
{
    return distinctUids(outputs(), html);
}

QString Procedure::runway(const QString& transition) const
{
    switch (m_type) {
    case SID:
    case STAR: {
        if (transition.isEmpty())
            return QString();
        static const QRegularExpression runwayTransition(QStringLiteral("(RW)(?<threshold>\\d+\\D?)"));
        const QRegularExpressionMatch match = runwayTransition.match(transition);
        if (!match.hasMatch())
            return QString();
        QString threshold = match.captured(QStringLiteral("threshold"));
        if (threshold.endsWith(QLatin1Char('B')))
            threshold.replace(QLatin1Char('B'), QLatin1Char('L'));
        return threshold;
    }
    case APPCH: {
        if (transition != All)
            return QString();
        static const QRegularExpression approachName(QStringLiteral("(\\D+)(?<threshold>\\d+\\D?)"));
        const QRegularExpressionMatch match = approachName.match(m_name);
        if (!match.hasMatch())
            return QString();
        return match.captured(QStringLiteral("threshold")).remove(QLatin1Char('-'));
    }
    default:
        return QString();
    }
}

bool Procedure::matches(const QString& pattern) const
{
    switch (m_type) {
    case SID:
    case STAR:
        for (const Record& record : m_records) {
            if (record.transition().contains(pattern))
                return true;
        }
        return false;
    case APPCH:
        return m_name.contains(pattern);
    default:
        return false;
    }
}

bool Procedure::containsFix(const Point* point) const
{
    for (const Record& record : m_records) {
        if (record.fixPoint() == point)
            return true;
    }
    return false;
}

// Texts

QString Procedure::typeIconHtml(int type)
{
    switch (type) {
    case SID:
        return glyph(GlyphSid);
    case STAR:
        return glyph(GlyphStar);
    case APPCH:
        return glyph(GlyphApproach);
    default:
        return QString();
    }
}

QString Procedure::linkHtml() const
{
    return RichText::link(RichText::escape(m_name), QStringLiteral("PROCEDURE>") + RichText::escape(uid()));
}

QString Procedure::terminalLinkHtml() const
{
    const QString target = RichText::escape(Airport::uidFromCode(m_terminal));
    return RichText::link(RichText::escape(m_terminal), QStringLiteral("POINT>") + target) + QLatin1Char(' ')
           + RichText::link(glyph(GlyphMapPin), QStringLiteral("SELECT>") + target + QLatin1Char('>'))
           + QLatin1Char(' ');
}

QString Procedure::transitionHtml(const QString& transition) const
{
    RichText text;
    text.addH1(tr("Transition %1").arg(RichText::escape(transition)));
    text.addH2(tr("%1 %2").arg(typeString(), RichText::escape(m_name)));
    text.addItem(tr("Type"), Record::routeTypeString(transitionRouteType(transition)), RichText::LineBreak);
    text.beginParagraph();
    bool missed = false;
    for (const Record& record : records(transition, true)) {
        if (!missed && record.isMissedApproachPoint()) {
            missed = true;
            text.addItem(RichText::bold(QStringLiteral("M")), tr("Missed approach:"), RichText::LineBreak);
        }
        text.addItem(RichText::bold(record.sequenceString()), record.summaryHtml(true), RichText::LineBreak);
    }
    text.endParagraph();
    return RichText::removeIcons(text.html());
}

QString Procedure::summaryHtml() const
{
    RichText text;
    text.addH1(tr("%1 %2 %3").arg(typeString(), typeIconHtml(), RichText::escape(m_name)));
    text.beginParagraph();
    text.addItem(tr("UID"), RichText::escape(uid()), RichText::LineBreak);
    text.addItem(tr("Terminal"), terminalLinkHtml(), RichText::LineBreak);
    text.addItem(tr("Type"), typeIconHtml() + QLatin1Char(' ') + typeString(), RichText::LineBreak);
    text.addItem(tr("Records"), QString::number(m_records.size()), RichText::LineBreak);
    const QStringList exits = outputsHtml(true);
    if (!exits.isEmpty())
        text.addItem(tr("Outputs"), exits.join(QLatin1Char(',')), RichText::LineBreak);
    const QStringList entries = inputsHtml(true);
    if (!entries.isEmpty())
        text.addItem(tr("Inputs"), entries.join(QLatin1Char(',')), RichText::LineBreak);
    text.endParagraph();
    return text.html();
}

QString Procedure::instructionsHtml() const
{
    RichText text;
    text.addH2(tr("Instructions"));
    for (const QString& transition : transitions()) {
        text.addH3(glyph(GlyphTransition) + QLatin1Char(' ') + tr("Transition %1").arg(RichText::escape(transition)));
        text.addItem(tr("Type"), Record::routeTypeString(transitionRouteType(transition)), RichText::LineBreak);
        text.beginTable(RichText::FullWidth);
        bool missed = false;
        for (const Record& record : records(transition, true)) {
            if (!missed && record.isMissedApproachPoint()) {
                missed = true;
                text.beginRow();
                text.addCell(RichText::bold(QStringLiteral("M")));
                text.addCell(tr("Missed approach") + QLatin1Char(' ') + glyph(GlyphMissed));
                text.endRow();
            }
            text.beginRow();
            text.addCell(RichText::bold(record.sequenceString()));
            text.addCell(record.summaryHtml(true));
            text.endRow();
        }
        text.endTable();
    }
    return text.html();
}

void Procedure::dumpRecords() const
{
    for (const Record& record : m_records)
        qDebug().noquote() << record.toDebugString();
}

// The procedure record

QDataStream& operator<<(QDataStream& stream, const Procedure* procedure)
{
    if (procedure == nullptr) {
        qWarning() << "Writing an empty record for a null procedure";
        return stream << QString() << QString() << qint8(0) << QList<Record>();
    }
    return stream << procedure->m_name << procedure->m_terminal << qint8(procedure->m_type) << procedure->m_records;
}

QDataStream& operator>>(QDataStream& stream, Procedure*& procedure)
{
    QString name;
    QString terminal;
    qint8 type = 0;
    stream >> name >> terminal >> type;
    // Qt's list reader reserves what the count claims; a crafted count
    // would then exhaust memory before the first leg is read.
    QList<Record> records;
    quint32 first = 0;
    stream >> first;
    qint64 count = first;
    if (stream.version() >= 22 && first == 0xFFFFFFFEu)
        stream >> count;
    for (qint64 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        Record record;
        stream >> record;
        if (stream.status() != QDataStream::Ok)
            break;
        records.append(record);
    }
    procedure = new Procedure(name, terminal, type);
    procedure->m_records = records;
    return stream;
}
