#pragma once

#include <QColor>
#include <QFontDialog>
#include <QString>

class QComboBox;

// A font as the font dialog takes and gives it: the family by its name, so
// that a font this machine does not have keeps its name.
struct TWPFontChoice
{
    QString Family;
    int Size = 10; // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QColor Color = Qt::black;
};

// The font dialog with the text colour among its effects, chosen from the
// editor's 16 colours (another colour that was set stays on offer).  What
// the user leaves alone comes back exactly as it was set: a family the
// dialog can only show as a similar one, a size or a style it lacks.
class TWPFontDialog : public QFontDialog
{
    Q_OBJECT
public:
    explicit TWPFontDialog(QWidget *parent = nullptr);

    void SetChoice(const TWPFontChoice &choice);
    TWPFontChoice Choice() const;

    QColor SelectedColor() const;
    void SetSelectedColor(const QColor &color);

    QComboBox *ColorList = nullptr;

private:
    TWPFontChoice given_; // as SetChoice set it
    QFont shown_;         // how the dialog showed it
};
