/*
 * Keeps the airplane records as a table, one row per record and one column per field, and sorts
 * them by full name after an addition or on request. The list, as XML, and the current row number
 * are two separate settings: the row is written as soon as it changes, the list only by
 * saveToSettings. m_current is a copy of the current row's record, so a change to that record or
 * to the row must be followed by syncCurrent before listeners are told. An edited name does not
 * move its row until the next sort.
 */
#include "airplane/airplanelistmodel.h"

#include "airplane/builtinairplanes.h"
#include "utility/settings.h"
#include "utility/wholefile.h"
#include "utility/xmlstreamreader.h"
#include "utility/xmlstreamwriter.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <numeric>


namespace {

const QString kListKey = QStringLiteral("airplanes/list");
const QString kCurrentKey = QStringLiteral("airplanes/current");
const QString kListElement = QStringLiteral("airplanes");

// The raw setting, which may lie outside the list. getCurrentIndex turns such a row into 0, while
// current() answers null.
int storedCurrent()
{
    return Settings::getInt(kCurrentKey);
}

} // namespace

AirplaneListModel::AirplaneListModel()
    : Singleton<AirplaneListModel>(this)
{
    connect(this, &AirplaneListModel::changed, this, &AirplaneListModel::changedOrModified);
    connect(this, &AirplaneListModel::modified, this, &AirplaneListModel::changedOrModified);

    loadFromSettings();

    // Values that older versions stored.
    for (int row = 0; row < m_airplanes.size(); ++row) {
        // Repaired before the merge below, which compares ICAO texts, so that the record already
        // counts as BE9L there.
        if (get(QStringLiteral("icao"), row).toString() == QLatin1String("FIXME")) {
            set(QStringLiteral("icao"), row, QStringLiteral("BE9L"));
            qInfo() << "Fixed 'BE9L' icao";
            saveToSettings();
        }
        // The new name no longer starts with 172, so the repair does not run again for this
        // record.
        if (get(QStringLiteral("icao"), row).toString() == QLatin1String("C172")
            && get(QStringLiteral("name"), row).toString().startsWith(QLatin1String("172"))) {
            set(QStringLiteral("name"), row, QStringLiteral("Skyhawk 172"));
            qInfo() << "Fixed C172 'Skyhawk 172' name";
            saveToSettings();
        }
    }

    // Built-in records come back at every start unless a record of their type exists.
    int added = 0;
    const QList<Airplane> defaults = defaultAirplanes();
    for (const Airplane& airplane : defaults) {
        // The comparison is by ICAO text alone: a record of that type keeps the built-in one out,
        // however much the user has edited it.
        if (m_airplanes.contains(airplane))
            continue;
        append(airplane);
        ++added;
        qInfo() << "Added airplane" << airplane.icao() << airplane.name() << "from defaults";
    }
    if (added > 0) {
        qInfo() << "Inserted" << added << "new airplanes from defaults";
        saveToSettings();
    }

    bool moved = false;
    sortAndAnnounce(-1, &moved);
    // The sort may have rewritten the stored row number, which would point at the wrong record if
    // the list stayed saved in its old order.
    if (moved)
        saveToSettings();
    syncCurrent();
}

AirplaneListModel::~AirplaneListModel() = default;

Airplane AirplaneListModel::currentAirplane()
{
    const AirplaneListModel* model = instance();
    if (model->m_airplanes.isEmpty())
        return Airplane();
    // The index is valid here because getCurrentIndex falls back to row 0 and the list is not
    // empty. The caller gets a copy, so later edits do not reach it.
    return model->m_airplanes.at(model->getCurrentIndex());
}

void AirplaneListModel::selectByIcao(const QString& icao)
{
    AirplaneListModel* self = instanceOrNull();
    if (self == nullptr)
        return;
    const QList<Airplane>& list = self->m_airplanes;
    for (int row = 0; row < list.size(); ++row) {
        // The first match in row order wins. Without a match the selection stays as it is.
        if (list.at(row).icao() == icao) {
            self->setCurrentIndex(row);
            return;
        }
    }
}

QList<Airplane> AirplaneListModel::defaultAirplanes()
{
    return BuiltinAirplanes::create();
}

// A row has no children: views that walk the tree must not find the list again below every row.
int AirplaneListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_airplanes.size());
}

int AirplaneListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(AirplaneField::Count);
}

