/*
 * Checks how theme values reach QML, how the theme index is switched, and how the value tables are
 * generated. Init builds a fresh engine and ThemeManager for each test row on cleared settings;
 * setIndex then publishes the chosen theme as the context property "theme", and the tests evaluate
 * expressions against it as QML would. The last group runs the Python generator on the table
 * document, once as committed and then with one place spoiled, and checks its output, exit code
 * and error text.
 */
#include "presentation/theme.h"
#include "presentation/thememanager.h"
#include "presentation/themetables.h"
#include "support/messagelog.h"
#include "support/testmain.h"
#include "utility/settings.h"

#include <QColor>
#include <QFile>
#include <QMetaMethod>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Positions in the theme list, which listInOrder pins down. They are the values passed to
// setIndex, so a reordered list needs them changed as well.
constexpr int Light = 0, Dark = 1, Voyager = 2, Paper = 3, Midnight = 4, Terrain = 5, Satellite = 6;

QString hsl(float h, float s, float l, float a)
{
    // Expected colours become text with 8 bits per channel, so tiny float differences do not
    // count. Black with alpha 0.333333, for example, becomes #55000000.
    return QColor::fromHslF(h, s, l, a).name(QColor::HexArgb);
}

} // namespace

class TestThemes : public QObject
{
    Q_OBJECT

    // Evaluates a QML expression in the root context, where "theme" and
    // "themeManager" live as in the program.
    QVariant eval(const QString& expression)
    {
        QQmlExpression e(m_engine->rootContext(), nullptr, expression);
        bool undefined = false;
        const QVariant value = e.evaluate(&undefined);
        // A failing expression only warns and returns an invalid value. That value can still
        // convert to 0 or an empty string, so look for this warning first when a comparison gives
        // such a result.
        if (e.hasError())
            qWarning() << e.error().toString();
        return value;
    }

    QVariant inTheme(int position, const QString& expression)
    {
        m_manager->setIndex(position);
        return eval(expression);
    }

    QScopedPointer<QQmlEngine> m_engine;
    QScopedPointer<ThemeManager> m_manager;

private slots:
    void init()
    {
        // Settings outlive a test, and a font percentage left by an earlier row would scale the
        // sizes the next one expects.
        Settings::instance()->clear();
        m_engine.reset(new QQmlEngine);
        m_manager.reset(new ThemeManager);
        m_engine->rootContext()->setContextProperty(QStringLiteral("themeManager"), m_manager.data());
        m_manager->setContext(m_engine->rootContext());
    }

    void cleanup()
    {
        // The manager goes first, since it was handed the root context that the engine owns and
        // deletes.
        m_manager.reset();
        m_engine.reset();
    }

