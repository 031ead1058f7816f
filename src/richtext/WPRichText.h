#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextEdit>

#include <functional>

#include "richtext/WPTagCompletion.h"

class QImage;
class QUrl;
class TWPFindDialog;

// The character attributes in the editor's terms: a font number in the
// document's font table, a size in points, style bits and a colour number
// in the 16-entry colour table.
struct TWPCharAttr
{
    enum StyleBit { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
    int Font = 0;
    int Size = 0;
    int Style = 0;
    int Color = 0;
};

// The six paragraph values, in twips.
struct TWPParagraphValues
{
    int FirstIndent = 0; // relative to the left indent
    int LeftIndent = 0;
    int RightIndent = 0;
    int SpaceBefore = 0;
    int SpaceAfter = 0;
    int LineHeight = 0; // 0: single; > 0 at least; < 0 exactly
    // LineHeight is proportional (240 a line, \slmult1 in RTF), as another
    // word processor may have set it.
    bool LineMultiple = false;
};

// The page a document is printed on, in twips: the paper's size and the
// margins around the text.
struct TWPPageSetup
{
    int PageWidth = 12240;
    int PageHeight = 15840;
    int LeftMargin = 1440;
    int RightMargin = 1440;
    int TopMargin = 1440;
    int BottomMargin = 1440;
};

// The diary's rich-text editor.  Documents come and go as RTF bytes (or plain
// text, which is recognised on loading); the editor's change event,
// Changed(), fires for every change of the document's content and whenever a
// command raises it explicitly with RaiseChange().
class QMenu;

class TWPRichText : public QTextEdit
{
    Q_OBJECT
public:
    explicit TWPRichText(QWidget *parent = nullptr);

    // Empties the document (the change event fires, as for any edit).
    void Clear();

    // Replaces the document with the bytes: RTF when they look like RTF,
    // otherwise plain text (UTF-8 when valid, else Windows-1252).  False with
    // ErrorString() when the RTF cannot be read at all.
    bool LoadFromBytes(const QByteArray &bytes);
    // Inserts a page of RTF at the caret (a template), after fill has
    // changed it; false when it cannot be read.
    bool InsertPage(const QByteArray &rtf, const std::function<void(QTextDocument *)> &fill);
    // The same from a file; false with ErrorString() when it cannot be read.
    bool LoadFromFile(const QString &fileName);

    // The document as RTF.
    QByteArray SaveToBytes() const;

    // A document of a single paragraph without any character.
    bool IsEmpty() const;

    // The current character attributes, used for the next typed character.
    void SetCurrentFont(const QString &family, int pointSize, bool bold, bool italic,
                        bool underline, const QColor &color);

    void CaretToStart();

    // Raises the change event without changing the document.
    void RaiseChange();

    // Turns bold, italic, underline or strike-out (a TWPCharAttr::StyleBit)
    // on or off for the selection, or for the text typed next: on unless
    // the attributes at the caret have it.  Ctrl+B, Ctrl+I and Ctrl+U.
    void ToggleStyle(int styleBit);

    // The attributes an empty page starts with, also after Clear(), until
    // the user chooses others.
    void SetEmptyPageFormat(const QTextCharFormat &format);

    QString ErrorString() const { return error_; }

    // --- character attributes and the font and colour tables
    TWPCharAttr CurrentCharAttr() const;
    // Makes the attributes those of the next typed character (and of the
    // selection, when there is one).
    void SetCurrentCharAttr(const TWPCharAttr &attr);
    // The character format of those attributes, in this editor's tables.
    QTextCharFormat CharFormatOf(const TWPCharAttr &attr) const;
    // The number of a font name in the document's font table, added when
    // missing; names are cut to 31 characters.
    int FontIndex(const QString &name);
    QString FontName(int index) const;
    QStringList FontTable() const { return fontTable_; }
    // The colour of a colour number (black for numbers outside the table),
    // and the number of a colour: the last matching entry, 0 when none.
    static QColor ColorOf(int index);
    static int ColorIndexOf(const QColor &color);

    // --- text
    // Inserts text at the caret as if typed, with the current attributes.
    void InsertText(const QString &text);
    // Starts a new paragraph at the caret; with the page-break flag the
    // text after the caret starts on a new page when printed.
    void InsertParagraph(bool pageBreak);
    // Inserts a picture at the caret.  Sizes of 0 take its pixels at the
    // screen's resolution.  False for an empty image.
    bool InsertPicture(const QImage &image, int widthTwips = 0, int heightTwips = 0);
    bool HasSelection() const;
    void DeleteSelection();
    // Finds the text forward from the start without regard to case: the
    // first occurrence is selected with the caret at its end.  False (and
    // the document as it was) when it is not there.
    bool FindText(const QString &text);
    // The find and the replace dialog: non-modal, one of each, reused.
    void ShowFindDialog();
    void ShowReplaceDialog();
    TWPFindDialog *FindDialog() const { return findDialog_; }
    TWPFindDialog *ReplaceDialog() const { return replaceDialog_; }

