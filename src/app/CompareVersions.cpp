#include "app/CompareVersions.h"

#include "richtext/RtfPicture.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <vector>

namespace {
struct Word
{
    int position;
    int length;
    QString text;
};

QList<Word> wordsOf(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("\\S+"));
    QList<Word> words;
    auto it = word.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        words.append({int(m.capturedStart()), int(m.capturedLength()), m.captured()});
    }
    return words;
}

constexpr qsizetype kMostWords = 4000;

// Marks ranges of a view's document: a light background and an underline,
// so that the difference does not rest on colour alone.
void mark(QTextBrowser *view, const QList<QPair<int, int>> &ranges)
{
    QTextCharFormat marked;
    marked.setBackground(QColor(255, 236, 140));
    marked.setForeground(Qt::black);
    marked.setFontUnderline(true);
    marked.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    for (const auto &[position, length] : ranges) {
        QTextCursor cursor(view->document());
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(marked);
    }
}

// A read-only copy of a document: its text, formats and pictures.
void fill(QTextBrowser *view, const QTextDocument &source)
{
    QTextCursor cursor(view->document());
    InsertDocument(&cursor, source);
}
} // namespace

void InsertDocument(QTextCursor *cursor, const QTextDocument &source)
{
    cursor->insertFragment(QTextDocumentFragment(&source));
    // A picture's bytes travel in its format; the document it joins makes
    // its image again.
    RtfPicture::AddResources(cursor->document());
}

namespace {
// The words a view's marks cover, as a listener hears them: a run of marked
// words with only blanks between them is one phrase, in quotes; at most ten
// phrases, then how many more there are.
QString markedPhrases(const QString &text, const QList<QPair<int, int>> &ranges)
{
    QStringList phrases;
    int start = -1;
    int end = -1;
    const auto close = [&] {
        if (start >= 0)
            //: Quotes around a phrase that only one version has, as a screen reader says it.
            phrases << TCompareVersions::tr("“%1”").arg(text.mid(start, end - start).simplified());
    };
    for (const auto &[position, length] : ranges) {
        if (start >= 0 && text.mid(end, position - end).trimmed().isEmpty()) {
            end = position + length;
            continue;
        }
        close();
        start = position;
        end = position + length;
    }
    close();
    constexpr qsizetype Said = 10;
    if (phrases.size() <= Said)
        return phrases.join(QStringLiteral(", "));
    //: %1 is the list of the first ten phrases, %n how many more there are.
    return TCompareVersions::tr("%1 and %n more", nullptr, int(phrases.size() - Said))
        .arg(phrases.mid(0, Said).join(QStringLiteral(", ")));
}
} // namespace

WordDifferences DifferingWords(const QString &first, const QString &second)
{
    WordDifferences out;
    const QList<Word> a = wordsOf(first);
    const QList<Word> b = wordsOf(second);
    if (a.size() > kMostWords || b.size() > kMostWords) {
        out.compared = false;
        return out;
    }
    // Longest common subsequence of words, then the words outside it.
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    std::vector<std::vector<int>> common(size_t(n + 1), std::vector<int>(size_t(m + 1), 0));
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = m - 1; j >= 0; --j)
            common[size_t(i)][size_t(j)] = a[i].text == b[j].text
                ? common[size_t(i + 1)][size_t(j + 1)] + 1
                : std::max(common[size_t(i + 1)][size_t(j)], common[size_t(i)][size_t(j + 1)]);
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < n && j < m) {
        if (a[i].text == b[j].text) {
            ++i;
            ++j;
        } else if (common[size_t(i + 1)][size_t(j)] >= common[size_t(i)][size_t(j + 1)]) {
            out.first.append({a[i].position, a[i].length});
            ++i;
        } else {
            out.second.append({b[j].position, b[j].length});
            ++j;
        }
    }
    for (; i < n; ++i)
        out.first.append({a[i].position, a[i].length});
    for (; j < m; ++j)
        out.second.append({b[j].position, b[j].length});
    return out;
}

