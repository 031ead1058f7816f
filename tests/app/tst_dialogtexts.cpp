// Every text of the program's dialogs is seen whole: no label, button or
// list entry is cut off, and every caption fits its title bar.  Checked at
// the default font and at a larger one, so that no size depends on the
// metrics of one font.

#include "MainScreenFixture.h"
#include "ProgramWindows.h"
#include "TestSupport.h"
#include "app/ImportDiary.h"

#include "app/MessageBoxes.h"
#include "app/OpeningMessage.h"
#include "base/DateFormats.h"
#include "base/Placement.h"
#include "calendar/DateSelector.h"
#include "output/DirectoryListBox.h"
#include "output/LookForAll.h"
#include "output/PrintOptions.h"
#include "migrate/ExportOptions.h"
#include "richtext/WPToolBar.h"
#include "store/ConvertNotify.h"
#include "store/OpeningPassword.h"
#include "store/PasswordWarning.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Strips access-key markers the way a button shows its text: "&&" stands for one literal ampersand
// and a lone '&' is dropped. "Save && &Close" becomes "Save \x01 Close" with the pair parked, then
// "Save & Close". The text must not already hold '\x01'.
QString withoutMnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Width of the longest line, since a label draws each '\n'-separated line on its own. "ab\nabcd"
// measures as "abcd", and empty text gives 0.
int widest(const QFontMetrics &metrics, const QString &text)
{
    int width = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        width = qMax(width, metrics.horizontalAdvance(line));
    return width;
}

// The room a title bar needs besides the caption: the window's icon and
// three buttons of a usual window manager (openbox, for one, takes about
// this much).
constexpr int kTitleBarExtras = 110;

// Returns an empty string when the caption fits, otherwise a line naming the caption, the window's
// width and the width it needs.
QString titleProblem(const QWidget *window)
{
    // The window manager draws the caption in the desktop's font, not in the
    // dialog's own.
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    // Measured bold, so the estimate leans toward the wider caption.
    titleFont.setBold(true);
    // A caption 200 pixels wide needs 310, so a 300-pixel window is reported.
    const int needed = QFontMetrics(titleFont).horizontalAdvance(window->windowTitle())
        + kTitleBarExtras;
    if (window->width() < needed)
        return QStringLiteral("caption \"%1\": %2 wide, needs %3")
            .arg(window->windowTitle())
            .arg(window->width())
            .arg(needed);
    return {};
}

// The entries of a list box that its closed box cannot show whole.
QStringList clippedItems(QComboBox *combo)
{
    // Reports each entry wider than the closed box's edit field, which is the room its text gets.
    QStringList problems;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    // The open list is as wide as the box; when it scrolls, its scroll bar
    // takes room from the entries.
    const int scrollBar = combo->count() > combo->maxVisibleItems()
        ? combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo)
        : 0;
    for (int i = 0; i < combo->count(); ++i) {
        // An item icon costs its width plus 4 pixels of spacing; items without an icon add
        // nothing.
        const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
        const int needed = combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + icon
            + scrollBar;
        if (needed > field.width())
            problems << QStringLiteral("list entry \"%1\": needs %2, has %3")
                            .arg(combo->itemText(i))
                            .arg(needed)
                            .arg(field.width());
    }
    return problems;
}

