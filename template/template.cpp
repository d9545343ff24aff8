/*
 * Turns template text into a tree of nodes and renders that tree into a string. The Template
 * constructor runs the Parser twice over the input: tokenize() cuts the text into tokens, then
 * parseNodes() builds nodes from them, calling itself through the tag methods for nested bodies.
 * Rendering walks the tree with one TemplateContext, which carries variables, the autoescape
 * switch, the include depth and the first point of failure through nested templates. A parse error
 * is kept in the Template, a render error in the context, and either one makes render() return an
 * empty string.
 */
#include "template/template.h"

#include "template/templatecontext.h"
#include "template/templateengine.h"
#include "template/templateexpression.h"

#include <QStringList>
#include <QVariantHash>

#include <QtDebug>

// A piece of a parsed template: text, a variable or a tag with its body.
class TemplateNode
{
public:
    explicit TemplateNode(int line) : m_line(line) {}
    virtual ~TemplateNode() = default;
    // Appends to out and leaves what is there alone. The owner is the template the node was parsed
    // from; it supplies the name for error messages and the engine for includes.
    virtual void render(QString& out, TemplateContext& context, const Template& owner) const = 0;
    int line() const { return m_line; }

private:
    int m_line;
};

namespace {

using Nodes = std::vector<std::unique_ptr<TemplateNode>>;

// Deeper nesting of includes than this is a template including itself.
constexpr int maximumIncludeDepth = 32;

// An error has no return path of its own: a node sets it in the context, and this check stops the
// rest at each level. Text already in out is dropped later by Template::render().
void renderNodes(const Nodes& nodes, QString& out, TemplateContext& context, const Template& owner)
{
    for (const auto& node : nodes) {
        if (context.hasError())
            return;
        node->render(out, context, owner);
    }
}

QString located(const Template& owner, int line, const QString& message)
{
    return QStringLiteral("Template \"%1\" line %2: %3").arg(owner.name()).arg(line).arg(message);
}

class TextNode : public TemplateNode
{
public:
    TextNode(int line, const QString& text) : TemplateNode(line), m_text(text) {}
    void render(QString& out, TemplateContext&, const Template&) const override { out += m_text; }

private:
    QString m_text;
};

class VariableNode : public TemplateNode
{
public:
    VariableNode(int line, TemplateExpression expression) : TemplateNode(line), m_expression(std::move(expression)) {}
    void render(QString& out, TemplateContext& context, const Template&) const override
    {
        out += m_expression.render(context);
    }

private:
    TemplateExpression m_expression;
};

// The condition of the if tag: operands, comparisons, not, and, or.
struct Condition
{
    // Operand uses just operand; Compare uses operand, other and comparison; Not uses left; And
    // and Or use left and right, and skip the right side when the left one decides.
    enum class Kind { Operand, Not, And, Or, Compare };
    Kind kind = Kind::Operand;
    TemplateExpression operand;
    TemplateExpression other;
    QString comparison;
    std::unique_ptr<Condition> left;
    std::unique_ptr<Condition> right;

    bool evaluate(const TemplateContext& context) const
    {
        switch (kind) {
        case Kind::Operand:
            return TemplateValue::isTrue(operand.resolve(context).value());
        case Kind::Not:
            return !left->evaluate(context);
        case Kind::And:
            return left->evaluate(context) && right->evaluate(context);
        case Kind::Or:
            return left->evaluate(context) || right->evaluate(context);
        case Kind::Compare:
            return compare(operand.resolve(context).value(), other.resolve(context).value());
        }
        return false;
    }

    // Equality has an answer for every pair, but order() may have none, and then the four order
    // comparisons are false. So for values without an order both "a < b" and "a >= b" fail, and
    // one must not be rewritten as the negation of the other. The last line handles ">=", the one
    // operator left of those parseComparison() accepts.
    bool compare(const QVariant& a, const QVariant& b) const
    {
        if (comparison == QLatin1String("=="))
            return TemplateValue::equals(a, b);
        if (comparison == QLatin1String("!="))
            return !TemplateValue::equals(a, b);
        const auto order = TemplateValue::order(a, b);
        if (!order)
            return false;
        if (comparison == QLatin1String("<"))
            return *order < 0;
        if (comparison == QLatin1String(">"))
            return *order > 0;
        if (comparison == QLatin1String("<="))
            return *order <= 0;
        return *order >= 0;
    }
};

// Precedence from low to high: or, and, not, comparison.
class ConditionParser
{
public:
    explicit ConditionParser(const QStringList& words) : m_words(words) {}

