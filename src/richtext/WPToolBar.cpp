/*
 * Builds the editor's two-row tool bar and keeps it in step with the editor both ways. The icons
 * are drawn in code through InkGlyph, and the constructor lays out the boxes and icons and
 * connects them. Clicks, colour picks and confirmed names or sizes change the editor through
 * Apply, SetAlignment or the editor's own calls. The editor's format and caret signals, connected
 * by SetEditor, drive UpdateFromEditor to show the caret's formatting again; updating_ makes every
 * handler reached meanwhile return at once, and held_ pauses the updates. Until SetEditor gives an
 * editor, the clicks and confirmations do nothing, and eventFilter lets the arrow keys move among
 * the icons and the extra buttons.
 */
#include "richtext/WPToolBar.h"

#include "controls/ScreenReaderLabels.h"
#include "richtext/InkGlyph.h"
#include "richtext/WPRichText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextCursor>
#include <QKeyEvent>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// Pixels left empty after each group of controls.
constexpr int GroupSpacing = 5;
// The cap AddExtraControl keeps, counted by extraCount_.
constexpr int MaxExtraControls = 100;

// Icons drawn here in ink, so the tool bar needs no icon theme and shows on
// a dark desktop as on a light one.
QIcon Letter(const QString &text, bool bold, bool italic, bool underline, bool strike)
{
    return InkGlyph([=](QPainter &painter) {
        QFont font(QStringLiteral("Times New Roman"));
        // Text of more than one character gets 9 pixels instead of 14, so it still fits the 16 by
        // 16 glyph.
        font.setPixelSize(text.size() > 1 ? 9 : 14);
        font.setBold(bold);
        font.setItalic(italic);
        font.setUnderline(underline);
        font.setStrikeOut(strike);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
    });
}

QIcon Lines(Qt::Alignment alignment)
{
    return InkGlyph([alignment](QPainter &painter) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (int i = 0; i < 5; ++i) {
            // The lines fall at y 3, 5, 8, 10 and 13, since i/2 adds 0, 0, 1, 1, 2.
            const int y = 3 + i * 2 + (i > 0 ? i : 0) / 2;
            const int length = (alignment == Qt::AlignJustify || i % 2 == 0) ? 12 : 8;
            int left = 2;
            // Right puts a line's end at 14, so 12 starts at 2 and 8 at 6; centred puts its middle
            // at 8, so 8 starts at 4.
            if (alignment == Qt::AlignRight)
                left = 14 - length;
            else if (alignment == Qt::AlignHCenter)
                left = 8 - length / 2;
            // The half pixel puts the one-pixel line on a pixel row, and antialiasing is off so it
            // stays crisp.
            painter.drawLine(QPointF(left, y + 0.5), QPointF(left + length, y + 0.5));
        }
    });
}

// Three items of a list: dots or numbers before lines.
QIcon ListItems(bool numbered)
{
    return InkGlyph([numbered](QPainter &painter) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        const QColor ink = painter.pen().color();
        QFont font = painter.font();
        font.setPixelSize(5);
        painter.setFont(font);
        for (int i = 0; i < 3; ++i) {
            // The items sit at y 3, 8 and 13, each with its marker left of x 6 and its line from 6
            // to 15.
            const int y = 3 + i * 5;
            if (numbered)
                painter.drawText(QRect(0, y - 3, 5, 6), Qt::AlignCenter, QString::number(i + 1));
            else
                painter.fillRect(QRect(1, y - 1, 3, 3), ink);
            painter.drawLine(QPointF(6, y + 0.5), QPointF(15, y + 0.5));
        }
    });
}

