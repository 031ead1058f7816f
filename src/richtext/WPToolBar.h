#pragma once

#include <QTextCharFormat>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QComboBox;
class QFontComboBox;
class QHBoxLayout;
class QToolButton;
class TWPRichText;

// The editor's tool bar: font name and size, text and background colour,
// the state icons, the edit icons, and after them the program's own
// controls.  It acts on its editor itself; the spell-check icon is only
// reported, through IconSelection.
class TWPToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit TWPToolBar(QWidget *parent = nullptr);

    void SetEditor(TWPRichText *editor);
    TWPRichText *Editor() const { return editor_; }

    // Lays a control out after the tool bar's own groups (at most 100).
    bool AddExtraControl(QWidget *control);

    QFontComboBox *FontNameList = nullptr;
    QComboBox *FontSizeList = nullptr;
    QComboBox *TextColorList = nullptr;
    QComboBox *BackgroundColorList = nullptr;
    // By their English hints (their object names): "Normal", "Bold", ...
    // "Spell Check".
    QToolButton *Icon(const QString &hint) const;

    // The codes the tool bar reports for its spell-check icon.
    static constexpr int SpellCheckKind = 6;
    static constexpr int SpellCheckGroup = 768;
    static constexpr int SpellCheckNumber = 8;

    QSize minimumSizeHint() const override;

    // While held the boxes and icons stay as they are (the editor is being
    // filled); released, they show the editor's formatting at once.
    void HoldUpdates(bool hold);

protected:
    // The icons are one stop of Tab: the arrows, Home and End move among
    // them, Space or Enter presses one.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void IconSelection(int kind, const QString &text, int group, int number, int index);

private:
    QToolButton *AddIcon(QHBoxLayout *row, const char *englishHint, const QIcon &icon,
                         bool checkable);
    void UpdateFromEditor();
    // Changes the selection's attributes, or those of the text typed next;
    // the editor takes the focus unless something else is taking it.
    void Apply(const std::function<void(QTextCharFormat &)> &change, bool focusEditor = true);
    // What is typed into the size and the name box counts once the user
    // confirms it: by Enter (the page then takes the focus), by leaving
    // the box or by choosing from its list.  What is no size or no font is
    // refused and the box shows the attributes at the caret again.
    void ConfirmSize(bool toPage);
    void ConfirmFontName(bool toPage);
    // The font box says that asked is not installed and used is drawn
    // instead: in its tooltip and description, and now at once beside it.
    void ShowFontFallback(const QString &asked, const QString &used, bool now);
    void SetAlignment(Qt::Alignment onPage);

    TWPRichText *editor_ = nullptr;
    QHBoxLayout *extraRow_ = nullptr;
    int extraCount_ = 0;
    bool updating_ = false;
    bool held_ = false; // HoldUpdates
    QString shownSize_, shownFont_; // what the boxes show of the caret's attributes
    QList<QToolButton *> icons_;
    QList<QAbstractButton *> extraButtons_; // added by AddExtraControl, after the icons
};