    // Recursive descent with one method per precedence level, each calling the next higher one: "a
    // or b and not c" becomes Or(a, And(b, Not(c))). A null result means failure, with the text in
    // error. Words left over are an error too, so "a b" gives "Unexpected b in condition", and a
    // chain such as "a == b == c" stops at the second "==".
    std::unique_ptr<Condition> parse(QString* error)
    {
        m_error = error;
        if (m_words.isEmpty()) {
            *error = QStringLiteral("Missing condition");
            return nullptr;
        }
        auto condition = parseOr();
        if (condition && m_position < m_words.size()) {
            *error = QStringLiteral("Unexpected %1 in condition").arg(m_words.at(m_position));
            return nullptr;
        }
        return condition;
    }

private:
    bool at(const char* word) const { return m_position < m_words.size() && m_words.at(m_position) == QLatin1String(word); }

    std::unique_ptr<Condition> combine(Condition::Kind kind, std::unique_ptr<Condition> left, std::unique_ptr<Condition> right)
    {
        if (!left || !right)
            return nullptr;
        auto condition = std::make_unique<Condition>();
        condition->kind = kind;
        condition->left = std::move(left);
        condition->right = std::move(right);
        return condition;
    }

    // The loop groups to the left, so "a or b or c" becomes Or(Or(a, b), c). When the right side
    // fails, combine() returns null, which ends the loop and passes the failure up.
    std::unique_ptr<Condition> parseOr()
    {
        auto left = parseAnd();
        while (left && at("or")) {
            ++m_position;
            left = combine(Condition::Kind::Or, std::move(left), parseAnd());
        }
        return left;
    }

    std::unique_ptr<Condition> parseAnd()
    {
        auto left = parseNot();
        while (left && at("and")) {
            ++m_position;
            left = combine(Condition::Kind::And, std::move(left), parseNot());
        }
        return left;
    }

    std::unique_ptr<Condition> parseNot()
    {
        // The operand of not is again a not or a whole comparison, so "not a == b" negates the
        // result of the comparison and "not not a" is accepted.
        if (!at("not"))
            return parseComparison();
        ++m_position;
        auto inner = parseNot();
        if (!inner)
            return nullptr;
        auto condition = std::make_unique<Condition>();
        condition->kind = Condition::Kind::Not;
        condition->left = std::move(inner);
        return condition;
    }

    bool parseOperand(TemplateExpression* expression)
    {
        if (m_position >= m_words.size()) {
            *m_error = QStringLiteral("Condition ends early");
            return false;
        }
        const QString& word = m_words.at(m_position++);
        // Tested before the expression is parsed, so that an operator in the place of an operand
        // is reported as such and not taken for a variable name: "a == not b" fails at "not".
        if (isKeyword(word)) {
            *m_error = QStringLiteral("Unexpected %1 in condition").arg(word);
            return false;
        }
        *expression = TemplateExpression::parse(word, m_error);
        return expression->isValid();
    }

    std::unique_ptr<Condition> parseComparison()
    {
        auto condition = std::make_unique<Condition>();
        if (!parseOperand(&condition->operand))
            return nullptr;
        static const QStringList comparisons{"==", "!=", "<", ">", "<=", ">="};
        if (m_position < m_words.size() && comparisons.contains(m_words.at(m_position))) {
            condition->kind = Condition::Kind::Compare;
            condition->comparison = m_words.at(m_position++);
            if (!parseOperand(&condition->other))
                return nullptr;
        }
        return condition;
    }

    static bool isKeyword(const QString& word)
    {
        static const QStringList keywords{"and", "or", "not", "==", "!=", "<", ">", "<=", ">="};
        return keywords.contains(word);
    }

    QStringList m_words;
    qsizetype m_position = 0;
    QString* m_error = nullptr;
};

class IfNode : public TemplateNode
{
public:
    using TemplateNode::TemplateNode;