// What of the window's texts does not fit its widget, one line for each.
QStringList clippedTexts(QWidget *window)
{
    // Collects one line for the caption (from titleProblem), each label, push, radio or check
    // button, list item and list-box entry whose text does not fit. An empty result means
    // everything is whole.
    QStringList problems;
    const QString title = titleProblem(window);
    if (!title.isEmpty())
        problems << title;
    // Every report names the widget's class, the text, and the room needed against the room given.
    auto report = [&](const QWidget *w, const QString &text, int needed, int available) {
        problems << QStringLiteral("%1 \"%2\": needs %3, has %4")
                        .arg(QString::fromLatin1(w->metaObject()->className()), text)
                        .arg(needed)
                        .arg(available);
    };

    // Skips hidden, empty and parentless labels, and the message box's icon label by its object
    // name.
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty()
            || label->parent() == nullptr || label->objectName() == QLatin1String("qt_msgbox_label_icon"))
            continue;
        // Rich-text labels are not measured: their markup is not the width they draw.
        QString text = label->textFormat() == Qt::RichText ? QString() : label->text();
        if (text.isEmpty())
            continue;
        // A label with a buddy shows its access key underlined, without the '&'.
        if (label->buddy())
            text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        // The room is the contents rectangle shrunk by the label's margin on every side.
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
        const QFontMetrics metrics = label->fontMetrics();
        // A wrapping label is laid out at the room's width; overflow in either direction is
        // reported as heights.
        if (label->wordWrap()) {
            const QRect used = metrics.boundingRect(room, Qt::TextWordWrap | label->alignment(), text);
            if (used.height() > room.height() || used.width() > room.width())
                report(label, text, used.height(), room.height());
        } else {
            const int needed = widest(metrics, text);
            if (needed > room.width())
                report(label, text, needed, room.width());
            // Without wrapping every line takes the font's height, so "a\nb" needs two line
            // heights.
            const int lines = int(text.count(QLatin1Char('\n'))) + 1;
            const int height = metrics.height() * lines;
            if (height > room.height())
                report(label, text, height, room.height());
        }
    }

    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        // Measured without the access-key markers, but option.text keeps them so the style
        // computes the rectangle for the button as it is.
        const QString text = withoutMnemonic(button->text());
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement element = QStyle::SE_PushButtonContents;
        int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        // Only radio, check and push buttons are checked; any other button kind is skipped.
        if (qobject_cast<QRadioButton *>(button))
            element = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<QCheckBox *>(button))
            element = QStyle::SE_CheckBoxContents;
        else if (!qobject_cast<QPushButton *>(button))
            continue;
        // For radio and check buttons the icon is not added, since their contents rectangle
        // already begins after the indicator.
        if (element != QStyle::SE_PushButtonContents)
            icon = 0; // their contents rect starts after the indicator
        const QRect room = button->style()->subElementRect(element, &option, button);
        const int needed = button->fontMetrics().horizontalAdvance(text) + icon;
        if (needed > room.width())
            report(button, text, needed, room.width());
        if (button->fontMetrics().height() > room.height())
            report(button, text, button->fontMetrics().height(), room.height());
    }

    for (QListWidget *list : window->findChildren<QListWidget *>()) {
        if (!list->isVisibleTo(window))
            continue;
        for (int i = 0; i < list->count(); ++i) {
            const QModelIndex index = list->model()->index(i, 0);
            QStyleOptionViewItem option;
            option.initFrom(list->viewport());
            option.font = list->font();
            // Without a valid icon size the decoration is taken as 16 by 16. HasDecoration is
            // forced so icon room is always counted in the delegate's width.
            option.decorationSize = list->iconSize().isValid() ? list->iconSize() : QSize(16, 16);
            option.features |= QStyleOptionViewItem::HasDecoration;
            const int needed = list->itemDelegate()->sizeHint(option, index).width();
            if (needed > list->viewport()->width())
                report(list, list->item(i)->text(), needed, list->viewport()->width());
        }
    }

    // Only list boxes visible in the window are checked; their entries go through clippedItems.
    for (QComboBox *combo : window->findChildren<QComboBox *>()) {
        if (combo->isVisibleTo(window))
            problems << clippedItems(combo);
    }
    return problems;
}

} // namespace

class TestDialogTexts : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> folder;
    // Kept because QApplication::setFont changes the whole program's font; cleanup puts it back so
    // the next row starts at the default.
    QFont defaultFont;