QIcon Drawn(const QString &name)
{
    return InkGlyph([name](QPainter &painter) {
        const QColor ink = painter.pen().color();
        if (name == QLatin1String("copy")) {
            painter.setBrush(Qt::white);
            painter.drawRect(QRectF(2.5, 2.5, 8, 10));
            painter.drawRect(QRectF(6.5, 5.5, 8, 10));
        } else if (name == QLatin1String("cut")) {
            painter.drawLine(QPointF(5, 2), QPointF(10, 10));
            painter.drawLine(QPointF(11, 2), QPointF(6, 10));
            painter.drawEllipse(QRectF(3, 10, 4, 4));
            painter.drawEllipse(QRectF(9, 10, 4, 4));
        } else if (name == QLatin1String("paste")) {
            painter.setBrush(QColor(200, 160, 90));
            painter.drawRect(QRectF(3.5, 3.5, 10, 12));
            painter.setBrush(Qt::white);
            painter.drawRect(QRectF(6.5, 1.5, 4, 3));
            painter.drawRect(QRectF(7.5, 7.5, 7, 8));
        } else if (name == QLatin1String("all")) {
            painter.setPen(QPen(ink, 1, Qt::DotLine));
            painter.drawRect(QRectF(1.5, 1.5, 13, 13));
            painter.setPen(ink);
            for (int y = 4; y <= 11; y += 3)
                painter.drawLine(QPointF(4, y + 0.5), QPointF(12, y + 0.5));
        } else if (name == QLatin1String("find") || name == QLatin1String("replace")) {
            painter.drawEllipse(QRectF(2.5, 2.5, 8, 8));
            painter.setPen(QPen(ink, 2));
            painter.drawLine(QPointF(9, 9), QPointF(14, 14));
            if (name == QLatin1String("replace")) {
                painter.setPen(QPen(Qt::darkRed, 1));
                painter.drawLine(QPointF(10, 2), QPointF(15, 2));
                painter.drawLine(QPointF(15, 2), QPointF(13, 0));
            }
        } else if (name == QLatin1String("spell")) {
            QFont font;
            font.setPixelSize(8);
            font.setBold(true);
            painter.setFont(font);
            painter.drawText(QRect(0, 0, 16, 9), Qt::AlignCenter, QStringLiteral("ABC"));
            painter.setPen(QPen(Qt::darkGreen, 2));
            painter.drawLine(QPointF(4, 12), QPointF(7, 15));
            painter.drawLine(QPointF(7, 15), QPointF(14, 8));
        }
    });
}

QIcon Swatch(const QColor &color)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(color);
    // A temporary painter draws the one-pixel border over the fill, and is gone before the pixmap
    // becomes the icon.
    QPainter(&pixmap).drawRect(0, 0, 13, 13);
    return QIcon(pixmap);
}

void FillColors(QComboBox *list)
{
    // The 16 colours in the editor's order, so in the text colour box the item index is the colour
    // index; the background box has "None" before them, so there it is the colour index plus one.
    for (int i = 0; i < 16; ++i)
        list->addItem(Swatch(TWPRichText::ColorOf(i)), TWPRichText::ColorName(i));
}

} // namespace

