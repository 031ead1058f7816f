/*
 * A list widget that shows an IconLibrary's icons as cells that wrap into columns and scroll
 * sideways. SetFileName sets off Reload, which resolves the path and reads the library. Reload
 * then adds one item per icon, named from DrawnFrom's emoji or from the icon's position. The
 * delegate draws each cell by calling Icon, which decodes a picture on first use and keeps it in
 * the item under IconRole; with caching off, Reload stores every picture in advance. UpdateGrid
 * sizes the cells from the viewport width and the column count, and it runs again on each resize
 * and each column change. A drag carries the file name and the row as text.
 */
#include "tools/IconListBox.h"

#include "base/ProgramFolder.h"
#include "tools/IconCharacters.h"
#include "tools/SymbolFonts.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// The item data that holds the decoded QImage. It is absent until the picture is read, which is
// what IconHeld checks.
constexpr int IconRole = Qt::UserRole + 1;

// The emoji a library of the program's own icons folder was drawn from, one
// for each of its icons; empty for any other file (a bonus set, a file the
// user chose), and for a library that holds another number of icons than
// were drawn into it.
QList<char32_t> DrawnFrom(const QString &file, int icons)
{
    // Comparing canonical paths matches the same file reached through another spelling. A file
    // that does not exist gives an empty path and matches nothing.
    const QString canonical = QFileInfo(file).canonicalFilePath();
    if (canonical.isEmpty())
        return {};
    for (const IconCharacterSet &set : ShippedIconSets()) {
        const QString shipped = QFileInfo(ResolveProgramPath(QStringLiteral("icons/") + QString::fromLatin1(set.file)))
                                    .canonicalFilePath();
        if (shipped == canonical)
            return set.codes.size() == icons ? set.codes : QList<char32_t>();
    }
    return {};
}

// Draws only the background and the icon. The item's text (its index) is never painted, because
// paint does not call the base class.
class IconCellDelegate : public QStyledItemDelegate
{
public:
    explicit IconCellDelegate(TIconListBox *list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette &palette = list_->palette();
        painter->fillRect(option.rect, selected ? palette.brush(QPalette::Highlight) : palette.brush(QPalette::Base));
        const QImage icon = list_->Icon(index.row());
        if (icon.isNull())
            return;
        // Centred, each half of the spare room rounded toward zero.
        const int left = option.rect.left() + (option.rect.width() - icon.width()) / 2;
        const int top = option.rect.top() + (option.rect.height() - icon.height()) / 2;
        painter->drawImage(left, top, icon);
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return QSize(list_->ColumnWidth(), TIconListBox::RowHeight());
    }

private:
    TIconListBox *list_;
};

} // namespace

