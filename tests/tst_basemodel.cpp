/*
 * Checks a list model that keeps rows of bare item pointers beside an index from UID to row.
 * Appending, removing and clearing rows change the data at once, but views are told at a reset, so
 * tests that go through a QModelIndex call reset() first. The removal tests aim at the index,
 * which has to follow shifted rows, repeated UIDs and items renamed after they were added. Items
 * belong to a holder declared before the model, so they outlive it.
 */
#include "items/basemodel.h"
#include "items/baseitem.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

// An item whose record is its UID; an empty UID reads back as no item.
class TestItem : public BaseItem
{
public:
    explicit TestItem(const QString& uid)
        : BaseItem(uid, uid, 1, 0.0, 0.0)
    {
    }
};

// A null pointer stands for an empty row; otherwise the new item belongs to whoever reads it. A
// failed read leaves the string empty and so ends in null too.
QDataStream& operator>>(QDataStream& stream, TestItem*& item)
{
    QString uid;
    stream >> uid;
    item = uid.isEmpty() ? nullptr : new TestItem(uid);
    return stream;
}

// Owns the items, since the model does not delete them. When the vector grows it moves the
// unique_ptrs, not the items, so pointers given out earlier stay valid.
struct Items
{
    std::vector<std::unique_ptr<TestItem>> owned;
    TestItem* make(const QString& uid)
    {
        owned.push_back(std::make_unique<TestItem>(uid));
        return owned.back().get();
    }
};

// Every row whose item the index reaches by its UID is the indexed row,
// and every entry names a row holding an item of that UID.
void verifyIndex(const BaseModel<TestItem>& model)
{
    // A failed check returns from this function alone, but the running test is still marked as
    // failed. The two range checks come before the lookup by row, which they keep within the list.
    for (int row = 0; row < model.count(); ++row) {
        const TestItem* item = model.itemAt(row);
        if (item == nullptr)
            continue;
        const int indexed = model.row(item->uid());
        QVERIFY2(indexed >= 0, qPrintable(item->uid()));
        QVERIFY2(indexed < model.count(), qPrintable(item->uid()));
        QCOMPARE(model.itemAt(indexed)->uid(), item->uid());
        // The entry names the last row of that UID.
        for (int later = indexed + 1; later < model.count(); ++later)
            QVERIFY(model.itemAt(later) == nullptr || model.itemAt(later)->uid() != item->uid());
    }
}

QString uids(const BaseModel<TestItem>& model)
{
    QStringList list;
    // A null row shows as a dash, so it still takes up its place in the text.
    for (const TestItem* item : model.items())
        list.append(item != nullptr ? item->uid() : QStringLiteral("-"));
    return list.join(QLatin1Char(','));
}

} // namespace

class TestBaseModel : public QObject
{
    Q_OBJECT

private slots:
    void emptyModel()
    {
        BaseModel<TestItem> model;
        QCOMPARE(model.count(), 0);
        // A lookup that finds nothing gives null, for an unknown UID, an empty one and a row past
        // the end alike.
        QVERIFY(model.item(QStringLiteral("A")) == nullptr);
        QVERIFY(model.item(QString()) == nullptr);
        QVERIFY(model.itemAt(0) == nullptr);
    }

    void appendAndLookUp()
    {
        Items items;
        BaseModel<TestItem> model;
        TestItem* a = items.make("A");
        TestItem* b = items.make("B");
        model.append(a->uid(), a);
        model.append(b->uid(), b);
        QCOMPARE(model.item("B"), b);
        QCOMPARE(model.itemAt(1), b);
        TestItem* third = items.make("A");
        // A repeated UID is accepted. The index moves on to the newest row, while the older item
        // keeps its row and can be reached by number.
        model.append(third->uid(), third);
        QCOMPARE(model.item("A"), third);
        QCOMPARE(model.itemAt(0), a);
        QCOMPARE(model.count(), 3);
    }

