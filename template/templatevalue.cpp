/*
 * Reads the loosely typed values of a template context by one set of rules for look-up, looping,
 * truth, comparison and text. Look-ups, loops and comparisons first pass their input through
 * normalised(), so the branches after it meet a single QObject pointer type. sequence() then
 * serves list indexes, loops and the truth of lists, while number() serves both comparisons
 * through the helper numbers(). Apart from the constructor the member functions are static and
 * share no state. A value that does not fit is answered with an invalid variant, an empty optional
 * or an empty text.
 */
#include "template/templatevalue.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QSequentialIterable>
#include <QStringList>
#include <QTime>
#include <QVariantHash>
#include <QVariantMap>

#include <charconv>
#include <cmath>

TemplateValue::TemplateValue(const QVariant& value, bool safe)
    : m_value(value)
    , m_safe(safe)
{
}

QVariant TemplateValue::normalised(const QVariant& value)
{
    // The variant stores the subclass pointer itself, and its bytes are read as a QObject pointer.
    // That relies on QObject being the first base class, as moc requires. A null pointer stays a
    // valid variant that holds null.
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)
        && value.metaType() != QMetaType::fromType<QObject*>())
        return QVariant::fromValue(*static_cast<QObject* const*>(value.constData()));
    return value;
}

QObject* TemplateValue::object(const QVariant& value)
{
    // Null comes back both for a value that is no object and for a null object pointer; a caller
    // that must tell them apart has to test the type flag itself.
    if (!value.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return nullptr;
    return *static_cast<QObject* const*>(value.constData());
}

static QVariant objectLookup(QObject* object, const QString& part)
{
    // The search order is declared property, then invokable method, then dynamic property. A
    // declared property ends the search even when its value is invalid.
    const QMetaObject* meta = object->metaObject();
    const QByteArray name = part.toUtf8();
    const int propertyIndex = meta->indexOfProperty(name.constData());
    if (propertyIndex >= 0)
        return TemplateValue::normalised(meta->property(propertyIndex).read(object));

    // Invokable methods without arguments read like properties.
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        // Method indexes start with those of the base classes, so counting down meets the most
        // derived class first and its redeclared method wins.
        const QMetaMethod method = meta->method(i);
        // Slots are left out: they are actions, and a template only reads.
        if (method.name() != name || method.parameterCount() != 0 || method.access() != QMetaMethod::Public
            || method.methodType() != QMetaMethod::Method || method.returnMetaType().id() == QMetaType::Void)
            continue;
        // Makes a default-constructed value of the return type, which invoke() then fills in place
        // through data(). The direct connection runs the method before invoke() returns, so the
        // result is complete when it is read.
        QVariant result(method.returnMetaType(), nullptr);
        if (!method.invoke(object, Qt::DirectConnection, QGenericReturnArgument(method.typeName(), result.data())))
            return {};
        // A QVariant result holds the value itself, not a variant of a variant.
        if (method.returnMetaType() == QMetaType::fromType<QVariant>())
            return TemplateValue::normalised(*static_cast<const QVariant*>(result.constData()));
        return TemplateValue::normalised(result);
    }
    // Dynamic properties are not in the meta-object and are found only here; an unknown name gives
    // an invalid variant.
    return TemplateValue::normalised(object->property(name.constData()));
}

QVariant TemplateValue::lookup(const QVariant& input, const QString& part)
{
    // Keys come before indexes: "0" on a hash or map is looked up as the key "0", and a missing
    // key does not fall back to a position. The same holds for an object without that member.
    const QVariant value = normalised(input);
    const int type = value.metaType().id();
    if (type == QMetaType::QVariantHash) {
        const QVariantHash hash = value.toHash();
        const auto it = hash.constFind(part);
        return it == hash.constEnd() ? QVariant() : normalised(*it);
    }
    if (type == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        const auto it = map.constFind(part);
        return it == map.constEnd() ? QVariant() : normalised(*it);
    }
    if (QObject* obj = object(value))
        return objectLookup(obj, part);

    // Indexes count from 0, so "2" is the third element; a negative or too large index ends in the
    // invalid variant below.
    bool isIndex = false;
    const int index = part.toInt(&isIndex);
    if (isIndex && index >= 0) {
        if (type == QMetaType::QString) {
            const QStringList chars = characters(value.toString());
            return index < chars.size() ? QVariant(chars.at(index)) : QVariant();
        }
        // sequence() builds the whole list for each index step, so one look-up in a long sequence
        // that is not a QVariantList costs its full length.
        if (const auto list = sequence(value); list && index < list->size())
            return normalised(list->at(index));
    }
    return {};
}