    struct Branch
    {
        std::unique_ptr<Condition> condition; // null for else
        Nodes body;
    };
    std::vector<Branch> branches;

    void render(QString& out, TemplateContext& context, const Template& owner) const override
    {
        // The first branch that applies is rendered and the rest are not evaluated. An else branch
        // has no condition and would hide branches after it; parseIf() keeps it last.
        for (const Branch& branch : branches) {
            if (!branch.condition || branch.condition->evaluate(context)) {
                renderNodes(branch.body, out, context, owner);
                return;
            }
        }
    }
};

class ForNode : public TemplateNode
{
public:
    using TemplateNode::TemplateNode;

    QString variable;
    TemplateExpression list;
    bool reversed = false;
    Nodes body;
    Nodes empty;

    void render(QString& out, TemplateContext& context, const Template& owner) const override
    {
        // A value that cannot be looped over is treated like an empty list and renders the empty
        // part, without an error and without a new scope.
        QVariantList items = TemplateValue::loopItems(list.resolve(context).value()).value_or(QVariantList());
        if (items.isEmpty()) {
            renderNodes(empty, out, context, owner);
            return;
        }
        // Reversing comes before the counting, so the counters follow the order of the output: the
        // first item shown has counter 1 in either direction.
        if (reversed)
            std::reverse(items.begin(), items.end());
        // Has to be read before this loop inserts its own "forloop", or parentloop would refer to
        // the loop itself instead of the enclosing one.
        const QVariant parentLoop = context.lookup(QStringLiteral("forloop"));
        const qsizetype count = items.size();
        // One scope serves all rounds, as both names are overwritten in each. The loop ends on an
        // error without returning, so the pop below still runs.
        context.push();
        for (qsizetype i = 0; i < count && !context.hasError(); ++i) {
            // With three items the first round has counter 1, counter0 0, revcounter 3 and
            // revcounter0 2; the last has 3, 2, 1 and 0.
            context.insert(QStringLiteral("forloop"), QVariantHash{
                {QStringLiteral("counter"), int(i + 1)},
                {QStringLiteral("counter0"), int(i)},
                {QStringLiteral("revcounter"), int(count - i)},
                {QStringLiteral("revcounter0"), int(count - i - 1)},
                {QStringLiteral("first"), i == 0},
                {QStringLiteral("last"), i == count - 1},
                {QStringLiteral("parentloop"), parentLoop},
            });
            context.insert(variable, items.at(i));
            renderNodes(body, out, context, owner);
        }
        context.pop();
    }
};

class IncludeNode : public TemplateNode
{
public:
    IncludeNode(int line, TemplateExpression name) : TemplateNode(line), m_name(std::move(name)) {}

    void render(QString& out, TemplateContext& context, const Template& owner) const override
    {
        // The name is resolved while rendering, so it can come from a variable and differ from one
        // loop round to the next.
        const QString name = TemplateValue::text(m_name.resolve(context).value());
        if (owner.engine() == nullptr) {
            context.setError(located(owner, line(), QStringLiteral("cannot include \"%1\" without an engine").arg(name)));
            return;
        }
        // The pointer is used without a test, so loadByName() must report a failure through a
        // template that has an error, such as one from Template::failed(). The message is wrapped
        // to show the place of the include as well as the cause.
        const TemplatePtr included = owner.engine()->loadByName(name);
        if (included->hasError()) {
            context.setError(located(owner, line(), QStringLiteral("cannot include \"%1\": %2").arg(name, included->errorString())));
            return;
        }
        // The included template shares the context and so sees the variables of this place, loop
        // variables included. If it fails, it returns an empty string and the error stays in the
        // context.
        out += included->render(context);
    }

private:
    TemplateExpression m_name;
};

class AutoescapeNode : public TemplateNode
{
public:
    AutoescapeNode(int line, bool on) : TemplateNode(line), m_on(on) {}
    Nodes body;