    // --- tables
    // A table of rows and columns of equal width across the page, with thin
    // borders, at the caret; the caret goes into its first cell.  Nothing
    // when read-only.
    bool InsertTable(int rows, int columns);
    // Whether the caret is in a table.
    bool InTable() const;
    // Below the caret's row / right of its column; the row or column of the
    // caret.  Deleting a table's last row or column deletes the table.  Each
    // raises the change event; nothing when read-only or outside a table.
    bool InsertTableRow();
    bool DeleteTableRow();
    bool InsertTableColumn();
    bool DeleteTableColumn();

    // --- paragraphs
    TWPParagraphValues ParagraphValues() const;
    // Each acts on the selected paragraphs, or the one at the caret; nothing
    // when the editor is read-only; otherwise raises the change event.
    void SetParagraphSpacing(int spaceBefore, int spaceAfter, int lineHeight, bool lineMultiple = false);
    void SetParagraphIndents(int firstIndent, int leftIndent, int rightIndent);
    QList<QTextOption::Tab> TabStops() const;
    void SetTabStops(const QList<QTextOption::Tab> &tabs);

    // --- lists
    // Whether the paragraph at the caret is an item of a list of bullets,
    // or of numbers (or letters).
    bool InBulletList() const;
    bool InNumberedList() const;
    // "Bullets" and "Numbering": the selected paragraphs become items of a
    // list of that kind, or stop being items when they are already.
    void ToggleBullets();
    void ToggleNumbering();
    // Moves the list items of the selection a level deeper (1) or up (-1);
    // up from the first level they are no list items any more.  False when
    // the caret is in no list item.
    bool ChangeListLevel(int step);

    // --- the word scan of the spell checker
    void StartWordScan();
    // The next word after the scan position (or after the caret once a word
    // was selected), empty at the end of the text.
    QString NextWord();
    void SelectCurrentWord();
    // Replaces the selection with at most 255 characters that keep the
    // attributes there, and selects them.  Nothing when read-only.
    void ReplaceSelection(const QString &text);
    void SetSelection(int start, int length);
    // The words of a text as the word scan sees them: runs of letters,
    // digits and apostrophes, without the quotes around them.  Each is
    // (start, length).
    static QList<QPair<int, int>> WordsIn(const QString &text);

    // --- tags (WPTagCompletion)
    // What typing '#' offers: the diary's tags, most used first.  Until it
    // is set, nothing is offered.
    void SetTagChoices(std::function<QList<TWPTagChoice>()> choices);
    TWPTagCompletion *TagCompletion() const { return tagCompletion_; }

    // Called with the editor's own context menu and the place clicked (in the
    // viewport, as for cursorForPosition), before
    // the menu is shown, so that others can add their commands.
    std::function<void(QMenu *menu, const QPoint &position)> ContextMenuHook;

    void SetWordWrap(bool on);
    bool WordWrap() const;

    // The editor's 16-entry colour table (black, maroon, green, olive, navy,
    // purple, teal, gray, silver, red, lime, yellow, blue, fuchsia, aqua,
    // white): a colour number is an index into it.
    static const QList<QColor> &ColorTable();
    // The name of a colour number ("Black" ... "White").
    static QString ColorName(int index);

    // The attributes of an empty page until a default font is applied.
    static QTextCharFormat DefaultCharFormat();

    // --- printing (WPRichTextPrint.cpp; the layout itself is TWPPrintLayout)
    void SetPageSetup(const TWPPageSetup &page) { pageSetup_ = page; }
    TWPPageSetup PageSetup() const { return pageSetup_; }
    // Takes over the other editor's font table (the colour table is the
    // same for every editor), so font numbers mean the same in both.
    void TakeOverTables(const TWPRichText &other);
    // Makes the first paragraph the text alone, in the attributes and with
    // the paragraph measures given.
    void FillFirstParagraph(const QString &text, const TWPCharAttr &attr,
                            const TWPParagraphValues &values);
    // Appends all paragraphs of the other editor's document after the last
    // one, with their pictures.
    void FastAppendText(const TWPRichText &other);

signals:
    void Changed();
    // Before the editor pastes, whatever asked for the paste.
    void BeforePaste();
    // A line for a screen reader about what changes while the focus stays
    // on the page: the tag chosen in the list of tags, the tag completed.
    void Announcement(const QString &text);

protected:
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void RebuildFontTable();
    void ForSelectedBlocks(const std::function<void(QTextBlockFormat &)> &change);
    void ToggleList(bool numbered);

    void OnContentsChange(int position, int charsRemoved, int charsAdded);
    void ApplyCharFormatToEmptyPage(const QTextCharFormat &format);
    void StartEmptyPage();
    bool InsertRtf(const QByteArray &rtf);
    void UpdateLinkCursor(Qt::KeyboardModifiers modifiers);

    QString error_;
    QStringList fontTable_;
    TWPPageSetup pageSetup_;
    TWPFindDialog *findDialog_ = nullptr;
    TWPFindDialog *replaceDialog_ = nullptr;
    int scanPosition_ = 0;      // where the next word is looked for
    int wordStart_ = -1, wordEnd_ = -1; // the word NextWord gave
    bool loading_ = false; // one Changed() for a whole load instead of one per insertion
    QTextCharFormat emptyPageFormat_;
    QPoint mouse_{-1, -1}; // where the mouse is over the page, if it is
    QString pressedLink_;  // the link a Ctrl+click started on
    TWPTagCompletion *tagCompletion_ = nullptr; // made when tags are first offered
};
