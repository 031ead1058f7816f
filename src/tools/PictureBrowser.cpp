/*
 * Builds and runs the picture browser. The drive box feeds the folder list, and the folder list
 * reports each change to SetFolder, which refills the path box and the file list. A selection in
 * the file list loads the picture into Image2, with a copy in Image1 shown by Image1Label. The
 * zoom box rescales Image1 from Image2. PreviewFile keeps a reselected file from loading again. Ok
 * makes sure the preview belongs to the selected file, stores its folder in the machine settings
 * and accepts.
 */
#include "tools/PictureBrowser.h"

#include "base/IniFile.h"
#include "base/Messages.h"
#include "base/Placement.h"
#include "controls/ScreenReaderLabels.h"
#include "output/DirectoryListBox.h"
#include "output/DriveComboBox.h"
#include "tools/IconLibrary.h"
#include "tools/PictureFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TImageBrowser::TImageBrowser(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImageBrowser"));
    //: Title of the picture browser, which picks a picture to put into the entry.
    setWindowTitle(tr("Load Image File  "));
    // Only a title bar is asked for, without the default window buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    setFont(font);
    // The dialog and most of its widgets have fixed sizes, so the layouts only place them.
    setFixedSize(579, 470);

    PathLabel = new QLabel(tr("&Path:"), this);
    PathEdit = new QLineEdit(this);
    PathEdit->setObjectName(QStringLiteral("PathEdit"));
    PathEdit->setToolTip(tr("Type a folder and press Enter"));
    PathLabel->setBuddy(PathEdit);
    // Routes key presses in the path box through eventFilter.
    PathEdit->installEventFilter(this);
    DriveComboBox1 = new TDriveComboBox(this);
    DriveComboBox1->setFixedWidth(259);
    DriveComboBox1->setAccessibleName(tr("Drive"));
    LabelBoxesForScreenReaders(this);
    DirectoryListBox1 = new TDirectoryListBox(this);
    DirectoryListBox1->setFixedSize(259, 200);
    DirectoryListBox1->setAccessibleName(tr("Folders"));
    // A click only selects: opening on the click refilled the list under
    // the mouse, and the double-click's second click opened another row.
    DirectoryListBox1->SetOpenOnClick(false);
    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setAccessibleName(tr("Pictures"));
    FileListBox1->setFixedSize(259, 120);
    Panel3 = new QLabel(this);
    Panel3->setFixedSize(260, 18);
    Panel3->setAlignment(Qt::AlignCenter);
    // The older kinds first, as the list always began, then the rest.
    const QStringList patterns = FilePatterns();
    // Starts from the fixed list and adds, in upper case, each pattern from FilePatterns not
    // already contained in it.
    QString shown = QStringLiteral("*.BMP;*.DIB;*.JPG;*.PCX;*.RLE;*.TGA;*.ICO");
    for (const QString &pattern : patterns) {
        // *.jif is left out of the text although FilePatterns lists it, so such files are still
        // listed.
        if (!shown.contains(pattern.toUpper()) && pattern != QLatin1String("*.jif"))
            shown += QLatin1Char(';') + pattern.toUpper();
    }
    // Cut to the label's width minus a small margin; the tooltip carries the whole list.
    Panel3->setText(Panel3->fontMetrics().elidedText(shown, Qt::ElideRight, Panel3->width() - 4));
    Panel3->setToolTip(shown);

    Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::Box);
    Panel1->setFixedSize(292, 294);
    // A child of the frame at a fixed offset and resized to the picture, so a larger preview is
    // clipped at the frame's edges.
    Image1Label = new QLabel(Panel1);
    Image1Label->move(7, 6);

    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setAccessibleName(tr("Zoom (percent)"));
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(25, 200);
    SpinEdit1->setSingleStep(5);
    SpinEdit1->setValue(100);
    Label1 = new QLabel(tr("percent"), this);
    OKButton = new QPushButton(tr("Ok"), this);
    OKButton->setDefault(true);
    Cancelbutton = new QPushButton(tr("Cancel"), this);

    auto *left = new QVBoxLayout;
    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(PathLabel);
    pathRow->addWidget(PathEdit, 1);
    left->addLayout(pathRow);
    left->addWidget(DriveComboBox1);
    left->addWidget(DirectoryListBox1);
    left->addWidget(FileListBox1);
    left->addWidget(Panel3);
    left->addStretch();
    auto *top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(Panel1, 0, Qt::AlignTop);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(OKButton);
    bottom->addWidget(Cancelbutton);
    bottom->addStretch();
    bottom->addWidget(SpinEdit1);
    bottom->addWidget(Label1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);

    // The drive box drives the folder list, and the folder list's changes reach SetFolder, so a
    // new drive ends in a refilled file list.
    connect(DriveComboBox1, &QComboBox::currentIndexChanged, this,
            [this] { DirectoryListBox1->SetDrive(DriveComboBox1->Drive()); });
    connect(DirectoryListBox1, &TDirectoryListBox::DirectoryChanged, this, &TImageBrowser::SetFolder);
    // A mouse press makes a row current before it selects it; the keys
    // select and then move.  The preview follows the selection, which both
    // end with.
    connect(FileListBox1, &QListWidget::itemSelectionChanged, this, &TImageBrowser::FileListBox1Change);
    // FileListBox1Change blocks this signal while it resets the zoom to 100.
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &TImageBrowser::SpinEdit1Change);
    connect(OKButton, &QPushButton::clicked, this, &TImageBrowser::OKButtonClick);
    connect(Cancelbutton, &QPushButton::clicked, this, &TImageBrowser::CancelbuttonClick);

    // The folder a picture was last taken from on this machine, while it
    // is there; else the current folder.
    QString start = MachineSettings().ReadString(QStringLiteral("Picture Browser"), QStringLiteral("Folder"), {});
    // A missing setting, or a folder that no longer exists, falls back to the process's current
    // folder.
    if (start.isEmpty() || !QFileInfo(start).isDir())
        start = QDir::currentPath();
    DirectoryListBox1->SetDirectory(start);
    // Uses the folder the list actually settled on, not necessarily start.
    SetFolder(DirectoryListBox1->Directory());
    FileListBox1->setFocus();
}

