/*
 * Drives the running application through its real window with synthetic mouse and key events, in
 * test steps that go from the first start to quitting. Helpers find shown items in the QML tree by
 * object name or label, act on them and wait for a condition instead of a fixed pause. The steps
 * build on each other: the import fills the database that search and plan use, the plan is then
 * exported and printed, and the departure time typed in step 7 is looked for in the PDF of step 8.
 * Out of order they lack that state.
 */
#include "tour/tourdriver.h"

#include "app/application.h"
#include "flightplan/flightplan.h"
#include "flightplan/terminal.h"
#include "flightplan/waypoint.h"
#include "support/shownmenus.h"
#include "support/testenvironment.h"
#include "tour/tourservers.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>
#include <QXmlStreamReader>
#include <QFile>
#include <QGeoCoordinate>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextDocumentFragment>

#include <cstdio>

namespace {

// An upper bound in milliseconds, not a pause: a wait ends as soon as its condition holds, so a
// larger value costs time only where a condition stays false.
constexpr int Patience = 10000;

// Null gives an empty string, so the result of a lookup can be passed straight in. A missing item
// then reads the same as an empty label, which is why callers that care test the pointer first.
QString text(const QObject* item, const char* property = "text")
{
    return item != nullptr ? item->property(property).toString() : QString();
}

// Converting through a document fragment drops the tags and resolves entities, so a phrase is
// found even where markup splits it.
QString plainText(const QObject* item)
{
    return QTextDocumentFragment::fromHtml(text(item)).toPlainText();
}

// Stricter than isVisible(): the item also needs a size, a window, some opacity and a box that
// meets the window. Clipping by an ancestor is not looked at, so an item scrolled out of its list
// but still within the window's bounds counts as shown.
bool shown(const QQuickItem* item)
{
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0 || item->window() == nullptr)
        return false;
    // opacity() is the item's own value, and an ancestor's zero shows neither there nor in
    // isVisible(), so the chain is walked up to the root.
    for (const QQuickItem* up = item; up != nullptr; up = up->parentItem()) {
        if (up->opacity() <= 0.0)
            return false;
    }
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return area.intersects(QRectF(0, 0, item->window()->width(), item->window()->height()));
}

// Depth first, a parent before its children and these in child order. Callers that keep the last
// match depend on this order, since later siblings are drawn over earlier ones of the same z.
void collect(QQuickItem* item, QList<QQuickItem*>* items)
{
    items->append(item);
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        collect(child, items);
}

// The item a pop-up (a dialog) shows its content in.
QQuickItem* popupItem(QObject* popup)
{
    // A pop-up is a plain object outside the item tree, so it cannot be searched itself. The
    // parent of its content item is the item that also holds the header and footer, and with them
    // the buttons that a search from the content alone would miss.
    auto* content = popup != nullptr ? qvariant_cast<QQuickItem*>(popup->property("contentItem")) : nullptr;
    return content != nullptr ? content->parentItem() : nullptr;
}

QGeoCoordinate coordinateOf(const QObject* map)
{
    return qvariant_cast<QGeoCoordinate>(map->property("center"));
}

QString logPath()
{
    return TestEnvironment::dataFolder() + QStringLiteral("/Navquill.log");
}

} // namespace

TourDriver::TourDriver(Application* application, TourServers* servers, const TourWorld::Counts& counts,
                       const QString& pictureFolder, QObject* parent)
    : QObject(parent)
    , m_application(application)
    , m_servers(servers)
    , m_counts(counts)
    , m_pictures(pictureFolder)
{
}

QQuickWindow* TourDriver::window() const
{
    // The list is empty when the QML did not load, and the cast gives null when the first root is
    // not a window.
    const QList<QObject*> roots = m_application->engine()->rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
}

QObject* TourDriver::service(const char* name) const
{
    // An unknown name gives an invalid variant and so a null pointer, as does a property that
    // holds no object.
    return m_application->engine()->rootContext()->contextProperty(QLatin1String(name)).value<QObject*>();
}

QList<QQuickItem*> TourDriver::shownItems(QQuickItem* below) const
{
    // A snapshot: items created or destroyed afterwards are not followed, so a wait has to call
    // this again on each try. Null means the whole window, so passing on a failed named() widens
    // the search instead of ending it.
    QList<QQuickItem*> all;
    if (below == nullptr) {
        QQuickWindow* w = window();
        if (w == nullptr)
            return all;
        below = w->contentItem();
    }
    collect(below, &all);
    QList<QQuickItem*> result;
    for (QQuickItem* item : std::as_const(all)) {
        if (shown(item))
            result << item;
    }
    return result;
}

QQuickItem* TourDriver::button(const QString& label) const
{
    // Anchors and escaping make this an exact match: "OK" does not find "OK all", and the dots in
    // "Choose..." stand for themselves.
    return buttonMatching(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(label) + QLatin1Char('$')));
}

QQuickItem* TourDriver::buttonMatching(const QRegularExpression& label, QQuickItem* below) const
{
    // The last one found lies on top (pop-ups come last).
    QQuickItem* found = nullptr;
    // inherits() goes by class name, which covers the various button types without their private
    // headers. Disabled buttons are passed over, so waiting for a button also waits until it can
    // be clicked.
    for (QQuickItem* item : shownItems(below)) {
        if (item->inherits("QQuickAbstractButton") && label.match(text(item)).hasMatch() && item->isEnabled())
            found = item;
    }
    return found;
}

