/*
 * Runs a Document against a real Flightplan and a temporary folder, and checks its name, its named
 * and saved flags, its messages and the bytes left on disk. The plan belongs to the PlanWorld and
 * the Document works on a pointer to it, so edits go to the plan and show up as changed flags on
 * the document. Qt Test calls init() and cleanup() around each test function, so no test inherits
 * a file, a name or a message from another. Failing calls return false and leave a title and text
 * to read afterwards.
 */
#include "flightplan/document.h"
#include "support/filesizelimit.h"
#include "support/messagelog.h"
#include "support/planworld.h"
#include "support/testmain.h"

#include <QDir>
#include <QJSEngine>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

// The plan's file life cycle: the four states, saves that fail without
// harm, opens that fail without taking the file's name.
class TestDocument : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PlanWorld> m_world;
    std::unique_ptr<Document> m_document;
    std::unique_ptr<QTemporaryDir> m_folder;

    Document& document() { return *m_document; }
    Flightplan* plan() { return m_world->plan(); }
    QString path(const QString& name) const { return m_folder->filePath(name); }

    // Returns an empty array when the file cannot be opened, so a missing file fails a contains()
    // check and does not stop the test. An empty file gives the same result, so use
    // QFile::exists() where the difference matters.
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // QVERIFY and QCOMPARE return from this helper alone. A failure is recorded, but the calling
    // test goes on with its next line. The QFile closes when the helper returns, so the bytes can
    // be read or replaced straight afterwards.
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // The two flags are independent: named tells whether the document has a file name, saved
    // whether the plan has no pending changes. A new, untouched document is therefore unnamed and
    // saved at once (false, true).
    void compareState(const QString& name, bool named, bool saved)
    {
        QCOMPARE(document().name(), name);
        QCOMPARE(document().named(), named);
        QCOMPARE(document().saved(), saved);
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_world = std::make_unique<PlanWorld>();
        // The document takes the plan's address, so the world has to exist first.
        m_document = std::make_unique<Document>(m_world->plan());
    }

    void cleanup()
    {
        // Reverse order of init(): the document goes before the plan it points to, and the folder
        // goes last, after its users.
        m_document.reset();
        m_world.reset();
        m_folder.reset();
    }

    void fourStates()
    {
        QSignalSpy state(&document(), &Document::stateChanged);
        compareState("untitled.fpxml", false, true);
        QCOMPARE(document().property("msgtitle").toString(), QString());

        // new, untouched -> new with changes
        QVERIFY(plan()->append(m_world->urelo->uid(), false));
        compareState("untitled.fpxml", false, false);
        // At least one signal is required, not an exact number, so that one edit may emit several.
        QVERIFY(state.count() >= 1);

        // -> equal to its file
        QVERIFY(document().saveAs(path("one.fpxml")));
        compareState("one.fpxml", true, true);
        // A fix is written with its full uid (region, area and ident), whereas the airport further
        // down has its bare code as uid.
        QVERIFY(contents(path("one.fpxml")).contains("<uid>LF/ENRT/URELO</uid>"));

        // -> unsaved changes -> saved again
        QVERIFY(plan()->append(m_world->lfbo->uid(), false));
        compareState("one.fpxml", true, false);
        QVERIFY(document().save());
        compareState("one.fpxml", true, true);
        QVERIFY(contents(path("one.fpxml")).contains("<uid>LFBO</uid>"));

        // niew -> new, untouched
        document().niew();
        compareState("untitled.fpxml", false, true);
        QCOMPARE(plan()->count(), 0);
        QCOMPARE(document().path(), QString());

        // open -> equal to its file, although the load marked the plan edited
        state.clear();
        // The spy was emptied just before, so the count checked below comes from open() alone. The
        // two waypoints expected are the fix and the airport saved above; niew() had emptied the
        // plan in between.
        QVERIFY(document().open(path("one.fpxml")));
        compareState("one.fpxml", true, true);
        QCOMPARE(plan()->count(), 2);
        QVERIFY(state.count() >= 1);

        // an edit, then saveAs elsewhere
        QVERIFY(plan()->remove(0));
        // An edit clears the saved flag but leaves the name, so the document still belongs to
        // one.fpxml until saveAs() moves it.
        compareState("one.fpxml", true, false);
        QVERIFY(document().saveAs(path("two.fpxml")));
        compareState("two.fpxml", true, true);
        QCOMPARE(document().path(), path("two.fpxml"));
    }

    void newDocumentLogsOnlyWhenAsked()
    {
        // The log has to exist before the calls whose lines it is to show. The plain call comes
        // first, because a line from niew(true) would still be in the log and spoil the negative
        // check.
        MessageLog log;
        document().niew();
        QVERIFY(!log.lines().contains("New document"));
        document().niew(true);
        QVERIFY(log.lines().contains("New document"));
    }

    void saveWithoutNameFails()
    {
        QVERIFY(!document().save());
        QCOMPARE(document().msgtitle(), QString("Cannot save file"));
        QVERIFY(!document().msgtext().isEmpty());
        // The refused save alters neither flag: the plan was not edited, so it still counts as
        // saved although no file exists.
        compareState("untitled.fpxml", false, true);
    }

    void saveIntoMissingFolderFails()
    {
        // The folder "missing" is not created by the test, and saveAs() does not create it either.
        // The plan is untouched here, so the saved flag stays true even after the failure.
        const QString target = path("missing/plan.fpxml");
        QVERIFY(!document().saveAs(target));
        QCOMPARE(document().msgtitle(), QString("Cannot save file"));
        QVERIFY(!document().msgtext().isEmpty());
        // The new name stays, so the next save tries the same file.
        compareState("plan.fpxml", true, true);
        QVERIFY(!QFile::exists(target));
    }

    // A write that cannot complete (a full disk) keeps the old file byte for byte.
    void failedSaveKeepsTheOldFile()
    {
        // Filling the plan marks it as changed, which is why saved() has to be false after the
        // failure, unlike in the test with the missing folder. It also makes the output too big
        // for the limit of 512 set below.
        m_world->fillPlan();
        const QString target = path("kept.fpxml");
        const QByteArray old = "old plan, not to be lost\n";
        writeFile(target, old);
        bool saved = true;
        {
            // The limit lasts as long as this object. The inner block ends it before the checks,
            // and the save() further down depends on that to succeed.
            const FileSizeLimit limit(512);
            saved = document().saveAs(target);
        }
        QVERIFY(!saved);
        QCOMPARE(document().msgtitle(), QString("Cannot save file"));
        QVERIFY(!document().msgtext().isEmpty());
        QCOMPARE(contents(target), old);
        // The target is the one file listed, so the failed write left no partial file beside it.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{"kept.fpxml"});
        QVERIFY(!document().saved());
        MessageLog log;
        // No path is given: the failed saveAs() already made kept.fpxml the document's file, so a
        // plain retry replaces the old bytes.
        QVERIFY(document().save());
        QVERIFY(contents(target).startsWith("<?xml"));
        QVERIFY(!log.contains("Cannot save", ""));
    }

    // A folder where the file should be: refused, the folder untouched.
    void saveOverAFolderFails()
    {
        const QString target = path("taken.fpxml");
        // The inner folder makes the target non-empty, so the test can tell an untouched folder
        // from one that was removed and made again.
        QVERIFY(QDir().mkpath(target + "/inside"));
        QVERIFY(!document().saveAs(target));
        QCOMPARE(document().msgtitle(), QString("Cannot save file"));
        QVERIFY(QFileInfo(target).isDir());
        // Finding "inside" alone also rules out a file written into the folder, and the next check
        // rules out one left next to it.
        QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"inside"});
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList());
    }

    void savedLogLine()
    {
        MessageLog log;
        QVERIFY(plan()->append(m_world->urelo->uid(), false));
        QVERIFY(document().saveAs(path("logged.fpxml")));
        // The first line carries the full path, the second the bare file name and the number of
        // waypoints, here 1 after a single append.
        QVERIFY(log.lines().contains("Save as \"" + path("logged.fpxml") + "\""));
        QVERIFY(log.lines().contains("File \"logged.fpxml\" was saved with 1 waypoints with success"));
    }

    void openMissingFileFails()
    {
        QVERIFY(!document().open(path("nowhere.fpxml")));
        QCOMPARE(document().msgtitle(), QString("Cannot open file"));
        QVERIFY(!document().msgtext().isEmpty());
    }

    // The reader's own message; the document keeps its file, so a later
    // save goes there and not over the file that failed.
    void refusedOpenKeepsTheDocumentsFile()
    {
        QVERIFY(plan()->append(m_world->urelo->uid(), false));
        QVERIFY(document().saveAs(path("mine.fpxml")));
        const QString broken = path("broken.fpxml");
        const QByteArray brokenBytes = "<?xml version=\"1.0\"?>\n<content appname=\"Navquill\" appversion=\"1\">\n"
                                       "<flightplan><general>\n";
        writeFile(broken, brokenBytes);
        QVERIFY(!document().open(broken));
        QCOMPARE(document().msgtitle(), QString("Cannot open file"));
        QCOMPARE(document().msgtext(), QString("Error expecting <modificationtime> start element at line 4!"));
        compareState("mine.fpxml", true, true);
        // The waypoint appended before the failed open is still there, so a refused file does not
        // empty the plan.
        QCOMPARE(plan()->count(), 1);
        QVERIFY(document().save());
        QCOMPARE(contents(broken), brokenBytes);
    }

    // Success does not clear the messages. A caller has to go by the return value, since a filled
    // msgtitle() may belong to an earlier call.
    void messagesSurviveASuccess()
    {
        QVERIFY(!document().open(path("nowhere.fpxml")));
        const QString text = document().msgtext();
        QVERIFY(document().saveAs(path("fine.fpxml")));
        QVERIFY(document().open(path("fine.fpxml")));
        document().niew();
        QCOMPARE(document().msgtitle(), QString("Cannot open file"));
        QCOMPARE(document().msgtext(), text);
        // The next failure replaces both.
        QVERIFY(!document().save());
        // This save failed because niew() had dropped the name fine.fpxml, which leaves the
        // document with no file to write.
        QCOMPARE(document().msgtitle(), QString("Cannot save file"));
    }

    // The window calls these by name, import and niew without argument included.
    void scriptCalls()
    {
        QJSEngine engine;
        engine.globalObject().setProperty("document", engine.newQObject(&document()));
        // An engine may delete a wrapped object that has no parent once scripts no longer use it.
        // The unique_ptr already owns the document, so C++ ownership is set to prevent a second
        // delete.
        QJSEngine::setObjectOwnership(&document(), QJSEngine::CppOwnership);
        MessageLog log;
        // The word import is reserved in JavaScript but allowed as a member name after a dot. A
        // failed import reports the same title as a failed open().
        QCOMPARE(engine.evaluate("document.import('" + path("none.fms") + "')").toBool(), false);
        QCOMPARE(engine.evaluate("document.msgtitle").toString(), QString("Cannot open file"));
        engine.evaluate("document.niew()");
        QVERIFY(!log.lines().contains("New document"));
        QCOMPARE(engine.evaluate("document.saveAs('" + path("script.fpxml") + "')").toBool(), true);
        QCOMPARE(engine.evaluate("document.name + ' ' + document.named + ' ' + document.saved").toString(),
                 QString("script.fpxml true true"));
        // The property can be written from script, and the value reaches the C++ getter although
        // the plan was not edited.
        engine.evaluate("document.saved = false");
        QVERIFY(!document().saved());
    }

    void loadedLogLine()
    {
        m_world->fillPlan();
        QVERIFY(document().saveAs(path("four.fpxml")));
        // Emptying the plan first means that the 4 waypoints in the log line must come from the
        // file.
        document().niew();
        MessageLog log;
        QVERIFY(document().open(path("four.fpxml")));
        QVERIFY(log.lines().contains("Will open file \"" + path("four.fpxml") + "\""));
        QVERIFY(log.lines().contains("File \"four.fpxml\" was loaded with 4 waypoints with success"));
    }
};

// The class is declared in a source file, so its moc output has to be included here, below the
// class definition.
NAVQUILL_TEST_MAIN(TestDocument)
#include "tst_document.moc"