private slots:
    void initTestCase()
    {
        // Dates are formatted as in US English, so texts that hold dates come out the same
        // whatever the machine's locale.
        SetDateFormats(DateFormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
        defaultFont = QApplication::font();
    }
    void init()
    {
        folder = std::make_unique<TempProgramFolder>();
        QDir(folder->path()).mkdir(QStringLiteral("Entries"));
    }
    void cleanup()
    {
        QApplication::setFont(defaultFont);
        folder.reset();
    }

    void everyTextIsSeenWhole_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("fontGrowth"); // points added to the default font
        // Each dialog is listed twice: at the default font, and with 4 points added.
        for (const char *name : {"find text", "print options", "export options", "import diary", "date selector",
                                 "opening message", "warning", "opening password",
                                 "progress window", "on this day", "diary statistics",
                                 "manage templates", "tags", "rename tag"}) {
            QTest::newRow(name) << QString::fromLatin1(name) << 0;
            QTest::newRow(QByteArray(name).append(", larger font").constData())
                << QString::fromLatin1(name) << 4;
        }
    }
    void everyTextIsSeenWhole()
    {
        QFETCH(QString, dialog);
        QFETCH(int, fontGrowth);
        // A growth of 0 keeps the default font.
        if (fontGrowth) {
            QFont larger = defaultFont;
            larger.setPointSizeF(defaultFont.pointSizeF() + fontGrowth);
            QApplication::setFont(larger);
        }
        std::unique_ptr<QWidget> window = ShowProgramWindow(dialog);
        QVERIFY(window);
        const QStringList problems = clippedTexts(window.get());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
    }

    // A message box shows its caption whole, also with a short text, and
    // opens centred over the main window.
    void messageBoxesFitAndOpenOverTheMainWindow_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("text");
        QTest::newRow("information") << false << QStringLiteral("No matches");
        QTest::newRow("confirmation") << true << QStringLiteral("Delete this entry?");
    }
    void messageBoxesFitAndOpenOverTheMainWindow()
    {
        QFETCH(bool, confirm);
        QFETCH(QString, text);
        // A fixed 1280 by 1024 screen at 96 dots per inch makes placement independent of the real
        // display; it is reset to empty values below.
        SetScreenFacts(QSize(1280, 1024), 96);
        QWidget main;
        main.setGeometry(100, 120, 622, 402);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        SetMainWindow(&main);
        // An empty handler replaces the current one, so the messages go through the installed
        // message boxes. The old handler is kept in previous and restored afterwards.
        const MessageHandler previous = SetMessageHandler(MessageHandler());
        InstallMessageBoxes();

        QStringList problems;
        QRect placed;
        QString shownText;
        // The zero-delay timer fires inside the box's own modal event loop. The lambda inspects
        // the box, then answers it so the loop, and the call that opened it, can return.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Without a modal box nothing is recorded, so the text comparison below fails.
            if (!box)
                return;
            // On a real desktop the box lays itself out again once shown.
            QCoreApplication::postEvent(box, new QEvent(QEvent::LayoutRequest));
            // Sending the posted request at once makes the box finish that layout before it is
            // measured.
            QCoreApplication::sendPostedEvents(box, QEvent::LayoutRequest);
            problems = clippedTexts(box);
            placed = QRect(box->pos(), box->size());
            shownText = box->text();
            box->button(confirm ? QMessageBox::No : QMessageBox::Ok)->click();
        });
        if (confirm)
            AskConfirmation(text);
        else
            ShowInformation(text);
        SetMessageHandler(previous);
        SetMainWindow(nullptr);
        SetScreenFacts(QSize(), 0);

        QCOMPARE(shownText, text);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
        const QRect m = main.geometry();
        // Main window 622 by 402 at (100, 120) with a 300 by 100 box expects (100 + 161, 120 +
        // 151) = (261, 271).
        QCOMPARE(placed.topLeft(), QPoint(m.left() + (m.width() - placed.width()) / 2,
                                          m.top() + (m.height() - placed.height()) / 2));
    }

    // The dialogs of the main window's commands open centred over it,
    // wherever it stands, with their captions whole.
    void commandDialogsOpenOverTheMainWindow_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QPoint>("window");
        // Each command is tried with the main window near the top left and further toward the
        // lower right.
        for (const char *command : {"InsertTable1", "SaveAsTemplate1", "ManageTemplates1"}) {
            QTest::addRow("%s, left", command) << QString::fromLatin1(command) << QPoint(20, 30);
            QTest::addRow("%s, lower right", command) << QString::fromLatin1(command) << QPoint(600, 500);
        }
    }
    void commandDialogsOpenOverTheMainWindow()
    {
        QFETCH(QString, command);
        QFETCH(QPoint, window);
        MainScreenFixture f;
        QVERIFY(f.start(QDate(1999, 3, 5)));
        f.screen->move(window);
        QCoreApplication::processEvents();
        QRect placed;
        QString title;
        QTimer::singleShot(0, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            placed = dialog->geometry();
            title = titleProblem(dialog);
            // Rejecting the dialog ends its modal loop so trigger() below returns.
            static_cast<QDialog *>(dialog)->reject();
        });
        f.screen->MenuItem(command)->trigger();
        // A valid rectangle proves the dialog was seen while it was open.
        QVERIFY(placed.isValid());
        QVERIFY2(title.isEmpty(), qPrintable(title));
        // Centres may differ by up to 2 pixels each way, allowing for halving odd sizes.
        const QPoint off = placed.center() - f.screen->geometry().center();
        QVERIFY2(qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2,
                 qPrintable(QStringLiteral("%1 by %2 off the middle").arg(off.x()).arg(off.y())));
    }

    // Every window is in the main window's font, the older windows that
    // name it and the newer ones that take the program's.
    void everyWindowInTheMainWindowsFont_data()
    {
        QTest::addColumn<QString>("dialog");
        for (const char *name : {"find all", "find text", "password", "paragraph properties", "spell check",
                                 "picture browser", "help", "print options", "export options", "import diary",
                                 "restore from backup", "symbol picker", "insert table", "date selector",
                                 "on this day", "manage templates", "diary statistics", "opening message",
                                 "warning", "opening password", "progress window"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyWindowInTheMainWindowsFont()
    {
        QFETCH(QString, dialog);
        MainScreenFixture f;
        QVERIFY(f.start(QDate(1999, 3, 5)));
        // QFontInfo gives the family actually resolved, not the family requested.
        const QString family = QFontInfo(f.screen->font()).family();
        std::unique_ptr<QWidget> window = MakeProgramWindow(dialog);
        QVERIFY(window);
        QCOMPARE(QFontInfo(window->font()).family(), family);
        // A message box built here must resolve to the same family as the main window too.
        QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), QStringLiteral("Saved"));
        QCOMPARE(QFontInfo(box.font()).family(), family);
    }

    // The tool bar's colour lists show every colour name whole.
    void colourListsShowEveryName()
    {
        MainScreenFixture f;
        QVERIFY(f.start(QDate(1999, 3, 5)));
        // Both colour lists of the second tool bar are checked and their problems joined.
        const QStringList problems = clippedItems(f.screen->WPToolBar2->TextColorList)
            + clippedItems(f.screen->WPToolBar2->BackgroundColorList);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(TestDialogTexts)
#include "tst_dialogtexts.moc"