QStringList TourDriver::shownButtons() const
{
    QStringList texts;
    for (QQuickItem* item : shownItems()) {
        // The suffix means that contains() with the bare label holds for an enabled button alone.
        // The list also serves as the failure text of several checks.
        if (item->inherits("QQuickAbstractButton") && !text(item).isEmpty())
            texts << text(item) + (item->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
    }
    return texts;
}

QQuickItem* TourDriver::routeRow(int row) const
{
    QQuickItem* table = named(QStringLiteral("tableView"));
    if (table == nullptr)
        return nullptr;
    QList<QQuickItem*> rows;
    for (QQuickItem* item : shownItems(table)) {
        if (item->objectName() == QLatin1String("rowArea"))
            rows << item;
    }
    // Delegates sit in the item tree in the order they were created, not in table order, so the
    // rows are sorted by their height in the scene. The index counts shown rows from the top and
    // equals the plan's row only while the table is not scrolled.
    std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    return row < rows.size() ? rows.at(row) : nullptr;
}

bool TourDriver::menuPath(const QStringList& entries)
{
    // The toolbar's button, not a route row's of the same name.
    QQuickItem* open = nullptr;
    for (QQuickItem* item : shownItems()) {
        if (item->objectName() == QLatin1String("menuButton")
            && (open == nullptr || item->mapToScene(QPointF()).y() < open->mapToScene(QPointF()).y()))
            open = item;
    }
    if (open == nullptr)
        return false;
    click(open);
    // Clicking an entry with a submenu opens it, and the next round finds it among the shown
    // menus. An entry that stays absent or disabled for the whole wait ends the walk with false,
    // with the menus opened so far left as they are.
    for (const QString& entry : entries) {
        QMenu* menu = nullptr;
        QAction* action = nullptr;
        const bool found = QTest::qWaitFor(
            [&] {
                for (QMenu* candidate : shownMenus()) {
                    for (QAction* a : candidate->actions()) {
                        // text() returns a copy, so removing the mnemonic's mark leaves the action
                        // alone: "&Quit" compares as "Quit".
                        if (a->text().remove(QLatin1Char('&')) == entry && a->isEnabled()) {
                            menu = candidate;
                            action = a;
                        }
                    }
                }
                return action != nullptr;
            },
            Patience);
        if (!found)
            return false;
        // The geometry is in the menu's own coordinates, which is what QTest takes for a widget.
        // The move makes the entry the current one before the press arrives.
        const QPoint at = menu->actionGeometry(action).center();
        QTest::mouseMove(menu, at);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
    }
    return true;
}

bool TourDriver::saveFileAs(const QString& fileName)
{
    // Success means that the name field is gone, not that a file was written, so the callers check
    // the file themselves. The field is looked up on each try because the dialog needs time to
    // appear.
    QQuickItem* name = nullptr;
    if (!QTest::qWaitFor([&] { return (name = named(QStringLiteral("fileNameTextField"))) != nullptr; }, Patience))
        return false;
    // The dialog may still be moving in: click until the field has the focus.
    for (int attempt = 0; attempt < 10 && !name->hasActiveFocus(); ++attempt) {
        click(name);
        (void)QTest::qWaitFor([name] { return name->hasActiveFocus(); }, 500);
    }
    if (!name->hasActiveFocus())
        return false;
    // Selects the suggested name, so that typing replaces it instead of adding to it.
    key(Qt::Key_A, Qt::ControlModifier);
    type(fileName);
    // Return is sent once the whole name has arrived; sooner, a part of it could be accepted as
    // the name.
    if (!QTest::qWaitFor([name, fileName] { return text(name) == fileName; }, Patience))
        return false;
    key(Qt::Key_Return);
    if (QTest::qWaitFor([this] { return named(QStringLiteral("fileNameTextField")) == nullptr; }, 2000))
        return true;
    // Return did not close the dialog within two seconds, so its accept button is clicked instead,
    // under whichever of the two labels it carries.
    QQuickItem* accept = button(QStringLiteral("Save"));
    if (accept == nullptr)
        accept = button(QStringLiteral("Open"));
    if (accept == nullptr)
        return false;
    click(accept);
    return QTest::qWaitFor([this] { return named(QStringLiteral("fileNameTextField")) == nullptr; }, Patience);
}

QString TourDriver::exportFolder() const
{
    // homePath() follows HOME, which TestEnvironment::prepare() points into the temporary root.
    return QDir::homePath() + QStringLiteral("/X-Plane 12/Output/FMS plans");
}

bool TourDriver::choose(const QString& entry)
{
    // Waits for the entry to appear and be enabled, then clicks it once. True says that the click
    // was sent; its effect is for the caller to check.
    QQuickItem* item = nullptr;
    if (!QTest::qWaitFor([&] { return (item = button(entry)) != nullptr; }, Patience))
        return false;
    click(item);
    return true;
}

QQuickItem* TourDriver::field(const QString& placeholder) const
{
    QQuickItem* found = nullptr;
    // The placeholder stays set as a property after text has been entered, so a filled field is
    // still found by it.
    for (QQuickItem* item : shownItems()) {
        if (text(item, "placeholderText") == placeholder)
            found = item;
    }
    return found;
}

QQuickItem* TourDriver::anyNamed(const QString& objectName, QQuickItem* below)
{
    // Unlike named(), this also finds items that are hidden or have no size, and it returns the
    // first match instead of the last. The start item must not be null.
    QList<QQuickItem*> all;
    collect(below, &all);
    for (QQuickItem* item : std::as_const(all)) {
        if (item->objectName() == objectName)
            return item;
    }
    return nullptr;
}

QQuickItem* TourDriver::named(const QString& objectName, QQuickItem* below) const
{
    // When delegates or stacked dialogs share the name, the last one in tree order is returned;
    // pass a start item to tell them apart.
    QQuickItem* found = nullptr;
    for (QQuickItem* item : shownItems(below)) {
        if (item->objectName() == objectName)
            found = item;
    }
    return found;
}

QPoint TourDriver::onScreen(QQuickItem* item, QPointF point) const
{
    // The result is in window coordinates, not those of the screen. The mouse helpers expect
    // these, and screen() crops its picture to the same origin.
    return item->mapToScene(point).toPoint();
}

void TourDriver::click(QQuickItem* item, Qt::MouseButton mouseButton)
{
    // Aims at the centre. The move ahead of the press lets hover handlers see the pointer arrive,
    // as they would with a real mouse.
    const QPoint at = onScreen(item, QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseMove(window(), at);
    QTest::mouseClick(window(), mouseButton, Qt::NoModifier, at);
}

void TourDriver::doubleClick(QQuickItem* item)
{
    const QPoint at = onScreen(item, QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseMove(window(), at);
    QTest::mouseDClick(window(), Qt::LeftButton, Qt::NoModifier, at);
}

void TourDriver::wheel(QQuickItem* item, int notches)
{
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // Wheel angles count in eighths of a degree and a usual notch is 15 degrees: 15 * 8 = 120, so
    // two notches give 240. A positive count turns the wheel away from the user.
    QWheelEvent event(at, window()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window(), &event);
}

void TourDriver::type(const QString& typed)
{
    // toLatin1() gives 0 for a character beyond Latin-1, so the text to type has to stay within
    // that range.
    for (const QChar c : typed)
        QTest::keyClick(window(), c.toLatin1());
}

void TourDriver::key(Qt::Key pressed, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window(), pressed, modifiers);
}

bool TourDriver::waitQuiet()
{
    // Quiet means 300 ms in a row without tile traffic, a pending redraw or a moving map. Activity
    // restarts the clock: if it stops at 250 ms, the wait lasts until at least 550 ms. A map or
    // timer that is not found counts as idle.
    QQuickItem* map = named(QStringLiteral("overlayMap"));
    QObject* redraw = map != nullptr ? map->findChild<QObject*>(QStringLiteral("sceneRedrawTimer")) : nullptr;
    QObject* move = map != nullptr ? map->findChild<QObject*>(QStringLiteral("move")) : nullptr;
    QElapsedTimer calm;
    calm.start();
    return QTest::qWaitFor(
        [&] {
            const bool busy = !m_servers->tilesQuietFor(300) || (redraw != nullptr && redraw->property("running").toBool())
                              || (move != nullptr && move->property("running").toBool());
            if (busy)
                calm.restart();
            return calm.elapsed() >= 300;
        },
        Patience);
}

QImage TourDriver::screen() const
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // The window's own origin: pictures and window points then agree.
    const QPoint origin = window()->mapToGlobal(QPoint(0, 0));
    // Window id 0 stands for the whole screen, so whatever covers the window, such as an open
    // menu, is in the picture too.
    return screen->grabWindow(0, origin.x(), origin.y(), window()->width(), window()->height()).toImage();
}

void TourDriver::picture(const QString& name)
{
    // The pointer rests on the status line: no hover tip covers the picture.
    // A row hovered while a dialog closed over it keeps its tip until the
    // pointer crosses it again: sweep down the window's left side first.
    for (int y = 0; y < window()->height(); y += 10)
        QTest::mouseMove(window(), QPoint(20, y));
    QTest::mouseMove(window(), QPoint(window()->width() - 4, window()->height() - 4));
    // The result is left unused: the picture is taken even if the map is still busy after the full
    // wait, which matters when cleanup() records a failure.
    waitQuiet();
    QScreen* screen = QGuiApplication::primaryScreen();
    // The whole screen, not just the window, so that native menus and dialogs with their own
    // windows are included.
    screen->grabWindow(0).save(m_pictures + QLatin1Char('/') + name + QStringLiteral(".png"));
}

bool TourDriver::colourNear(const QImage& image, QPoint at, int radius, const QColor& colour)
{
    // A channel may be off by 8 either way, which absorbs smoothing and blending: 100 accepts 92
    // to 108. One matching pixel is enough in a square of side 2 * radius + 1, so radius 30 covers
    // 61 x 61 pixels.
    const auto close = [](int a, int b) { return std::abs(a - b) <= 8; };
    for (int y = at.y() - radius; y <= at.y() + radius; ++y) {
        for (int x = at.x() - radius; x <= at.x() + radius; ++x) {
            // A square near the edge reaches outside the image, where there is no pixel to read.
            if (!image.valid(x, y))
                continue;
            const QColor c = image.pixelColor(x, y);
            if (close(c.red(), colour.red()) && close(c.green(), colour.green()) && close(c.blue(), colour.blue()))
                return true;
        }
    }
    return false;
}

QQuickItem* TourDriver::searchRow(const QString& code)
{
    QQuickItem* search = field(QStringLiteral("Search (min 2 chars)..."));
    if (search == nullptr)
        return nullptr;
    // Keys go to the item with the focus, so the wait below is needed before Ctrl+A: sent too
    // early, it would select in some other item.
    click(search);
    if (!QTest::qWaitFor([search] { return search->hasActiveFocus(); }, Patience))
        return nullptr;
    key(Qt::Key_A, Qt::ControlModifier);
    type(code);
    if (!QTest::qWaitFor([search, code] { return text(search) == code; }, Patience))
        return nullptr;
    QQuickItem* row = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            // The list is looked up and read again on each try, as its rows follow the search text
            // with a delay. If several rows contain the code, the last one is returned.
            for (QQuickItem* item : shownItems(named(QStringLiteral("pointList")))) {
                if (item->objectName() == QLatin1String("listText") && text(item).contains(code))
                    row = item;
            }
            return row != nullptr;
        },
        Patience);
    return row;
}