TWPToolBar::TWPToolBar(QWidget *parent) : QWidget(parent)
{
    // Matches the height minimumSizeHint gives: two rows of 22-pixel controls with their margins
    // and spacing.
    setFixedHeight(52);
    auto *rows = new QVBoxLayout(this);
    // The window may be narrower than all the tool bar's controls: the
    // last ones are then cut off rather than the window kept wide.
    rows->setSizeConstraint(QLayout::SetNoConstraint);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setSpacing(2);
    auto *top = new QHBoxLayout;
    top->setSpacing(1);
    // extraRow_ is kept so AddExtraControl can add to it later.
    extraRow_ = new QHBoxLayout;
    extraRow_->setSpacing(0);
    rows->addLayout(top);
    rows->addLayout(extraRow_);

    FontNameList = new QFontComboBox(this);
    FontNameList->setToolTip(tr("Font"));
    // Named by what they set, not by the value they show.
    FontNameList->setAccessibleName(tr("Font"));
    FontNameList->setFixedWidth(140);
    FontNameList->setFixedHeight(22);
    top->addWidget(FontNameList);
    FontNameList->setInsertPolicy(QComboBox::NoInsert);
    FontSizeList = new QComboBox(this);
    FontSizeList->setEditable(true);
    FontSizeList->setInsertPolicy(QComboBox::NoInsert);
    FontSizeList->setCompleter(nullptr); // "1" is one point, not the start of "10"
    FontSizeList->setToolTip(tr("Font Size"));
    FontSizeList->setAccessibleName(tr("Font size"));
    // Only offered values; FontSizeList is editable, and ConfirmSize takes any whole size from 1
    // to 1638.
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        FontSizeList->addItem(QString::number(size));
    FontSizeList->setFixedSize(50, 22);
    top->addWidget(FontSizeList);
    TextColorList = new QComboBox(this);
    TextColorList->setToolTip(tr("Text Color"));
    TextColorList->setAccessibleName(tr("Text colour"));
    FillColors(TextColorList);
    TextColorList->setFixedSize(84, 22);
    top->addWidget(TextColorList);
    BackgroundColorList = new QComboBox(this);
    BackgroundColorList->setToolTip(tr("Background Color"));
    BackgroundColorList->setAccessibleName(tr("Highlight"));
    BackgroundColorList->addItem(tr("None"));
    FillColors(BackgroundColorList);
    BackgroundColorList->setFixedSize(84, 22);
    top->addWidget(BackgroundColorList);
    top->addSpacing(GroupSpacing);
    LabelBoxesForScreenReaders(this);

    AddIcon(top, QT_TR_NOOP("Normal"), Letter(QStringLiteral("N"), false, false, false, false), false);
    AddIcon(top, QT_TR_NOOP("Bold"), Letter(QStringLiteral("B"), true, false, false, false), true);
    AddIcon(top, QT_TR_NOOP("Italic"), Letter(QStringLiteral("I"), false, true, false, false), true);
    AddIcon(top, QT_TR_NOOP("Underline"), Letter(QStringLiteral("U"), false, false, true, false), true);
    AddIcon(top, QT_TR_NOOP("StrikeOut"), Letter(QStringLiteral("S"), false, false, false, true), true)
        ->setAccessibleName(tr("Strike-out")); // (said as the menu says it; the hint keeps its words)
    top->addSpacing(GroupSpacing);
    AddIcon(top, QT_TR_NOOP("Left Justified"), Lines(Qt::AlignLeft), true);
    AddIcon(top, QT_TR_NOOP("Right Justified"), Lines(Qt::AlignRight), true);
    AddIcon(top, QT_TR_NOOP("Justified"), Lines(Qt::AlignJustify), true);
    AddIcon(top, QT_TR_NOOP("Centered"), Lines(Qt::AlignHCenter), true);
    AddIcon(top, QT_TR_NOOP("Bullets"), ListItems(false), true);
    AddIcon(top, QT_TR_NOOP("Numbering"), ListItems(true), true);
    // The edit icons open the second row, before the program's own
    // controls, so the whole tool bar fits the page's designed width.
    AddIcon(extraRow_, QT_TR_NOOP("Copy"), Drawn(QStringLiteral("copy")), false);
    AddIcon(extraRow_, QT_TR_NOOP("Cut"), Drawn(QStringLiteral("cut")), false);
    AddIcon(extraRow_, QT_TR_NOOP("Paste"), Drawn(QStringLiteral("paste")), false);
    AddIcon(extraRow_, QT_TR_NOOP("Select All"), Drawn(QStringLiteral("all")), false);
    AddIcon(extraRow_, QT_TR_NOOP("Find"), Drawn(QStringLiteral("find")), false);
    AddIcon(extraRow_, QT_TR_NOOP("Find and Replace"), Drawn(QStringLiteral("replace")), false);
    AddIcon(extraRow_, QT_TR_NOOP("Spell Check"), Drawn(QStringLiteral("spell")), false);
    extraRow_->addSpacing(GroupSpacing);
    // Each row ends in a stretch, so its controls stay at the left; AddExtraControl inserts before
    // that stretch.
    top->addStretch(1);
    extraRow_->addStretch(1);

    // Enter confirms and sends the focus to the page; leaving the line edit confirms where the
    // focus is going. A second confirmation of the same text finds it equal to shownFont_ and
    // changes nothing.
    connect(FontNameList->lineEdit(), &QLineEdit::returnPressed, this, [this] { ConfirmFontName(true); });
    connect(FontNameList->lineEdit(), &QLineEdit::editingFinished, this, [this] { ConfirmFontName(false); });
    // A name or size picked from the list is confirmed; the keys go back
    // to the page, as after a colour is picked.
    // A box also reports a typed name of its list as picked when Tab leaves
    // it: the keys then go on with Tab, not back to the page.
    const auto stillIn = [](QWidget *box) {
        // True while the focus is in the box or in a child of it such as its line edit, that is
        // when the pick was not made by Tab leaving it.
        const QWidget *focus = QApplication::focusWidget();
        return focus == box || box->isAncestorOf(focus);
    };
    connect(FontNameList, &QComboBox::activated, this, [this, stillIn] { ConfirmFontName(stillIn(FontNameList)); });
    connect(FontSizeList->lineEdit(), &QLineEdit::returnPressed, this, [this] { ConfirmSize(true); });
    connect(FontSizeList->lineEdit(), &QLineEdit::editingFinished, this, [this] { ConfirmSize(false); });
    connect(FontSizeList, &QComboBox::activated, this, [this, stillIn] { ConfirmSize(stillIn(FontSizeList)); });
    // The index is the colour index as the box was filled.
    connect(TextColorList, &QComboBox::activated, this, [this](int index) {
        Apply([&](QTextCharFormat &f) { f.setForeground(TWPRichText::ColorOf(index)); });
    });
    connect(BackgroundColorList, &QComboBox::activated, this, [this](int index) {
        Apply([&](QTextCharFormat &f) {
            // "None" clears the highlight with an empty brush; every other item is one past its
            // colour.
            if (index == 0)
                f.setBackground(QBrush());
            else
                f.setBackground(TWPRichText::ColorOf(index - 1));
        });
    });
}

