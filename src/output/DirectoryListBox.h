#pragma once

#include <QListWidget>
#include <QString>

// A folder chooser in the manner of a classic directory list: the folders
// from the drive's top down to the current folder, each one step further
// in, then the current folder's own subfolders.  Activating a folder (double
// click or Enter) makes it the current one; so does a single click unless
// SetOpenOnClick(false).  Each row's text is the folder's name alone (its
// depth is drawn as indentation), so typing a name's first letters goes to
// it.
class TDirectoryListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit TDirectoryListBox(QWidget *parent = nullptr);

    // The current folder, without a trailing separator ("/" for the root).
    QString Directory() const { return directory_; }
    // A folder outside the drive shown so far makes "/" the drive.
    void SetDirectory(const QString &folder);

    // The top the list starts at: the file system root, the home folder or
    // a mounted volume.  Setting it makes it the current folder.
    QString Drive() const { return drive_; }
    void SetDrive(const QString &drive);

    // Makes the folder name in the current folder and makes it the current
    // one.  False, with the reason in error, when the name is no folder name
    // or the system refuses.
    bool CreateFolder(const QString &name, QString *error);

    // True (the default): a single click opens the folder clicked.  False:
    // a click only selects it, and the list stays as it is under the mouse,
    // so the second click of a double-click lands on the same row.
    void SetOpenOnClick(bool on) { openOnClick_ = on; }

signals:
    void DirectoryChanged(const QString &folder);

protected:
    // Enter opens the folder and goes no further: it must not also press
    // the dialog's default button.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fill();
    void enter(QListWidgetItem *item);
    void open(const QString &folder);

    bool openOnClick_ = true;
    QString drive_ = QStringLiteral("/");
    QString directory_ = QStringLiteral("/");
};