void TourDriver::initTestCase()
{
    // QTest installs its own message handler before this slot runs. Putting the program's back
    // lets it receive messages during the steps, and cleanup() reads the log file.
    if (m_programLog != nullptr)
        qInstallMessageHandler(m_programLog);
    QQuickWindow* w = window();
    QVERIFY2(w != nullptr, "no main window");
    QVERIFY(QDir().mkpath(m_pictures));
    w->requestActivate();
    QObject* splash = w->findChild<QObject*>(QStringLiteral("splash"));
    // Read before the first wait lets the event loop run, because the splash may be gone
    // afterwards; step01_start() checks the stored value.
    m_splashSeen = splash != nullptr && splash->property("visible").toBool();
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

void TourDriver::cleanup()
{
    if (!QTest::currentTestFailed())
        return;
    // A failing step keeps its picture and the log's tail.
    const QString name = QString::fromLatin1(QTest::currentTestFunction()).mid(4).replace(QLatin1Char('_'), QLatin1Char('-'));
    // The first four letters of the step's name are cut off: step05_generator becomes
    // 05-generator, so its files sort next to the step's regular picture.
    picture(name + QStringLiteral("-failed"));
    QFile log(logPath());
    if (log.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
        // Keeps the last 40 entries, with max() holding the start at 0 for a shorter log. A final
        // line break yields an empty last entry, so 39 lines of text remain then.
        const QString tail = lines.mid(std::max<qsizetype>(0, lines.size() - 40)).join(QLatin1Char('\n'));
        QFile out(m_pictures + QLatin1Char('/') + name + QStringLiteral("-failed-log.txt"));
        if (out.open(QIODevice::WriteOnly | QIODevice::Text))
            out.write(tail.toUtf8());
        std::fprintf(stdout, "Log tail of the failed step %s:\n%s\n", qPrintable(name), qPrintable(tail));
    }
}

void TourDriver::step01_start()
{
    QObject* splash = window()->findChild<QObject*>(QStringLiteral("splash"));
    QObject* dialog = window()->findChild<QObject*>(QStringLiteral("databaseDialog"));
    QVERIFY(splash != nullptr && dialog != nullptr);
    // The splash shows while the (missing) database loads, then gives way.
    QVERIFY2(m_splashSeen, "no splash");
    // Nothing is clicked here: the dialog has to open by itself. The splash is checked after that,
    // since it shows during the load before it.
    QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), Patience);
    QVERIFY(!splash->property("visible").toBool());

    QQuickItem* box = popupItem(dialog);
    QVERIFY(box != nullptr);
    // Neither source is chosen yet, so the buttons that act on one must be hidden. The next step
    // relies on Import appearing once its source is clicked.
    QCOMPARE(named(QStringLiteral("serverButton"), box)->property("checked").toBool(), false);
    QCOMPARE(named(QStringLiteral("xpButton"), box)->property("checked").toBool(), false);
    QVERIFY2(button(QStringLiteral("Import from X-Plane")) == nullptr, "Import shown without a source");
    QVERIFY2(button(QStringLiteral("Download")) == nullptr, "Download shown without a source");
    picture(QStringLiteral("01-start"));
}

