/*
 * Shows the program's HTML help topics in one window. The contents list on the left is built from
 * the topic files found in the help folder, the text browser is on the right, and Back, Forward,
 * Contents and a search box sit above them. The list, the Contents button, Search and
 * ShowHelpContext all open topics through ShowTopic, which keeps the list's selection on the topic
 * shown. The topics' style sheet is read once and adjusted to the desktop's page colour.
 * ShowHelpContext keeps one window, which deletes itself when closed and is then made anew.
 */
#include "support/HelpWindow.h"

#include "base/Language.h"
#include "base/Messages.h"
#include "base/Placement.h"
#include "base/ProgramFolder.h"
#include "controls/Announcer.h"
#include "richtext/TextAccessible.h"

#include <QShortcut>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <QPalette>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// The contrast of two colours as the accessibility guidelines measure it,
// from 1 (the same) to 21 (black on white).
double Contrast(const QColor &a, const QColor &b)
{
    // Each channel is linearised and weighted into a luminance, and the ratio adds 0.05 to both
    // luminances. Purple #800080 has a luminance near 0.06, which gives about 9.4 against white
    // but about 2.2 against black, below the 4.5 the window asks for.
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The topics in the order of the contents.
const char *const TopicFiles[] = {
    "contents.html", "started.html",  "entries.html",   "editing.html", "spelling.html",
    "calendar.html", "search.html",   "tags.html",      "printing.html", "export.html", "pictures.html",
    "passwords.html", "files.html",   "backup.html",    "sync.html",    "faq.html",
    "support.html",
};

// The text of the first <title> element, or the base name ("faq" for faq.html) when the file
// cannot be read or has none. The dot does not cross a line break, so a title split over lines
// also falls back to the base name.
QString titleOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QFileInfo(path).baseName();
    const QString html = QString::fromUtf8(file.readAll());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("<title>(.*?)</title>")).match(html);
    return m.hasMatch() ? m.captured(1) : QFileInfo(path).baseName();
}

// An unreadable topic gives empty text, which then matches no search.
QString plainTextOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    return document.toPlainText();
}
} // namespace

// Any other number gives an empty name, which ShowTopic turns down.
QString THelpWindow::TopicOfContext(int context)
{
    switch (context) {
    case 1009: return QStringLiteral("contents.html");
    case 1012: return QStringLiteral("support.html");
    case 911: return QStringLiteral("faq.html");
    default: return QString();
    }
}

// The folder is the one holding contents.html, as FindProgramResource finds it, so a help folder
// without contents.html counts as none.
QString THelpWindow::HelpFolder()
{
    const QString contents = FindProgramResource(QStringLiteral("help/contents.html"));
    return contents.isEmpty() ? QString() : QFileInfo(contents).absolutePath();
}

THelpWindow::THelpWindow(QWidget *parent) : QMainWindow(parent, Qt::Window)
{
    setWindowTitle(tr("Quillary! Help"));
    // Escape closes it, wherever the keys are in it.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    // Closing deletes the window; ShowHelpContext's QPointer then becomes null, and the next call
    // builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    // An open help window does not keep the program running once the
    // diary is closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    Topics = new QListWidget(this);
    Topics->setAccessibleName(tr("Topics"));
    Topics->setObjectName(QStringLiteral("Topics"));
    Browser = new QTextBrowser(this);
    ReadTextAsScreenReadersDo(Browser);
    Browser->setAccessibleName(tr("Help text"));
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setOpenExternalLinks(true);
    // A caret the arrows move, so that a screen reader reads the topic line
    // by line; Tab still goes from link to link.
    Browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // The topic shown is said by its title, at F1 and after a link.
    auto *announcer = new TAnnouncer(this);
    connect(Browser, &QTextBrowser::sourceChanged, announcer,
            [this, announcer] { announcer->Announce(Browser->documentTitle()); });
    const QString folder = HelpFolder();
    Browser->setSearchPaths({folder});
    QFile css(QDir(folder).filePath(QStringLiteral("style.css")));
    if (css.open(QIODevice::ReadOnly)) {
        QString style = QString::fromUtf8(css.readAll());
        // The topics' purple headings and the links' colour are made for a
        // light page: where they would be hard to read on the desktop's page
        // colour (a dark or high-contrast theme), they take light ones.
        Browser->ensurePolished();
        const QPalette colours = Browser->palette();
        const QColor page = colours.color(QPalette::Base);
        if (Contrast(QColor(0x80, 0x00, 0x80), page) < 4.5)
            style += QStringLiteral("\nh1 { color: #e0a8e0; }\n");
        // The desktop's link colour is kept when it reads well. Otherwise light blue is used if it
        // passes on this page, and dark blue if it does not.
        if (Contrast(colours.color(QPalette::Link), page) < 4.5)
            style += QStringLiteral("\na { color: %1; }\n")
                         .arg(Contrast(QColor(0x8a, 0xb4, 0xf8), page) >= 4.5 ? QStringLiteral("#8ab4f8")
                                                                               : QStringLiteral("#0000c0"));
        Browser->document()->setDefaultStyleSheet(style);
    }
    // A topic whose file is missing is left out, so the list offers only the files present when
    // the window is made.
    for (const char *file : TopicFiles) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(file));
        if (!QFileInfo::exists(path))
            continue;
        auto *item = new QListWidgetItem(titleOf(path), Topics);
        item->setData(Qt::UserRole, QString::fromLatin1(file));
    }
    // Clicks and activation (Enter or a double-click) both open the file stored in the item's user
    // data.
    connect(Topics, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { ShowTopic(item->data(Qt::UserRole).toString()); });
    connect(Topics, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { ShowTopic(item->data(Qt::UserRole).toString()); });

    auto *bar = addToolBar(tr("Help"));
    bar->setMovable(false);
    const auto button = [this, bar](const QString &text, QStyle::StandardPixmap icon) {
        auto *b = new QToolButton(bar);
        b->setText(text);
        b->setIcon(style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        bar->addWidget(b);
        return b;
    };
    ContentsButton = button(tr("Contents"), QStyle::SP_DirHomeIcon);
    BackButton = button(tr("Back"), QStyle::SP_ArrowBack);
    ForwardButton = button(tr("Forward"), QStyle::SP_ArrowForward);
    BackButton->setShortcut(QKeySequence::Back);
    ForwardButton->setShortcut(QKeySequence::Forward);
    bar->addSeparator();
    SearchBox = new QLineEdit(bar);
    SearchBox->setPlaceholderText(tr("Search the help"));
    SearchBox->setAccessibleName(tr("Search the help"));
    SearchBox->setClearButtonEnabled(true);
    bar->addWidget(SearchBox);
    connect(ContentsButton, &QToolButton::clicked, this, [this] { ShowTopic(TopicOfContext(1009)); });
    connect(BackButton, &QToolButton::clicked, Browser, &QTextBrowser::backward);
    connect(ForwardButton, &QToolButton::clicked, Browser, &QTextBrowser::forward);
    // The browser's history enables Back and Forward; both start disabled below, because no topic
    // has been shown yet.
    connect(Browser, &QTextBrowser::backwardAvailable, BackButton, &QToolButton::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, ForwardButton, &QToolButton::setEnabled);
    connect(SearchBox, &QLineEdit::returnPressed, this, &THelpWindow::Search);
    // Emptying the search box shows every topic again; a new search needs Enter.
    connect(SearchBox, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.trimmed().isEmpty())
            for (int i = 0; i < Topics->count(); ++i)
                Topics->item(i)->setHidden(false);
    });
    BackButton->setEnabled(false);
    ForwardButton->setEnabled(false);

    auto *split = new QSplitter(this);
    split->addWidget(Topics);
    split->addWidget(Browser);
    split->setStretchFactor(1, 1);
    split->setSizes({240, 520});
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    // The topics are written in English: a program speaking another
    // language says so above them, and a screen reader hears it with the
    // topic's text.
    if (SpokenLanguage() != QLatin1String("en")) {
        LanguageNote = new QLabel(tr("The help topics have not been translated yet: they are shown in English."),
                                  central);
        LanguageNote->setObjectName(QStringLiteral("LanguageNote"));
        LanguageNote->setWordWrap(true);
        LanguageNote->setMargin(6);
        column->addWidget(LanguageNote);
        Browser->setAccessibleDescription(LanguageNote->text());
    }
    column->addWidget(split, 1);
    setCentralWidget(central);
    resize(800, 540);
    CentreOnScreen(this);
}

