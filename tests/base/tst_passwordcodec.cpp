/*
 * Checks that EncryptString turns a password into a string of the same length with fixed character
 * codes, and that Decryptstring turns it back. A table of sample inputs pins the exact stored
 * codes. Two further tests check round trips over the allowed characters at lengths 1 to 8, and
 * over every code from 0 to 255.
 */
#include "base/PasswordCodec.h"

#include <QTest>

class TestPasswordCodec : public QObject
{
    Q_OBJECT

private:
    // Compares by code point, so the expected stored forms can be written as plain numbers even
    // where they are not printable characters.
    static QList<int> codes(const QString &text)
    {
        QList<int> out;
        for (const QChar c : text)
            out << c.unicode();
        return out;
    }

private slots:
    void encodes_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QList<int>>("stored");
        QTest::newRow("abc") << "abc" << QList<int>{194, 201, 196};
        QTest::newRow("empty") << "" << QList<int>{};
        QTest::newRow("one letter") << "A" << QList<int>{164};
        // The same character gets the same code wherever it stands: a space is 128 and "9" is 161
        // at both positions.
        QTest::newRow("spaces and digits") << " 9 9" << QList<int>{128, 161, 128, 161};
        // An input at the top of the byte range comes out as a small code, 98, so stored codes
        // stay within 0..255.
        QTest::newRow("wraps past 255") << QString(QChar(0xFF)) << QList<int>{98};
    }
    void encodes()
    {
        QFETCH(QString, plain);
        QFETCH(QList<int>, stored);
        QCOMPARE(codes(EncryptString(plain)), stored);
        // Decoding must undo encoding for every row, including the empty string.
        QCOMPARE(Decryptstring(EncryptString(plain)), plain);
    }

    // Every allowed password of up to 8 characters comes back unchanged, and
    // its stored form stays within 124..230, so QY.INI never sees a blank, an
    // "=" or a line break in it.
    void allowedPasswordsRoundTrip()
    {
        const QString allowed = QStringLiteral(
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 ");
        for (int length = 1; length <= 8; ++length) {
            for (int i = 0; i < allowed.size(); ++i) {
                QString text;
                for (int p = 0; p < length; ++p)
                    text += allowed.at((i + p * 17) % allowed.size());
                const QString stored = EncryptString(text);
                QCOMPARE(stored.size(), text.size());
                for (const QChar c : stored)
                    QVERIFY2(c.unicode() >= 124 && c.unicode() <= 230, qPrintable(text));
                QCOMPARE(Decryptstring(stored), text);
            }
        }
    }

    void anyCodesRoundTrip()
    {
        QString text;
        for (int code = 0; code < 256; ++code)
            text += QChar(code);
        QCOMPARE(Decryptstring(EncryptString(text)), text);
        // The first 37 codes alone must also round-trip, which covers a length other than 256.
        QCOMPARE(Decryptstring(EncryptString(text.left(37))), text.left(37));
    }
};

QTEST_MAIN(TestPasswordCodec)
#include "tst_passwordcodec.moc"