void TourDriver::step02_import()
{
    QQuickItem* xp = button(QStringLiteral("Import the database from your X-Plane installation"));
    QVERIFY(xp != nullptr);
    click(xp);
    QQuickItem* import = nullptr;
    // The assignment inside the condition repeats the lookup on each try and leaves the button in
    // the variable for the click below.
    QTRY_VERIFY_WITH_TIMEOUT((import = button(QStringLiteral("Import from X-Plane"))) != nullptr, Patience);
    QQuickItem* path = field(QStringLiteral("Path of X-Plane installation base directory"));
    QVERIFY(path != nullptr);
    // The path has to be filled in already; nothing is typed here. exportFolder() expects the
    // later exports under the same installation.
    QCOMPARE(text(path), QDir::homePath() + QStringLiteral("/X-Plane 12"));

    click(import);
    QObject* dialog = window()->findChild<QObject*>(QStringLiteral("databaseDialog"));
    QQuickItem* box = popupItem(dialog);
    // Read, not clicked: an empty label has no size.
    QQuickItem* status = anyNamed(QStringLiteral("status"), box);
    QVERIFY(status != nullptr);
    static const QRegularExpression done(QStringLiteral("^Done \\(in [0-9.]+s\\)$"));
    // The text carries the time taken, hence a pattern: "Done (in 1.2s)" matches. Should the
    // minute run out, the failure message shows the last status.
    QTRY_VERIFY2_WITH_TIMEOUT(done.match(text(status)).hasMatch(), qPrintable(text(status)), 60000);
    // section() takes the part before the first space, so a label in the form "12 items" compares
    // as "12".
    QCOMPARE(text(named(QStringLiteral("pointCountText"), box)).section(QLatin1Char(' '), 0, 0),
             QString::number(m_counts.points));
    QCOMPARE(text(named(QStringLiteral("segmentCountText"), box)).section(QLatin1Char(' '), 0, 0),
             QString::number(m_counts.segments));
    picture(QStringLiteral("02-import"));

    QQuickItem* ok = button(QStringLiteral("OK"));
    QVERIFY(ok != nullptr);
    click(ok);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("visible").toBool(), Patience);
}

void TourDriver::step03_search()
{
    QQuickItem* row = searchRow(TourWorld::Departure);
    QVERIFY2(row != nullptr, "the departure is not listed");
    click(row);

    QQuickItem* map = named(QStringLiteral("map"));
    QVERIFY(map != nullptr);
    const QGeoCoordinate airport(45.0, 2.0);
    // The distance is in metres and is polled, because the map may still be moving to the airport
    // after the click.
    QTRY_VERIFY_WITH_TIMEOUT(coordinateOf(map).distanceTo(airport) < 500, Patience);
    // The row's menu shows the airport's page with its METAR.
    click(row, Qt::RightButton);
    QQuickItem* entry = nullptr;
    // The pattern takes a single word before "information", so the step does not depend on which
    // word the menu uses there.
    QTRY_VERIFY_WITH_TIMEOUT((entry = buttonMatching(QRegularExpression(QStringLiteral("^\\w+ information$")))) != nullptr,
                             Patience);
    click(entry);
    QQuickItem* info = named(QStringLiteral("textArea"), named(QStringLiteral("infoPanel")));
    QVERIFY(info != nullptr);
    QTRY_VERIFY2_WITH_TIMEOUT(plainText(info).contains(TourWorld::DecodedWind), qPrintable(plainText(info)), Patience);

    // One notch at a time, each waited for, so that the next one starts from a zoom that has
    // changed. The cap of 60 turns ends the loop when 15 stays out of reach, and the check after
    // it reports that.
    for (int turn = 0; turn < 60 && map->property("zoomLevel").toDouble() < 15.0; ++turn) {
        const double before = map->property("zoomLevel").toDouble();
        wheel(named(QStringLiteral("mouseArea"), map), 1);
        QTRY_VERIFY_WITH_TIMEOUT(map->property("zoomLevel").toDouble() != before, Patience);
    }
    QVERIFY(map->property("zoomLevel").toDouble() >= 15.0);
    QVERIFY(waitQuiet());
    picture(QStringLiteral("03-search"));

    QColor asphalt;
    // The colour is asked of the theme, so a changed palette needs no change here. invokeMethod()
    // returns false when no method fits the name and these argument types.
    QVERIFY(QMetaObject::invokeMethod(service("theme"), "color", Q_RETURN_ARG(QColor, asphalt),
                                      Q_ARG(QString, QStringLiteral("asphalt")), Q_ARG(int, 0)));
    QQuickItem* overlay = named(QStringLiteral("overlayMap"));
    QPointF centre;
    QVERIFY(QMetaObject::invokeMethod(overlay, "fromCoordinate", Q_RETURN_ARG(QPointF, centre),
                                      Q_ARG(QGeoCoordinate, airport), Q_ARG(bool, true)));
    // The wide radius allows for a runway that does not pass exactly through the airport's own
    // coordinate.
    QVERIFY2(colourNear(screen(), onScreen(overlay, centre), 30, asphalt),
             qPrintable(QStringLiteral("no runway in %1 near the airport").arg(asphalt.name())));
}

