/*
 * Checks the airplane list model by driving it from stored settings and .apxml files, then looking
 * at its rows, signals, current airplane and error text. A test that needs a stored list seeds it
 * before building the model, because the model reads the list while it is constructed. No two
 * models may exist at once, so tests hold theirs in a unique pointer and close a scope before they
 * load again. The row counts rest on a built-in table of 35 records that is merged into whatever
 * was stored. Tests that need an abort or a file size limit run themselves again in a child
 * process.
 */
#include "airplane/airplanelistmodel.h"
#include "support/childprocess.h"
#include "support/filesizelimit.h"
#include "support/testmain.h"
#include "utility/settings.h"
#include "utility/xmlstreamwriter.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>

namespace {

// Fields not set here keep their defaults. importErrors_data relies on this when it cuts out the
// text <mtow>0</mtow>.
Airplane record(const QString& icao, const QString& name, const QString& manufacturer = QStringLiteral("Test"))
{
    Airplane a(name);
    a.setStoredValue(AirplaneField::Icao, icao);
    a.setStoredValue(AirplaneField::Manufacturer, manufacturer);
    return a;
}

// Builds the text that the model expects under airplanes/list, using the same writer calls that
// Airplane uses for itself, so the tests need no hand-written XML for each field.
QString document(const QList<Airplane>& list, const QString& version)
{
    // The version reaches the XML through the application version, which is shared by the whole
    // process. It is put back below so that later tests do not write their files under a borrowed
    // version.
    const QString saved = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(version);
    QString text;
    XmlStreamWriter writer(&text);
    writer.writeDocumentStart();
    writer.writeListStart("airplanes", int(list.size()));
    for (const Airplane& airplane : list)
        airplane.write(&writer);
    writer.writeListEnd("airplanes");
    writer.writeDocumentEnd();
    QCoreApplication::setApplicationVersion(saved);
    return text;
}

// Has effect only when called before makeModel(), since a model that already exists has read its
// list.
void storeList(const QList<Airplane>& list, const QString& version = QStringLiteral("4.10.0"))
{
    Settings::setString("airplanes/list", document(list, version));
}

// Returns the first match, so after an import that duplicates an ICAO code the lower row wins. A
// missing code gives -1, which the tests use to prove that a record is absent.
int rowOf(const AirplaneListModel& model, const QString& icao)
{
    const QList<Airplane>& list = model.airplanes();
    for (int row = 0; row < list.size(); ++row) {
        if (list.at(row).icao() == icao)
            return row;
    }
    return -1;
}

// Takes a copy in row order, so a list taken before an action can be compared with one taken after
// it to show that nothing was added, removed or moved.
QStringList icaos(const AirplaneListModel& model)
{
    QStringList result;
    for (const Airplane& airplane : model.airplanes())
        result << airplane.icao();
    return result;
}

// Compares neighbours by trimmed, case-folded full name in locale order. Equal names pass, so this
// says nothing about the order of ties; stableSort covers that. The trim matters for a record
// without a manufacturer, whose full name could otherwise start with a blank.
bool sortedByFullName(const AirplaneListModel& model)
{
    const QList<Airplane>& list = model.airplanes();
    for (int row = 1; row < list.size(); ++row) {
        const QString a = list.at(row - 1).fullName().trimmed().toCaseFolded();
        const QString b = list.at(row).fullName().trimmed().toCaseFolded();
        if (QString::localeAwareCompare(a, b) > 0)
            return false;
    }
    return true;
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The one record of an airplane file, with the frame of the given application.
QByteArray airplaneFile(const Airplane& airplane, const QString& appName, const QString& version)
{
    // The frame is written by hand because a test must be able to name a foreign application,
    // which the regular export would not do. The writer then appends the record to this same
    // string, so the header has to be in place before the writer is used.
    QString text = QStringLiteral("<?xml version=\"1.0\"?>\n<content appname=\"%1\" appversion=\"%2\">\n")
                       .arg(appName, version);
    XmlStreamWriter writer(&text);
    airplane.write(&writer);
    text += QStringLiteral("\n</content>\n");
    return text.toUtf8();
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once per row.
class TestAirplaneListModel : public QObject
{
    Q_OBJECT

private:
    // The caller's scope decides how long the model lives. That matters because constructing a
    // second one while the first still exists aborts the program.
    static std::unique_ptr<AirplaneListModel> makeModel() { return std::make_unique<AirplaneListModel>(); }

private slots:
    // Qt Test calls this before each test and each data row. The empty settings give every run the
    // built-in list, the default units and no stored current row.
    void init() { Settings::instance()->clear(); }

    void firstStart()
    {
        const auto model = makeModel();
        QCOMPARE(model->rowCount(), 35);
        QVERIFY(sortedByFullName(*model));
        // The first record of the table was current before the sort and stays so.
        QCOMPARE(AirplaneListModel::currentAirplane().icao(), QString("A320"));
        QCOMPARE(model->current()->icao(), QString("A320"));
        QCOMPARE(model->getCurrentIndex(), rowOf(*model, "A320"));
        // Construction alone stores the list; no call to saveToSettings() is needed on a first
        // start.
        QVERIFY(Settings::getString("airplanes/list").contains("<airplanes count=\"35\">"));
        QCOMPARE(model->columnCount(), 42);
        // A flat list: no row has children.
        QCOMPARE(model->rowCount(model->index(0)), 0);
        QCOMPARE(model->columnCount(model->index(0)), 0);
    }

    void storedListRepairsAndMerge_data()
    {
        QTest::addColumn<QList<Airplane>>("stored");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("icao");
        QTest::addColumn<QString>("name");

        QTest::newRow("FIXME becomes BE9L, no second BE9L")
            << QList<Airplane>{record("FIXME", "King Air C90", "Beechcraft")} << "4.10.0" << 35 << "BE9L"
            << "King Air C90";
        // The name is replaced here because it is 172SP, while the next row shows that a C172
        // called "My 172" is left alone.
        QTest::newRow("C172 named 172 gets the Skyhawk name")
            << QList<Airplane>{record("C172", "172SP", "Cessna")} << "4.10.0" << 35 << "C172" << "Skyhawk 172";
        QTest::newRow("C172 with another name keeps it")
            << QList<Airplane>{record("C172", "My 172", "Cessna")} << "4.10.0" << 35 << "C172" << "My 172";
        QTest::newRow("user record keeps a built-in out")
            << QList<Airplane>{record("B738", "Own 737")} << "4.10.0" << 35 << "B738" << "Own 737";
        // No built-in has the code ZZZZ, so the stored record comes on top of the table: 1 + 35 =
        // 36.
        QTest::newRow("own type is added to the built-ins")
            << QList<Airplane>{record("ZZZZ", "Own type")} << "4.10.0" << 36 << "ZZZZ" << "Own type";
        QTest::newRow("another version is read")
            << QList<Airplane>{record("ZZZZ", "Old")} << "3.0.1" << 36 << "ZZZZ" << "Old";
    }

    void storedListRepairsAndMerge()
    {
        QFETCH(QList<Airplane>, stored);
        QFETCH(QString, version);
        QFETCH(int, count);
        QFETCH(QString, icao);
        QFETCH(QString, name);
        storeList(stored, version);
        const auto model = makeModel();
        QCOMPARE(model->rowCount(), count);
        // Exactly one row may carry the code. Two would mean that the built-in was added next to
        // the user's record.
        QCOMPARE(icaos(*model).count(icao), 1);
        QCOMPARE(model->get("name", rowOf(*model, icao)).toString(), name);
        QVERIFY(!icaos(*model).contains("FIXME"));
        QVERIFY(sortedByFullName(*model));
        // Repairs and additions are stored.
        QVERIFY(Settings::getString("airplanes/list").contains(QString("<name>%1</name>").arg(name)));
        QVERIFY(Settings::getString("airplanes/list").contains(QString("count=\"%1\"").arg(count)));
    }

    void removedBuiltinComesBack()
    {
        {
            const auto model = makeModel();
            model->remove(rowOf(*model, "B748"));
            // remove() is followed by an explicit save, so the second model really loads a list of
            // 34 and has to add the missing built-in itself.
            model->saveToSettings();
            QCOMPARE(model->rowCount(), 34);
        }
        const auto model = makeModel();
        QCOMPARE(model->rowCount(), 35);
        QVERIFY(rowOf(*model, "B748") >= 0);
    }

    void brokenStoredListKeepsWhatWasRead()
    {
        QString text = document({record("AAA1", "One"), record("AAA2", "Two"), record("AAA3", "Three")},
                                QStringLiteral("4.10.0"));
        // The 12 characters kept are <icao>AAA3</, so the text breaks off inside the closing tag
        // of the third record. The first two are complete and survive, the third is dropped, and 2
        // + 35 built-ins make 37.
        text.truncate(text.indexOf("<icao>AAA3</icao>") + 12);
        Settings::setString("airplanes/list", text);
        const auto model = makeModel();
        QCOMPARE(model->rowCount(), 37);
        QVERIFY(rowOf(*model, "AAA1") >= 0);
        QVERIFY(rowOf(*model, "AAA2") >= 0);
        QCOMPARE(rowOf(*model, "AAA3"), -1);
    }

    void currentAirplaneOnEmptyList()
    {
        const auto model = makeModel();
        // The list is emptied directly because remove() never leaves it empty: it puts a new
        // record in place of the last one.
        model->m_airplanes.clear();
        const Airplane airplane = AirplaneListModel::currentAirplane();
        // With no rows, currentAirplane() still returns a usable default record, recognisable by
        // its passenger weight of 83, while current() returns null. Callers of current() have to
        // check for that.
        QVERIFY(airplane.icao().isEmpty());
        QCOMPARE(airplane.passengerweight(), 83);
        QCOMPARE(model->current(), nullptr);
        QCOMPARE(model->getCurrentIndex(), 0);
    }

    void noInstanceIsFatal()
    {
        // The parent starts this same test again in a child process by name. The child makes the
        // fatal call, and the parent checks that it aborted with the right message.
        if (ChildProcess::isChild()) {
            AirplaneListModel::currentAirplane();
            return;
        }
        const auto result = ChildProcess::run("noInstanceIsFatal");
        QVERIFY(result.aborted());
        QVERIFY(result.outputContains("AirplaneListModel singleton not allocated!"));
    }

    void secondInstanceIsFatal()
    {
        if (ChildProcess::isChild()) {
            // Both objects live on the stack in one scope, so the first still exists when the
            // second is constructed.
            AirplaneListModel first;
            AirplaneListModel second;
            return;
        }
        const auto result = ChildProcess::run("secondInstanceIsFatal");
        QVERIFY(result.aborted());
        QVERIFY(result.outputContains("AirplaneListModel singleton already defined!"));
    }

    void currentIndexOutOfRange()
    {
        const auto model = makeModel();
        // The index is stored unchecked and the readers cope with it differently:
        // getCurrentIndex() answers 0, current() answers null, and currentAirplane() falls back to
        // row 0.
        model->setCurrentIndex(99);
        QCOMPARE(Settings::getInt("airplanes/current"), 99);
        QCOMPARE(model->getCurrentIndex(), 0);
        QCOMPARE(model->current(), nullptr);
        QCOMPARE(AirplaneListModel::currentAirplane().icao(), model->airplanes().at(0).icao());
    }

    void addOntoAStoredRowBeyondTheEnd()
    {
        const auto model = makeModel();
        // With 35 rows the stored index is 35, one past the last row, so nothing is current yet.
        // The import lands on row 35 and the stored index becomes valid without being changed.
        model->setCurrentIndex(model->rowCount());
        QCOMPARE(model->current(), nullptr);
        QSignalSpy changed(model.get(), &AirplaneListModel::changed);
        // Sorts last, onto the stored row.
        QTemporaryDir dir;
        const QString file = dir.filePath("z.apxml");
        writeFile(file, airplaneFile(record("ZZZZ", "Zulu", "Zed"), "Navquill", "4.10.0"));
        QCOMPARE(model->loadAirplaneFromFile(file), 35);
        QVERIFY(model->current());
        QCOMPARE(model->current()->icao(), QString("ZZZZ"));
        // The stored number is the same as before, but it now means an airplane, so listeners must
        // still be told.
        QCOMPARE(changed.count(), 1);
    }

    void selectByIcao()
    {
        storeList({record("B738", "Own 737")});
        const auto model = makeModel();
        // Moves the selection away from B738, so that selecting it later is a real change and
        // gives a signal.
        model->setCurrentIndex(0);
        QSignalSpy spy(model.get(), &AirplaneListModel::changed);
        // The match is case-sensitive. A code that is not found leaves the selection alone and
        // emits nothing.
        AirplaneListModel::selectByIcao("b738");
        QCOMPARE(spy.count(), 0);
        AirplaneListModel::selectByIcao("B738");
        QCOMPARE(spy.count(), 1);
        QCOMPARE(AirplaneListModel::currentAirplane().name(), QString("Own 737"));
    }

    void getAndSetByRoleName()
    {
        const auto model = makeModel();
        const int skyhawk = rowOf(*model, "C172");
        // get() answers in display units: the stored 152 is divided by 0.718958, giving about
        // 211.4. The stored value stays 152, as resetIgnoresDisplayUnits shows.
        QCOMPARE(model->get("fuelcapacity", skyhawk).toDouble(), 152 / 0.718958);
        Settings::setInt("units/mass", 1);
        QCOMPARE(model->get("mtow", skyhawk).toDouble(), 1089 / 0.453592);
        // The manufacturer answers to its own name and to its model role name.
        QCOMPARE(model->get("manufacturer", skyhawk).toString(), QString("Cessna"));
        QCOMPARE(model->get("decoration", skyhawk).toString(), QString("Cessna"));
        model->set("manufacturer", skyhawk, "Textron");
        QCOMPARE(model->airplanes().at(skyhawk).manufacturer(), QString("Textron"));
        QCOMPARE(model->airplanes().at(skyhawk).name(), QString("Skyhawk 172"));
        model->set("manufacturer", skyhawk, "Cessna");
        // A role name that is not known falls back to the airplane's name, both here and in set()
        // further down, where it renames row 0. A row out of range gives an invalid QVariant
        // instead.
        QCOMPARE(model->get("nosuchrole", 0).toString(), model->airplanes().at(0).name());
        QVERIFY(!model->get("name", model->rowCount()).isValid());
        QVERIFY(!model->get("name", -1).isValid());

        QSignalSpy changed(model.get(), &AirplaneListModel::changed);
        model->set("mtow", skyhawk, 2400);
        // set() converts back from display units and drops the fraction: 2400 * 0.453592 = 1088.6
        // is stored as 1088. Reading a value and writing it back can therefore lower it by one.
        QCOMPARE(model->airplanes().at(skyhawk).mtow(), 1088);
        QCOMPARE(changed.count(), 0);
        // The last argument asks for the changed signal. Without it, as in the call for mtow
        // above, editing this row, which is not the current one, stays silent.
        model->set("maxpassengers", skyhawk, 4, true);
        QCOMPARE(model->airplanes().at(skyhawk).maxpassengers(), 4);
        QCOMPARE(changed.count(), 1);
        model->set("nosuchrole", 0, "Renamed");
        QCOMPARE(model->airplanes().at(0).name(), QString("Renamed"));
        const QStringList before = icaos(*model);
        // A row equal to rowCount() is one past the end; set() ignores it.
        model->set("icao", model->rowCount(), "XXXX");
        QCOMPARE(icaos(*model), before);

        // Through data(), the column chooses the field for the default role, while DecorationRole
        // gives the full name. This differs from get("decoration"), which returns just the
        // manufacturer.
        QCOMPARE(model->data(model->index(skyhawk, AirplaneField::Icao)).toString(), QString("C172"));
        QCOMPARE(model->data(model->index(skyhawk, 0), Qt::DecorationRole).toString(), QString("Cessna Skyhawk 172"));
        QCOMPARE(model->roleNames().value(1), QByteArray("decoration"));
        // setData() refuses the display role and returns false, so the name is not touched.
        QVERIFY(!model->setData(model->index(skyhawk, AirplaneField::Name), "X", Qt::DisplayRole));
    }

    // Built-in values are stored as the table has them, whatever the units.
    void resetIgnoresDisplayUnits()
    {
        // Both units are switched before the reset. If the table values went through the display
        // conversion, the stored figures checked below would come out different.
        Settings::setInt("units/mass", 1);
        Settings::setInt("units/volume", 1);
        const auto model = makeModel();
        // The extra record makes 36 rows, so the count of 35 after reset() proves that the list
        // was replaced and not just refreshed.
        model->add();
        QSignalSpy changed(model.get(), &AirplaneListModel::changed);
        QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
        model->reset();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model->rowCount(), 35);
        QVERIFY(sortedByFullName(*model));
        QCOMPARE(model->airplanes().at(rowOf(*model, "A320")).mtow(), 78000);
        QCOMPARE(model->airplanes().at(rowOf(*model, "A320")).fuelcapacity(), 21837);
        QCOMPARE(model->airplanes().at(rowOf(*model, "C172")).fuelcapacity(), 152);

        Settings::setInt("units/volume", 0);
        QCOMPARE(model->get("fuelcapacity", rowOf(*model, "C172")).toDouble(), 152 / 0.718958);
        // Multiplying by 100 and cutting to int checks two decimals without comparing doubles
        // exactly: 734.396 becomes 73439.
        QCOMPARE(int(model->get("fuelcapacity", rowOf(*model, "BE58")).toDouble() * 100), 73439);
        QCOMPARE(int(model->get("fuelcapacity", rowOf(*model, "SR22")).toDouble() * 100), 34772);
        QCOMPARE(model->get("wcat", rowOf(*model, "B530")).toString(), QString("L"));
        QCOMPARE(model->get("wcat", rowOf(*model, "A388")).toString(), QString("J"));
        QCOMPARE(model->get("wcat", rowOf(*model, "A333")).toString(), QString("H"));
        QCOMPARE(model->get("wcat", rowOf(*model, "A320")).toString(), QString("M"));
    }

    void addCarriesTheCurrentRow()
    {
        const auto model = makeModel();
        // "New airplane" sorts between McDonnel Douglas and Pilatus.
        const int pc12 = rowOf(*model, "PC12");
        model->setCurrentIndex(pc12);
        QSignalSpy changed(model.get(), &AirplaneListModel::changed);
        QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
        const int row = model->add();
        // The new record takes the row PC12 had and pushes it down by one. The stored index must
        // follow to pc12 + 1, or a different airplane would silently become current.
        QCOMPARE(row, pc12);
        QCOMPARE(model->airplanes().at(row).name(), QString("New airplane"));
        QCOMPARE(model->airplanes().at(row).passengerweight(), 83);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(model->rowCount(), 36);
        QCOMPARE(Settings::getInt("airplanes/current"), pc12 + 1);
        QCOMPARE(model->getCurrentIndex(), pc12 + 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model->current()->icao(), QString("PC12"));
        // add() changes the list in memory but does not rewrite the stored one.
        QVERIFY(!Settings::getString("airplanes/list").contains("New airplane"));
    }

    void stableSort()
    {
        // After case folding, "Zed Same" and "ZED same" are equal, so ZZ01, ZZ02 and ZZ03 must
        // keep the order in which they were stored. ZZ04 was stored last but moves to the front
        // because Alpha sorts before Same.
        storeList({record("ZZ01", "Same", "Zed"), record("ZZ02", "same", "ZED"), record("ZZ03", "Same", "Zed"),
                   record("ZZ04", "Alpha", "Zed")});
        const auto model = makeModel();
        const QStringList order = icaos(*model).filter("ZZ");
        QCOMPARE(order, QStringList({"ZZ04", "ZZ01", "ZZ02", "ZZ03"}));
        // Sorting an already sorted list must not reshuffle the ties.
        model->sortAlphabetically();
        QCOMPARE(icaos(*model).filter("ZZ"), order);
    }

    void sortOnRequestCarriesTheCurrentRow()
    {
        const auto model = makeModel();
        const int row = rowOf(*model, "C172");
        model->setCurrentIndex(row);
        // set() leaves the row where it is even though the new full name now belongs at the top.
        // The move to row 0 happens in sortAlphabetically(), which takes the current index along.
        model->set("manufacturer", row, "AAA");
        QSignalSpy changed(model.get(), &AirplaneListModel::changed);
        QSignalSpy layout(model.get(), &QAbstractItemModel::layoutChanged);
        model->sortAlphabetically();
        QCOMPARE(layout.count(), 1);
        QCOMPARE(model->getCurrentIndex(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model->current()->icao(), QString("C172"));
        // A sort that moves nothing tells no one.
        model->sortAlphabetically();
        QCOMPARE(layout.count(), 1);
        QCOMPARE(changed.count(), 1);
    }

    void removeAnnouncesRows()
    {
        const auto model = makeModel();
        QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
        model->remove(3);
        QCOMPARE(removed.count(), 1);
        // Argument 1 of rowsRemoved is the first removed row; argument 0 is the parent index.
        QCOMPARE(removed.at(0).at(1).toInt(), 3);
        QCOMPARE(model->rowCount(), 34);
        // After the first removal the valid rows are 0 to 33, so -1 and 34 lie just outside on
        // either side. Both are ignored without a signal.
        model->remove(-1);
        model->remove(34);
        QCOMPARE(removed.count(), 1);
    }

    void removeOfTheOnlyRecord()
    {
        const auto model = makeModel();
        // Stops at one row, because removing the last record puts a new one in its place and a
        // loop down to zero would never end.
        while (model->rowCount() > 1)
            model->remove(0);
        model->remove(0);
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->airplanes().at(0).name(), QString("New airplane"));
        QCOMPARE(model->current()->name(), QString("New airplane"));
    }

    // After a removal the stored row, currentIndex and current agree.
    void removeRepairsTheCurrentRow_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("expectedRow");
        QTest::addColumn<QString>("expectedIcaoOfOldRow"); // icao of the old row that becomes current
        QTest::addColumn<bool>("changed");
        // Row 10 is removed, the old row 11 slides into its place, and the index stays 10. The
        // number is the same but the airplane is not, so a signal is due.
        QTest::newRow("current row, the next one moves in") << 10 << 10 << 10 << "11" << true;
        // Row 34 is the last of 35 and nothing can slide in, so the selection goes to row 0 and
        // not to the new last row.
        QTest::newRow("current last row, row 0 takes over") << 34 << 34 << 0 << "0" << true;
        // The current airplane stays the same but moves from row 10 to row 9, which also counts as
        // a change.
        QTest::newRow("row before the current one") << 10 << 3 << 9 << "10" << true;
        QTest::newRow("row after the current one") << 10 << 20 << 10 << "10" << false;
    }

    void removeRepairsTheCurrentRow()
    {
        QFETCH(int, current);
        QFETCH(int, removed);
        QFETCH(int, expectedRow);
        QFETCH(QString, expectedIcaoOfOldRow);
        QFETCH(bool, changed);
        const auto model = makeModel();
        // Looked up before the removal, because the number refers to a row of the old list.
        const QString expectedIcao = model->airplanes().at(expectedIcaoOfOldRow.toInt()).icao();
        model->setCurrentIndex(current);
        QSignalSpy changedSpy(model.get(), &AirplaneListModel::changed);
        QSignalSpy currentSpy(model.get(), &AirplaneListModel::changedOrModified);
        model->remove(removed);
        QCOMPARE(Settings::getInt("airplanes/current"), expectedRow);
        QCOMPARE(model->getCurrentIndex(), expectedRow);
        QVERIFY(model->current());
        QCOMPARE(model->current()->icao(), expectedIcao);
        QCOMPARE(AirplaneListModel::currentAirplane().icao(), expectedIcao);
        // Checks whether a signal came, not how many, so the model may emit more than one for a
        // single removal.
        QCOMPARE(changedSpy.count() > 0, changed);
        QCOMPARE(currentSpy.count() > 0, changed);
    }

    // What current points to is never destroyed by a change of the list.
    void currentSurvivesEveryChange()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("a.apxml");
        writeFile(file, airplaneFile(record("AAAA", "Aardvark", "AAA"), "Navquill", "4.10.0"));

        const auto model = makeModel();
        model->setCurrentIndex(rowOf(*model, "B738"));
        // A QPointer turns null when its object is destroyed, so it reveals a deleted airplane
        // where a raw pointer would be left dangling.
        const QPointer<Airplane> current = model->current();
        QVERIFY(current);
        // The null check comes first because the later one dereferences the pointer. The second
        // demands the very same object, and the third that its contents belong to the airplane
        // that is now current.
        const auto check = [&](const char* step) {
            QVERIFY2(current, step);
            QVERIFY2(current.data() == model->current(), step);
            QVERIFY2(current->icao() == AirplaneListModel::currentAirplane().icao(), step);
        };
        model->add();
        check("add");
        QVERIFY(model->loadAirplaneFromFile(file) >= 0);
        check("import");
        model->set("manufacturer", model->getCurrentIndex(), "AAB");
        model->sortAlphabetically();
        check("sort");
        QCOMPARE(current->manufacturer(), QString("AAB"));
        // Removing the current airplane does not delete the object; it takes on the contents of
        // the airplane that becomes current.
        model->remove(model->getCurrentIndex());
        check("remove");
        model->reset();
        check("reset");
        model->loadFromSettings();
        check("load");
    }