QToolButton *TWPToolBar::AddIcon(QHBoxLayout *row, const char *englishHint, const QIcon &icon,
                                 bool checkable)
{
    // The English hint names the icon (Icon() finds it by it); the hint
    // shown and said is the translated one.
    const QString hint = QString::fromLatin1(englishHint);
    auto *button = new QToolButton(this);
    button->setIcon(icon);
    button->setToolTip(tr(englishHint));
    button->setAccessibleName(tr(englishHint));
    button->setObjectName(hint);
    button->setAutoRaise(true);
    button->setCheckable(checkable);
    button->setFixedSize(22, 22);
    // Clicking leaves the focus on the page; the keyboard reaches the
    // first icon by Tab and the others from it by the arrows.
    button->setFocusPolicy(icons_.isEmpty() ? Qt::TabFocus : Qt::NoFocus);
    button->installEventFilter(this);
    row->addWidget(button);
    icons_.append(button);
    // The icon's place in icons_, fixed when it is made and reported in IconSelection.
    const int index = int(icons_.size() - 1);
    connect(button, &QToolButton::clicked, this, [this, hint, index, checkable](bool checked) {
        // No action while UpdateFromEditor is setting the icons, or before an editor is set.
        if (updating_ || !editor_)
            return;
        TWPRichText *e = editor_;
        // The spell-check icon is only reported, with its own codes, and skips the refresh after
        // it.
        if (hint == QLatin1String("Spell Check")) {
            emit IconSelection(SpellCheckKind, hint, SpellCheckGroup, SpellCheckNumber, index);
            return;
        }
        if (hint == QLatin1String("Normal")) {
            Apply([](QTextCharFormat &f) {
                f.setFontWeight(QFont::Normal);
                f.setFontItalic(false);
                f.setFontUnderline(false);
                f.setFontStrikeOut(false);
            });
        } else if (hint == QLatin1String("Bold")) {
            // checked is the button's state after the click, so a second click on Bold sets the
            // weight back to normal.
            Apply([&](QTextCharFormat &f) { f.setFontWeight(checked ? QFont::Bold : QFont::Normal); });
        } else if (hint == QLatin1String("Italic")) {
            Apply([&](QTextCharFormat &f) { f.setFontItalic(checked); });
        } else if (hint == QLatin1String("Underline")) {
            Apply([&](QTextCharFormat &f) { f.setFontUnderline(checked); });
        } else if (hint == QLatin1String("StrikeOut")) {
            Apply([&](QTextCharFormat &f) { f.setFontStrikeOut(checked); });
        } else if (hint.endsWith(QLatin1String("Justified")) || hint == QLatin1String("Centered")) {
            SetAlignment(hint == QLatin1String("Left Justified")    ? Qt::AlignLeft
                         : hint == QLatin1String("Right Justified") ? Qt::AlignRight
                         : hint == QLatin1String("Justified")       ? Qt::AlignJustify
                                                                    : Qt::AlignHCenter);
        } else if (hint == QLatin1String("Bullets")) {
            e->ToggleBullets();
            e->setFocus();
        } else if (hint == QLatin1String("Numbering")) {
            e->ToggleNumbering();
            e->setFocus();
        } else if (hint == QLatin1String("Copy")) {
            e->copy();
        } else if (hint == QLatin1String("Cut")) {
            e->cut();
        } else if (hint == QLatin1String("Paste")) {
            e->paste();
        } else if (hint == QLatin1String("Select All")) {
            e->selectAll();
        } else if (hint == QLatin1String("Find")) {
            e->ShowFindDialog();
        } else if (hint == QLatin1String("Find and Replace")) {
            e->ShowReplaceDialog();
        }
        // Checkable icons report kind 1 and the others kind 6, with group 0 and the index given
        // twice.
        emit IconSelection(checkable ? 1 : 6, hint, 0, index, index);
        // Sets the icons from the editor again, so that Normal, for one, clears the Bold, Italic,
        // Underline and StrikeOut checks.
        UpdateFromEditor();
    });
    return button;
}