void TourDriver::step04_plan()
{
    auto* plan = qobject_cast<Flightplan*>(service("flightplan"));
    QVERIFY(plan != nullptr);
    for (const QString& code : {TourWorld::Departure, TourWorld::Arrival}) {
        QQuickItem* row = searchRow(code);
        QVERIFY2(row != nullptr, qPrintable(code + QStringLiteral(" is not listed")));
        // The count is awaited before the next search, so that the departure ends up in row 0 and
        // the arrival in row 1.
        const int before = plan->count();
        doubleClick(row);
        QTRY_COMPARE_WITH_TIMEOUT(plan->count(), before + 1, Patience);
    }
    QCOMPARE(plan->codeAt(0), TourWorld::Departure);
    QCOMPARE(plan->codeAt(1), TourWorld::Arrival);

    // The departure's runway, then its SID, then the arrival's STAR.
    QQuickItem* departure = routeRow(0);
    QVERIFY(departure != nullptr);
    // A click right after the second row came in can go unanswered (the row
    // is still settling): as a user would, click the offer again.
    bool offered = false;
    for (int attempt = 0; attempt < 3 && !offered; ++attempt) {
        // Found anew on each attempt, because the table may have replaced the row's items since
        // the last one.
        QQuickItem* runway = buttonMatching(QRegularExpression(QStringLiteral("^RW-$")), routeRow(0));
        QVERIFY2(runway != nullptr, "the departure row offers no runway");
        click(runway);
        // mid(2) cuts the two leading characters: a value in the form RW09 gives 09, the form that
        // the menu and the plan use.
        offered = QTest::qWaitFor([&] { return button(TourWorld::SidRunway.mid(2)) != nullptr; }, 3000);
    }
    QVERIFY2(offered && choose(TourWorld::SidRunway.mid(2)), "no runway entry");
    QTRY_COMPARE_WITH_TIMEOUT(plan->terminal()->departureRunway(), TourWorld::SidRunway.mid(2), Patience);
    for (const auto& [offer, procedure] : {std::pair{QStringLiteral("No SID"), TourWorld::Sid},
                                           std::pair{QStringLiteral("No STAR"), TourWorld::Star}}) {
        // The last menu closes before the next opens.
        QTRY_VERIFY_WITH_TIMEOUT(!shownButtons().contains(QStringLiteral("Choose...")), Patience);
        // Searched within the table alone, so that an entry of the same text in an open pop-up is
        // not taken.
        QQuickItem* choice = buttonMatching(QRegularExpression(QLatin1Char('^') + offer + QLatin1Char('$')),
                                            named(QStringLiteral("tableView")));
        QVERIFY2(choice != nullptr, qPrintable(shownButtons().join(", ")));
        click(choice);
        // The chooser opens on hover; a click may close it again: try once more.
        const QRegularExpression name(QStringLiteral("(^|/)") + procedure + QStringLiteral("\\b"));
        // The pattern accepts the name alone or after a slash and ends at a word boundary: for
        // ABC1A, "LFXX/ABC1A" matches and "ABC1AB" does not.
        QQuickItem* item = nullptr;
        for (int attempt = 0; attempt < 3 && item == nullptr; ++attempt) {
            // choose() has already waited its full time when it fails, so the offer is clicked
            // once more to open its menu again. That uses up one of the three attempts.
            if (!choose(QStringLiteral("Choose..."))) {
                click(choice);
                continue;
            }
            (void)QTest::qWaitFor([&] { return (item = buttonMatching(name)) != nullptr; }, 3000);
        }
        QVERIFY2(item != nullptr, qPrintable(shownButtons().join(", ")));
        click(item);
        QTRY_VERIFY_WITH_TIMEOUT(shownButtons().contains(procedure), Patience);
    }
    // Asked again after both choices, since picking the STAR must not have reset the SID or the
    // runway.
    QCOMPARE(plan->terminal()->sidIdentifier(), TourWorld::Sid);
    QCOMPARE(plan->terminal()->starIdentifier(), TourWorld::Star);
    QCOMPARE(plan->terminal()->departureRunway(), TourWorld::SidRunway.mid(2));
    // The rows carry the names.
    QCOMPARE(text(named(QStringLiteral("runwayButton"), routeRow(0))), TourWorld::SidRunway.mid(2));
    bool sidShown = false, starShown = false;
    // The step does not assume which row carries a name, so the procedure buttons of the shown
    // rows are all read.
    for (QQuickItem* item : shownItems(named(QStringLiteral("tableView")))) {
        if (item->objectName() != QLatin1String("procedureButton"))
            continue;
        sidShown = sidShown || text(item) == TourWorld::Sid;
        starShown = starShown || text(item) == TourWorld::Star;
    }
    QVERIFY2(sidShown && starShown, "the route table does not name the SID and the STAR");
    picture(QStringLiteral("04-plan"));
}