QStringList TemplateValue::characters(const QString& text)
{
    QStringList result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane takes two UTF-16 units that must stay together: "A"
        // followed by such a character has size 3 but gives two entries. A lone surrogate becomes
        // an entry of its own.
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        result.append(text.mid(i, pair ? 2 : 1));
        if (pair)
            ++i;
    }
    return result;
}

std::optional<QVariantList> TemplateValue::loopItems(const QVariant& input)
{
    const QVariant value = normalised(input);
    QStringList keys;
    switch (value.metaType().id()) {
    case QMetaType::QString:
        keys = characters(value.toString());
        break;
    case QMetaType::QVariantHash:
        keys = value.toHash().keys();
        // A hash has no order of its own; the output must not change from run to run.
        keys.sort();
        break;
    case QMetaType::QVariantMap:
        keys = value.toMap().keys();
        // A QMap keeps its keys in ascending order already, so they need no sorting.
        break;
    default:
        return sequence(value);
    }
    QVariantList list;
    list.reserve(keys.size());
    for (const QString& key : std::as_const(keys))
        list.append(key);
    return list;
}

std::optional<QVariantList> TemplateValue::sequence(const QVariant& value)
{
    const int type = value.metaType().id();
    // Returned as it is: the elements are not normalised here, unlike those of the general case at
    // the end. lookup() does that for the element it picks.
    if (type == QMetaType::QVariantList)
        return value.toList();
    if (type == QMetaType::QStringList) {
        QVariantList list;
        for (const QString& entry : value.toStringList())
            list.append(entry);
        return list;
    }
    // Tested before the conversion below, so that a text or byte array does not count as a
    // sequence of its units. loopItems() splits texts itself.
    if (type == QMetaType::QString || type == QMetaType::QByteArray || !value.isValid())
        return std::nullopt;
    if (!value.canConvert<QSequentialIterable>())
        return std::nullopt;
    QVariantList list;
    const QSequentialIterable iterable = value.value<QSequentialIterable>();
    for (const QVariant& entry : iterable)
        list.append(normalised(entry));
    return list;
}

bool TemplateValue::isNumber(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        // Each enumeration has a type id of its own that no case can list, so the flag decides.
        // Booleans are not numbers here; number() adds them as 1 and 0, while integer() refuses
        // them.
        return value.metaType().flags().testFlag(QMetaType::IsEnumeration);
    }
}

std::optional<double> TemplateValue::number(const QVariant& value)
{
    if (isNumber(value))
        return value.toDouble();
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? 1.0 : 0.0;
    if (value.metaType().id() == QMetaType::QString) {
        bool ok = false;
        // QString reads numbers in the C locale: " 12.5 " gives 12.5 after trimming, but "12,5"
        // and an empty text give nothing.
        const double result = value.toString().trimmed().toDouble(&ok);
        if (ok)
            return result;
    }
    return std::nullopt;
}

std::optional<qint64> TemplateValue::integer(const QVariant& value)
{
    bool ok = false;
    qint64 result = 0;
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return std::nullopt;
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        // Beyond the signed range it is a number, but not one of these.
        result = qint64(value.toULongLong(&ok));
        // The cast wraps values from 2^63 on to negative ones: 9223372036854775808 becomes
        // -9223372036854775808 and is refused.
        ok = ok && result >= 0;
        break;
    case QMetaType::QString:
        result = value.toString().trimmed().toLongLong(&ok);
        break;
    default:
        // For other types ok stays false, so they end as nothing.
        if (isNumber(value))
            result = value.toLongLong(&ok);
        break;
    }
    return ok ? std::optional<qint64>(result) : std::nullopt;
}

bool TemplateValue::isTrue(const QVariant& value)
{
    if (!value.isValid())
        return false;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString:
        // Only the length counts: the texts "0" and "false" are true, whereas the number 0 is
        // false.
        return !value.toString().isEmpty();
    case QMetaType::QVariantHash:
        return !value.toHash().isEmpty();
    case QMetaType::QVariantMap:
        return !value.toMap().isEmpty();
    case QMetaType::QDateTime:
        return value.toDateTime().isValid();
    case QMetaType::QDate:
        return value.toDate().isValid();
    case QMetaType::QTime:
        return value.toTime().isValid();
    default:
        break;
    }
    if (isNumber(value))
        return value.toDouble() != 0.0;
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return object(value) != nullptr;
    if (const auto list = sequence(value))
        return !list->isEmpty();
    // What is left follows Qt's own conversion, which gives false for types it cannot convert.
    return value.toBool();
}