// A linear search by object name; nullptr for a hint no icon has. UpdateFromEditor dereferences
// the result, so only names made in the constructor may be asked for there.
QToolButton *TWPToolBar::Icon(const QString &hint) const
{
    for (QToolButton *button : icons_) {
        if (button->objectName() == hint)
            return button;
    }
    return nullptr;
}

void TWPToolBar::SetEditor(TWPRichText *editor)
{
    // Drops every connection from the old editor to this tool bar, so its signals no longer
    // refresh the boxes.
    if (editor_)
        disconnect(editor_, nullptr, this, nullptr);
    editor_ = editor;
    // A null editor leaves the boxes and icons showing what they last showed.
    if (!editor_)
        return;
    connect(editor_, &QTextEdit::currentCharFormatChanged, this, &TWPToolBar::UpdateFromEditor);
    connect(editor_, &QTextEdit::cursorPositionChanged, this, &TWPToolBar::UpdateFromEditor);
    UpdateFromEditor();
}

bool TWPToolBar::AddExtraControl(QWidget *control)
{
    // At the cap the control is refused and not reparented.
    if (extraCount_ >= MaxExtraControls)
        return false;
    control->setParent(this);
    // count() - 1 is the trailing stretch, so each control goes after those before it and before
    // the stretch.
    extraRow_->insertWidget(extraRow_->count() - 1, control);
    // Needed if the tool bar is already shown, since a widget reparented then stays hidden.
    control->show();
    ++extraCount_;
    // A button among them is one more stop for the arrow keys after the icons.
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        extraButtons_.append(button);
        button->installEventFilter(this);
    }
    return true;
}

void TWPToolBar::Apply(const std::function<void(QTextCharFormat &)> &change, bool focusEditor)
{
    // A format change is dropped while the boxes are being set, without an editor, or when the
    // page is read-only.
    if (updating_ || !editor_ || editor_->isReadOnly())
        return;
    // Starts from an empty format so that only the properties change sets are merged, and the rest
    // of the selection keeps its own.
    QTextCharFormat format;
    change(format);
    // With a selection it changes the selected text; without one it changes the format used for
    // what is typed next.
    editor_->mergeCurrentCharFormat(format);
    if (focusEditor)
        editor_->setFocus();
}

void TWPToolBar::ConfirmSize(bool toPage)
{
    if (updating_ || !editor_)
        return;
    const QString text = FontSizeList->currentText().trimmed();
    // Unchanged text (the caret's own size) is no change, so leaving the box untouched applies
    // nothing.
    if (text != shownSize_) {
        bool ok = false;
        const int size = text.toInt(&ok);
        // Accepts whole sizes from 1 to 1638 only; "0", "12.5" or "abc" fail here and
        // UpdateFromEditor puts the caret's size back in the box.
        if (ok && size >= 1 && size <= 1638)
            Apply([&](QTextCharFormat &f) { f.setFontPointSize(size); }, false);
        UpdateFromEditor(); // a refused size gives way to the caret's again
    }
    if (toPage)
        editor_->setFocus();
}