// Top-to-bottom flow with wrapping fills one column and then the next. With the vertical scroll
// bar off, extra icons scroll sideways.
TIconListBox::TIconListBox(QWidget *parent) : QListWidget(parent)
{
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setMovement(QListView::Static);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAccessibleName(tr("Icons"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSpacing(0);
    setItemDelegate(new IconCellDelegate(this));
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { emit IconChosen(row(item)); });
    UpdateGrid();
}

void TIconListBox::SetFileName(const QString &fileName)
{
    // The comparison is exact and case-sensitive, so a name that differs only in case still
    // reloads.
    if (fileName == fileName_)
        return;
    fileName_ = fileName;
    Reload();
}

void TIconListBox::Reload()
{
    clear();
    library_ = IconLibrary();
    // Stays -1 unless the resolved file exists.
    numberOfIcons_ = -1;
    resolved_ = ResolveProgramPath(fileName_);
    const bool exists = !fileName_.isEmpty() && QFileInfo(resolved_).isFile();
    // Runs before the existence check, so with autoDisable_ set a missing file leaves the list
    // disabled.
    UpdateEnabled();
    if (!exists)
        return;
    library_ = IconLibrary(resolved_);
    numberOfIcons_ = library_.Count();
    // The wait cursor is shown only when every picture is decoded here rather than when first
    // drawn.
    if (!enableCaching_)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    const QList<char32_t> drawnFrom = DrawnFrom(resolved_, numberOfIcons_);
    for (int i = 0; i < numberOfIcons_; ++i) {
        auto *item = new QListWidgetItem(QString::number(i));
        // What a screen reader says of it: the Unicode name of the emoji it
        // shows ("slice of pizza"); for an icon of another library, its
        // place in the library.
        const QString name = drawnFrom.isEmpty() ? QString() : UnicodeSymbolName(drawnFrom.at(i));
        item->setData(Qt::AccessibleTextRole, !name.isEmpty() ? name
                                                              : tr("Icon %1 of %2, %3")
                                                                    .arg(i + 1)
                                                                    .arg(numberOfIcons_)
                                                                    .arg(QFileInfo(resolved_).completeBaseName()));
        item->setSizeHint(QSize(ColumnWidth(), RowHeight()));
        if (!enableCaching_)
            item->setData(IconRole, library_.Icon(i));
        addItem(item);
    }
    if (!enableCaching_)
        QApplication::restoreOverrideCursor();
    // A current row is needed before Enter can emit IconChosen.
    if (count() > 0)
        setCurrentRow(0);
    emit FileChange();
}

void TIconListBox::UpdateEnabled()
{
    setEnabled(!autoDisable_ || (!fileName_.isEmpty() && QFileInfo(resolved_).isFile()));
}

void TIconListBox::SetAutoDisable(bool on)
{
    // Only stored; the enabled state follows at the next reload.
    autoDisable_ = on;
}

void TIconListBox::SetXIcons(int columns)
{
    // Rejecting values below 1 also keeps ColumnWidth from dividing by zero.
    if (columns < 1)
        return;
    xIcons_ = columns;
    UpdateGrid();
}

void TIconListBox::SetYIcons(int rows)
{
    if (rows < 1)
        return;
    yIcons_ = rows;
    UpdateGrid();
}

int TIconListBox::ColumnWidth() const
{
    // Rounds (width - 2) / columns upward, with at least 1. A 200-pixel viewport and 4 columns
    // give 201 / 4 = 50; an empty viewport gives 1.
    return qMax(1, (viewport()->width() + xIcons_ - 3) / xIcons_);
}

QImage TIconListBox::Icon(int index)
{
    QListWidgetItem *it = item(index);
    if (!it)
        return {};
    QVariant held = it->data(IconRole);
    // The first read stores the picture even when it is null, so a picture that cannot be decoded
    // is not read again.
    if (!held.isValid()) {
        held = library_.Icon(index);
        it->setData(IconRole, held);
    }
    return held.value<QImage>();
}

QString TIconListBox::IconName(int index) const
{
    const QListWidgetItem *it = item(index);
    return it ? it->data(Qt::AccessibleTextRole).toString() : QString();
}

bool TIconListBox::IconHeld(int index) const
{
    const QListWidgetItem *it = item(index);
    return it && it->data(IconRole).isValid();
}

void TIconListBox::UpdateGrid()
{
    // Sets both the grid and each item's size hint, so the wrap positions follow the new column
    // width.
    const QSize cell(ColumnWidth(), RowHeight());
    setGridSize(cell);
    for (int i = 0; i < count(); ++i)
        item(i)->setSizeHint(cell);
}

void TIconListBox::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    UpdateGrid();
}

void TIconListBox::keyPressEvent(QKeyEvent *event)
{
    // Enter chooses the current icon only when there is one; every other key keeps the list's
    // usual handling.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
        emit IconChosen(currentRow());
        return;
    }
    QListWidget::keyPressEvent(event);
}

QStringList TIconListBox::mimeTypes() const
{
    return {QString::fromLatin1(MimeType)};
}

QMimeData *TIconListBox::mimeData(const QList<QListWidgetItem *> &items) const
{
    auto *data = new QMimeData;
    // Takes the first dragged item, or the current row when none is given. The payload uses
    // fileName_ as the user set it, not the resolved path, for example "ICONS\\MISC1.ICL\n3".
    const int index = items.isEmpty() ? currentRow() : row(items.first());
    data->setData(QString::fromLatin1(MimeType), (fileName_ + QLatin1Char('\n') + QString::number(index)).toUtf8());
    return data;
}
