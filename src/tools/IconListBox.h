#pragma once

#include "tools/IconLibrary.h"

#include <QImage>
#include <QListWidget>
#include <QString>

// The icon list: the icons of one icon library in a grid of XIcons columns,
// each cell as high as a large icon plus 6 pixels.  Items run down the first
// column, then the next; more icons than fit scroll sideways.  Each cell is
// filled with the list's background (the selection colour for the selected
// item) and its icon drawn centred.  A drag started on the list carries the
// selected icon; Enter or a double-click on an icon asks for it to be
// inserted (IconChosen).
class TIconListBox : public QListWidget
{
    Q_OBJECT
public:
    // The format of the drag data: the file name, a newline, the index.
    static constexpr const char *MimeType = "application/x-quillary-icon";

    explicit TIconListBox(QWidget *parent = nullptr);

    // Assigning a text that differs from the current one (exactly, with
    // case) reloads the list: the icons held are freed, the list emptied,
    // NumberOfIcons set to -1 and the enabled state updated; for a file that
    // exists, one item per icon ("0", "1", ...) follows, the first is
    // selected and FileChange() is emitted.  The same text does nothing.
    // A name spelt the Windows way ("ICONS\\MISC1.ICL") finds the program's
    // file whatever the case of its letters.
    QString FileName() const { return fileName_; }
    void SetFileName(const QString &fileName);

    // -1 when no file is loaded or the file does not exist, else the number
    // of icons in it (0 for a file without icons).
    int NumberOfIcons() const { return numberOfIcons_; }

    // True (the default): an icon is read when its cell is first drawn and
    // kept.  False: all icons are read during the reload, under the wait
    // cursor.
    bool EnableCaching() const { return enableCaching_; }
    void SetEnableCaching(bool on) { enableCaching_ = on; }
    // True (the default): after a reload the list is enabled exactly when
    // its file exists; false: always enabled.
    bool AutoDisable() const { return autoDisable_; }
    void SetAutoDisable(bool on);

    // Columns and visible rows; values below 1 are ignored.
    int XIcons() const { return xIcons_; }
    int YIcons() const { return yIcons_; }
    void SetXIcons(int columns);
    void SetYIcons(int rows);

    int ItemIndex() const { return currentRow(); }
    void SetItemIndex(int index) { setCurrentRow(index); }
    // The icon of an item, read first when it is not held yet; a null image
    // for an index out of range.
    QImage Icon(int index);
    // What an icon is called: for an icon of the program's own libraries the
    // Unicode name of the emoji it was drawn from ("slice of pizza"), else
    // "Icon 3 of 36, <library>"; empty for an index out of range.
    QString IconName(int index) const;
    // Whether an item holds its icon already.
    bool IconHeld(int index) const;

    // A column's width and a row's height in pixels.
    int ColumnWidth() const;
    static int RowHeight() { return IconLibrary::IconSize + 6; }

    static QString Version() { return QStringLiteral("TIconListBox v1.10"); }

signals:
    void FileChange();
    void IconChosen(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override;
    // An icon is only ever copied out: a drag with Shift (a move) must not
    // take it out of the palette.
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
    QStringList mimeTypes() const override;

private:
    void Reload();
    void UpdateEnabled();
    void UpdateGrid();

    QString fileName_;
    QString resolved_;
    int numberOfIcons_ = -1;
    bool enableCaching_ = true;
    bool autoDisable_ = true;
    int xIcons_ = 4;
    int yIcons_ = 1;
    IconLibrary library_;
};