void TWPToolBar::ConfirmFontName(bool toPage)
{
    if (updating_ || !editor_)
        return;
    const QString text = FontNameList->currentText().trimmed();
    if (text != shownFont_) {
        // A font of the list, or for a name that is none (a font of
        // another machine, "Arial") the one the page would draw instead:
        // the box then shows what the text really gets, and says why.
        const int index = FontNameList->findText(text, Qt::MatchFixedString);
        QString family = index >= 0 ? FontNameList->itemText(index) : QString();
        if (family.isEmpty() && !text.isEmpty()) {
            // QFontInfo gives the family the font system resolves the name to, and the list's
            // spelling of it is used where the list has one.
            const QString drawn = QFontInfo(QFont(text)).family();
            const int at = FontNameList->findText(drawn, Qt::MatchFixedString);
            family = at >= 0 ? FontNameList->itemText(at) : drawn;
        }
        if (!family.isEmpty())
            Apply([&](QTextCharFormat &f) { f.setFontFamilies(QStringList{family}); }, false);
        UpdateFromEditor();
        // The note is shown only when the typed name was not in the list and some family was
        // applied instead.
        if (index < 0 && !family.isEmpty())
            ShowFontFallback(text, family, true);
    }
    if (toPage)
        editor_->setFocus();
}

void TWPToolBar::ShowFontFallback(const QString &asked, const QString &used, bool now)
{
    // The tooltip and the accessible description keep the note until UpdateFromEditor changes the
    // font; with now it also pops up at once.
    const QString note = tr("%1 is not installed: %2 is used instead").arg(asked, used);
    FontNameList->setToolTip(tr("Font (%1)").arg(note));
    FontNameList->setAccessibleDescription(note);
    if (now)
        QToolTip::showText(FontNameList->mapToGlobal(QPoint(0, FontNameList->height())), note, FontNameList);
}

void TWPToolBar::SetAlignment(Qt::Alignment onPage)
{
    if (!editor_ || editor_->isReadOnly())
        return;
    // Left and right as the page shows them: in a right-to-left paragraph
    // the editor's left is its start, at the right of the page.
    Qt::Alignment alignment = onPage;
    // Only the caret's paragraph decides: a click on Left Justified in a right-to-left paragraph
    // sends AlignRight.
    if (editor_->textCursor().block().textDirection() == Qt::RightToLeft) {
        if (onPage == Qt::AlignLeft)
            alignment = Qt::AlignRight;
        else if (onPage == Qt::AlignRight)
            alignment = Qt::AlignLeft;
    }
    editor_->setAlignment(alignment);
}

void TWPToolBar::HoldUpdates(bool hold)
{
    held_ = hold;
    // On release the boxes and icons catch up with the editor in one pass.
    if (!hold)
        UpdateFromEditor();
}

