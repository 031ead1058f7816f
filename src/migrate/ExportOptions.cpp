/*
 * Builds the export options dialog on top of the date-range options base: it lays out the date
 * panel, a folder picker, a format choice and a line that explains the chosen format, with OK and
 * Cancel at the bottom. The folder picker is a drive box feeding a directory list. A path line
 * under the list follows every directory change, and a New Folder button creates a folder inside
 * the directory shown. Changing the format swaps the text of the explaining line. The first folder
 * shown comes from SuggestedFolder, which steers exports away from the diary's own folder.
 */
#include "migrate/ExportOptions.h"

#include "base/Messages.h"
#include "controls/ScreenReaderLabels.h"
#include "controls/WindowFit.h"
#include "output/DirectoryListBox.h"
#include "output/DriveComboBox.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPainter>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The folder the files go to, its end shown where the whole does not fit:
// the folder's own name is what tells it from its parent.
class PathLine : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    // The text is painted here instead of by QLabel so that a path wider than the room loses its
    // start, not its end: the folder's own name at the tail stays visible, and the full path stays
    // available in the text and tooltip.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        // contentsRect leaves out the frame and margins, so the elided text is measured against
        // the width it is actually drawn in.
        const QRect room = contentsRect();
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideLeft, room.width()));
    }
};

} // namespace

