/*
 * Shows a folder chooser as a list: the chain of folders from the drive down to the current
 * folder, then that folder's subfolders. Each row keeps its full path and its depth in item data;
 * the delegate reads the depth to indent the row, and activation, clicks and Enter read the path
 * and go through open. SetDrive, SetDirectory, CreateFolder and open all change the fields, then
 * call fill, then emit DirectoryChanged, so listeners see the list already rebuilt. fill relies on
 * directory_ being the drive or under it, with no trailing separator.
 */
#include "output/DirectoryListBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

#include <filesystem>
#include <system_error>

namespace {
// kPathRole holds each row's full folder path; kDepthRole holds its steps below the drive, 0 for
// the drive row itself.
constexpr int kPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;

// Each row drawn in by its depth: two spaces' width a step, as the list
// always looked, without the spaces being part of the folder's name.
class IndentDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static int Indent(const QStyleOptionViewItem &option, const QModelIndex &index)
    {
        // Example: depth 3 with a space 4 px wide indents the row by 24 px.
        return index.data(kDepthRole).toInt() * 2 * option.fontMetrics.horizontalAdvance(QLatin1Char(' '));
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Only the copy's rectangle moves, so the option the view passed in stays unchanged.
        QStyleOptionViewItem in(option);
        in.rect.setLeft(in.rect.left() + Indent(option, index));
        QStyledItemDelegate::paint(painter, in, index);
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Widening the hint by the same indent keeps the view from measuring deep rows too narrow.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(Indent(option, index), 0);
    }
};

QString cleanFolder(const QString &folder)
{
    // A relative folder is resolved against the working directory, and cleanPath drops "." and
    // ".." parts and any trailing separator, so "/home/a/../b/" becomes "/home/b".
    return QDir::cleanPath(QDir(folder).absolutePath());
}

bool isUnder(const QString &folder, const QString &top)
{
    // The separator in the test keeps "/home/ab" from counting as under "/home/a"; every folder
    // counts as under the root "/".
    return folder == top || top == QLatin1String("/")
        || folder.startsWith(top + QLatin1Char('/'));
}
} // namespace

TDirectoryListBox::TDirectoryListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new IndentDelegate(this));
    connect(this, &QListWidget::itemActivated, this, &TDirectoryListBox::enter);
    // One click chooses the folder, as in a folder list: what the dialog
    // does next (New Folder, Ok) goes into the folder the user sees chosen.
    // The list is refilled after the click's handling, not inside it.
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // With opening on click off, a click leaves the list untouched, so a double-click's second
        // click finds the same row.
        if (!openOnClick_)
            return;
        const QString folder = item ? item->data(kPathRole).toString() : QString();
        // The path is copied out before queueing because fill deletes every item; refilling inside
        // the click handler would free the item the view is still handling.
        QMetaObject::invokeMethod(this, [this, folder] { open(folder); }, Qt::QueuedConnection);
    });
    // Builds the first list for the root, without emitting DirectoryChanged.
    fill();
}

void TDirectoryListBox::SetDrive(const QString &drive)
{
    // Setting the drive always resets the current folder to the drive.
    drive_ = cleanFolder(drive);
    directory_ = drive_;
    fill();
    emit DirectoryChanged(directory_);
}

void TDirectoryListBox::SetDirectory(const QString &folder)
{
    const QString clean = cleanFolder(folder);
    // A folder outside the drive cannot be shown as a chain down from it, so the root becomes the
    // drive.
    if (!isUnder(clean, drive_))
        drive_ = QStringLiteral("/");
    directory_ = clean;
    fill();
    emit DirectoryChanged(directory_);
}

bool TDirectoryListBox::CreateFolder(const QString &name, QString *error)
{
    // Joined without doubling the separator when the current folder is the root.
    const QString path = directory_ == QLatin1String("/") ? directory_ + name
                                                         : directory_ + QLatin1Char('/') + name;
    auto fail = [&](const QString &reason) {
        if (error)
            *error = tr("The folder %1 could not be made: %2").arg(path, reason);
        return false;
    };
    // Refuses names that would not make exactly one new folder inside the current one: empty, the
    // dot names, any separator, or a NUL that would cut the encoded path short.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        return fail(tr("that is no folder name"));
    std::error_code code;
    // create_directory returns false with no error code when something already has the name, which
    // the next check tells apart from a system error.
    if (!std::filesystem::create_directory(std::filesystem::path(QFile::encodeName(path).toStdString()), code)) {
        if (!code)
            return fail(tr("something of that name is there already"));
        return fail(QString::fromLocal8Bit(code.message().c_str()));
    }
    directory_ = cleanFolder(path);
    fill();
    emit DirectoryChanged(directory_);
    return true;
}

void TDirectoryListBox::keyPressEvent(QKeyEvent *event)
{
    // Both the main Return key and the keypad Enter open the current row; accepting the event
    // keeps it from the parent dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        enter(currentItem());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void TDirectoryListBox::enter(QListWidgetItem *item)
{
    // The item is null when no row is current.
    if (item)
        open(item->data(kPathRole).toString());
}

void TDirectoryListBox::open(const QString &folder)
{
    // An empty path, or the folder already current, changes nothing: no refill and no signal.
    if (folder.isEmpty() || folder == directory_)
        return;
    directory_ = folder;
    fill();
    emit DirectoryChanged(directory_);
}

void TDirectoryListBox::fill()
{
    // clear deletes every item, so no pointer to an old row may be kept across fill.
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The chain from the drive down to the current folder.
    QStringList chain{drive_};
    if (directory_ != drive_) {
        // Example: drive "/home/u" and folder "/home/u/docs/x" give rest "docs/x" and the chain
        // "/home/u", "/home/u/docs", "/home/u/docs/x"; with drive "/" only the leading separator
        // is cut.
        const QString rest = drive_ == QLatin1String("/") ? directory_.mid(1)
                                                           : directory_.mid(drive_.size() + 1);
        QString path = drive_;
        for (const QString &part : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            path = path == QLatin1String("/") ? path + part : path + QLatin1Char('/') + part;
            chain << path;
        }
    }
    int depth = 0;
    QListWidgetItem *current = nullptr;
    for (const QString &path : chain) {
        // The drive row shows its whole path; every deeper row only its last name.
        const QString name = depth == 0 ? path : QFileInfo(path).fileName();
        auto *item = new QListWidgetItem(open, name, this);
        item->setData(kPathRole, path);
        item->setData(kDepthRole, depth);
        // After the loop this is the last chain row, the current folder, which is selected at the
        // end.
        current = item;
        ++depth;
    }
    // Without QDir::Hidden hidden folders are left out; a folder that cannot be read lists
    // nothing, leaving only the chain.
    const QStringList subfolders = QDir(directory_).entryList(
        QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : subfolders) {
        auto *item = new QListWidgetItem(closed, name, this);
        // Subfolders sit one step deeper than the current folder's row.
        item->setData(kDepthRole, depth);
        item->setData(kPathRole, directory_ == QLatin1String("/") ? directory_ + name
                                                                  : directory_ + QLatin1Char('/') + name);
    }
    setCurrentItem(current);
}