void TourDriver::step05_generator()
{
    auto* plan = qobject_cast<Flightplan*>(service("flightplan"));
    QObject* dialog = window()->findChild<QObject*>(QStringLiteral("generatorDialog"));
    QVERIFY(plan != nullptr && dialog != nullptr);
    key(Qt::Key_G, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), Patience);
    QQuickItem* box = popupItem(dialog);
    QQuickItem* fit = named(QStringLiteral("autozoomMapCheckBox"), box);
    QVERIFY(fit != nullptr);
    // A click toggles the box, so it is sent only when the box is off; otherwise it would switch
    // the fitting off.
    if (!fit->property("checked").toBool())
        click(fit);
    QTRY_VERIFY_WITH_TIMEOUT(fit->property("checked").toBool(), Patience);
    // The dialog takes both ends from the plan of the step before. startsWith() leaves room for
    // text after the code.
    QVERIFY2(text(named(QStringLiteral("departureBox"), box), "editText").startsWith(TourWorld::Departure),
             qPrintable(text(named(QStringLiteral("departureBox"), box), "editText")));
    QVERIFY2(text(named(QStringLiteral("arrivalBox"), box), "editText").startsWith(TourWorld::Arrival),
             qPrintable(text(named(QStringLiteral("arrivalBox"), box), "editText")));
    QTRY_VERIFY_WITH_TIMEOUT(text(named(QStringLiteral("outputBox"), box), "displayText").contains(TourWorld::SidExit), Patience);
    QTRY_VERIFY_WITH_TIMEOUT(text(named(QStringLiteral("inputBox"), box), "displayText").contains(TourWorld::StarEntry), Patience);

    QQuickItem* generate = button(QStringLiteral("Generate"));
    QVERIFY(generate != nullptr);
    click(generate);
    // The dialog closes by itself when the route is done, which may take up to a minute.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("visible").toBool(), 60000);

    QStringList airways;
    // One waypoint with an airway is enough to tell a generated route from a direct line between
    // the procedures.
    for (const Waypoint* waypoint : plan->waypoints()) {
        if (!waypoint->airway().isEmpty())
            airways << waypoint->airway();
    }
    QVERIFY2(!airways.isEmpty(), "the plan runs on no airway");
    // The generator adds points between the ends, so the procedures and both airports must come
    // through unchanged.
    QCOMPARE(plan->terminal()->sidIdentifier(), TourWorld::Sid);
    QCOMPARE(plan->terminal()->starIdentifier(), TourWorld::Star);
    QCOMPARE(plan->codeAt(0), TourWorld::Departure);
    QCOMPARE(plan->codeAt(plan->count() - 1), TourWorld::Arrival);

    // The map fits the plan: both airports on it, the plan's line between waypoints.
    QVERIFY(waitQuiet());
    QQuickItem* overlay = named(QStringLiteral("overlayMap"));
    // fromCoordinate() is called on the overlay and its result compared with the overlay's own
    // area, which therefore starts at 0, 0.
    const QRectF mapArea(0, 0, overlay->width(), overlay->height());
    const QList<Waypoint*> waypoints = plan->waypoints();
    for (const Waypoint* waypoint : waypoints) {
        QPointF at;
        QVERIFY(QMetaObject::invokeMethod(overlay, "fromCoordinate", Q_RETURN_ARG(QPointF, at),
                                          Q_ARG(QGeoCoordinate, QGeoCoordinate(waypoint->latitude(), waypoint->longitude())),
                                          Q_ARG(bool, false)));
        QVERIFY2(mapArea.contains(at), qPrintable(waypoint->code() + QStringLiteral(" is off the map")));
    }
    picture(QStringLiteral("05-generator"));

    QColor line;
    QVERIFY(QMetaObject::invokeMethod(service("theme"), "color", Q_RETURN_ARG(QColor, line),
                                      Q_ARG(QString, QStringLiteral("flightplan")), Q_ARG(int, 0)));
    // The leg into the middle waypoint is sampled: with 7 waypoints it runs from index 2 to 3.
    // With two waypoints it is 0 to 1, so middle - 1 stays valid.
    const int middle = int(waypoints.size()) / 2;
    const QGeoCoordinate from(waypoints[middle - 1]->latitude(), waypoints[middle - 1]->longitude());
    const QGeoCoordinate to(waypoints[middle]->latitude(), waypoints[middle]->longitude());
    // Half the distance along the first bearing gives the midpoint of the great circle, which on a
    // long leg lies away from the mean of the two latitudes and longitudes.
    const QGeoCoordinate half = from.atDistanceAndAzimuth(from.distanceTo(to) / 2, from.azimuthTo(to));
    QPointF at;
    QVERIFY(QMetaObject::invokeMethod(overlay, "fromCoordinate", Q_RETURN_ARG(QPointF, at),
                                      Q_ARG(QGeoCoordinate, half), Q_ARG(bool, true)));
    // A radius of 4 leaves little slack, so the line has to pass through the computed point almost
    // exactly.
    QVERIFY2(colourNear(screen(), onScreen(overlay, at), 4, line),
             qPrintable(QStringLiteral("no plan line in %1 between %2 and %3")
                            .arg(line.name(), waypoints[middle - 1]->code(), waypoints[middle]->code())));
}

void TourDriver::step06_weather()
{
    QQuickItem* clouds = named(QStringLiteral("weatherCloudVisibilityButton"));
    QVERIFY(clouds != nullptr);
    // Emptied before the click, so that requests of earlier steps neither end the wait below nor
    // enter the checks.
    m_servers->weather.clearRequests();
    click(clouds);
    const QByteArray query = "?appid=" + TourWorld::WeatherKey.toLatin1();
    QTRY_VERIFY_WITH_TIMEOUT(m_servers->weather.requestCountWithPrefix("/map/clouds_new/") > 0, Patience);
    static const QRegularExpression tile(QStringLiteral("^/map/clouds_new/\\d+/\\d+/\\d+(\\.png)?\\?appid=[0-9a-f]{32}$"));
    // Requests since the clearing must all be cloud tiles, so another kind of request to this
    // server fails the step. The pattern tests the form of the key, and the comparison with the
    // query then tests its value.
    for (const LoopbackHttpServer::Request& request : m_servers->weather.requests()) {
        QVERIFY2(tile.match(QString::fromLatin1(request.path)).hasMatch(), request.path.constData());
        QVERIFY2(request.path.endsWith(query), request.path.constData());
        QCOMPARE(request.headers.value("user-agent"), QByteArray("Navquill 4.10.0"));
    }
    QVERIFY(window()->property("clouds").value<QObject*>() != nullptr);
    picture(QStringLiteral("06-weather"));
    // Switched off again, so that the pictures of later steps show the map without clouds.
    click(clouds);
    QTRY_VERIFY_WITH_TIMEOUT(window()->property("clouds").value<QObject*>() == nullptr, Patience);
}