// Panel1, the date edits, the three choice buttons and OK and Cancel are only placed here, never
// created, so they must already exist when this body runs.
TSaveOptions::TSaveOptions(QWidget *parent) : TDateRangeOptions(QStringLiteral("Export"), parent)
{
    setObjectName(QStringLiteral("SaveOptions"));
    setWindowTitle(tr("Export Options"));

    // The ending date under the starting date.
    auto *dates = new QGridLayout(Panel1);
    dates->setContentsMargins(10, 6, 10, 6);
    dates->setHorizontalSpacing(4);
    dates->setVerticalSpacing(2);
    dates->addWidget(DateEditLabel, 0, 0, 1, 2);
    dates->addWidget(DateEditFrom, 1, 0);
    dates->addWidget(CalendarFrom, 1, 1);
    // Empty rows 2 and 5 with a minimum height of 8 are the gaps between the start date, the end
    // date and the format line.
    dates->setRowMinimumHeight(2, 8);
    dates->addWidget(Label1, 3, 0, 1, 2);
    dates->addWidget(DateEditTo, 4, 0);
    dates->addWidget(CalendarTo, 4, 1);
    dates->setRowMinimumHeight(5, 8);
    dates->addWidget(DateFormat, 6, 0, 1, 2);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Label2 = new QLabel(tr("Save to path"), Panel2);
    Label2->setObjectName(QStringLiteral("Label2"));
    DriveComboBox1 = new TDriveComboBox(Panel2);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setAccessibleName(tr("Drive"));
    LabelBoxesForScreenReaders(this);
    DirectoryListBox1 = new TDirectoryListBox(Panel2);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setAccessibleName(tr("Save to path"));
    Label2->setBuddy(DirectoryListBox1);
    NewFolderButton = new QPushButton(tr("New Folder"), Panel2);
    NewFolderButton->setObjectName(QStringLiteral("NewFolderButton"));
    NewFolderButton->setToolTip(tr("Make a new folder in the folder shown"));
    // With autoDefault off, pressing Enter while this button has focus does not create a folder;
    // Enter is left to the dialog's default button.
    NewFolderButton->setAutoDefault(false);
    connect(NewFolderButton, &QPushButton::clicked, this, &TSaveOptions::NewFolderButtonClick);
    auto *folders = new QVBoxLayout(Panel2);
    folders->setContentsMargins(4, 4, 4, 4);
    folders->setSpacing(4);
    folders->addWidget(Label2);
    folders->addWidget(DriveComboBox1);
    folders->addWidget(DirectoryListBox1, 1);
    PathLabel = new PathLine(Panel2);
    PathLabel->setObjectName(QStringLiteral("PathLabel"));
    PathLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long path does not widen the window: it shows its end, the whole
    // in its tooltip.
    PathLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // beside New Folder, under the list: the window keeps its size
    auto *folderButtons = new QHBoxLayout;
    folderButtons->addWidget(PathLabel, 1);
    folderButtons->addWidget(NewFolderButton);
    folders->addLayout(folderButtons);

    Label3 = new QLabel(tr("Files will be saved in the form: YYYYMMDD.RTF. For instance, "
                                       "the entry for October 15, 1998 will be saved as 19981015.RTF."),
                        this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    // The constructor's RTF wording is copied into the lambda so that switching back to RTF
    // restores exactly that text.
    const QString rtfForm = Label3->text();
    FormatBox = new QComboBox(this);
    FormatBox->setObjectName(QStringLiteral("FormatBox"));
    // Each item stores its enum as int data, and ChosenFormat converts it back, so the order of
    // this table is the order of the box, with RTF first and selected at the start.
    const std::pair<ExportFormat, const char *> formats[] = {
        {ExportFormat::Rtf, QT_TR_NOOP("Rich Text Format (RTF)")}, {ExportFormat::Text, QT_TR_NOOP("Plain text")},
        {ExportFormat::Markdown, QT_TR_NOOP("Markdown daily notes")}, {ExportFormat::Html, QT_TR_NOOP("One HTML book")},
        {ExportFormat::Jrnl, QT_TR_NOOP("jrnl journal")}};
    for (const auto &[format, caption] : formats)
        FormatBox->addItem(tr(caption), int(format));
    // The box is sized to 16 characters instead of its longest caption, so the translated captions
    // do not set the dialog's width.
    FormatBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FormatBox->setMinimumContentsLength(16);
    auto *formatLabel = new QLabel(tr("&Format:"), this);
    formatLabel->setBuddy(FormatBox);
    // Fixing the label's minimum width at its size hint keeps the stretching box from squeezing
    // "&Format:".
    formatLabel->setMinimumWidth(formatLabel->sizeHint().width());
    auto *formatRow = new QHBoxLayout;
    formatRow->addWidget(formatLabel);
    formatRow->addWidget(FormatBox, 1);
    // The connection is made after the items are added, so the first selection fires nothing;
    // Label3 already holds the RTF text that matches index 0.
    connect(FormatBox, &QComboBox::currentIndexChanged, this, [this, rtfForm] {
        switch (ChosenFormat()) {
        case ExportFormat::Rtf: Label3->setText(rtfForm); break;
        case ExportFormat::Text:
            Label3->setText(tr("Files will be saved in the form: YYYYMMDD.txt, as UTF-8 text."));
            break;
        case ExportFormat::Markdown:
            Label3->setText(tr("Files will be saved in the form: YYYY-MM-DD.md (the entry for October "
                                           "15, 1998 as 1998-10-15.md), pictures in the folder attachments."));
            break;
        case ExportFormat::Html:
            Label3->setText(tr("All the entries go into one file, Diary.html, with a list of contents; "
                                           "any web browser shows and prints it."));
            break;
        case ExportFormat::Jrnl:
            Label3->setText(tr("All the entries go into one file, journal.txt, which jrnl reads with "
                                           "jrnl --import."));
            break;
        }
    });

    auto *choices = new QVBoxLayout;
    choices->setSpacing(4);
    choices->addWidget(PrintCurrentOnly);
    choices->addWidget(PrintAll);
    choices->addWidget(PrintRangeOfDates);
    choices->addSpacing(4);
    choices->addWidget(Panel1);
    choices->addStretch();
    auto *top = new QHBoxLayout;
    top->addLayout(choices);
    top->addSpacing(4);
    top->addWidget(Panel2, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(OKButton);
    buttons->addStretch();
    buttons->addWidget(CancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addLayout(top, 1);
    layout->addLayout(formatRow);
    layout->addWidget(Label3);
    layout->addLayout(buttons);
    FitDialog(this, QSize(442, 382));

    // Choosing a drive shows its folders.
    connect(DriveComboBox1, &TDriveComboBox::activated, this,
            [this] { DirectoryListBox1->SetDrive(DriveComboBox1->Drive()); });
    // The drive is chosen before the list is told its drive, so the list opens on the drive that
    // holds the suggested folder.
    const QString documents = SuggestedFolder();
    DriveComboBox1->SelectDriveOf(documents);
    DirectoryListBox1->SetDrive(DriveComboBox1->Drive());
    // The line under the folders says where the files go, whatever made
    // the folder the current one (a click, the keys, New Folder).
    const auto showPath = [this](const QString &folder) {
        PathLabel->setText(folder);
        PathLabel->setToolTip(folder);
    };
    // This connects before SetDirectory so that a change it emits also reaches the path line; the
    // direct call below fills the line whether or not a signal comes.
    connect(DirectoryListBox1, &TDirectoryListBox::DirectoryChanged, this, showPath);
    DirectoryListBox1->SetDirectory(documents);
    showPath(DirectoryListBox1->Directory());
}

ExportFormat TSaveOptions::ChosenFormat() const
{
    return ExportFormat(FormatBox->currentData().toInt());
}

QString TSaveOptions::SuggestedFolder()
{
    // An export is for the user to take elsewhere, and the diary folder is
    // one a sync engine shares: deciphered copies must not land there.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // When the platform gives no documents location, or gives one that is not an existing
    // directory, the home folder is used instead; cleanPath then drops redundant separators and
    // dots.
    if (documents.isEmpty() || !QFileInfo(documents).isDir())
        documents = QDir::homePath();
    return QDir::cleanPath(documents);
}

void TSaveOptions::NewFolderButtonClick()
{
    QInputDialog ask(this);
    ask.setObjectName(QStringLiteral("NewFolderName"));
    ask.setWindowTitle(tr("New Folder"));
    ask.setLabelText(tr("Name of the new folder in %1:")
                         .arg(DirectoryListBox1->Directory()));
    // Cancelling, or a name that is empty after trimming (for instance "   "), leaves the folders
    // untouched.
    if (ask.exec() != QDialog::Accepted)
        return;
    const QString name = ask.textValue().trimmed();
    if (name.isEmpty())
        return;
    QString error;
    // CreateFolder returns false and fills error on failure; the message is shown, and focus goes
    // back to the list either way so the keys keep working there.
    if (!DirectoryListBox1->CreateFolder(name, &error))
        ShowInformation(error);
    DirectoryListBox1->setFocus();
}