QString THelpWindow::CurrentTopic() const
{
    return Browser->source().fileName();
}

// Returns false and changes nothing for an empty name, a missing help folder or a file that is not
// there. setSource adds the topic to the browser's history, so Back returns to the topic before.
// The list row with the same file name is selected, and a file not in the list leaves the
// selection as it was.
bool THelpWindow::ShowTopic(const QString &fileName)
{
    const QString folder = HelpFolder();
    const QString path = QDir(folder).filePath(fileName);
    if (folder.isEmpty() || fileName.isEmpty() || !QFileInfo::exists(path))
        return false;
    Browser->setSource(QUrl::fromLocalFile(path));
    for (int i = 0; i < Topics->count(); ++i)
        if (Topics->item(i)->data(Qt::UserRole).toString() == fileName)
            Topics->setCurrentRow(i);
    return true;
}

void THelpWindow::Search()
{
    // simplified() turns runs of spaces into one, so "  print   page " gives the words print and
    // page.
    const QStringList words = SearchBox->text().simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    QString first;
    for (int i = 0; i < Topics->count(); ++i) {
        QListWidgetItem *item = Topics->item(i);
        // Each topic is read from disk again at each search and matches only when it holds all the
        // words, in any case; the other topics are hidden from the list.
        const QString text = plainTextOf(QDir(HelpFolder()).filePath(item->data(Qt::UserRole).toString()));
        const bool match = std::all_of(words.cbegin(), words.cend(),
                                       [&text](const QString &w) { return text.contains(w, Qt::CaseInsensitive); });
        item->setHidden(!match);
        if (match && first.isEmpty())
            first = item->data(Qt::UserRole).toString();
    }
    // With no match, every topic is hidden and the browser keeps its topic.
    if (first.isEmpty())
        return;
    ShowTopic(first);
    // From the start of the topic, find selects only the first place of the first word.
    Browser->moveCursor(QTextCursor::Start);
    Browser->find(words.first());
}

void ShowHelpContext(int context)
{
    // The QPointer empties itself once the closed window is deleted, so the next call then makes a
    // new window.
    static QPointer<THelpWindow> window;
    const QString topic = THelpWindow::TopicOfContext(context);
    // The missing folder is reported before the context is looked up, so with no help installed
    // even an unknown context number gets the folder message.
    if (THelpWindow::HelpFolder().isEmpty()) {
        ShowError(THelpWindow::tr("The help of Quillary! is not installed: its folder \"help\" is neither "
                                  "beside the program nor in ../share/quillary."));
        return;
    }
    if (!window)
        window = new THelpWindow(MainWindow()); // goes with the main window
    // An unknown context arrives here as an empty name and is reported with its number; a window
    // just made for it stays hidden.
    if (!window->ShowTopic(topic)) {
        ShowError(THelpWindow::tr("The help has no topic for context %1.").arg(context));
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}