TCompareVersions::TCompareVersions(const QTextDocument &entry, const QString &entryTitle,
                                   const QTextDocument &other, const QString &otherTitle, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CompareVersionsForm"));
    setWindowTitle(tr("Compare Versions"));
    auto *grid = new QGridLayout(this);
    auto *entryLabel = new QLabel(entryTitle, this);
    auto *otherLabel = new QLabel(otherTitle, this);
    EntryView = new QTextBrowser(this);
    EntryView->setObjectName(QStringLiteral("EntryView"));
    OtherView = new QTextBrowser(this);
    OtherView->setObjectName(QStringLiteral("OtherView"));
    entryLabel->setBuddy(EntryView);
    otherLabel->setBuddy(OtherView);
    EntryView->setAccessibleName(entryTitle);
    OtherView->setAccessibleName(otherTitle);
    // Paper and ink as on the page, whatever the desktop's colours: an
    // entry's text is black, which a dark theme's base would swallow.
    QPalette paper = EntryView->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        paper.setColor(group, QPalette::Base, Qt::white);
        paper.setColor(group, QPalette::Text, Qt::black);
        paper.setColor(group, QPalette::Link, QColor(0, 0, 192));
    }
    for (QTextBrowser *view : {EntryView, OtherView}) {
        view->setPalette(paper);
        view->setOpenLinks(false);
        view->setMinimumSize(320, 300);
        view->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        // Reached by Tab, to be read word by word.
        view->setFocusPolicy(Qt::StrongFocus);
    }
    Summary = new QLabel(this);
    Summary->setObjectName(QStringLiteral("Summary"));
    Summary->setWordWrap(true);
    fill(EntryView, entry);
    ShowOther(other, QString());

    KeepThisButton = new QPushButton(tr("Keep &this one"), this);
    KeepOtherButton = new QPushButton(tr("Keep the &other"), this);
    KeepBothButton = new QPushButton(tr("Keep &both"), this);
    CloseButton = new QPushButton(tr("Close"), this);
    KeepThisButton->setObjectName(QStringLiteral("KeepThisButton"));
    KeepOtherButton->setObjectName(QStringLiteral("KeepOtherButton"));
    KeepBothButton->setObjectName(QStringLiteral("KeepBothButton"));
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    connect(KeepThisButton, &QPushButton::clicked, this, [this] { done(KeepThis); });
    connect(KeepOtherButton, &QPushButton::clicked, this, [this] { done(KeepOther); });
    connect(KeepBothButton, &QPushButton::clicked, this, [this] { done(KeepBoth); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(KeepThisButton, QDialogButtonBox::ActionRole);
    buttons->addButton(KeepOtherButton, QDialogButtonBox::ActionRole);
    buttons->addButton(KeepBothButton, QDialogButtonBox::ActionRole);
    buttons->addButton(CloseButton, QDialogButtonBox::RejectRole);
    CloseButton->setDefault(true);

    grid->addWidget(entryLabel, 0, 0);
    grid->addWidget(otherLabel, 0, 1);
    grid->addWidget(EntryView, 1, 0);
    grid->addWidget(OtherView, 1, 1);
    grid->addWidget(Summary, 2, 0, 1, 2);
    grid->addWidget(buttons, 3, 0, 1, 2);
    resize(760, 520);
}

void TCompareVersions::ShowOther(const QTextDocument &other, const QString &note)
{
    OtherView->clear();
    fill(OtherView, other);
    // The entry's view is marked afresh as well.
    QTextCursor all(EntryView->document());
    all.select(QTextCursor::Document);
    QTextCharFormat plain;
    plain.setBackground(Qt::NoBrush);
    plain.setFontUnderline(false);
    plain.setUnderlineStyle(QTextCharFormat::NoUnderline);
    all.mergeCharFormat(plain);
    const WordDifferences differences = DifferingWords(EntryView->toPlainText(), OtherView->toPlainText());
    mark(EntryView, differences.first);
    mark(OtherView, differences.second);
    // The marks are colour and underline: a screen reader is told the words
    // when it comes to each view.
    EntryView->setAccessibleDescription(
        differences.first.isEmpty() ? QString()
                                    : tr("Only in this version: %1.")
                                          .arg(markedPhrases(EntryView->toPlainText(), differences.first)));
    OtherView->setAccessibleDescription(
        differences.second.isEmpty() ? QString()
                                     : tr("Only in the other version: %1.")
                                           .arg(markedPhrases(OtherView->toPlainText(), differences.second)));
    QString summary;
    if (!differences.compared) {
        summary = tr("These versions are too long to mark their differences.");
    } else if (differences.first.isEmpty() && differences.second.isEmpty()) {
        summary = tr("The two versions hold the same words.");
    } else {
        //: %1 and %2 are numbers of words.
        summary = tr("Words only this version has: %1. Words only the other has: %2. They are marked in each.")
                      .arg(differences.first.size())
                      .arg(differences.second.size());
    }
    Summary->setText(note + summary);
}

void TCompareVersions::WatchOther(const QString &fileName, const std::function<bool(QTextDocument *)> &reread)
{
    auto *watcher = new QFileSystemWatcher({fileName}, this);
    // A sync engine replaces the file by rename: it is watched again after
    // each change, and a copy that is gone leaves the view as it was.
    connect(watcher, &QFileSystemWatcher::fileChanged, this, [this, watcher, fileName, reread] {
        if (!watcher->files().contains(fileName) && QFileInfo::exists(fileName))
            watcher->addPath(fileName);
        QTextDocument other;
        const bool readable = reread(&other);
        if (readable) {
            //: Comes before the sentence that counts the words only one version has; ends with a space.
            const QString note = tr("The other version changed on disk and was read again. ");
            ShowOther(other, note);
        } else {
            Summary->setText(tr("The other version changed on disk and can no longer be read: nothing is "
                                "settled from this window."));
        }
        KeepOtherButton->setEnabled(readable);
        KeepBothButton->setEnabled(readable);
    });
}