void TourDriver::step07_export()
{
    auto* plan = qobject_cast<Flightplan*>(service("flightplan"));
    QVERIFY(plan != nullptr);
    // The signal is named by its text because the window is known here as a QQuickWindow, a class
    // that has no such member to point to.
    QSignalSpy status(window(), SIGNAL(statusShown(QString,bool)));
    const QStringList exportMenu{QStringLiteral("File"), QStringLiteral("Export flight plan to file")};
    QVERIFY2(menuPath(exportMenu + QStringList{QStringLiteral("Direct export to X-Plane 11/12 FMS (*.fms)")}), "no FMS entry");
    QTRY_VERIFY_WITH_TIMEOUT(status.count() >= 1, Patience);
    QVERIFY2(status.last().at(0).toString().startsWith(QLatin1String("Exported ")), qPrintable(status.last().at(0).toString()));
    QVERIFY(!status.last().at(1).toBool());
    QVERIFY2(menuPath(exportMenu + QStringList{QStringLiteral("Direct export to GPS eXchange Format (*.gpx)")}), "no GPX entry");
    // The spy goes on counting, so the second export has to raise the count to 2 before its
    // message is read.
    QTRY_VERIFY_WITH_TIMEOUT(status.count() >= 2, Patience);
    QVERIFY2(status.last().at(0).toString().startsWith(QLatin1String("Exported ")), qPrintable(status.last().at(0).toString()));

    const QStringList fms = QDir(exportFolder()).entryList({QStringLiteral("*.fms")}, QDir::Files);
    const QStringList gpx = QDir(exportFolder()).entryList({QStringLiteral("*.gpx")}, QDir::Files);
    // Exactly one file of each kind also shows that no other step has exported into this folder.
    QCOMPARE(fms.size(), 1);
    QCOMPARE(gpx.size(), 1);

    QFile fmsFile(exportFolder() + QLatin1Char('/') + fms.first());
    QVERIFY(fmsFile.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromLatin1(fmsFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(lines.size() > 8);
    QCOMPARE(lines.at(0).trimmed(), QStringLiteral("I"));
    QCOMPARE(lines.at(1).trimmed(), QStringLiteral("1100 Version"));
    for (const QString& expected : {QStringLiteral("CYCLE ") + TourWorld::Cycle, QStringLiteral("ADEP ") + TourWorld::Departure,
                                    QStringLiteral("SID ") + TourWorld::Sid, QStringLiteral("ADES ") + TourWorld::Arrival,
                                    QStringLiteral("STAR ") + TourWorld::Star})
        QVERIFY2(lines.contains(expected), qPrintable(expected + QStringLiteral(" missing")));
    const qsizetype numenr = lines.indexOf(QRegularExpression(QStringLiteral("^NUMENR \\d+$")));
    QVERIFY(numenr > 0);
    // The count in the NUMENR line must equal the number of lines after it: at index 9 of 15
    // lines, 15 - 9 - 1 = 5 rows.
    const int rows = lines.at(numenr).section(QLatin1Char(' '), 1).toInt();
    QCOMPARE(lines.size() - numenr - 1, rows);
    QVERIFY2(rows >= 2, "no route rows");
    // section() counts from 0, so 1 to 2 are the second and third words: "1 ABCD ADEP 0" gives
    // "ABCD ADEP".
    QCOMPARE(lines.at(numenr + 1).section(QLatin1Char(' '), 1, 2), TourWorld::Departure + QStringLiteral(" ADEP"));
    QCOMPARE(lines.last().section(QLatin1Char(' '), 1, 2), TourWorld::Arrival + QStringLiteral(" ADES"));

    // The GPX: well-formed, the plan's points in order.
    QFile gpxFile(exportFolder() + QLatin1Char('/') + gpx.first());
    QVERIFY(gpxFile.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&gpxFile);
    QStringList names;
    // GPX allows name elements outside route points too, such as the route's own, so a name counts
    // only between the start and end of an rtept.
    bool inPoint = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("rtept"))
            inPoint = true;
        else if (reader.isEndElement() && reader.name() == QLatin1String("rtept"))
            inPoint = false;
        else if (inPoint && reader.isStartElement() && reader.name() == QLatin1String("name"))
            names << reader.readElementText();
    }
    // The loop also ends at a syntax error, so this check is what shows that the file is
    // well-formed.
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QStringList codes;
    for (const Waypoint* waypoint : plan->waypoints())
        codes << waypoint->code();
    QCOMPARE(names, codes);
    picture(QStringLiteral("07-export"));

    // A departure typed in the flight information dialog is a UTC time: the
    // briefing prints it as typed (the tour runs away from UTC).
    QObject* info = window()->findChild<QObject*>(QStringLiteral("flightInfoDialog"));
    QVERIFY(info != nullptr);
    key(Qt::Key_I, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(info->property("opened").toBool(), Patience);
    QQuickItem* departure = named(QStringLiteral("departureField"), popupItem(info));
    QVERIFY(departure != nullptr);
    for (int attempt = 0; attempt < 10 && !departure->hasActiveFocus(); ++attempt) {
        click(departure);
        (void)QTest::qWaitFor([departure] { return departure->hasActiveFocus(); }, 500);
    }
    QVERIFY(departure->hasActiveFocus());
    key(Qt::Key_A, Qt::ControlModifier);
    type(TourWorld::DepartureTime);
    QTRY_COMPARE_WITH_TIMEOUT(text(departure), TourWorld::DepartureTime, Patience);
    picture(QStringLiteral("07-departure"));
    QQuickItem* close = named(QStringLiteral("closeButton"), popupItem(info));
    QVERIFY2(close != nullptr, qPrintable(shownButtons().join(", ")));
    click(close);
    QTRY_VERIFY_WITH_TIMEOUT(!info->property("visible").toBool(), Patience);
    // The OFP as the File menu copies it.
    QGuiApplication::clipboard()->clear();
    QVERIFY2(menuPath({QStringLiteral("File"), QStringLiteral("Copy flight plan to clipboard"), QStringLiteral("Briefing (OFP)")}),
             "no OFP entry");
    // The clipboard was emptied before the menu was used, so the text can only come from a copy
    // made after that.
    QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::clipboard()->text().isEmpty(), Patience);
    // Counted from 0, this is the third line of the briefing.
    const QString line = QGuiApplication::clipboard()->text().section(QLatin1Char('\n'), 2, 2);
    QVERIFY2(line.contains(QStringLiteral(" DEPARTURE ") + TourWorld::DepartureOfp + QLatin1Char(' ')), qPrintable(line));
}