    void render(QString& out, TemplateContext& context, const Template& owner) const override
    {
        // Restoring the earlier value, not simply the opposite of m_on, lets these blocks nest: an
        // "off" inside an "off" leaves the outer one still off.
        const bool before = context.autoescape();
        context.setAutoescape(m_on);
        renderNodes(body, out, context, owner);
        context.setAutoescape(before);
    }

private:
    bool m_on;
};

// The content is verbatim for text and trimmed for variables and tags, without their braces. The
// line is the one on which the token starts, counted from 1.
struct Token
{
    enum class Kind { Text, Variable, Tag };
    Kind kind;
    QString content;
    int line;
};

class Parser
{
public:
    explicit Parser(const QString& name) : m_name(name) {}

    // Cuts "Hi {{ name }}!" into the text "Hi ", the variable "name" and the text "!". A brace not
    // followed by another brace, a percent sign or a hash is ordinary text, as is one at the very
    // end. A "{# #}" comment yields no token, but its line breaks still count for the line numbers
    // that follow.
    bool tokenize(const QString& text)
    {
        qsizetype position = 0;
        int line = 1;
        while (position < text.size()) {
            qsizetype start = position;
            QChar opener;
            while ((start = text.indexOf(QLatin1Char('{'), start)) >= 0 && start + 1 < text.size()) {
                opener = text.at(start + 1);
                if (opener == QLatin1Char('{') || opener == QLatin1Char('%') || opener == QLatin1Char('#'))
                    break;
                ++start;
            }
            if (start < 0 || start + 1 >= text.size()) {
                m_tokens.push_back({Token::Kind::Text, text.mid(position), line});
                break;
            }
            if (start > position) {
                const QString piece = text.mid(position, start - position);
                m_tokens.push_back({Token::Kind::Text, piece, line});
                line += int(piece.count(QLatin1Char('\n')));
            }
            const QLatin1String closer(opener == QLatin1Char('{') ? "}}" : (opener == QLatin1Char('%') ? "%}" : "#}"));
            // The first closer ends the tag even inside quotes. This runs over the whole text
            // before tags are understood, so an opener without its closer fails even within a
            // comment block.
            const qsizetype end = text.indexOf(closer, start + 2);
            if (end < 0)
                return fail(line, QStringLiteral("Unterminated tag {%1").arg(opener));
            const QString inner = text.mid(start + 2, end - start - 2);
            if (opener == QLatin1Char('{'))
                m_tokens.push_back({Token::Kind::Variable, inner.trimmed(), line});
            else if (opener == QLatin1Char('%'))
                m_tokens.push_back({Token::Kind::Tag, inner.trimmed(), line});
            line += int(inner.count(QLatin1Char('\n')));
            position = end + 2;
        }
        return true;
    }

    // Parses up to one of the end tags (none: to the end of the text) and
    // leaves the words of the end tag found in endWords.
    bool parseNodes(Nodes* nodes, const QStringList& endTags, QStringList* endWords, const QString& opening, int openingLine)
    {
        while (m_position < m_tokens.size()) {
            // The reference stays valid through the nested calls below, because tokens are added
            // by tokenize() alone, before parsing starts.
            const Token& token = m_tokens.at(m_position++);
            if (token.kind == Token::Kind::Text) {
                nodes->push_back(std::make_unique<TextNode>(token.line, token.content));
                continue;
            }
            if (token.kind == Token::Kind::Variable) {
                QString error;
                if (token.content.isEmpty())
                    return fail(token.line, QStringLiteral("Empty variable tag"));
                TemplateExpression expression = TemplateExpression::parse(token.content, &error);
                if (!expression.isValid())
                    return fail(token.line, error);
                nodes->push_back(std::make_unique<VariableNode>(token.line, std::move(expression)));
                continue;
            }
            const QStringList words = TemplateExpression::splitWords(token.content);
            if (words.isEmpty())
                return fail(token.line, QStringLiteral("Empty tag"));
            // Compared before parseTag(), which refuses the inner and closing tags. A closing tag
            // that belongs to another block, such as endfor directly inside an if, thus ends up
            // there as "Unexpected tag endfor".
            if (endTags.contains(words.front())) {
                *endWords = words;
                return true;
            }
            if (!parseTag(nodes, words, token.line))
                return false;
        }
        // Reported at the opening tag, because the end of the text says nothing about which block
        // was left open.
        if (!endTags.isEmpty())
            return fail(openingLine, QStringLiteral("Unclosed tag %1").arg(opening));
        return true;
    }

