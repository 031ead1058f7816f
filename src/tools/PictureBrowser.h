#pragma once

#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QFrame;
class TDirectoryListBox;
class TDriveComboBox;

// The picture browser ("Load Image File  "): a box to type a folder into,
// folders and pictures on the left, a preview on the right that the zoom
// field scales from 25 to 200 percent in steps of 5; "Ok" with a file
// chosen ends it with Image1 as the picture to insert.  A click on a folder
// selects it; a double-click or Enter opens it.
class TImageBrowser : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *Mask = "*.BMP;*.DIB;*.JPG;*.JIF;*.PCX;*.RLE;*.TGA;*.ICO";

    explicit TImageBrowser(QWidget *parent = nullptr);

    QLabel *PathLabel = nullptr;
    QLineEdit *PathEdit = nullptr;  // the current folder; Enter goes to what is typed
    TDriveComboBox *DriveComboBox1 = nullptr;
    TDirectoryListBox *DirectoryListBox1 = nullptr;
    QListWidget *FileListBox1 = nullptr;
    QLabel *Panel3 = nullptr;
    QFrame *Panel1 = nullptr;
    QLabel *Image1Label = nullptr;  // shows Image1
    QSpinBox *SpinEdit1 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *Cancelbutton = nullptr;

    QImage Image1;  // the preview at the chosen scale; what "Ok" inserts
    QImage Image2;  // the picture as loaded, the source of every zoom
    // The file of Image2 as read, when it is a JPEG (kept as one), and the
    // zoom of Image1.
    QByteArray JpegBytes;
    int Percent() const;

    // The names of the files listed, in lower case: the mask, then every
    // other kind this machine's image readers know.
    static QStringList FilePatterns();
    // Shows a folder's picture files (FilePatterns, without regard to case).
    void SetFolder(const QString &folder);
    // The full path of the chosen file; empty when none.
    QString SelectedFile() const;

    // Goes to the folder typed into PathEdit (or to the folder of a picture
    // typed, choosing it); says so when there is no such folder.
    void PathEditEnter();
    void FileListBox1Change();
    void SpinEdit1Change();
    void OKButtonClick();
    void CancelbuttonClick();

protected:
    // Enter in the path box goes to the folder and does not press "Ok".
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowPreview();
    QString PreviewFile; // the file Image2 came from
};