    void dataAndFlags()
    {
        Items items;
        BaseModel<TestItem> model;
        model.append("A", items.make("A"));
        model.append("-", nullptr);
        // Without this, rowCount() would still be 0 and index(0) invalid, so the first check below
        // would fail.
        model.reset();
        QCOMPARE(model.data(model.index(0), BaseItem::UID).toString(), QString("A"));
        QVERIFY(!model.data(model.index(0), BaseItem::MinZoomDetails + 1).isValid());
        QVERIFY(!model.data(model.index(1), BaseItem::UID).isValid()); // null item
        QVERIFY(!model.data(model.index(2), BaseItem::UID).isValid()); // row == count
        QVERIFY(!model.data(QModelIndex(), BaseItem::UID).isValid());  // row -1
        // 33 is Qt::ItemIsSelectable (1) plus Qt::ItemIsEnabled (32).
        QCOMPARE(int(model.flags(model.index(0))), 33);
        QCOMPARE(int(model.flags(QModelIndex())), 0);
        QCOMPARE(model.roleNames(), BaseItem::roleNames());
    }

    void viewsSeeTheRowsOfTheLastReset()
    {
        Items items;
        BaseModel<TestItem> model;
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.append("A", items.make("A"));
        // count() follows the stored rows at once, while rowCount() stays at the value of the last
        // reset. Views thus never meet a row they were not told about.
        QCOMPARE(model.rowCount(), 0);
        model.reset();
        QCOMPARE(model.rowCount(), 1);
        model.append("B", items.make("B"));
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(!model.index(1).isValid());
        // Empties the rows without a signal. Until the next reset the old row number is still
        // valid for a view, so data() has to check it against the rows really present.
        model.clearRows();
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(!model.data(model.index(0), BaseItem::UID).isValid()); // gone, not yet told
        QCOMPARE(resets.count(), 1);
        // Unlike clearRows(), this also resets, which brings rowCount() back to 0.
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(resets.count(), 2);
        QCOMPARE(model.rowCount(model.index(0)), 0);
    }

    void raisedGateRefusesOtherThreads()
    {
        Items items;
        ReadGate gate;
        BaseModel<TestItem> model;
        // The model gets just a pointer, so the gate is declared earlier and outlives it.
        model.setGate(&gate);
        model.append("A", items.make("A"));
        model.reset();
        QCOMPARE(model.data(model.index(0), BaseItem::UID).toString(), QString("A"));
        gate.raise(); // filled by another thread
        // The row is there, yet data() answers with an invalid QVariant while the gate is up;
        // rowCount() still answers, since it is the number from the last reset.
        QVERIFY(!model.data(model.index(0), BaseItem::UID).isValid());
        QCOMPARE(model.rowCount(), 1);
        gate.lower();
        // This way of raising lets the calling thread go on reading what it fills. Each raise is
        // paired with its own lowering, after which the gate refuses nobody.
        gate.raiseForFill(); // filled by this thread
        QCOMPARE(model.data(model.index(0), BaseItem::UID).toString(), QString("A"));
        gate.lowerAfterFill();
        QVERIFY(!gate.refuses());
    }

    void clearKeepsItems()
    {
        Items items;
        BaseModel<TestItem> model;
        TestItem* a = items.make("A");
        model.append("A", a);
        int resets = 0;
        connect(&model, &QAbstractItemModel::modelReset, this, [&resets] { ++resets; });
        model.clear();
        QCOMPARE(resets, 1);
        QCOMPARE(model.count(), 0);
        QVERIFY(model.item("A") == nullptr);
        QCOMPARE(a->uid(), QString("A")); // still alive, owned elsewhere
    }

