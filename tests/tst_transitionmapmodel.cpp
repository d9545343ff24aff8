/*
 * Tests the list model that a map reads to draw the transitions of one procedure. star() sets up
 * four fixes and a STAR, setProcedure() hands the procedure and a list of transition names to the
 * model, and the tests read the rows back through data() by role number. Row n stands for the nth
 * name of that list, so the order given there decides what an index returns. Where a test needs a
 * procedure, the database builder is created before the model and so outlives it.
 */
#include "database/transitionmapmodel.h"
#include "items/procedure.h"
#include "support/databasebuilder.h"
#include "support/testmain.h"

#include <QAbstractItemModelTester>
#include <QGeoRectangle>
#include <QSignalSpy>
#include <QStandardItemModel>

namespace {

using Leg = DatabaseBuilder::Leg;

// A STAR of LFPG with two transitions over four fixes.
Procedure* star(DatabaseBuilder& db)
{
    // ABC spans latitudes 48.0 to 48.5 and longitudes 1.0 to 1.5, CDE 49.0 to 49.5 and 2.5 to 3.0.
    // The two boxes do not overlap, so a rectangle around one cannot pass for one around both.
    db.fix("AAA", {48.0, 1.0});
    db.fix("BBB", {48.5, 1.5});
    db.fix("CCC", {49.5, 3.0});
    db.fix("DDD", {49.0, 2.5});
    return db.procedure("LFPG", "MOPAR1", Procedure::STAR,
                        {{.transition = "ABC", .pathTerminator = Record::IF, .fix = "AAA"},
                         {.transition = "ABC", .pathTerminator = Record::TF, .fix = "BBB"},
                         {.transition = "CDE", .pathTerminator = Record::IF, .fix = "CCC"},
                         {.transition = "CDE", .pathTerminator = Record::TF, .fix = "DDD"}});
}

} // namespace

// The map model of a procedure's shown transitions.
class TestTransitionMapModel : public QObject
{
    Q_OBJECT

private slots:
    void roleNames()
    {
        TransitionMapModel model;
        QCOMPARE(model.parent(), nullptr);
        // The numbers start at 0 and not at Qt::UserRole, so role 0 is also Qt::DisplayRole. The
        // other tests pass these numbers directly.
        const QHash<int, QByteArray> names{{0, "role_transition"},      {1, "role_polyline"},
                                           {2, "role_procedure_uid"},   {3, "role_procedure_identifier"},
                                           {4, "role_procedure_type"},  {5, "role_tooltip"},
                                           {6, "role_transitions_bounding"}};
        QCOMPARE(model.roleNames(), names);
    }

