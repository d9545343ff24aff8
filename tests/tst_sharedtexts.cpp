/*
 * Holds the text reader of SharedTexts against QDataStream's own reader: both go through the same
 * bytes in step, and after each read the text, the status and the position must agree, for damaged
 * input too. A second test looks at the addresses of the character data, to show that equal texts
 * share storage while a Scope is alive and do not without one.
 */
#include "support/testmain.h"
#include "utility/sharedtexts.h"

#include <QBuffer>

class TestSharedTexts : public QObject
{
    Q_OBJECT

private slots:
    void readsAsQtReads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("order");
        // Serialises with Qt itself, so the input has the real format: a 32-bit byte count, then
        // UTF-16 units, both in the given byte order.
        const auto written = [](const QStringList& texts, QDataStream::ByteOrder order) {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setByteOrder(order);
            for (const QString& text : texts)
                out << text;
            return bytes;
        };
        // A null text is written as the count 0xFFFFFFFF and an empty one as 0, so both forms
        // occur. The repeats of "EDDF" make the reader meet a text it has already seen.
        const QStringList texts = {QString(), QStringLiteral(""), QStringLiteral("EDDF"), QStringLiteral("EDDF"),
                                   QStringLiteral("Äquator ✈"), QString(129, QLatin1Char('x')),
                                   QString(128, QLatin1Char('y')), QStringLiteral("EDDF")};
        QTest::newRow("big-endian") << written(texts, QDataStream::BigEndian) << int(QDataStream::BigEndian);
        QTest::newRow("little-endian") << written(texts, QDataStream::LittleEndian)
                                       << int(QDataStream::LittleEndian);
        QByteArray odd = written({QStringLiteral("ab")}, QDataStream::BigEndian);
        // Byte 3 is the low byte of the big-endian count. It turns 4 into 3, which is no whole
        // number of UTF-16 units.
        odd[3] = 3;
        QTest::newRow("odd byte count") << odd << int(QDataStream::BigEndian);
        // The last text takes 4 + 8 bytes, so cutting 5 leaves its count intact with only 3 of 8
        // bytes behind it.
        QTest::newRow("cut short") << written(texts, QDataStream::BigEndian).chopped(5) << int(QDataStream::BigEndian);
        QTest::newRow("long text cut short")
            << written({QString(300, QLatin1Char('z'))}, QDataStream::BigEndian).chopped(1)
            << int(QDataStream::BigEndian);
        // The count 0x7FFFFFFE is even and so passes as a length, but only two bytes follow. The
        // explicit size 6 is needed because the literal contains a zero byte.
        QTest::newRow("count beyond the bytes") << QByteArray("\x7f\xff\xff\xfe\x00\x41", 6)
                                                << int(QDataStream::BigEndian);
    }

    // Texts, null and empty ones, statuses and the end position all as Qt's own reader gives them.
    void readsAsQtReads()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, order);
        QDataStream plain(bytes);
        plain.setByteOrder(QDataStream::ByteOrder(order));
        QDataStream shared(bytes);
        shared.setByteOrder(QDataStream::ByteOrder(order));
        const SharedTexts::Scope scope;
        // The plain stream steers the loop; the read that first fails is still compared before the
        // loop ends.
        while (plain.status() == QDataStream::Ok && !plain.atEnd()) {
            QString expected, text;
            plain >> expected;
            shared >> SharedTexts::into(text);
            QCOMPARE(text, expected);
            // QString's comparison treats null and empty as equal, so the difference needs its own
            // check.
            QCOMPARE(text.isNull(), expected.isNull());
            QCOMPARE(shared.status(), plain.status());
            QCOMPARE(shared.device()->pos(), plain.device()->pos());
        }
    }

    void repeatedTextsShareOneCopy()
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        for (int i = 0; i < 3; ++i)
            out << QStringLiteral("RW25L") << QStringLiteral("ED");
        QDataStream in(bytes);
        QString texts[6];
        {
            // The block ends the scope before the comparisons, so the shared texts have to outlive
            // it, and the later reads run without one.
            const SharedTexts::Scope scope;
            for (QString& text : texts)
                in >> SharedTexts::into(text);
        }
        QCOMPARE(texts[4], QStringLiteral("RW25L"));
        // constData() does not detach, so equal addresses mean one shared buffer. Even indexes
        // hold "RW25L", odd ones "ED".
        QCOMPARE(texts[4].constData(), texts[0].constData());
        QCOMPARE(texts[5].constData(), texts[1].constData());
        // Without a scope every read is a copy of its own.
        in.device()->seek(0);
        // The second read only steps over "ED"; the third overwrites it, leaving the same text as
        // the first in a different buffer.
        QString first, second;
        in >> SharedTexts::into(first) >> SharedTexts::into(second) >> SharedTexts::into(second);
        QCOMPARE(second, first);
        QVERIFY(second.constData() != first.constData());
    }
};

NAVQUILL_TEST_MAIN(TestSharedTexts)
#include "tst_sharedtexts.moc"
