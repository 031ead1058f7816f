// Every control a user reaches in each window has a name a screen reader
// says: its own accessible name, the text of the label whose buddy it is, or
// (a button) its caption or tooltip.  Asked through Qt's accessibility
// interface, which is what the desktop's bridge (AT-SPI) hands on.

#include "ProgramWindows.h"
#include "TestSupport.h"

#include "base/DateFormats.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QTextEdit>
#include <memory>

namespace {

// The controls of a window a user reaches that a screen reader cannot name.
QStringList unnamed(QWidget *window)
{
    QStringList problems;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || widget->focusPolicy() == Qt::NoFocus)
            continue;
        const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget)
            || qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractSpinBox *>(widget)
            || qobject_cast<QAbstractItemView *>(widget) || qobject_cast<QTextEdit *>(widget);
        // Parts of a composite control (a combo box's line edit, a spin
        // box's) are named by it.
        if (!control || qobject_cast<QComboBox *>(widget->parentWidget())
            || qobject_cast<QAbstractSpinBox *>(widget->parentWidget()))
            continue;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        if (!face)
            continue;
        const QString name = face->text(QAccessible::Name).trimmed();
        const bool labelled = !face->relations(QAccessible::Label).isEmpty();
        // A combo box or an editable field says its value as its name on
        // this desktop: a label related to it is what names it.
        const bool valueIsName = qobject_cast<QComboBox *>(widget) || qobject_cast<QLineEdit *>(widget)
            || qobject_cast<QAbstractSpinBox *>(widget);
        // A combo box's own accessible name is not what the bridge says for
        // it (the value is), so only a label names it.
        const bool ownName = !widget->accessibleName().isEmpty() && !qobject_cast<QComboBox *>(widget);
        if (labelled || ownName || (!valueIsName && !name.isEmpty()))
            continue;
        problems << QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()),
                                               widget->objectName());
    }
    return problems;
}

} // namespace

class TestAccessibleNames : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> folder;

private slots:
    void initTestCase()
    {
        SetDateFormats(DateFormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
    }
    void init() { folder = std::make_unique<TempProgramFolder>(); }
    void cleanup() { folder.reset(); }

    void everyControlHasAName_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *name : {"find all", "find text", "password", "paragraph properties", "spell check",
                                 "picture browser", "help", "print options", "export options", "import diary",
                                 "restore from backup", "symbol picker", "insert table", "date selector", "on this day",
                                 "diary statistics", "manage templates", "tags", "rename tag"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyControlHasAName()
    {
        QFETCH(QString, window);
        std::unique_ptr<QWidget> shown = ShowProgramWindow(window);
        QVERIFY(shown);
        const QStringList problems = unnamed(shown.get());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
    }

    // Tab goes through a window in the order the eye reads it: in Print
    // Options from the range to its dates, the page choices, then the
    // buttons; in Paragraph Properties down each column before the buttons.
    void tabFollowsTheLayout_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("print options") << "print options"
                                       << QStringList{"PrintCurrentOnly", "PrintAll", "PrintRangeOfDates",
                                                      "DateEditFrom", "CalendarFrom", "DateEditTo", "CalendarTo",
                                                      "EachPageSeparate", "MergePages", "OKButton", "CancelButton"};
        QTest::newRow("paragraph properties")
            << "paragraph properties"
            << QStringList{"LeftIndent", "RightIndent", "FirstIndentCombo", "FirstIndent", "SpaceBeforePts",
                           "SpaceAfterPts", "LineHeightPts", "ComboBox1", "Okbutton", "CancelButton"};
    }
    void tabFollowsTheLayout()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        std::unique_ptr<QWidget> shown = ShowProgramWindow(window);
        QVERIFY(shown);
        QStringList chain;
        QWidget *widget = shown.get();
        do {
            widget = widget->nextInFocusChain();
            if (order.contains(widget->objectName()))
                chain << widget->objectName();
        } while (widget != shown.get());
        QCOMPARE(chain, order);
    }
};

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