void TourDriver::step08_print()
{
    // The preview runs its own event loop: a timer looks for it from inside that loop.
    bool previewed = false;
    QTimer watch;
    watch.setInterval(50);
    // The lambda holds references to locals. That is sound because the timer ends with this
    // function and takes the connection with it.
    connect(&watch, &QTimer::timeout, this, [this, &watch, &previewed] {
        QPrintPreviewDialog* preview = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QPrintPreviewDialog*>(widget); dialog != nullptr && dialog->isVisible())
                preview = dialog;
        }
        // A visible window may not be drawn yet; until it is exposed the handler leaves, and the
        // next tick 50 ms later tries again.
        if (preview == nullptr || !preview->windowHandle()->isExposed())
            return;
        // Stopped first, because picture() lets the event loop run and another tick would enter
        // this handler a second time.
        watch.stop();
        picture(QStringLiteral("08-print-preview"));
        previewed = true;
        // Escape ends the preview's own loop, which lets the menu action that opened it return.
        QTest::keyClick(preview, Qt::Key_Escape);
    });
    watch.start();
    QVERIFY2(menuPath({QStringLiteral("File"), QStringLiteral("Preview...")}), "no Preview entry");
    QTRY_VERIFY_WITH_TIMEOUT(previewed, Patience);
    // Escape closed it.
    const auto previewShown = [] {
        const QList<QWidget*> widgets = QApplication::topLevelWidgets();
        return std::any_of(widgets.cbegin(), widgets.cend(),
                           [](QWidget* w) { return qobject_cast<QPrintPreviewDialog*>(w) != nullptr && w->isVisible(); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(!previewShown(), Patience);

    // The file dialogs open in the profile's home, the last folder used.
    const QString pdf = QDir::homePath() + QStringLiteral("/tour-briefing.pdf");
    QVERIFY2(menuPath({QStringLiteral("File"), QStringLiteral("Export flight plan to PDF...")}), "no PDF entry");
    QVERIFY2(saveFileAs(QFileInfo(pdf).fileName()), qPrintable(shownButtons().join(", ")));
    // The size of a missing file is 0, so this waits for the file as well as its content. A new
    // QFileInfo on each try avoids a cached size.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pdf).size() > 0, 30000);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    file.close();

    // Page 1 as a picture, by the PDF tools a user has.
    QProcess render;
    // Page 1 alone, at 60 dpi. With -singlefile no page number is added to the name, so the result
    // is the 08-print-page1.png loaded below.
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                              QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                                              m_pictures + QStringLiteral("/08-print-page1")});
    // Also false when the program cannot be started, so both PDF tools have to be installed where
    // the tour runs.
    QVERIFY2(render.waitForFinished(60000), "pdftoppm did not end");
    QCOMPARE(render.exitCode(), 0);
    QImage page(m_pictures + QStringLiteral("/08-print-page1.png"));
    QVERIFY(!page.isNull());
    // The briefing's departure is the UTC time typed in step 7.
    QProcess words;
    // The dash in place of an output file sends the text to standard output, where it is read
    // below.
    words.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(words.waitForFinished(60000), "pdftotext did not end");
    const QString pdfText = QString::fromUtf8(words.readAllStandardOutput());
    QVERIFY2(pdfText.contains(TourWorld::DeparturePdf), qPrintable(pdfText.left(600)));
    picture(QStringLiteral("08-print"));
}

void TourDriver::step09_quit()
{
    QObject* ask = window()->findChild<QObject*>(QStringLiteral("saveBeforeQuitDialog"));
    QObject* saveAs = window()->findChild<QObject*>(QStringLiteral("fileSaveAsDialog"));
    QVERIFY(ask != nullptr && saveAs != nullptr);
    QVERIFY2(menuPath({QStringLiteral("File"), QStringLiteral("Quit")}), "no Quit entry");
    QTRY_VERIFY_WITH_TIMEOUT(ask->property("visible").toBool(), Patience);
    QQuickItem* save = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT((save = button(QStringLiteral("Save"))) != nullptr, qPrintable(shownButtons().join(", ")), Patience);
    picture(QStringLiteral("09-quit-question"));
    // The text form avoids the private class in the signature. If it did not match the signal, the
    // spy would stay empty and the check after the loop would fail.
    QSignalSpy answered(ask, SIGNAL(buttonClicked(QPlatformDialogHelper::StandardButton,QPlatformDialogHelper::ButtonRole)));
    // The box may still be moving in: click until it answers.
    for (int attempt = 0; attempt < 10 && answered.isEmpty(); ++attempt) {
        // Looked up on each attempt, since the button may have gone with the box after a click
        // that worked.
        if ((save = button(QStringLiteral("Save"))) != nullptr)
            click(save);
        (void)QTest::qWaitFor([&answered] { return !answered.isEmpty(); }, 500);
    }
    QVERIFY2(!answered.isEmpty(), "the question took no answer");
    QTRY_VERIFY_WITH_TIMEOUT(saveAs->property("visible").toBool(), Patience);

    auto* plan = qobject_cast<Flightplan*>(service("flightplan"));
    QQuickItem* name = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT((name = named(QStringLiteral("fileNameTextField"))) != nullptr,
                              qPrintable(shownButtons().join(", ")), Patience);
    // The suggestion is checked before saveFileAs() overwrites it, and by then the dialog has
    // finished filling in its default.
    QTRY_COMPARE_WITH_TIMEOUT(text(name), plan->general()->suggestedFileName() + QStringLiteral(".fpxml"), Patience);
    picture(QStringLiteral("09-quit"));
    const QString path = QDir::homePath() + QStringLiteral("/tour-plan.fpxml");
    QVERIFY2(saveFileAs(QFileInfo(path).fileName()), qPrintable(shownButtons().join(", ")));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path), Patience);
    QObject* document = service("document");
    // Waited for because an unsaved plan would bring the question up again at the next Quit.
    QTRY_VERIFY_WITH_TIMEOUT(document->property("saved").toBool(), Patience);

    // Taken before the click, so that a time measured from it covers the whole shutdown. The flag
    // follows the click and is set only if the Quit entry was found.
    m_quitTime = QDateTime::currentMSecsSinceEpoch();
    QVERIFY2(menuPath({QStringLiteral("File"), QStringLiteral("Quit")}), "no Quit entry");
    m_quitClicked = true;
}