    QString m_error;

private:
    bool fail(int line, const QString& message)
    {
        m_error = QStringLiteral("Template \"%1\" line %2: %3").arg(m_name).arg(line).arg(message);
        return false;
    }

    bool parseTag(Nodes* nodes, const QStringList& words, int line)
    {
        const QString& tag = words.front();
        if (tag == QLatin1String("if"))
            return parseIf(nodes, words, line);
        if (tag == QLatin1String("for"))
            return parseFor(nodes, words, line);
        if (tag == QLatin1String("include"))
            return parseInclude(nodes, words, line);
        if (tag == QLatin1String("autoescape"))
            return parseAutoescape(nodes, words, line);
        if (tag == QLatin1String("comment"))
            return skipComment(line);
        static const QStringList inner{"elif", "else", "endif", "empty", "endfor", "endautoescape", "endcomment"};
        if (inner.contains(tag))
            return fail(line, QStringLiteral("Unexpected tag %1").arg(tag));
        return fail(line, QStringLiteral("Unknown tag %1").arg(tag));
    }

    // Each round handles one branch, and words holds the tag that opens it: first the if, then
    // whatever tag ended the previous body. So if a, elif b, else, endif gives three branches with
    // the conditions a, b and null. It is taken by value because parseNodes() overwrites it.
    bool parseIf(Nodes* nodes, QStringList words, int line)
    {
        auto node = std::make_unique<IfNode>(line);
        while (true) {
            IfNode::Branch branch;
            if (words.front() != QLatin1String("else")) {
                QString error;
                branch.condition = ConditionParser(words.mid(1)).parse(&error);
                // The token consumed last is the tag of this branch, so an error in an elif is
                // reported on its own line and not on that of the if. Failing here also keeps a
                // null condition reserved for else.
                if (!branch.condition)
                    return fail(m_tokens.at(m_position - 1).line, error);
            } else if (words.size() > 1) {
                return fail(m_tokens.at(m_position - 1).line, QStringLiteral("else takes no condition"));
            }
            const bool isElse = words.front() == QLatin1String("else");
            // After else just endif is accepted, so a later elif or second else is reported as
            // unexpected.
            const QStringList ends = isElse ? QStringList{"endif"} : QStringList{"elif", "else", "endif"};
            if (!parseNodes(&branch.body, ends, &words, QStringLiteral("if"), line))
                return false;
            node->branches.push_back(std::move(branch));
            if (words.front() == QLatin1String("endif"))
                break;
        }
        nodes->push_back(std::move(node));
        return true;
    }

    bool parseFor(Nodes* nodes, const QStringList& words, int line)
    {
        const bool reversed = words.size() == 5 && words.at(4) == QLatin1String("reversed");
        // The size is tested first, which keeps the access to the third word in range. "for x in
        // items" has 4 words and a fifth is accepted if it is "reversed".
        if ((words.size() != 4 && !reversed) || words.at(2) != QLatin1String("in"))
            return fail(line, QStringLiteral("Expected: for NAME in LIST"));
        auto node = std::make_unique<ForNode>(line);
        node->variable = words.at(1);
        node->reversed = reversed;
        QString error;
        TemplateExpression variable = TemplateExpression::parse(node->variable, &error);
        // A dotted name is a path for looking up values, while the loop inserts its variable under
        // one plain name.
        if (!variable.isValid() || node->variable.contains(QLatin1Char('.')))
            return fail(line, QStringLiteral("Invalid loop variable %1").arg(node->variable));
        node->list = TemplateExpression::parse(words.at(3), &error);
        if (!node->list.isValid())
            return fail(line, error);
        QStringList end;
        if (!parseNodes(&node->body, {"empty", "endfor"}, &end, QStringLiteral("for"), line))
            return false;
        // The first call stopped at either tag. Only after empty is there a second body to read,
        // and that one has to end with endfor.
        if (end.front() == QLatin1String("empty") && !parseNodes(&node->empty, {"endfor"}, &end, QStringLiteral("for"), line))
            return false;
        nodes->push_back(std::move(node));
        return true;
    }