QVariant AirplaneListModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= m_airplanes.size())
        return QString();
    const Airplane& airplane = m_airplanes.at(row);
    switch (role) {
    case Qt::DisplayRole: return airplane.value(index.column());
    case Qt::DecorationRole: return airplane.fullName();
    default: return QString();
    }
}

bool AirplaneListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int row = index.row();
    if (row < 0 || row >= m_airplanes.size() || role != Qt::EditRole)
        return false;
    const int field = index.column();
    if (!m_airplanes[row].setValue(field, value))
        return false;
    // Computed fields (full name, units, wake category) may follow any edit.
    emit dataChanged(this->index(row, 0), this->index(row, AirplaneField::Count - 1));
    // An edit emits changedOrModified directly, so listeners connected to changed alone are not
    // told. If the stored row is invalid, row 0 counts as current.
    if (row == getCurrentIndex()) {
        // The published record shows the edit; its readers must look again.
        syncCurrent();
        emit changedOrModified();
    }
    return true;
}

QHash<int, QByteArray> AirplaneListModel::roleNames() const
{
    QHash<int, QByteArray> names = Airplane::roleNames();
    // Manufacturer is field 1, which is also the number of Qt::DecorationRole. data() answers that
    // role with the full name, not with the manufacturer alone.
    names.insert(AirplaneField::Manufacturer, QByteArrayLiteral("decoration"));
    return names;
}

int AirplaneListModel::fieldOfRole(const QString& role) const
{
    // The record's own names first: the model publishes the manufacturer as
    // "decoration", and the dialog still asks for it as "manufacturer".
    const QByteArray name = role.toLatin1();
    for (const QHash<int, QByteArray>& names : {Airplane::roleNames(), roleNames()}) {
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            if (it.value() == name)
                return it.key();
        }
    }
    // An unknown role falls back to the name, for set() as well as for get().
    return AirplaneField::Name;
}

QVariant AirplaneListModel::get(const QString& role, int row) const
{
    if (row < 0 || row >= m_airplanes.size())
        return QVariant();
    return m_airplanes.at(row).value(fieldOfRole(role));
}

void AirplaneListModel::set(const QString& role, int row, const QVariant& value, bool notify)
{
    if (row < 0 || row >= m_airplanes.size())
        return;
    // The result is dropped, so a requested changed signal goes out even if the edit was refused.
    setData(index(row, fieldOfRole(role)), value, Qt::EditRole);
    if (notify)
        emit changed();
}

bool AirplaneListModel::fullNameLess(const Airplane& a, const Airplane& b)
{
    // Trimming removes the leading space that a full name has when the manufacturer is empty;
    // otherwise such records would be compared with that space in front.
    const QString ka = a.fullName().trimmed().toCaseFolded();
    const QString kb = b.fullName().trimmed().toCaseFolded();
    return QString::localeAwareCompare(ka, kb) < 0;
}

QList<int> AirplaneListModel::sortedOrder() const
{
    // Maps new row to old row. The stable sort keeps records with equal names in their present
    // order, so sorting a sorted list yields 0, 1, 2 and so on, and nothing counts as moved.
    QList<int> order(m_airplanes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return fullNameLess(m_airplanes.at(a), m_airplanes.at(b)); });
    return order;
}

AirplaneListModel::SortResult AirplaneListModel::sortByName(int trackedRow, bool announce)
{
    SortResult result;
    result.trackedRow = trackedRow;
    const QList<int> order = sortedOrder();
    // The inverse map, old row to new row. For the names C, A, B in rows 0 to 2, order is {1, 2,
    // 0} and newRowOf becomes {2, 0, 1}: C moves from row 0 to row 2.
    QList<int> newRowOf(order.size());
    for (int newRow = 0; newRow < order.size(); ++newRow) {
        newRowOf[order[newRow]] = newRow;
        if (order[newRow] != newRow)
            result.moved = true;
    }
    // An unchanged order sends no layout signals and leaves the tracked row as it was passed in.
    // An empty list ends here too.
    if (!result.moved)
        return result;

    if (announce)
        emit layoutAboutToBeChanged();
    QList<Airplane> sorted;
    sorted.reserve(order.size());
    for (const int oldRow : order)
        sorted.append(m_airplanes.at(oldRow));
    const int current = getCurrentIndex();
    m_airplanes = std::move(sorted);

    if (announce) {
        // Views hold their selection in persistent indexes, which Qt does not adjust by itself.
        // They must be moved to the new rows before layoutChanged goes out.
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex& index : before)
            after.append(this->index(newRowOf[index.row()], index.column()));
        changePersistentIndexList(before, after);
        emit layoutChanged();
    }

    if (trackedRow >= 0 && trackedRow < newRowOf.size())
        result.trackedRow = newRowOf[trackedRow];
    // The selection follows its record, not its row number. Only the setting is updated here; the
    // caller has to run syncCurrent.
    if (current < newRowOf.size() && newRowOf[current] != current) {
        Settings::setInt(kCurrentKey, newRowOf[current]);
        result.currentMoved = true;
    }
    return result;
}