void TWPToolBar::UpdateFromEditor()
{
    if (!editor_ || held_)
        return;
    // While this is set, each handler reached from the setters below returns at its updating_
    // check and changes nothing in the editor.
    updating_ = true;
    const QTextCharFormat format = editor_->currentCharFormat();
    // The first family of the format; empty when the format names none, and the box is then left
    // as it was.
    const QString family = format.fontFamilies().toStringList().value(0);
    // A box is set only when what it shows changes: setting it again sends
    // a screen reader its events at every key typed.
    if (!family.isEmpty() && FontNameList->currentText() != family) {
        // (a note that a typed name fell back holds until the font changes)
        FontNameList->setToolTip(tr("Font"));
        FontNameList->setAccessibleDescription(QString());
        // setCurrentFont chooses the family in the list; setEditText then shows the name as
        // written even where the list lacks it.
        FontNameList->setCurrentFont(QFont(family));
        // A family this machine lacks (an entry written elsewhere) keeps its
        // name in the box, which says what the page draws instead.
        FontNameList->setEditText(family);
        // The note is set without a popup, since the change came from moving the caret and not
        // from typing.
        if (FontNameList->findText(family, Qt::MatchFixedString) < 0)
            ShowFontFallback(family, QFontInfo(QFont(family)).family(), false);
    }
    // Recorded after any change, as the value ConfirmFontName compares typed text with.
    shownFont_ = FontNameList->currentText();
    // A point size set on the text is rounded, so 10.5 shows as 11; without one the editor's own
    // font size is shown.
    const int size = format.hasProperty(QTextFormat::FontPointSize) ? qRound(format.fontPointSize())
                                                                    : editor_->font().pointSize();
    shownSize_ = QString::number(size);
    if (FontSizeList->currentText() != shownSize_)
        FontSizeList->setCurrentText(shownSize_);
    // Text without a colour of its own shows the first colour; a background without one shows
    // "None".
    TextColorList->setCurrentIndex(format.foreground().style() == Qt::NoBrush
                                       ? 0 : TWPRichText::ColorIndexOf(format.foreground().color()));
    BackgroundColorList->setCurrentIndex(
        format.background().style() == Qt::NoBrush
            ? 0 : 1 + TWPRichText::ColorIndexOf(format.background().color()));
    // Any weight from DemiBold up counts as bold.
    Icon(QStringLiteral("Bold"))->setChecked(format.fontWeight() >= QFont::DemiBold);
    Icon(QStringLiteral("Italic"))->setChecked(format.fontItalic());
    Icon(QStringLiteral("Underline"))->setChecked(format.fontUnderline());
    Icon(QStringLiteral("StrikeOut"))->setChecked(format.fontStrikeOut());
    // Only the horizontal part, in the page's terms, is compared with the four alignment icons.
    Qt::Alignment alignment = editor_->alignment() & Qt::AlignHorizontal_Mask;
    // As the page shows it (see SetAlignment).
    if (alignment & Qt::AlignAbsolute)
        alignment &= ~Qt::AlignAbsolute;
    else if (editor_->textCursor().block().textDirection() == Qt::RightToLeft
             && (alignment == Qt::AlignLeft || alignment == Qt::AlignRight))
        alignment ^= Qt::AlignLeft | Qt::AlignRight;
    Icon(QStringLiteral("Left Justified"))->setChecked(alignment == Qt::AlignLeft);
    Icon(QStringLiteral("Right Justified"))->setChecked(alignment == Qt::AlignRight);
    Icon(QStringLiteral("Justified"))->setChecked(alignment == Qt::AlignJustify);
    Icon(QStringLiteral("Centered"))->setChecked(alignment == Qt::AlignHCenter);
    Icon(QStringLiteral("Bullets"))->setChecked(editor_->InBulletList());
    Icon(QStringLiteral("Numbering"))->setChecked(editor_->InNumberedList());
    // Cleared only here, so an early return above this point is impossible once it is set.
    updating_ = false;
}

QSize TWPToolBar::minimumSizeHint() const
{
    // Width 0 lets the window shrink below the controls, which are then cut off as the
    // constructor's size constraint allows.
    return QSize(0, 52);
}

bool TWPToolBar::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(watched);
    // The icons followed by the extra buttons, built again at each event so later additions are
    // included.
    QList<QAbstractButton *> ring(icons_.cbegin(), icons_.cend());
    ring += extraButtons_;
    const int at = button ? int(ring.indexOf(button)) : -1;
    // Anything but a key press, or a widget not in the ring, gets the default handling.
    if (at < 0 || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Keys with Ctrl or Alt pass on so shortcuts still reach the window.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return QWidget::eventFilter(watched, event);
    // Hidden or disabled buttons are skipped, so the arrows never land where the focus cannot
    // show.
    QList<QAbstractButton *> shown;
    for (QAbstractButton *icon : std::as_const(ring))
        if (icon->isVisible() && icon->isEnabled())
            shown << icon;
    const int here = int(shown.indexOf(button));
    if (here < 0 || shown.isEmpty())
        return QWidget::eventFilter(watched, event);
    int next = -1;
    switch (key->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        // Wraps at both ends: with 3 buttons shown, Right from index 2 goes to 0 and Left from 0
        // goes to 2.
        next = (here + 1) % int(shown.size());
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        next = (here + int(shown.size()) - 1) % int(shown.size());
        break;
    case Qt::Key_Home:
        next = 0;
        break;
    case Qt::Key_End:
        next = int(shown.size()) - 1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Space is not taken here; it reaches the button, which presses itself.
        button->click();
        return true;
    case Qt::Key_Escape:
        // Back to the page, as from a word processor's tool bar.
        if (editor_)
            editor_->setFocus(Qt::ShortcutFocusReason);
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
    // setFocus moves the focus even to icons whose policy is NoFocus, so the ring keeps a single
    // Tab stop.
    shown[next]->setFocus(Qt::TabFocusReason);
    return true;
}
