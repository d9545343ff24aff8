/*
 * Drives the template engine through its whole language: lookups, loops, conditions, includes,
 * escaping, filters, white space, errors, caching and rendering from within rendering. Most tests
 * are tables: a _data function calls addRows() and then row() per case, and the test function
 * calls check(), which parses the inline text, renders it with the values of variables() and
 * expects both the text and an empty error. Templates named in the texts come from the test data
 * folder through the engine's loader. The name given to an inline text matters, because it decides
 * whether output is HTML-escaped.
 */
#include "support/testmain.h"
#include "template/filesystemtemplateloader.h"
#include "template/templatecontext.h"
#include "template/templateengine.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

// A sample object offering the different kinds of member a template may ask for: constant
// properties, a pointer to another object, invokable methods and a slot. The lookup rows show
// which of them the engine reads.
class Leg : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString code READ code CONSTANT)
    Q_PROPERTY(int altitude READ altitude CONSTANT)
    Q_PROPERTY(Leg* next READ next CONSTANT)

public:
    // The next leg is only pointed to and not owned, so it has to live as long as this one.
    Leg(const QString& code, int altitude, Leg* next = nullptr) : m_code(code), m_altitude(altitude), m_next(next) {}
    QString code() const { return m_code; }
    int altitude() const { return m_altitude; }
    Leg* next() const { return m_next; }
    Q_INVOKABLE QString shout() const { return m_code.toUpper() + QLatin1Char('!'); }
    Q_INVOKABLE QVariant variant() const { return m_altitude; }
    int actions = 0;

public slots:
    // Has a side effect and is a plain slot, not marked invokable; a template that names it must
    // get nothing.
    int act() { return ++actions; }

private:
    QString m_code;
    int m_altitude;
    Leg* m_next;
};

// Its properties render other templates while a template reads them, as a
// QML binding or an exporter's property read may.
class Plan : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(Leg* first READ first CONSTANT)
    Q_PROPERTY(QList<QObject*> legs READ legs CONSTANT)
    Q_PROPERTY(QList<Leg*> typedLegs READ typedLegs CONSTANT)
    Q_PROPERTY(QString rendered READ rendered CONSTANT)
    Q_PROPERTY(QString nested READ nested CONSTANT)
    Q_PROPERTY(QString failing READ failing CONSTANT)

public:
    // The first leg points to the second, which gives templates the chain first.next, ending in
    // null. The engine is borrowed and must outlive the plan.
    explicit Plan(const TemplateEngine* engine) : m_engine(engine), m_second("lfpo", 200), m_first("lfpg", 100, &m_second) {}
    QString title() const { return QStringLiteral("Paris hop"); }
    Leg* first() const { return const_cast<Leg*>(&m_first); }
    QList<QObject*> legs() const { return {first(), const_cast<Leg*>(&m_second)}; }
    // The order is the reverse of legs(), so a row shows which of the two lists was read.
    QList<Leg*> typedLegs() const { return {const_cast<Leg*>(&m_second), first()}; }
    // Starts a separate render with its own "name"; the value "inside" must not reach the template
    // that reads this property.
    QString rendered() const { return m_engine->render("inner.txt", {{"name", "inside"}}); }
    QString nested() const
    {
        // Level 2 marks the inner output, and again = false ends the recursion after one step.
        return m_engine->render("nested.txt", {{"level", 2}, {"again", false}});
    }
    // Names a template that does not exist, so the inner render fails and yields an empty text.
    QString failing() const { return m_engine->render("nope.txt", {}); }

private:
    const TemplateEngine* m_engine;
    // Members are initialised in the order of declaration, so this leg is ready when the first one
    // takes its address.
    Leg m_second;
    Leg m_first;
};

class TestTemplateEngine : public QObject
{
    Q_OBJECT

private:
    // Declared before the plan and therefore destroyed after it, because the plan keeps a plain
    // pointer to the engine.
    TemplateEngine m_engine;
    std::unique_ptr<Plan> m_plan;

