// The start-up password prompt ends only through its Close button: neither
// Esc nor the window manager's close gives up the password and ends the
// program.

#include "store/OpeningPassword.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestOpeningPasswordKeys : public QObject
{
    Q_OBJECT

private slots:
    void onlyCloseEndsThePrompt_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Esc") << QStringLiteral("Esc");
        QTest::newRow("the window's close") << QStringLiteral("close");
    }
    void onlyCloseEndsThePrompt()
    {
        QFETCH(QString, way);
        TGetOpeningPassword dialog;
        dialog.ExpectedPassword = QStringLiteral("secret");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        dialog.Pass->setFocus();

        if (way == QLatin1String("Esc"))
            QTest::keyClick(dialog.Pass, Qt::Key_Escape);
        else
            dialog.close();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);

        dialog.CloseButton->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestOpeningPasswordKeys)
#include "tst_openingpasswordkeys.moc"