namespace {

// Fixed notation with the fewest digits that read back as the same number
// of the value's own type (GPX and flight plan files take no exponent):
// 100000 and 0.00000025, 0.1 for the float 0.1.
template<typename Real>
QString decimalText(Real value)
{
    if (!std::isfinite(value))
        return QString::number(double(value));
    // The longest is the smallest double: "0." and 324 decimals.
    char buffer[400];
    // The overload for Real picks the digits: the float 0.1 gives "0.1", but widened to double
    // first it would give "0.10000000149011612". No terminating zero is written, so the text is
    // built from the length.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc())
        return QString::number(double(value), 'f', QLocale::FloatingPointShortest);
    return QString::fromLatin1(buffer, end - buffer);
}

} // namespace

QString TemplateValue::text(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
        return decimalText(value.toDouble());
    case QMetaType::Float:
        return decimalText(value.toFloat());
    case QMetaType::QDateTime:
        // Qt::ISODate writes whole seconds without milliseconds, and an invalid date or time gives
        // an empty text.
        return value.toDateTime().toString(Qt::ISODate);
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QTime:
        return value.toTime().toString(Qt::ISODate);
    default:
        break;
    }
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return {};
    // Must come before the general conversion, which would write an enumeration known to the
    // meta-object system by its key name.
    if (value.metaType().flags().testFlag(QMetaType::IsEnumeration))
        return QString::number(value.toLongLong());
    return value.canConvert<QString>() ? value.toString() : QString();
}

// Numbers, and a number against a text that reads as one, compare as numbers.
static std::optional<std::pair<double, double>> numbers(const QVariant& a, const QVariant& b)
{
    const bool aText = a.metaType().id() == QMetaType::QString;
    const bool bText = b.metaType().id() == QMetaType::QString;
    // Two texts stay texts even if both read as numbers: "10" orders before "9" and "1.0" differs
    // from "1". The number 10 against the text "9" does compare as numbers, and true equals 1.
    if (aText && bText)
        return std::nullopt;
    const auto x = TemplateValue::number(a);
    const auto y = TemplateValue::number(b);
    if (!x || !y)
        return std::nullopt;
    return std::make_pair(*x, *y);
}

bool TemplateValue::equals(const QVariant& left, const QVariant& right)
{
    const QVariant a = normalised(left);
    const QVariant b = normalised(right);
    // Two invalid values are equal, and an invalid one differs from any valid one, a null object
    // pointer included.
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    if (const auto pair = numbers(a, b))
        return pair->first == pair->second;
    // A text that got this far equals only another text: a QDate differs from a text that spells
    // the same day.
    if (a.metaType().id() == QMetaType::QString || b.metaType().id() == QMetaType::QString)
        return a.metaType() == b.metaType() && a.toString() == b.toString();
    return a == b;
}

std::optional<int> TemplateValue::order(const QVariant& left, const QVariant& right)
{
    const QVariant a = normalised(left);
    const QVariant b = normalised(right);
    // Stricter than equals(): two invalid values are equal but have no order.
    if (!a.isValid() || !b.isValid())
        return std::nullopt;
    if (const auto pair = numbers(a, b))
        return pair->first < pair->second ? -1 : (pair->first > pair->second ? 1 : 0);
    if (a.metaType() != b.metaType())
        return std::nullopt;
    // Case-sensitive by UTF-16 unit, so "Z" comes before "a". Only the sign of the result has a
    // meaning, not its size.
    if (a.metaType().id() == QMetaType::QString)
        return QString::compare(a.toString(), b.toString());
    const QPartialOrdering ordering = QVariant::compare(a, b);
    if (ordering == QPartialOrdering::Less)
        return -1;
    if (ordering == QPartialOrdering::Greater)
        return 1;
    if (ordering == QPartialOrdering::Equivalent)
        return 0;
    // Reached when Qt reports the two values as unordered, for instance because their type has no
    // ordering.
    return std::nullopt;
}

QString TemplateValue::htmlEscaped(const QString& text)
{
    QString result;
    result.reserve(text.size() + text.size() / 8);
    // One pass over the input, so the "&" of an entity just written is not escaped again. A second
    // call would do so, turning "&amp;" into "&amp;amp;". Both kinds of quotes are replaced, which
    // lets the result stand in a quoted attribute.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': result += QLatin1String("&amp;"); break;
        case '<': result += QLatin1String("&lt;"); break;
        case '>': result += QLatin1String("&gt;"); break;
        case '"': result += QLatin1String("&quot;"); break;
        case '\'': result += QLatin1String("&#39;"); break;
        default: result += c;
        }
    }
    return result;
}
