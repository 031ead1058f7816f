#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;
class QTextBrowser;
class QTextCursor;
class QTextDocument;

// Inserts a document's contents at a cursor: text, formats and pictures.
void InsertDocument(QTextCursor *cursor, const QTextDocument &source);

// The words of two texts that the other lacks, as (position, length) in
// each: what a longest common run of words leaves over.  Texts too long to
// compare word by word (more than 4,000 words each) give nothing.
struct WordDifferences
{
    QList<QPair<int, int>> first;
    QList<QPair<int, int>> second;
    bool compared = true;
};
WordDifferences DifferingWords(const QString &first, const QString &second);

// "Compare": the two versions of a day side by side, read-only and formatted
// as on the page, the words that differ marked; and the four choices of the
// bar.  exec() gives Rejected (Close) or one of the choices.
class TCompareVersions : public QDialog
{
    Q_OBJECT
public:
    enum Choice { KeepThis = 10, KeepOther, KeepBoth };

    // Takes the two documents' contents (the entry, then the other version).
    TCompareVersions(const QTextDocument &entry, const QString &entryTitle, const QTextDocument &other,
                     const QString &otherTitle, QWidget *parent = nullptr);

    QTextBrowser *EntryView = nullptr;
    QTextBrowser *OtherView = nullptr;
    QLabel *Summary = nullptr;
    QPushButton *KeepThisButton = nullptr;
    QPushButton *KeepOtherButton = nullptr;
    QPushButton *KeepBothButton = nullptr;
    QPushButton *CloseButton = nullptr;

    // Shows the other version (again), the differing words marked; note
    // goes before the summary.
    void ShowOther(const QTextDocument &other, const QString &note);
    // Reads the other version again whenever its file changes (a sync
    // engine may bring a newer one while the window is open), and says so.
    void WatchOther(const QString &fileName, const std::function<bool(QTextDocument *)> &reread);
};