int AirplaneListModel::sortAndAnnounce(int trackedRow, bool* moved)
{
    const SortResult result = sortByName(trackedRow);
    if (moved)
        *moved = result.moved;
    // The copy is refreshed before changed is emitted, so a listener that calls current() gets the
    // right record. If rows moved but the current one kept its number, changed is not sent.
    if (result.moved)
        syncCurrent();
    if (result.currentMoved)
        emit changed();
    return result.trackedRow;
}

void AirplaneListModel::append(const Airplane& airplane)
{
    const int row = int(m_airplanes.size());
    beginInsertRows(QModelIndex(), row, row);
    m_airplanes.append(airplane);
    endInsertRows();
}

int AirplaneListModel::appendSorted(const Airplane& airplane)
{
    // A stored row beyond the end becomes valid when the new record lands on it.
    const bool hadCurrent = current() != nullptr;
    append(airplane);
    // The new record is last before the sort; the row returned is where it ended up.
    const int row = sortAndAnnounce(int(m_airplanes.size()) - 1);
    // With three records and a stored row of 3, current() was null; the fourth record makes that
    // row valid, and this has to be announced even if the sort moved nothing.
    if (!hadCurrent && current()) {
        syncCurrent();
        emit changed();
    }
    return row;
}

void AirplaneListModel::syncCurrent()
{
    const int row = storedCurrent();
    // Assigning keeps the same object, so its address and connections stay valid and wcatChanged
    // fires if the category differs. For an invalid row the old content remains, but current()
    // does not hand it out.
    if (row >= 0 && row < m_airplanes.size())
        m_current = m_airplanes.at(row);
}

Airplane* AirplaneListModel::current()
{
    const int row = storedCurrent();
    if (row < 0 || row >= m_airplanes.size())
        return nullptr;
    // Points to the copy, so writing through it does not change the list, and the next syncCurrent
    // overwrites it.
    return &m_current;
}

int AirplaneListModel::getCurrentIndex() const
{
    const int row = storedCurrent();
    return row < 0 || row >= m_airplanes.size() ? 0 : row;
}

void AirplaneListModel::setCurrentIndex(int row)
{
    // The row is stored unchecked; one outside the list makes current() null.
    Settings::setInt(kCurrentKey, row);
    qInfo() << "Current airplane" << row;
    syncCurrent();
    emit changed();
}

void AirplaneListModel::forceUpdate()
{
    qInfo() << "Force update airplanes";
    emit changed();
}

void AirplaneListModel::reset()
{
    beginResetModel();
    m_airplanes = defaultAirplanes();
    // No layout signals, because the surrounding model reset already makes views discard their
    // rows and indexes.
    sortByName(-1, false);
    endResetModel();
    syncCurrent();
    emit changed();
    qInfo() << "Inserted" << m_airplanes.size() << "default airplanes performance";
    saveToSettings();
}

int AirplaneListModel::add()
{
    return appendSorted(Airplane(QStringLiteral("New airplane")));
}

void AirplaneListModel::remove(int row)
{
    if (row < 0 || row >= m_airplanes.size())
        return;
    // Both are read before the removal: the raw value shows later whether the setting needs
    // writing, the checked one is the row treated as current.
    const int stored = storedCurrent();
    const int current = getCurrentIndex();

    beginRemoveRows(QModelIndex(), row, row);
    m_airplanes.removeAt(row);
    endRemoveRows();
    // The list is refilled at once, so row 0 exists for the fallback below.
    if (m_airplanes.isEmpty())
        add();

    // The stored row follows the current airplane; when that one is gone the
    // record that moved into its row takes over, row 0 when none did.
    int repaired = current;
    // With row 5 current, removing row 2 gives 4. Removing row 5 itself gives 0 if it was the last
    // row, otherwise 5 stays and now means the next record.
    if (row < current)
        repaired = current - 1;
    else if (row == current && current >= m_airplanes.size())
        repaired = 0;
    if (repaired != stored)
        Settings::setInt(kCurrentKey, repaired);
    syncCurrent();
    // Removing the current record counts as a change even when the number stays the same, since
    // another record now sits in that row.
    if (repaired != stored || row == current)
        emit changed();
}