    void listInOrder()
    {
        QCOMPARE(eval(QStringLiteral("themeManager.list.join(',')")).toString(),
                 QStringLiteral("Light,Dark,Voyager,Paper,Midnight,Terrain,Satellite"));
        const bool nights[] = {false, true, false, false, true, false, false};
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(m_manager->theme(i)->night(), nights[i]);
            QCOMPARE(m_manager->theme(i)->mono(), i == Satellite);
        }
    }

    // Each getter takes (key, type), then (key) in the meta-object.
    void gettersDeclaredWithAndWithoutType()
    {
        // methodOffset skips what QObject itself declares, so the list holds just the methods of
        // Theme. A default argument makes moc list a method twice, first in full and then without
        // that argument, which gives 14 signatures for the seven getters. Order counts too: a
        // getter, signal or slot added to or moved within Theme has to be followed here.
        const QMetaObject* meta = &Theme::staticMetaObject;
        QStringList signatures;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
            signatures.append(QString::fromLatin1(meta->method(i).methodSignature()));
        QStringList expected;
        for (const char* name : {"opacity", "fontFamily", "fontSize", "color", "width", "radius", "dashed"}) {
            expected.append(QStringLiteral("%1(QString,int)").arg(QLatin1String(name)));
            expected.append(QStringLiteral("%1(QString)").arg(QLatin1String(name)));
        }
        QCOMPARE(signatures, expected);
        QStringList properties;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            properties.append(QString::fromLatin1(meta->property(i).name()));
        QCOMPARE(properties, (QStringList{"name", "night", "mono"}));
    }

    // The rows expect a look-up to try the key with its type, then the plain key, and last a
    // default such as black, opacity 1, width 0 or a solid line. 'point.fill' with type 11 in
    // Satellite thus ends at the plain entry, while 'point' with type 5 has neither and comes out
    // black. Font sizes use the entry "*" for a key without a size of its own.
    void lookUp_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QVariant>("expected");

        const QString black = QColor(Qt::black).name(QColor::HexArgb);
        auto color = [](const QString& e) { return QStringLiteral("theme.color(%1)").arg(e); };
        // Colours: HSL made with 8 bits per channel, named ones as named.
        QTest::newRow("typed FIX colour") << Light << color("'point', 11") << QVariant(hsl(0.83505553f, 0.9701f, 0.6596f, 1.0f));
        QTest::newRow("typed AIRP colour") << Light << color("'point', 1") << QVariant(hsl(0.64697224f, 0.7923f, 0.58f, 1.0f));
        QTest::newRow("plain point: only typed entries") << Light << color("'point'") << QVariant(black);
        QTest::newRow("ILS stored nowhere") << Light << color("'point', 5") << QVariant(black);
        QTest::newRow("named colour") << Voyager << color("'selection'") << QVariant(QColor("orangered").name(QColor::HexArgb));
        QTest::newRow("transparent") << Voyager << color("'pointlabel.fill'") << QVariant(QColor(Qt::transparent).name(QColor::HexArgb));
        QTest::newRow("typed falls back to plain") << Satellite << color("'point.fill', 11") << QVariant(hsl(0.6111111f, 0.2f, 0.08f, 0.9f));
        QTest::newRow("alpha kept") << Dark << color("'pointlabel.fill'") << QVariant(hsl(0.0f, 0.0f, 0.0f, 0.333333f));
        QTest::newRow("last surface cell") << Satellite << color("'snow'") << QVariant(hsl(0.5833333f, 0.15f, 0.9f, 0.65f));
        // Widths.
        QTest::newRow("HIGH width is the plain one") << Light << "theme.width('segment', 2)" << QVariant(1.75);
        QTest::newRow("TRACK width Midnight") << Midnight << "theme.width('segment', 20)" << QVariant(1.3);
        QTest::newRow("fill disc Satellite") << Satellite << "theme.width('point.fill')" << QVariant(17.0);
        QTest::newRow("no fill disc elsewhere") << Terrain << "theme.width('point.fill')" << QVariant(0.0);
        QTest::newRow("route width") << Satellite << "theme.width('flightplan')" << QVariant(4.5);
        // Opacities.
        QTest::newRow("background never stored") << Midnight << "theme.opacity('background')" << QVariant(1.0);
        QTest::newRow("wind Midnight") << Midnight << "theme.opacity('wind')" << QVariant(0.3);
        QTest::newRow("clouds Dark") << Dark << "theme.opacity('clouds')" << QVariant(0.25);
        QTest::newRow("clouds Terrain") << Terrain << "theme.opacity('clouds')" << QVariant(0.7);
        // Radii.
        QTest::newRow("startup radius Paper") << Paper << "theme.radius('startup.border')" << QVariant(3.0);
        QTest::newRow("startup radius elsewhere") << Light << "theme.radius('startup.border')" << QVariant(0.0);
        QTest::newRow("label radius Midnight") << Midnight << "theme.radius('pointlabel.border')" << QVariant(2.0);
        // Dashed lines.
        QTest::newRow("LOW dashed Paper") << Paper << "theme.dashed('segment', 1)" << QVariant(2);
        QTest::newRow("LOW dashed Terrain") << Terrain << "theme.dashed('segment', 1)" << QVariant(2);
        QTest::newRow("LOW solid Light") << Light << "theme.dashed('segment', 1)" << QVariant(1);
        QTest::newRow("HIGH solid Paper") << Paper << "theme.dashed('segment', 2)" << QVariant(1);
        QTest::newRow("unknown key solid") << Paper << "theme.dashed('nothing')" << QVariant(1);
        // Fonts.
        QTest::newRow("family default") << Paper << "theme.fontFamily('pointlabel')" << QVariant(QStringLiteral("Helvetica"));
        QTest::newRow("point label from *") << Paper << "theme.fontSize('pointlabel')" << QVariant(13.0);
        QTest::newRow("point label Terrain") << Terrain << "theme.fontSize('pointlabel')" << QVariant(10.0);
        QTest::newRow("segment label own") << Terrain << "theme.fontSize('segmentlabel')" << QVariant(8.0);
        QTest::newRow("selection label from *") << Light << "theme.fontSize('selectionlabel')" << QVariant(11.0);
    }

    void lookUp()
    {
        QFETCH(int, theme);
        QFETCH(QString, expression);
        QFETCH(QVariant, expected);
        const QVariant value = inTheme(theme, expression);
        // The expected value's type picks the comparison. Doubles are compared with QCOMPARE's
        // tolerance, colours as #AARRGGBB text, and the rest as strings, so the int 2 of a dashed
        // line is matched as "2".
        if (expected.typeId() == QMetaType::Double)
            QCOMPARE(value.toDouble(), expected.toDouble());
        else if (expression.startsWith(QLatin1String("theme.color")))
            QCOMPARE(value.value<QColor>().name(QColor::HexArgb), expected.toString());
        else
            QCOMPARE(value.toString(), expected.toString());
    }

    // Light has 11 for "*" and 9.5 for segmentlabel, both scaled by percent / 100: 9.5 at 150
    // gives 14.25 and at 50 gives 4.75. The results are not rounded to whole sizes. An absent
    // setting has to act like 100.
    void fontSizeScales_data()
    {
        QTest::addColumn<QVariant>("percent");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("expected");
        QTest::newRow("absent *") << QVariant() << "selectionlabel" << 11.0;
        QTest::newRow("100 *") << QVariant(100) << "selectionlabel" << 11.0;
        QTest::newRow("150 *") << QVariant(150) << "selectionlabel" << 16.5;
        QTest::newRow("150 own size") << QVariant(150) << "segmentlabel" << 14.25;
        QTest::newRow("50 own size") << QVariant(50) << "segmentlabel" << 4.75;
    }

    void fontSizeScales()
    {
        QFETCH(QVariant, percent);
        QFETCH(QString, key);
        QFETCH(double, expected);
        if (percent.isValid())
            Settings::setInt(QStringLiteral("map/fontSizePercent"), percent.toInt());
        QCOMPARE(inTheme(Light, QStringLiteral("theme.fontSize('%1')").arg(key)).toDouble(), expected);
    }

    // The percentage is read at each call, not when the theme is published.
    void fontSizeReadsTheSettingEachTime()
    {
        m_manager->setIndex(Light);
        // The theme is already published when the percentage changes, so 9.5 * 2 = 19 can only
        // come from a read during the call.
        Settings::setInt(QStringLiteral("map/fontSizePercent"), 200);
        QCOMPARE(eval(QStringLiteral("theme.fontSize('segmentlabel')")).toDouble(), 19.0);
    }

    // With seven themes the valid positions run from 0 to 6, so 7 and -1 lie just outside on
    // either side. Both are expected to fall back to position 0 with a warning.
    void setIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("warns");
        QTest::newRow("7") << 7 << 0 << "Light" << true;
        QTest::newRow("-1") << -1 << 0 << "Light" << true;
        QTest::newRow("6") << 6 << 6 << "Satellite" << false;
    }

    void setIndex()
    {
        QFETCH(int, index);
        QFETCH(int, current);
        QFETCH(QString, name);
        QFETCH(bool, warns);
        // Starting from Midnight makes a fall back to 0 a visible change. The spy and the log come
        // after this call, so they see only the call under test.
        m_manager->setIndex(Midnight);
        QSignalSpy changed(m_manager.data(), &ThemeManager::changed);
        MessageLog log;
        m_manager->setIndex(index);
        QCOMPARE(m_manager->index(), current);
        QCOMPARE(eval(QStringLiteral("theme.name")).toString(), name);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(log.contains(QStringLiteral("Invalid theme index %1 reseting to 0").arg(index), QString()), warns);
    }

    // Before any theme "theme" is there and empty; the first theme then
    // leaves every other binding alone (a value a settings group loaded over
    // its default binding stays).
    void firstThemeLeavesOtherBindings()
    {
        QCOMPARE(eval(QStringLiteral("theme === null")).toBool(), true);
        QQmlComponent component(m_engine.data());
        component.setData("import QtQml\nQtObject { property int value: themeManager ? 1 : 0 }", QUrl());
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // setProperty writes 7 but leaves the binding in place, so another evaluation would bring
        // back 1. Finding 7 after setIndex shows that the binding did not run again.
        QVERIFY(object->setProperty("value", 7));
        m_manager->setIndex(Light);
        QCOMPARE(eval(QStringLiteral("theme.name")).toString(), QStringLiteral("Light"));
        QCOMPARE(object->property("value").toInt(), 7);
    }

    // The same index publishes the theme again and signals again, so a
    // binding on "theme" is evaluated anew.
    void sameIndexPublishesAgain()
    {
        QQmlComponent component(m_engine.data());
        component.setData("import QtQuick\nQtObject { property int reads: 0; property real size: { reads++; "
                          "return theme.fontSize('segmentlabel') } }",
                          QUrl());
        m_manager->setIndex(Paper);
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // The count is taken as a baseline rather than assumed. The changed percentage alone does
        // not rerun the binding; publishing Paper again does, exactly once, and the size doubles
        // from 10 to 20.
        const int reads = object->property("reads").toInt();
        QSignalSpy changed(m_manager.data(), &ThemeManager::changed);
        Settings::setInt(QStringLiteral("map/fontSizePercent"), 200);
        m_manager->setIndex(Paper);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(object->property("reads").toInt(), reads + 1);
        QCOMPARE(object->property("size").toDouble(), 20.0);
        m_manager->setIndex(Paper);
        QCOMPARE(changed.count(), 2);
    }

    void setIndexWithoutContext()
    {
        ThemeManager manager;
        QSignalSpy changed(&manager, &ThemeManager::changed);
        MessageLog log;
        // Without a context the index still changes and the signal still goes out; the failure to
        // publish shows in the log.
        manager.setIndex(3);
        QCOMPARE(manager.index(), 3);
        QCOMPARE(changed.count(), 1);
        QVERIFY(log.contains(QStringLiteral("Cannot register theme"), QStringLiteral("into context")));
    }

    void themeKey()
    {
        // Type 0 stands for no type and adds nothing to the key, while 11 is appended after a dot.
        QCOMPARE(Theme::themeKey(QStringLiteral("point"), 0), QStringLiteral("point"));
        QCOMPARE(Theme::themeKey(QStringLiteral("point"), 11), QStringLiteral("point.11"));
    }

    // A changed table document moves these numbers. Two of them return in the generator's messages
    // below: the 72 widths and the 21 opacities. Those data rows have to follow when the tables
    // grow.
    void tableCounts()
    {
        QCOMPARE(ThemeTables::hslColorsCount, 222);
        QCOMPARE(ThemeTables::namedColorsCount, 18);
        QCOMPARE(ThemeTables::widthsCount, 72);
        QCOMPARE(ThemeTables::opacitiesCount, 21);
        QCOMPARE(ThemeTables::fontSizesCount, 14);
        QCOMPARE(ThemeTables::radiiCount, 4);
        QCOMPARE(ThemeTables::dashedLinesCount, 2);
    }

    // The committed table is what the generator makes of the committed tables.
    void generatedTableIsCurrent()
    {
        const QString source = QStringLiteral(NAVQUILL_SOURCE_DIR);
        QTemporaryDir dir;
        const QString output = dir.filePath("themetables.cpp");
        QCOMPARE(runGenerator(source + "/presentation/themes.md", output).first, 0);
        QFile generated(output), committed(source + "/presentation/themetables.cpp");
        QVERIFY(generated.open(QIODevice::ReadOnly));
        QVERIFY(committed.open(QIODevice::ReadOnly));
        // Compared byte for byte, so an edit that changes the script's output needs
        // themetables.cpp generated again.
        QCOMPARE(generated.readAll(), committed.readAll());
    }

    // Each row spoils the document in one place. A dash stands for no value, so turning one dash
    // of point.fill into 1 gives 73 widths instead of 72. Dropping the wind row takes its seven
    // values away: 21 - 7 = 14.
    void generatorRefuses_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("unreadable fraction") << QByteArray("| 0.6666667 / 1 / 0.2725 / 1 | \"goldenrod\" |")
                                             << QByteArray("| 0.6666667 / 1 / 0,2725 / 1 | \"goldenrod\" |")
                                             << QByteArray("not a number");
        QTest::newRow("three fractions") << QByteArray("| 0.9722222 / 1 / 0.72 / 1 |")
                                         << QByteArray("| 0.9722222 / 1 / 0.72 |") << QByteArray("not a colour");
        QTest::newRow("width dash removed") << QByteArray("| \"point.fill\" | 0 | — | — | — | — | — | — | 17 |")
                                            << QByteArray("| \"point.fill\" | 0 | 1 | — | — | — | — | — | 17 |")
                                            << QByteArray("73 values instead of 72");
        QTest::newRow("missing row") << QByteArray("| \"wind\" | 0 | 0.4 | 0.5 | 0.5 | 0.4 | 0.3 | 0.4 | 0.4 |\n")
                                     << QByteArray() << QByteArray("14 values instead of 21");
    }

    void generatorRefuses()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QByteArray, message);
        QFile tables(QStringLiteral(NAVQUILL_SOURCE_DIR) + "/presentation/themes.md");
        QVERIFY(tables.open(QIODevice::ReadOnly));
        QByteArray text = tables.readAll();
        // If themes.md no longer holds the text, the test stops here rather than replacing at
        // position -1.
        QVERIFY(text.contains(from));
        text.replace(text.indexOf(from), from.size(), to);
        QTemporaryDir dir;
        QFile fixture(dir.filePath("themes.md"));
        QVERIFY(fixture.open(QIODevice::WriteOnly));
        fixture.write(text);
        // Closing writes out the buffered text before the generator, a separate process, opens the
        // file.
        fixture.close();
        const auto [code, errors] = runGenerator(fixture.fileName(), dir.filePath("out.cpp"));
        QVERIFY(code != 0);
        // The message is checked beside the exit code because a missing interpreter also gives a
        // non-zero one, -1.
        QVERIFY2(errors.contains(message), errors.constData());
        QVERIFY(!QFile::exists(dir.filePath("out.cpp")));
    }

private:
    // Returns the exit code and the error output. A missing python3 gives -1, so the tests that
    // use the generator fail instead of being skipped.
    static QPair<int, QByteArray> runGenerator(const QString& input, const QString& output)
    {
        const QString python = QStandardPaths::findExecutable("python3");
        if (python.isEmpty())
            return {-1, "python3 is not installed"};
        QProcess process;
        process.start(python, {QStringLiteral(NAVQUILL_SOURCE_DIR) + "/scripts/gen_themes.py", input, output});
        process.waitForFinished(30000);
        return {process.exitCode(), process.readAllStandardError()};
    }
};

NAVQUILL_TEST_MAIN(TestThemes)
#include "tst_themes.moc"