    // A QML binding to airplanes.current follows the current airplane.
    void qmlBindingFollowsCurrent()
    {
        // Declared before the engine and the object, so it is destroyed after them and the
        // bindings never outlive the model they read.
        const auto model = makeModel();
        QQmlEngine engine;
        engine.rootContext()->setContextProperty("airplanes", model.get());
        QQmlComponent component(&engine);
        component.setData("import QtQml\nQtObject { property string icao: airplanes.current ? airplanes.current.icao : \"\"\n"
                          "property string wcat: airplanes.current ? airplanes.current.wcat : \"\" }",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        model->setCurrentIndex(rowOf(*model, "A388"));
        QCOMPARE(object->property("icao").toString(), QString("A388"));
        QCOMPARE(object->property("wcat").toString(), QString("J"));
        const QString next = model->airplanes().at(model->getCurrentIndex() + 1).icao();
        // The object behind current stays the same here, so the binding can follow only if the
        // model or the airplane signals the new contents.
        model->remove(model->getCurrentIndex());
        QCOMPARE(object->property("icao").toString(), next);
        // An edit of the current row reaches QML although the changed signal was not asked for.
        model->set("icao", model->getCurrentIndex(), "A388");
        QCOMPARE(object->property("icao").toString(), QString("A388"));
        model->reset();
        QCOMPARE(object->property("icao").toString(), AirplaneListModel::currentAirplane().icao());
        // With no row 99, current becomes null and the binding takes its empty branch.
        model->setCurrentIndex(99);
        QCOMPARE(object->property("icao").toString(), QString());
    }

    void importFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("own.apxml");
        Airplane own = record("C172", "Skyhawk Own", "AAA");
        own.setStoredValue(AirplaneField::FuelCapacity, 150);
        // The version differs from that of the other test files, yet the import accepts it; the
        // application name is what gets checked.
        writeFile(file, airplaneFile(own, "Navquill", "1.2.3"));

        const auto model = makeModel();
        const int current = model->getCurrentIndex();
        QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(model.get(), &AirplaneListModel::changed);
        const int row = model->loadAirplaneFromFile(file);
        QCOMPARE(row, 0);
        QCOMPARE(model->rowCount(), 36);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(model->airplanes().at(row).name(), QString("Skyhawk Own"));
        QCOMPARE(model->airplanes().at(row).fuelcapacity(), 150);
        // Importing does not merge by ICAO code as loading the stored list does, so the built-in
        // C172 and the imported one stand side by side.
        QCOMPARE(icaos(*model).count("C172"), 2);
        // The record sorts first, so the current one moved down a row.
        QCOMPARE(model->getCurrentIndex(), current + 1);
        QCOMPARE(changed.count(), 1);
    }