    bool parseInclude(Nodes* nodes, const QStringList& words, int line)
    {
        if (words.size() != 2)
            return fail(line, QStringLiteral("Expected: include \"NAME\""));
        QString error;
        // Just the syntax of the name is checked here. Loading waits until rendering, so a
        // template may include itself under a condition without endless parsing.
        TemplateExpression name = TemplateExpression::parse(words.at(1), &error);
        if (!name.isValid())
            return fail(line, error);
        nodes->push_back(std::make_unique<IncludeNode>(line, std::move(name)));
        return true;
    }

    bool parseAutoescape(Nodes* nodes, const QStringList& words, int line)
    {
        if (words.size() != 2 || (words.at(1) != QLatin1String("on") && words.at(1) != QLatin1String("off")))
            return fail(line, QStringLiteral("Expected: autoescape on|off"));
        auto node = std::make_unique<AutoescapeNode>(line, words.at(1) == QLatin1String("on"));
        QStringList end;
        if (!parseNodes(&node->body, {"endautoescape"}, &end, QStringLiteral("autoescape"), line))
            return false;
        nodes->push_back(std::move(node));
        return true;
    }

    // Everything up to the end tag is left out, tags included.
    bool skipComment(int line)
    {
        // Tokens are skipped without being parsed, so unknown tags and broken conditions do no
        // harm here. The first endcomment ends the block, whatever lies between; comments do not
        // nest.
        while (m_position < m_tokens.size()) {
            const Token& token = m_tokens.at(m_position++);
            if (token.kind == Token::Kind::Tag && token.content == QLatin1String("endcomment"))
                return true;
        }
        return fail(line, QStringLiteral("Unclosed tag comment"));
    }

    QString m_name;
    std::vector<Token> m_tokens;
    // Index of the next token, shared by the nested calls: when one returns, its caller goes on
    // right after the closing tag.
    size_t m_position = 0;
};

} // namespace

Template::Template(const QString& name, const QString& text, const TemplateEngine* engine)
    : m_name(name)
    , m_engine(engine)
{
    Parser parser(name);
    QStringList end;
    // Without end tags parseNodes() runs to the end of the text and does not use the last two
    // arguments. On failure the nodes built so far are discarded, so a template has either its
    // whole tree or an error.
    if (parser.tokenize(text) && parser.parseNodes(&m_nodes, {}, &end, QString(), 0))
        return;
    m_nodes.clear();
    m_error = parser.m_error;
}

// Defined here because destroying the nodes needs the complete TemplateNode, which exists in this
// file alone.
Template::~Template() = default;

// Gives callers an object to hold when there is no text to parse: it has a name, an error and no
// nodes, and rendering it puts the error into the context.
std::shared_ptr<const Template> Template::failed(const QString& name, const QString& error)
{
    std::shared_ptr<Template> result(new Template);
    result->m_name = name;
    result->m_error = error;
    return result;
}

// Depth 0 marks the call from outside; calls from IncludeNode come in deeper. A depth of 32 still
// renders and 33 sets the error, which ends a template that includes itself without limit. A
// context that already holds an error renders nothing.
QString Template::render(TemplateContext& context) const
{
    const bool outermost = context.depth() == 0;
    if (hasError()) {
        context.setError(m_error);
    } else if (context.depth() > maximumIncludeDepth) {
        context.setError(QStringLiteral("Template \"%1\": includes nested too deeply").arg(m_name));
    } else {
        // Decided once by the outermost name and inherited by includes: "page.html" including
        // "note.txt" escapes in both, and a text template including an .html one escapes in
        // neither, unless an autoescape tag says otherwise.
        if (outermost)
            context.setAutoescape(m_name.endsWith(QLatin1String(".html"), Qt::CaseInsensitive));
        QString out;
        context.enter();
        renderNodes(m_nodes, out, context, *this);
        context.leave();
        if (!context.hasError())
            return out;
    }
    // Nested calls stay silent and leave the error in the context, so a failure deep in the
    // includes is logged once.
    if (outermost)
        qWarning() << "Template rendering failed:" << qPrintable(context.errorString());
    return {};
}