QStringList TImageBrowser::FilePatterns()
{
    QStringList patterns;
    // The mask's entries in lower case, *.jif included.
    for (const QString &pattern : QString::fromLatin1(Mask).split(QLatin1Char(';')))
        patterns << pattern.toLower();
    // Whatever else the image readers installed here can read (PNG, GIF,
    // TIFF, WebP, ...), by the names their files carry.
    for (const QByteArray &format : QImageReader::supportedImageFormats()) {
        const QString pattern = QStringLiteral("*.") + QString::fromLatin1(format).toLower();
        if (format != "cur" && format != "icns" && !patterns.contains(pattern))
            patterns << pattern;
    }
    return patterns;
}

bool TImageBrowser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == PathEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Returning true consumes the key, so the dialog never sees it and the default Ok button
        // is not pressed.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            PathEditEnter();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TImageBrowser::PathEditEnter()
{
    QString typed = PathEdit->text().trimmed();
    // "~" alone or "~/pics" is expanded against the home folder, e.g. "~/pics" becomes home +
    // "/pics".
    if (typed == QLatin1String("~") || typed.startsWith(QLatin1String("~/")))
        typed = QDir::homePath() + typed.mid(1);
    if (typed.isEmpty())
        return;
    // A relative entry is resolved against the folder shown; an absolute one stays as typed.
    const QString path = QDir(DirectoryListBox1->Directory()).absoluteFilePath(typed);
    const QFileInfo info(path);
    if (info.isDir()) {
        DirectoryListBox1->SetDirectory(path);
        return;
    }
    // A file path goes to its folder and selects the file if it is listed under that exact name; a
    // file of a kind not in FilePatterns changes only the folder.
    if (info.isFile() && info.dir().exists()) {
        DirectoryListBox1->SetDirectory(info.absolutePath());
        const QList<QListWidgetItem *> found = FileListBox1->findItems(info.fileName(), Qt::MatchExactly);
        if (!found.isEmpty()) {
            FileListBox1->setCurrentItem(found.first());
            FileListBox1->setFocus();
        }
        return;
    }
    // Reached for any path that is neither a folder nor an existing file.
    ShowError(tr("There is no folder %1.").arg(QDir::toNativeSeparators(path)));
    PathEdit->selectAll();
}

void TImageBrowser::SetFolder(const QString &folder)
{
    PathEdit->setText(folder);
    // Signals are blocked while the list is cleared and refilled, so FileListBox1Change does not
    // run on the way. Row -1 leaves nothing current, and SelectedFile is empty until the user
    // picks.
    FileListBox1->blockSignals(true);
    FileListBox1->clear();
    // The folder is kept on the list itself, so SelectedFile uses the listed folder even after
    // PathEdit has been edited.
    FileListBox1->setProperty("folder", folder);
    // Computed once, on the first call, for the rest of the process.
    static const QStringList patterns = FilePatterns();
    const QStringList files = QDir(folder).entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
    FileListBox1->addItems(files);
    FileListBox1->setCurrentRow(-1);
    FileListBox1->blockSignals(false);
}

