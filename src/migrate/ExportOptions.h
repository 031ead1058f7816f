#pragma once

#include "migrate/DiaryExport.h"
#include "output/RangeOptions.h"

class QComboBox;

class TDirectoryListBox;
class TDriveComboBox;

// "Export Options": which entries to export, in which format, and the folder
// to write them to.  The folder list starts at the documents folder; on Ok
// the caller reads DirectoryListBox1->Directory(), which PathLabel shows.  A
// new folder can be made there.
class TSaveOptions : public TDateRangeOptions
{
    Q_OBJECT
public:
    explicit TSaveOptions(QWidget *parent = nullptr);

    QFrame *Panel2 = nullptr;
    QLabel *Label2 = nullptr;
    TDriveComboBox *DriveComboBox1 = nullptr;
    TDirectoryListBox *DirectoryListBox1 = nullptr;
    QPushButton *NewFolderButton = nullptr; // beside the folder list
    QLabel *PathLabel = nullptr;            // the folder the files go to
    QLabel *Label3 = nullptr;
    // What the entries are written as: RTF (the first), plain text,
    // Markdown daily notes, one HTML book or a jrnl journal.  Label3 says
    // what the files are called.
    QComboBox *FormatBox = nullptr;
    ExportFormat ChosenFormat() const;

    // Where the folder list starts: the user's documents folder, else the
    // home folder.
    static QString SuggestedFolder();

    // Asks for a name and makes that folder in the folder shown, which then
    // shows it; a folder that cannot be made is reported with the reason.
    void NewFolderButtonClick();
};