    // The values are built anew for each render. "local" is 01:08:09 at six hours behind UTC, the
    // same instant as "when". "huge" is 2^53 + 1, the first whole number a double cannot hold.
    // "secs" is 1 h 2 min 5 s. "emoji" holds three characters in four UTF-16 units, as the middle
    // one is a surrogate pair.
    QVariantHash variables() const
    {
        return {
            {"name", "Navquill"},
            {"empty", ""},
            {"zero", 0},
            {"n", 5},
            {"x", 2.5},
            {"neg", -2.5},
            {"t", true},
            {"f", false},
            {"ten", "10"},
            {"nine", "9"},
            {"list", QVariantList{1, 2, 3}},
            {"words", QStringList{"a", "b"}},
            {"hash", QVariantHash{{"key", "v"}, {"inner", QVariantHash{{"deep", "d"}}}}},
            {"map", QVariantMap{{"k", "m"}}},
            {"plan", QVariant::fromValue<QObject*>(m_plan.get())},
            {"html", "<a href=\"x\">&'"},
            {"when", QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9), Qt::UTC)},
            {"local", QDateTime(QDate(2024, 3, 5), QTime(1, 8, 9), QTimeZone(-6 * 3600))},
            {"day", QDate(2024, 12, 24)},
            {"secs", 3725},
            {"ctl", QString("a") + QChar(1) + "b"},
            {"cd", "x]]>y"},
            {"js", QString("a\"b\\c\nd") + QChar(1)},
            {"which", "inner.txt"},
            {"big", 100000.0},
            {"small", 0.0001},
            {"tiny", 2.5e-7},
            {"single", 0.1f},
            {"huge", qlonglong(9007199254740993LL)},
            {"emoji", QStringLiteral("a\U0001F600b")},
            {"sorted", QVariantMap{{"b", 1}, {"a", 2}}},
        };
    }

    // Parses the text under the given name and renders it in a fresh context, so no row can see
    // variables of another. A failure is reported through the context's error text and not by an
    // exception; callers that do not care leave the pointer null.
    QString render(const QString& name, const QString& text, QString* error = nullptr)
    {
        TemplateContext context(variables());
        const QString out = m_engine.newTemplate(text, name)->render(context);
        if (error != nullptr)
            *error = context.errorString();
        return out;
    }

    // Declares the columns that row() fills and check() fetches. QtTest wants the columns before
    // the first row, so each table function begins with this call.
    void addRows()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
    }

    // The default name ends in .txt, so output is not escaped unless a row asks for another kind.
    void row(const char* tag, const QString& text, const QString& expected, const QString& kind = "row.txt")
    {
        QTest::newRow(tag) << kind << text << expected;
    }

    void check()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QString error;
        // A failed render returns an empty text, so a row that expects "" is told apart from a
        // failure by the error check that follows.
        QCOMPARE(render(kind, text, &error), expected);
        QCOMPARE(error, QString());
    }

