#pragma once

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TWPRichText;

// The paragraph dialog: the indents of the paragraph at the caret (or of
// the selected paragraphs) in inches or centimetres, its spacing and line
// height in points.  The caller sets Editor and shows it modally; OK sets
// the spacing and then the indents in the editor, Cancel, Esc and the
// close box leave the editor as it was.  The six values are held in twips.
// The first-line indent is shown where the first line starts, measured from
// the margin like the left indent: "Same as Left Indent" is a first line
// that starts with the others.  The editor keeps it as the distance from the
// left indent (as RTF's \fi does), so it is converted on the way in and out.
class TParagraphPropDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TParagraphPropDlg(QWidget *parent = nullptr);

    TWPRichText *Editor = nullptr;

    int FirstIndentTwips = 0; // from the margin, as shown
    int LeftIndentTwips = 0;
    int RightIndentTwips = 0;
    int SpaceBeforeTwips = 0;
    int SpaceAfterTwips = 0;
    int LineHeightTwips = 0;
    // The paragraph's line height as the dialog opened, and whether it was
    // proportional: kept so unless the user changes the height.
    int ShownLineHeightTwips = 0;
    bool LineMultiple = false;

    QLabel *Label1 = nullptr; // "Left Indent"
    QLineEdit *LeftIndent = nullptr;
    QLabel *Label2 = nullptr; // "Right Indent"
    QLineEdit *RightIndent = nullptr;
    QFrame *Bevel1 = nullptr;
    QLabel *Label3 = nullptr; // "First Indent"
    QComboBox *FirstIndentCombo = nullptr;
    QLineEdit *FirstIndent = nullptr;
    QLabel *Label4 = nullptr; // "Space before (pts)"
    QLineEdit *SpaceBeforePts = nullptr;
    QLabel *Label5 = nullptr; // "Space after (pts)"
    QLineEdit *SpaceAfterPts = nullptr;
    QLabel *Label6 = nullptr; // "Line Height (pts)"
    QLineEdit *LineHeightPts = nullptr;
    QLabel *Label7 = nullptr; // "Units"
    QComboBox *ComboBox1 = nullptr;
    QPushButton *Okbutton = nullptr;
    QPushButton *CancelButton = nullptr;

    // Takes the values of the editor's paragraph at the caret and shows
    // them; runs when the dialog is first shown.
    void FormShow();
    // Every box's text from its value, each value again from its text.
    void ShowValues();
    // A box's text changed: its value from the text (a blank box is 0).
    void EditChange(QLineEdit *box);
    void SetHints();
    void ComboBox1Change();
    void FirstIndentComboClick();
    void OkbuttonClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int *FieldOf(const QLineEdit *box);
    // Sets a box's text; its value follows from the text also when the text
    // was already there.
    void SetBoxText(QLineEdit *box, const QString &text);
    QList<QLineEdit *> Boxes() const;

    bool firstShow_ = true;
};