void AirplaneListModel::sortAlphabetically()
{
    sortAndAnnounce(-1);
}

void AirplaneListModel::loadFromSettings()
{
    const QString text = Settings::getString(kListKey);
    QString message;
    XmlStreamReader reader(text, &message);
    const QStringList names{QCoreApplication::applicationName()};
    const QStringList versions{QCoreApplication::applicationVersion()};

    beginResetModel();
    // A document of another application or version is read all the same:
    // the check only leaves its message.
    reader.readDocumentStart(&names, &versions);
    // If reading fails midway, the records read up to then stay in the list.
    if (readAirplanes(&reader))
        reader.readDocumentEnd();
    endResetModel();

    syncCurrent();
    emit changed();
    qInfo() << "Loaded airplanes" << m_airplanes.size() << "performance from settings" << message;
}

bool AirplaneListModel::readAirplanes(XmlStreamReader* reader)
{
    if (!reader)
        return false;
    int count = 0;
    if (!reader->readListStart(kListElement, &count))
        return false;
    for (int i = 0; i < count; ++i) {
        // A fresh object for each pass, so a record that fails to read is dropped whole and no
        // field carries over from the one before.
        Airplane airplane;
        if (!airplane.read(reader))
            return false;
        m_airplanes.append(airplane);
        qInfo() << "Loaded airplane" << airplane.icao() << airplane.name() << "from settings";
    }
    return reader->readListEnd(kListElement);
}

void AirplaneListModel::writeAirplanes(XmlStreamWriter* writer) const
{
    // readAirplanes loops up to this count, so it must equal the number of elements written below.
    writer->writeListStart(kListElement, int(m_airplanes.size()));
    for (const Airplane& airplane : m_airplanes)
        airplane.write(writer);
    writer->writeListEnd(kListElement);
}

void AirplaneListModel::saveToSettings()
{
    QString text;
    XmlStreamWriter writer(&text);
    writer.writeDocumentStart();
    writeAirplanes(&writer);
    writer.writeDocumentEnd();
    // The current row is not part of this text; it has its own key.
    Settings::setString(kListKey, text);
    qInfo() << "Saved airplanes" << m_airplanes.size() << "performance to settings";
}

int AirplaneListModel::loadAirplaneFromFile(const QString& path)
{
    qInfo() << "Will load airplane from" << path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_msgerror = file.errorString();
        return -1;
    }
    const QString text = QString::fromUtf8(file.readAll());
    file.close();

    XmlStreamReader reader(text, &m_msgerror);
    const QStringList names{QCoreApplication::applicationName()};
    Airplane airplane;
    // The calls run in this order and stop at the first failure, so the list is touched only after
    // the whole document was read. No version list is passed, unlike in loadFromSettings.
    if (!reader.readDocumentStart(&names, nullptr) || !airplane.read(&reader) || !reader.readDocumentEnd())
        return -1;

    // The record is now in memory only; this method does not save the list to the settings.
    const int row = appendSorted(airplane);
    qInfo() << "Loaded airplane" << airplane.name() << "from" << path;
    return row;
}

bool AirplaneListModel::saveAirplaneToFile(int row, const QString& path)
{
    if (row < 0 || row >= m_airplanes.size()) {
        m_msgerror = tr("No airplane selected to be exported!");
        return false;
    }
    const Airplane& airplane = m_airplanes.at(row);
    qInfo() << "Will save airplane" << airplane.icao() << "to" << path;

    QString text;
    // The document holds a single airplane element without the list around it, which is the form
    // loadAirplaneFromFile reads.
    XmlStreamWriter writer(&text);
    writer.writeDocumentStart();
    airplane.write(&writer);
    writer.writeDocumentEnd();

    // Written aside and moved over the old file only when complete.
    QString why;
    if (!WholeFile::write(path, text.toUtf8(), &why, true)) {
        m_msgerror = why + QStringLiteral(": ") + path;
        qWarning().noquote() << "Cannot save airplane:" << m_msgerror;
        return false;
    }
    qInfo() << "Saved airplane" << airplane.name() << "to" << path;
    return true;
}