private slots:
    // German would write 2.5 as "2,5" and March as "März", so a filter that used the default
    // locale would miss the expected texts.
    void initTestCase()
    {
        // Number and date texts must not follow the user's locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_engine.addTemplateLoader(std::make_shared<FileSystemTemplateLoader>(QStringList{NAVQUILL_TEST_DATA "/templates"}));
        m_plan = std::make_unique<Plan>(&m_engine);
    }

    void lookups_data()
    {
        addRows();
        row("hash key", "{{ hash.key }}", "v");
        row("nested hash", "{{ hash.inner.deep }}", "d");
        row("map key", "{{ map.k }}", "m");
        row("property", "{{ plan.title }}", "Paris hop");
        row("pointer property", "{{ plan.first.code }} {{ plan.first.altitude }}", "lfpg 100");
        row("pointer chain", "{{ plan.first.next.code }}", "lfpo");
        row("invokable method", "{{ plan.first.shout }}", "LFPG!");
        // The result arrives wrapped in a QVariant and still has to compare as a number: 100 is
        // greater than 99.
        row("invokable method giving a variant", "{{ plan.first.variant }} {% if plan.first.variant > 99 %}y{% endif %}", "100 y");
        // Had the slot been called, its counter would print as [1].
        row("slot is not called", "[{{ plan.first.act }}]", "[]");
        row("list index", "{{ list.1 }}{{ words.0 }}", "2a");
        row("object list index", "{{ plan.legs.1.code }}", "lfpo");
        row("index out of range", "[{{ list.9 }}]", "[]");
        row("unknown variable", "[{{ nothing }}]", "[]");
        // Three ways to lose the trail: a missing key with a further step below it, a missing
        // property, and a member asked of a plain text. None of them is an error.
        row("unknown below known", "[{{ hash.nothing.deeper }}{{ plan.nosuch }}{{ name.code }}]", "[]");
        row("numbers and bool", "{{ n }} {{ x }} {{ neg }} {{ t }}", "5 2.5 -2.5 true");
        row("literals", "{{ \"text\" }} {{ 'single' }} {{ 42 }}", "text single 42");
        // These integers lie just beyond 2^53; a detour through a double would print ...992.
        row("large integer literal", "{{ 9007199254740993 }} {{ -9007199254740993 }}", "9007199254740993 -9007199254740993");
        // Indexes count characters, not UTF-16 units, so emoji.1 is the whole surrogate pair. An
        // index past the end gives nothing.
        row("character of a text", "{{ name.0 }}{{ emoji.1 }}[{{ name.99 }}]", QStringLiteral("N\U0001F600[]"));
        // Doubles in fixed notation with the fewest digits that read back the same.
        row("doubles without exponent", "{{ big }} {{ small }} {{ tiny }} {{ single }} {{ huge }}",
            "100000 0.0001 0.00000025 0.1 9007199254740993");
        // The filters measure the written form: "100000" has six characters, so rjust:8 adds two
        // spaces, and left:3 keeps "100".
        row("doubles through text filters", "[{{ big|rjust:8 }}][{{ small|ljust:7 }}][{{ tiny|upper }}][{{ big|left:3 }}]",
            "[  100000][0.0001 ][0.00000025][100]");
    }
    void lookups() { check(); }

    void unknownVariableIsSilent()
    {
        // Turns any warning during this test into a failure, because an unknown variable must not
        // even be logged.
        QTest::failOnWarning(QRegularExpression(".*"));
        QString error;
        QCOMPARE(render("row.txt", "a{{ nothing.at.all }}b", &error), QString("ab"));
        QVERIFY(error.isEmpty());
    }

    void loops_data()
    {
        addRows();
        row("list", "{% for i in list %}{{ i }},{% endfor %}", "1,2,3,");
        // The first of three items gives counter 1, counter0 0, revcounter 3, revcounter0 2 and
        // the F of forloop.first, hence "1032F".
        row("forloop values",
            "{% for i in list %}{{ forloop.counter }}{{ forloop.counter0 }}{{ forloop.revcounter }}{{ forloop.revcounter0 }}"
            "{% if forloop.first %}F{% endif %}{% if forloop.last %}L{% endif %} {% endfor %}",
            "1032F 2121 3210L ");
        row("string list", "{% for w in words %}{{ w }}{% endfor %}", "ab");
        row("object list", "{% for l in plan.legs %}{{ l.code }}/{{ l.next.code }} {% endfor %}", "lfpg/lfpo lfpo/ ");
        row("typed object list", "{% for l in plan.typedLegs %}{{ l.code }} {% endfor %}", "lfpo lfpg ");
        // The mark needs the last item of both loops: the final "b32!" is text b, number 3, outer
        // counter 2.
        row("nested with parentloop",
            "{% for a in words %}{% for b in list %}{{ a }}{{ b }}{{ forloop.parentloop.counter }}"
            "{% if forloop.last and forloop.parentloop.last %}!{% endif %} {% endfor %}{% endfor %}",
            "a11 a21 a31 b12 b22 b32! ");
        // An unknown list counts as an empty one and is not an error.
        row("empty branch", "{% for i in nothing %}x{% empty %}none{% endfor %}", "none");
        row("reversed", "{% for i in list reversed %}{{ i }}{% endfor %}", "321");
        row("loop variable ends with loop", "{% for i in list %}{% endfor %}[{{ i }}{{ forloop.counter }}]", "[]");
        // The loop variable hides the outer "name" only until endfor; afterwards the old value is
        // visible again.
        row("loop variable shadows", "{% for name in words %}{{ name }}{% endfor %}{{ name }}", "abNavquill");
        row("characters of a text", "{% for c in emoji %}[{{ c }}]{% endfor %}", QStringLiteral("[a][\U0001F600][b]"));
        row("empty text takes the empty branch", "{% for c in empty %}x{% empty %}none{% endfor %}", "none");
        // Looping over a map yields the keys, not the values; the map itself stays reachable
        // inside the loop.
        row("keys of a map", "{% for k in sorted %}{{ k }}={{ sorted|length }},{% endfor %}", "a=2,b=2,");
        // QVariantHash has no defined order, so the engine has to sort the keys for the output to
        // be repeatable: "inner" comes before "key".
        row("keys of a hash in order", "{% for k in hash %}{{ k }},{% endfor %}", "inner,key,");
    }
    void loops() { check(); }

    void conditions_data()
    {
        addRows();
        const char* truth = "{% if v %}y{% else %}n{% endif %}";
        const struct { const char* tag; const char* variable; const char* expected; } truths[] = {
            {"text", "name", "y"}, {"empty text", "empty", "n"}, {"zero", "zero", "n"}, {"number", "n", "y"},
            {"true", "t", "y"}, {"false", "f", "n"}, {"list", "list", "y"}, {"object", "plan", "y"},
            {"unknown", "nothing", "n"}, {"hash", "hash", "y"},
        };
        // The letter v occurs just once in the pattern, so the replacement touches nothing but the
        // variable.
        for (const auto& entry : truths)
            row(entry.tag, QString(truth).replace("v", entry.variable), entry.expected);
        row("elif", "{% if n < 3 %}small{% elif n < 10 %}medium{% else %}large{% endif %}", "medium");
        row("else after elifs", "{% if f %}1{% elif zero %}2{% else %}3{% endif %}", "3");
        // Read as t or (f and f) this is true; read as (t or f) and f it would print nothing.
        row("and binds tighter than or", "{% if t or f and f %}y{% endif %}", "y");
        // The second condition is the telling one: (not t) or t is true, while not (t or t) would
        // be false.
        row("not binds tighter than and", "{% if not f and t %}y{% endif %}{% if not t or t %}z{% endif %}", "yz");
        row("equality", "{% if name == \"Navquill\" %}a{% endif %}{% if name != \"x\" %}b{% endif %}", "ab");
        // One number is enough for a numeric comparison: the text "10" is greater than 9, and 2.5
        // is less than 10, although both would turn out the other way as texts.
        row("numbers as numbers", "{% if n == 5.0 %}a{% endif %}{% if ten > 9 %}b{% endif %}{% if x < 10 %}c{% endif %}", "abc");
        // Both operands are texts here, so they are compared character by character, and "10"
        // sorts before "9".
        row("texts as texts", "{% if ten > nine %}y{% else %}n{% endif %}", "n");
        row("less or equal, greater or equal", "{% if n <= 5 %}a{% endif %}{% if n >= 6 %}b{% endif %}{% if n >= 5 %}c{% endif %}", "ac");
        // The filter belongs to the operand and is applied before the comparison.
        row("filtered operand", "{% if list|length == 3 %}y{% endif %}", "y");
        row("unknown is not empty text", "{% if nothing == \"\" %}y{% else %}n{% endif %}", "n");
        // A text that is no number cannot be ordered against one; the condition is false, without
        // an error.
        row("text against number", "{% if name > 3 %}y{% else %}n{% endif %}", "n");
        // The one difference kept on purpose: a number equals its text.
        row("number equals numeric text", "{% if n == \"5\" %}y{% else %}n{% endif %}", "y");
    }
    void conditions() { check(); }

    void includes_data()
    {
        addRows();
        row("same context", "a{% include \"inner.txt\" %}b", "a[Navquill]b");
        // The included template sees the loop variable of the template around it.
        row("in a loop", "{% for i in list %}{% include \"item.txt\" %}{% endfor %}", "1;2;3;");
        row("name from a variable", "{% include which %}", "[Navquill]");
        row("nested", "{% include \"middle.txt\" %}", "([Navquill])");
    }
    void includes() { check(); }

    void escaping_data()
    {
        addRows();
        const QString escaped = "&lt;a href=&quot;x&quot;&gt;&amp;&#39;";
        const QString raw = "<a href=\"x\">&'";
        row("html escapes", "{{ html }}", escaped, "page.html");
        row("text does not", "{{ html }}", raw, "file.txt");
        row("xml-like text does not", "{{ html }}", raw, "route.gpx");
        row("safe", "{{ html|safe }}", raw, "page.html");
        // After endautoescape the setting of the page returns, so the same variable comes out raw
        // first and escaped second.
        row("autoescape off", "{% autoescape off %}{{ html }}{% endautoescape %}{{ html }}", raw + escaped, "page.html");
        row("autoescape on", "{% autoescape on %}{{ html }}{% endautoescape %}{{ html }}", escaped + raw, "file.txt");
        // A literal is part of the template text and is not escaped; only values from variables
        // are.
        row("literal is safe", "{{ \"<b>\" }}", "<b>", "page.html");
        row("template text is kept", "<b>&{{ name }}</b>", "<b>&Navquill</b>", "page.html");
        // The filter's output is not escaped a second time by the page, which would turn "&lt;"
        // into "&amp;lt;".
        row("escape once", "{{ html|escape }}", escaped, "page.html");
        row("escape in text", "{{ html|escape }}", escaped, "file.txt");
        // The including page decides, not the .txt name of the included template.
        row("included text follows page", "{% include \"value.txt\" %}", escaped, "page.html");
        row("default argument is safe", "{{ nothing|default:\"<i>\" }}", "<i>", "page.html");
        row("default from a variable is escaped", "{{ nothing|default:html }}", escaped, "page.html");
        // Joining a literal with an unescaped value makes the whole result subject to escaping,
        // including the "<i>" of the literal.
        row("text added from a variable is escaped", "{{ \"<i>\"|add:html }}", "&lt;i&gt;" + escaped, "page.html");
    }
    void escaping() { check(); }

    void comments_data()
    {
        addRows();
        // The "if" without a condition would be a syntax error anywhere else, so this shows that
        // the content of a comment is not parsed.
        row("block", "a{% comment %}b{{ x }}{% if %}{% endcomment %}c", "ac");
        row("inline", "a{# note {{ x }} #}c", "ac");
    }
    void comments() { check(); }

    void filters_data()
    {
        addRows();
        // Unknown, empty and 0 all take the default, following the truth of a condition; the last
        // value is kept.
        row("default", "{{ nothing|default:\"-\" }}{{ empty|default:\"-\" }}{{ zero|default:\"z\" }}{{ name|default:\"-\" }}", "--zNavquill");
        row("length", "{{ list|length }} {{ words|length }} {{ name|length }} {{ hash|length }} {{ plan.legs|length }} {{ nothing|length }}",
            "3 2 8 2 2 0");
        row("upper lower", "{{ name|upper }} {{ name|lower }}", "NAVQUILL navquill");
        // The width is a minimum: a text longer than it is not cut.
        row("rjust", "[{{ n|rjust:4 }}][{{ name|rjust:3 }}]", "[   5][Navquill]");
        row("ljust", "[{{ name|ljust:10 }}][{{ n|ljust:0 }}]", "[Navquill  ][5]");
        row("left", "{{ name|left:3 }} {{ name|left:20 }}", "Nav Navquill");
        row("chain", "[{{ name|upper|left:3|rjust:5 }}]", "[  NAV]");
        // A negative width acts as 0, and a huge one is held at 10000. The decimals stop at 20:
        // "2.", two characters, plus 20 digits makes 22.
        row("out-of-range arguments are bounded", "[{{ n|ljust:-5 }}]{{ name|rjust:99999999999|length }} {{ 2.5|floatformat:99999999999|length }}",
            "[5]10000 22");
        row("argument from a variable", "{{ n|add:n }} [{{ name|left:n }}]", "10 [Navqu]");
        // Exact halves move away from zero, 2.5 to 3 and -2.5 to -3. A result of zero loses its
        // sign, so -0.4 gives "0".
        row("floatformat halves away from zero", "{{ x|floatformat:0 }} {{ neg|floatformat:0 }} {{ 0.5|floatformat:0 }} {{ -0.4|floatformat:0 }}",
            "3 -3 1 0");
        row("floatformat decimals", "{{ x|floatformat:3 }} {{ 0.125|floatformat:2 }} {{ 1234567.891|floatformat:2 }} {{ n|floatformat:1 }}",
            "2.500 0.13 1234567.89 5.0");
        // The double nearest to 1.005 lies slightly below it, and rounding that binary value would
        // give 1.00. Rounding starts from the shortest decimal form instead and gives 1.01.
        row("floatformat rounds the written decimals", "{{ 1.005|floatformat:2 }} {{ 0.285|floatformat:2 }} {{ 2.675|floatformat:2 }} {{ -8.325|floatformat:2 }}",
            "1.01 0.29 2.68 -8.33");
        // A carry may add a digit in front, as 9.995 becomes 10.00. Large values are written out
        // in full without an exponent.
        row("floatformat carries", "{{ 9.995|floatformat:2 }} {{ -99.5|floatformat:0 }} {{ 0.0004|floatformat:3 }} {{ -0.0004|floatformat:3 }} {{ 1e22|floatformat:1 }}",
            "10.00 -100 0.000 0.000 10000000000000000000000.0");
        // No argument means one decimal, a negative one that many, but in both cases only if the
        // value has a fraction: 5 stays "5", 34.26 with -3 becomes "34.260".
        row("floatformat only when needed", "{{ n|floatformat }} {{ x|floatformat }} {{ 34.26|floatformat:-3 }}", "5 2.5 34.260");
        // The value before rounding decides: 12.04 has a fraction and gives "12.0", although
        // nothing of it is left, while 12.0 gives "12".
        row("floatformat keeps decimals of a fraction", "{{ 12.04|floatformat }} {{ 7.001|floatformat:-2 }} {{ 7.0|floatformat:-2 }} {{ 12.0|floatformat }} {{ -0.04|floatformat }}",
            "12.0 7.00 7 12 0.0");
        // Whole numbers, also when given as text, must keep their last digit and so must not pass
        // through a double.
        row("floatformat of large integers", "{{ huge|floatformat:2 }} {{ huge|floatformat }} {{ \"9007199254740993\"|floatformat:-1 }}",
            "9007199254740993.00 9007199254740993 9007199254740993");
        // The padding counts characters: three of them need two spaces to reach 5. left:2 keeps
        // the surrogate pair whole.
        row("length counts characters", "{{ emoji|length }} [{{ emoji|rjust:5 }}] [{{ emoji|ljust:4 }}] {{ emoji|left:2 }}|{{ emoji|left:1 }}",
            QStringLiteral("3 [  a\U0001F600b] [a\U0001F600b ] a\U0001F600|a"));
        row("floatformat of text", "{{ \"3.14159\"|floatformat:2 }}[{{ name|floatformat:2 }}]", "3.14[]");
        row("add of large integers", "{{ huge|add:2 }} {{ \"9007199254740993\"|add:\"1\" }} {{ huge|add:-9007199254740993 }}",
            "9007199254740995 9007199254740994 0");
        // Numbers and numeric texts are summed, two texts are joined, and a plain text with a
        // number gives nothing.
        row("add", "{{ n|add:2 }} {{ n|add:\"3\" }} {{ x|add:1 }} {{ name|add:\"!\" }} [{{ name|add:2 }}]", "7 8 3.5 Navquill! []");
        row("date", "{{ when|date:\"dd MMMM yyyy hh:mm\" }}|{{ when|date:\"yyMMdd\" }}|{{ day|date:\"ddd d MMM\" }}",
            "05 March 2024 07:08|240305|Tue 24 Dec");
        row("date in capitals", "{{ when|date:\"hhmm ddMMMMyyyy\"|upper }}", "0708 05MARCH2024");
        // T and Z stand for themselves, quoted or not.
        row("date with literal letters", "{{ when|date:\"yyyy-MM-dd'T'hh:mm:ss'Z'\" }}|{{ when|date:\"yyyy-MM-ddThh:mm:ssZ\" }}",
            "2024-03-05T07:08:09Z|2024-03-05T07:08:09Z");
        row("date of no date", "[{{ name|date:\"yyyy\" }}{{ nothing|date:\"yyyy\" }}]", "[]");
        // 3725 s is 1 h 2 min 5 s, and "hhmm" drops the seconds. Hours do not wrap at a day: 90000
        // s is 25 h and prints "2500".
        row("duration", "{{ secs|duration:\"hhmm\" }} {{ secs|duration:\"hh:mm:ss\" }} {{ 90000|duration:\"hhmm\" }}", "0102 01:02:05 2500");
        row("duration with quoted text", "{{ secs|duration:\"hh'h'mm'min'\" }} {{ secs|duration:\"h'h'm'min'\" }}", "01h02min 1h2min");
        row("duration negative and invalid", "{{ -60|duration:\"hhmm\" }}[{{ name|duration:\"hhmm\" }}]", "-0001[]");
        // 01:08 at six hours behind UTC becomes 07:08; a time already in UTC is unchanged.
        row("utc", "{{ local|utc|date:\"dd hh:mm\" }} {{ when|utc|date:\"hh:mm\" }}[{{ name|utc }}]", "05 07:08 07:08[]");
        // Converts from feet and rounds: 35000 × 0.3048 = 10668, and 5 ft is 1.524 m, which gives
        // 2.
        row("metres", "{{ 35000|metres }} {{ 5|metres }} {{ -5|metres }} [{{ name|metres }}]", "10668 2 -2 []");
        row("mass in kg", "{{ 1234.5|mass }} {{ -0.5|mass }} [{{ name|mass }}]", "1235 -1 []");
        row("escape", "{{ html|escape }}", "&lt;a href=&quot;x&quot;&gt;&amp;&#39;");
        // The apostrophe becomes "&apos;" here, unlike the "&#39;" of the HTML filter. The control
        // character is dropped, because XML 1.0 does not allow it.
        row("xml text", "{{ html|xmlescape }}|{{ ctl|xmlescape }}", "&lt;a href=&quot;x&quot;&gt;&amp;&apos;|ab");
        // A "]]>" in the value would close the section early, so it is split: one section ends
        // after "]]" and a new one starts before ">".
        row("cdata", "<![CDATA[{{ cd|cdata }}]]>", "<![CDATA[x]]]]><![CDATA[>y]]>");
        row("json string", "\"{{ js|jsonescape }}\"", "\"a\\\"b\\\\c\\nd\\u0001\"");
        row("escapes are safe in html", "{{ html|xmlescape }}", "&lt;a href=&quot;x&quot;&gt;&amp;&apos;", "page.html");
    }
    void filters() { check(); }

    void whitespaceKeptExactly_data()
    {
        addRows();
        row("spaces and breaks", "  {{ name }}  \n\t", "  Navquill  \n\t");
        // Removing a tag leaves the line break behind it, so two lines with nothing but tags give
        // two breaks.
        row("tag lines keep their breaks", "{% if t %}\n{% endif %}\n", "\n\n");
        row("line breaks of a loop", "{% for i in list %}\n{{ i }}{% endfor %}\n", "\n1\n2\n3\n");
        row("carriage returns", "a\r\n{{ n }}\r\n", "a\r\n5\r\n");
    }
    void whitespaceKeptExactly() { check(); }

    void whitespaceGoldenFile()
    {
        QFile expected(NAVQUILL_TEST_DATA "/templates/whitespace.expected");
        // Opened without text mode, so the line ends of the file are compared as they are.
        QVERIFY(expected.open(QIODevice::ReadOnly));
        QString error;
        QCOMPARE(m_engine.render("whitespace.txt", variables(), &error), QString::fromUtf8(expected.readAll()));
        QVERIFY(error.isEmpty());
    }

    // The message column holds a fragment, so a row can pin the line number, the wording or both.
    // For an unclosed block the line is that of the opening tag.
    void errors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("unclosed for") << "a\n{% for i in list %}x" << "\"row.txt\" line 2: Unclosed tag for";
        QTest::newRow("unclosed if") << "{% if t %}\n{% else %}" << "\"row.txt\" line 1: Unclosed tag if";
        QTest::newRow("unclosed comment") << "\n\n{% comment %}" << "\"row.txt\" line 3: Unclosed tag comment";
        QTest::newRow("unclosed autoescape") << "{% autoescape on %}" << "line 1: Unclosed tag autoescape";
        QTest::newRow("unterminated variable") << "a\nb\n{{ name" << "\"row.txt\" line 3: Unterminated tag {{";
        QTest::newRow("unterminated tag") << "{% if t" << "line 1: Unterminated tag {%";
        QTest::newRow("unknown tag") << "\n{% frobnicate %}" << "line 2: Unknown tag frobnicate";
        QTest::newRow("stray end tag") << "{% endif %}" << "line 1: Unexpected tag endif";
        QTest::newRow("unknown filter") << "{{ name|shout }}" << "line 1: Unknown filter shout";
        QTest::newRow("filter without its argument") << "{{ name|rjust }}" << "Filter rjust needs an argument";
        QTest::newRow("filter with unwanted argument") << "{{ name|upper:2 }}" << "Filter upper takes no argument";
        QTest::newRow("empty condition") << "{% if %}{% endif %}" << "Missing condition";
        QTest::newRow("bad condition") << "{% if t and %}{% endif %}" << "Condition ends early";
        // The faulty elif is reported with its own line, not with that of the "if" it belongs to.
        QTest::newRow("bad elif line") << "{% if t %}\n\n{% elif == %}{% endif %}" << "line 3: Unexpected == in condition";
        QTest::newRow("bad for") << "{% for i list %}{% endfor %}" << "Expected: for NAME in LIST";
        QTest::newRow("invalid name") << "{{ a-b }}" << "Invalid variable name a-b";
        QTest::newRow("empty variable") << "{{ }}" << "Empty variable tag";
        QTest::newRow("missing include") << "text before\n{% include \"missing.txt\" %}"
                                         << "\"row.txt\" line 2: cannot include \"missing.txt\": Template \"missing.txt\" not found";
        // The place named is the one inside the included file, where the condition is missing.
        QTest::newRow("include with syntax error") << "{% include \"broken.txt\" %}" << "Template \"broken.txt\" line 3: Missing condition";
        // The path leads back to a template that exists, so only the refusal to leave the folder
        // can explain the failure.
        QTest::newRow("include leaving the folder") << "{% include \"../templates/inner.txt\" %}" << "not found";
        // Self-inclusion has to end at a depth limit with an error and not exhaust the stack.
        QTest::newRow("include of itself") << "{% include \"recursive.txt\" %}" << "nested too deeply";
    }

    void errors()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        // The expected warning must really appear, or the test fails. The fragment is escaped
        // because it may contain braces and other pattern characters.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Template rendering failed: .*" + QRegularExpression::escape(message)));
        QString error;
        // A failure discards the whole output, also the text that stands before the faulty tag.
        QCOMPARE(render("row.txt", text, &error), QString());
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    void missingTemplate()
    {
        QTest::ignoreMessage(QtWarningMsg, "Template rendering failed: Template \"nope.txt\" not found");
        QString error;
        QCOMPARE(m_engine.render("nope.txt", variables(), &error), QString());
        // The output is empty here and for the empty template below, so only the error text
        // separates the two cases. The second call also has to reset the error left by the first.
        QCOMPARE(error, QString("Template \"nope.txt\" not found"));
        // An empty template is not a failure.
        QCOMPARE(m_engine.render("empty.txt", variables(), &error), QString());
        QCOMPARE(error, QString());
    }

    void parsedOnceAndCached()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("t.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("first {{ n }}");
        // Closing flushes the text to disk before the engine reads it.
        file.close();
        // An engine of its own, so that clearing the cache does not touch the templates of the
        // other tests.
        TemplateEngine engine;
        engine.addTemplateLoader(std::make_shared<FileSystemTemplateLoader>(QStringList{dir.path()}));
        const TemplatePtr loaded = engine.loadByName("t.txt");
        // Both loads must return the same parsed object, not merely an equal one.
        QCOMPARE(engine.loadByName("t.txt"), loaded);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("second");
        file.close();
        // The file already says "second", but the cached template is still used; the change shows
        // only after clearCache().
        QCOMPARE(engine.render("t.txt", {{"n", 1}}), QString("first 1"));
        engine.clearCache();
        QCOMPARE(engine.render("t.txt", {}), QString("second"));
    }

    void reentrantRendering_data()
    {
        addRows();
        // The inner render sets "name" to "inside"; the loop counter and the outer "name" read
        // after it must be untouched.
        row("other template inside a loop",
            "{% for l in plan.legs %}{{ l.code }}{{ plan.rendered }}{{ forloop.counter }}{{ name }} {% endfor %}",
            "lfpg[inside]1Navquill lfpo[inside]2Navquill ");
        row("same template inside itself", "{% include \"nested.txt\" %}", "<1<2>>");
        // The inner failure is logged and yields an empty text, and the outer context keeps an
        // empty error.
        row("failure inside does not fail outside", "a{{ plan.failing }}b", "ab");
        // Rendering a .txt template in the middle must not switch off the escaping of the page
        // around it.
        row("escaping state kept", "{{ plan.rendered }}{{ html }}", "[inside]&lt;a href=&quot;x&quot;&gt;&amp;&#39;", "page.html");
    }

    void reentrantRendering()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // Announced only for the row that causes the warning, because in the others an
        // announcement left unanswered would fail the test.
        if (text.contains("failing"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nope.txt"));
        QVariantHash vars = variables();
        // Starting values for the template that renders itself: level 1 with "again" set, against
        // the 2 and false that Plan::nested() passes for the inner run.
        vars.insert("level", 1);
        vars.insert("again", true);
        TemplateContext context(vars);
        QCOMPARE(m_engine.newTemplate(text, kind)->render(context), expected);
        QCOMPARE(context.errorString(), QString());
    }
};

NAVQUILL_TEST_MAIN(TestTemplateEngine)
#include "tst_templateengine.moc"