    void importErrors_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("message");
        const Airplane airplane = record("XXXX", "X");
        QTest::newRow("missing file") << QByteArray() << "No such file";
        QTest::newRow("another application")
            << airplaneFile(airplane, "OtherPlanner", "4.10.0") << "This file has been generated with OtherPlanner";
        QByteArray broken = airplaneFile(airplane, "Navquill", "4.10.0");
        // Works because the record has no mtow of its own and so writes 0. With another value
        // nothing would be replaced and the file would import without error.
        broken.replace("<mtow>0</mtow>", "");
        QTest::newRow("broken record") << broken << "Error expecting <mtow> start element";
        QByteArray two = airplaneFile(airplane, "Navquill", "4.10.0");
        two.replace("</content>", "<airplane/></content>");
        QTest::newRow("second element") << two << "Error expecting </content> end element";
        // The expected text is empty and every string contains it, so this row checks merely that
        // there is some message, whatever the parser's wording.
        QTest::newRow("not XML") << QByteArray("hello") << "";
    }

    void importErrors()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString file = dir.filePath("in.apxml");
        // Empty content leaves the file unwritten, which produces the missing file case.
        if (!content.isEmpty())
            writeFile(file, content);
        const auto model = makeModel();
        const QStringList before = icaos(*model);
        QCOMPARE(model->loadAirplaneFromFile(file), -1);
        QVERIFY(!model->msgerror().isEmpty());
        QVERIFY2(model->msgerror().contains(message), qPrintable(model->msgerror()));
        // A failed import must leave no half-read record behind.
        QCOMPARE(icaos(*model), before);
    }

    void exportMatchesGolden()
    {
        storeList({record("ZZ01", "Export & <Test>", "Zed")});
        const auto model = makeModel();
        QTemporaryDir dir;
        const QString file = dir.filePath("out.apxml");
        // The target already exists, so the comparison below also shows that an export replaces
        // old content instead of adding to it.
        writeFile(file, "old content that is longer than nothing");
        QVERIFY(model->saveAirplaneToFile(rowOf(*model, "ZZ01"), file));
        // The comparison is byte for byte, so a change to the written format, even to white space,
        // needs a matching change to the stored sample. The name with & and <> brings the escaping
        // into it.
        QCOMPARE(readFile(file), readFile(QStringLiteral(NAVQUILL_TEST_DATA) + "/airplane/export.apxml"));
        // What is exported imports again.
        const int row = model->loadAirplaneFromFile(file);
        QVERIFY(row >= 0);
        QCOMPARE(model->airplanes().at(row).name(), QString("Export & <Test>"));
    }

    void exportErrors()
    {
        const auto model = makeModel();
        // The row is checked before the file is opened, so this path is not written to.
        QVERIFY(!model->saveAirplaneToFile(-1, "/tmp/never.apxml"));
        QCOMPARE(model->msgerror(), QString("No airplane selected to be exported!"));
        QVERIFY(!model->saveAirplaneToFile(model->rowCount(), "/tmp/never.apxml"));

        QTemporaryDir dir;
        // The row is valid here, so the failure comes from the missing folder and the message must
        // not be the one about the selection.
        QVERIFY(!model->saveAirplaneToFile(0, dir.filePath("missing/folder/a.apxml")));
        QVERIFY(!model->msgerror().isEmpty());
        QVERIFY(!model->msgerror().contains("No airplane"));
    }

    // A write that fails part-way reports failure in the system's words, as
    // the plan's exports do, and leaves the old file; the size limit lives in
    // a child so that nothing else of this run writes under it.
    void failedExportKeepsTheOldFile()
    {
        if (!ChildProcess::isChild()) {
            const auto result = ChildProcess::run(QStringLiteral("failedExportKeepsTheOldFile"));
            QVERIFY2(result.started && !result.aborted() && result.exitCode == 0, result.standardOutput.constData());
            return;
        }
        const auto model = makeModel();
        QTemporaryDir dir;
        const QString file = dir.filePath("old.apxml");
        writeFile(file, "old");
        bool saved = true;
        {
            // The limit ends with this scope, before the checks and the second export below.
            const FileSizeLimit limit(256);
            saved = model->saveAirplaneToFile(0, file);
        }
        QVERIFY(!saved);
        const QString message = model->msgerror();
        // The message gives the system's reason first and then the path.
        QCOMPARE(message, QString::fromLocal8Bit(std::strerror(EFBIG)) + QStringLiteral(": ") + file);
        QCOMPARE(readFile(file), QByteArray("old"));
        // Hidden files are listed too, so a temporary file left behind by the failed write would
        // show up.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.apxml"});
        // Once the disk takes the whole file, the same export succeeds.
        QVERIFY(model->saveAirplaneToFile(0, file));
        // Confirms that a full export is larger than the limit of 256 bytes, so the failure above
        // really came from the limit.
        QVERIFY(readFile(file).size() > 256);
    }

    void settingsRoundTrip()
    {
        {
            const auto model = makeModel();
            // The registration is not part of the full name, so the row keeps its place when the
            // list is sorted on loading and can be looked up at row 0 again.
            model->set("registration", 0, "D-ABCD");
            model->saveToSettings();
        }
        const auto model = makeModel();
        QCOMPARE(model->rowCount(), 35);
        QCOMPARE(model->airplanes().at(0).registration(), QString("D-ABCD"));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it; without that the meta-object would be missing when linking.
NAVQUILL_TEST_MAIN(TestAirplaneListModel)
#include "tst_airplanelistmodel.moc"