    void removeAt_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("missing");
        QTest::newRow("first of three") << QStringList{"A", "B", "C"} << 0 << "B,C" << QStringList{"B", "C"} << QStringList{"A"};
        QTest::newRow("middle") << QStringList{"A", "B", "C"} << 1 << "A,C" << QStringList{"A", "C"} << QStringList{"B"};
        QTest::newRow("last") << QStringList{"A", "B", "C"} << 2 << "A,B" << QStringList{"A", "B"} << QStringList{"C"};
        // The later row of a repeated UID must stay reachable.
        QTest::newRow("earlier of a repeated UID") << QStringList{"A", "X", "B", "X", "C"} << 1 << "A,B,X,C"
                                                   << QStringList{"A", "B", "X", "C"} << QStringList{};
        // Before the removal X points to row 2; afterwards it must fall back to row 0, not vanish.
        // In the row above, X moves from 3 to 2 because a row in front of it went away.
        QTest::newRow("later of a repeated UID") << QStringList{"X", "B", "X"} << 2 << "X,B"
                                                 << QStringList{"X", "B"} << QStringList{};
        QTest::newRow("only one of its UID") << QStringList{"X", "B"} << 0 << "B" << QStringList{"B"} << QStringList{"X"};
        QTest::newRow("null row") << QStringList{"A", "", "B"} << 1 << "A,B" << QStringList{"A", "B"} << QStringList{};
    }

    void removeAt()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, removed);
        QFETCH(QString, remaining);
        QFETCH(QStringList, found);
        QFETCH(QStringList, missing);
        Items items;
        BaseModel<TestItem> model;
        // An empty string in the table stands for a null item, stored under an empty UID.
        for (const QString& uid : rows)
            model.append(uid, uid.isEmpty() ? nullptr : items.make(uid));
        int emitted = 0;
        connect(&model, &QAbstractItemModel::rowsRemoved, this, [&emitted] { ++emitted; });
        connect(&model, &QAbstractItemModel::modelReset, this, [&emitted] { ++emitted; });
        model.removeAt(removed);
        // Removal sends no signal of its own, neither rowsRemoved nor modelReset. A caller that
        // wants views to see it has to reset the model.
        QCOMPARE(emitted, 0);
        QCOMPARE(uids(model), remaining);
        for (const QString& uid : found) {
            QVERIFY2(model.item(uid) != nullptr, qPrintable(uid));
            QCOMPARE(model.item(uid)->uid(), uid);
        }
        for (const QString& uid : missing)
            QVERIFY2(model.item(uid) == nullptr, qPrintable(uid));
        verifyIndex(model);
    }

    void removeAfterRename()
    {
        // A UID changed after the append leaves the old entry on the row; removing
        // the row must not leave that entry naming the next item.
        Items items;
        BaseModel<TestItem> model;
        TestItem* a = items.make("A");
        model.append("A", a);
        model.append("B", items.make("B"));
        a->setUid("Z");
        // The index held A at 0 and B at 1; what remains is B at 0. Dropping the entry by the
        // item's present name, Z, would miss A.
        model.removeAt(0);
        QVERIFY(model.item("A") == nullptr);
        QCOMPARE(model.item("B")->uid(), QString("B"));
    }

    void removeRenamedLaterRowOfARepeatedUid()
    {
        // The entry of the removed row goes back to the earlier row that
        // still carries its UID, whatever the removed item is called now.
        Items items;
        BaseModel<TestItem> model;
        TestItem* x = items.make("A");
        TestItem* y = items.make("A");
        model.append("A", x);
        model.append("A", y);
        y->setUid("Z");
        // The entry for A named row 1 and must now name row 0. The new name Z was never indexed,
        // so it finds nothing before or after.
        model.removeAt(1);
        QCOMPARE(model.item("A"), x);
        QCOMPARE(model.row("A"), 0);
        QVERIFY(model.item("Z") == nullptr);
    }

    void readBack()
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            // A list of strings has the same layout as a stored model of TestItem: a count, then
            // one record per row, which here is just the UID.
            out << QList<QString>{"A", "X", "", "X", "B"};
        }
        Items keep;
        BaseModel<TestItem> model;
        QDataStream in(bytes);
        in >> model;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(model.count(), 5);
        // The empty record keeps its row, so the rows behind it are not shifted: the second X is
        // found at 3 and B at 4.
        QVERIFY(model.itemAt(2) == nullptr);
        QCOMPARE(model.row("A"), 0);
        QCOMPARE(model.row("X"), 3);
        QCOMPARE(model.row("B"), 4);
        verifyIndex(model);
        // Reading made these items with new and the model does not free them, so they are handed
        // to the holder. The null row is harmless there, as a unique_ptr may be empty.
        for (TestItem* item : model.items())
            keep.owned.emplace_back(item);
    }
};

NAVQUILL_TEST_MAIN(TestBaseModel)
#include "tst_basemodel.moc"