QString TImageBrowser::SelectedFile() const
{
    QListWidgetItem *item = FileListBox1->currentItem();
    // A row can be current without being selected; that counts as no choice.
    if (!item || !item->isSelected())
        return {};
    return QDir(FileListBox1->property("folder").toString()).filePath(item->text());
}

int TImageBrowser::Percent() const
{
    return SpinEdit1->value();
}

void TImageBrowser::FileListBox1Change()
{
    const QString name = SelectedFile();
    // Reselecting the file already previewed keeps Image2 and the current zoom.
    if (name.isEmpty() || name == PreviewFile)
        return;
    PreviewFile = name;
    const QString ext = name.mid(name.lastIndexOf(QLatin1Char('.'))).toUpper();
    QImage loaded;
    QString error;
    bool tooLarge = false;
    QByteArray jpeg;
    if (ext == QLatin1String(".ICO")) {
        const QImage icon = IconLibrary(name).Icon(0);
        if (!icon.isNull()) {
            // White where the icon is transparent.
            loaded = QImage(icon.size(), QImage::Format_RGB32);
            loaded.fill(Qt::white);
            QPainter painter(&loaded);
            painter.drawImage(0, 0, icon);
        }
    } else {
        loaded = LoadPictureFile(name, &error, &tooLarge);
        // A JPEG by its content, whatever its name ends with (.jpeg too).
        if (!loaded.isNull() && QImageReader::imageFormat(name) == "jpeg") {
            // If the file cannot be reopened, jpeg stays empty and the picture is still used.
            QFile file(name);
            if (file.open(QIODevice::ReadOnly))
                jpeg = file.readAll();
        }
    }
    // Lets pending events run after a load that may have taken a while.
    QCoreApplication::processEvents();
    if (loaded.isNull()) {
        // Only a BMP gets a generic message and only a too-large picture gets its own; other
        // failures just clear the preview.
        if (ext == QLatin1String(".BMP"))
            ShowError(tr("Error loading file!"));
        else if (tooLarge)
            ShowError(error);
        Image1 = QImage();
        // Image2 and JpegBytes are cleared only for kinds other than BMP and ICO.
        if (ext != QLatin1String(".BMP") && ext != QLatin1String(".ICO")) {
            Image2 = QImage();
            JpegBytes.clear();
        }
        ShowPreview();
        return;
    }
    // Converted to RGB32, so any transparency is dropped. Image2 keeps this 100 % copy as the
    // source of every zoom.
    Image1 = loaded.convertToFormat(QImage::Format_RGB32);
    Image2 = Image1;
    JpegBytes = jpeg;
    // Blocked so SpinEdit1Change does not rescale; Image1 is already at 100 %.
    SpinEdit1->blockSignals(true);
    SpinEdit1->setValue(100);
    SpinEdit1->blockSignals(false);
    ShowPreview();
}

void TImageBrowser::SpinEdit1Change()
{
    if (Image2.isNull()) {
        Image1 = QImage();
    } else {
        // 640 by 480 at 25 % gives 160 by 120. A 3 by 3 picture at 25 % gives 0 by 0, which is
        // empty and leaves no preview.
        const QSize size = ZoomedSize(Image2.size(), SpinEdit1->value());
        Image1 = size.isEmpty() ? QImage()
                                : Image2.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    ShowPreview();
}

void TImageBrowser::ShowPreview()
{
    Image1Label->setPixmap(Image1.isNull() ? QPixmap() : QPixmap::fromImage(Image1));
    // The label takes the picture's size, so its top-left corner stays at its place in the frame.
    Image1Label->resize(Image1.isNull() ? QSize(0, 0) : Image1.size());
}

void TImageBrowser::OKButtonClick()
{
    const QString name = SelectedFile();
    // With nothing chosen, Ok does nothing and the dialog stays open.
    if (name.isEmpty())
        return;
    // What is inserted is always the chosen file's picture.
    FileListBox1Change();
    IniFile machine = MachineSettings();
    // The constructor reads this back to start the next browser in the same folder.
    machine.WriteString(QStringLiteral("Picture Browser"), QStringLiteral("Folder"), QFileInfo(name).absolutePath());
    accept();
}

void TImageBrowser::CancelbuttonClick()
{
    reject();
}