    void roles_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value"); // invalid: none expected
        QTest::newRow("transition") << 1 << 0 << QVariant(QString("CDE"));
        QTest::newRow("uid") << 0 << 2 << QVariant(QString("LFPG/MOPAR1"));
        QTest::newRow("identifier") << 0 << 3 << QVariant(QString("MOPAR1"));
        QTest::newRow("type") << 1 << 4 << QVariant(int(Procedure::STAR));
        QTest::newRow("role 7") << 0 << 7 << QVariant();
        QTest::newRow("display role of another meaning") << 0 << int(Qt::UserRole) << QVariant();
        QTest::newRow("row below 0") << -1 << 0 << QVariant();
        QTest::newRow("row past the end") << 2 << 0 << QVariant();
    }

    void roles()
    {
        QFETCH(int, row);
        QFETCH(int, role);
        QFETCH(QVariant, value);
        DatabaseBuilder db;
        Procedure* procedure = star(db);
        TransitionMapModel model;
        model.setProcedure(procedure, {"ABC", "CDE"});
        // An index of another model with the row asked for.
        QStandardItemModel other(4, 1);
        // The other model has four rows, so row 2, one past the last transition, still gives a
        // valid index that data() has to reject by its own count. Row -1 becomes the invalid
        // index, whose row() is -1.
        const QModelIndex index = row >= 0 ? other.index(row, 0) : QModelIndex();
        QCOMPARE(model.data(index, role), value);
    }

    void geometryAndTooltip()
    {
        DatabaseBuilder db;
        Procedure* procedure = star(db);
        TransitionMapModel model;
        // The names go in against the order of the database, so finding CDE in row 0 shows that
        // rows follow the list.
        model.setProcedure(procedure, {"CDE", "ABC"});
        const QVariantList path = model.data(model.index(0), 1).toList();
        QCOMPARE(path, procedure->transitionPath("CDE"));
        QCOMPARE(path.first().value<QGeoCoordinate>(), QGeoCoordinate(49.5, 3.0));
        QCOMPARE(model.data(model.index(1), 5).toString(), procedure->transitionHtml("ABC"));

        // The same rectangle on every row, around both transitions.
        const QGeoRectangle first = model.data(model.index(0), 6).value<QGeoRectangle>();
        QCOMPARE(model.data(model.index(1), 6).value<QGeoRectangle>(), first);
        // CCC gives the north and east edges (49.5, 3.0), AAA the south and west ones (48.0, 1.0).
        QCOMPARE(first.topLeft(), QGeoCoordinate(49.5, 1.0));
        QCOMPARE(first.bottomRight(), QGeoCoordinate(48.0, 3.0));

        // A second call has to replace the rectangle: with ABC alone it shrinks to AAA and BBB.
        model.setProcedure(procedure, {"ABC"});
        const QGeoRectangle one = model.data(model.index(0), 6).value<QGeoRectangle>();
        QCOMPARE(one.topLeft(), QGeoCoordinate(48.5, 1.0));
        QCOMPARE(one.bottomRight(), QGeoCoordinate(48.0, 1.5));
    }

    void noCoordinateGivesAnInvalidRectangle()
    {
        DatabaseBuilder db;
        Procedure* procedure = star(db);
        TransitionMapModel model;
        // A name the procedure lacks still makes a row, with an empty path and a rectangle that is
        // invalid.
        model.setProcedure(procedure, {"NONE"});
        QVERIFY(model.data(model.index(0), 1).toList().isEmpty());
        QVERIFY(!model.data(model.index(0), 6).value<QGeoRectangle>().isValid());
    }

    void nullProcedureHasRowsWithoutValues()
    {
        TransitionMapModel model;
        model.setProcedure(nullptr, {"ABC", "CDE"});
        QCOMPARE(model.rowCount(), 2);
        // Role 7 is included to go one past the last named role.
        for (int role = 0; role <= 7; ++role)
            QVERIFY(!model.data(model.index(1), role).isValid());
    }

    void flags()
    {
        DatabaseBuilder db;
        TransitionMapModel model;
        model.setProcedure(star(db), {"ABC"});
        QCOMPARE(int(model.flags(QModelIndex())), 0);
        // 33 is Qt::ItemIsSelectable (1) plus Qt::ItemIsEnabled (32).
        QCOMPARE(int(model.flags(model.index(0))), 33);
        Qt::ItemFlags invoked;
        QVERIFY(QMetaObject::invokeMethod(&model, "flags", Q_RETURN_ARG(Qt::ItemFlags, invoked),
                                          Q_ARG(QModelIndex, model.index(0))));
        QCOMPARE(int(invoked), 33);
    }

    void rowChangesKeepTheModelContract()
    {
        DatabaseBuilder db;
        Procedure* procedure = star(db);
        TransitionMapModel model;
        // Attached before the first change, so the tester sees the signals of each step.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        // The row count goes 1, 3, 1, 0, 2, which covers growing, shrinking, emptying and
        // refilling; the second step also repeats a name, which must keep its own row.
        const QList<QStringList> steps{{"ABC"}, {"ABC", "CDE", "ABC"}, {"CDE"}, {}, {"CDE", "ABC"}};
        for (const QStringList& transitions : steps) {
            model.setProcedure(procedure, transitions);
            QCOMPARE(model.rowCount(), transitions.size());
            for (int row = 0; row < transitions.size(); ++row)
                QCOMPARE(model.data(model.index(row), 0).toString(), transitions.at(row));
        }
        // One reset for each call, the empty list included.
        QCOMPARE(resets.count(), steps.size());
        QCOMPARE(model.rowCount(model.index(0)), 0);
    }
};

NAVQUILL_TEST_MAIN(TestTransitionMapModel)

#include "tst_transitionmapmodel.moc"
