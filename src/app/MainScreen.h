#pragma once

#include "base/Preferences.h"
#include "richtext/WPTagCompletion.h"
#include "store/DiaryKey.h"
#include "store/Recovery.h"

#include <QDate>
#include <QDateTime>
#include <QMainWindow>
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

class QAction;
class QPrinter;
class QFrame;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;
class QKeyEvent;
class TAnnouncer;
class TGraphicPanel;
class TRingPanel;
class TWPRuler;
class TWPToolBar;
class TWPRichText;
class TWPFontDialog;
class TFloatingPalette;
class TSpellHighlighter;
class TFindAllForm;
class TTagsForm;
class IniFile;
class QFileSystemWatcher;
class QTimer;

// The diary page: the entry of the current date under its heading, inside
// the ring-binder panel, with the navigation and entry buttons below and the
// main menu above.
class TMainScreen : public QMainWindow, public Preferences
{
    Q_OBJECT
public:
    explicit TMainScreen(QWidget *parent = nullptr);
    ~TMainScreen() override;

    // The creation steps: settings, placement, widening of the short date
    // format, the old table, the Entries folder, today's entry and the
    // opening message.  False when the program must end here (the old table
    // was not converted); nothing has been written then.
    bool FormCreate();

    // --- current date and entry-changed state
    QDate CurrentDate;
    bool EntryExists = false;
    bool LoadingEntry = false;
    bool FirstActivation = true;
    bool EntryChanged() const; // Save and Cancel are showing

    // The settings kept on the main window (UserPassword, the DefaultFont
    // fields, ShowOpeningScreen, the icon palette's fields) come from
    // Preferences.

    // --- controls
    TWPToolBar *WPToolBar2 = nullptr;
    QToolButton *Deletebutton = nullptr;
    TWPRuler *WPRuler1 = nullptr;
    TRingPanel *RingPanel1 = nullptr;
    QLabel *DateLabel = nullptr;
    QFrame *TopLine = nullptr;
    QFrame *Bottomline = nullptr;
    TWPRichText *WPRichText1 = nullptr;
    TWPRichText *WPRichTextAllPurpose = nullptr;
    // Tells a screen reader the page's new date when the focus stays on
    // the page (Ctrl+Page Down), where no focus event says it.
    TAnnouncer *Announcer = nullptr;
    QWidget *ActionPanel = nullptr;
    QPushButton *SaveButton = nullptr;
    QPushButton *CancelButton = nullptr;
    QPushButton *FirstButton = nullptr;
    QPushButton *PriorButton = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *Nextbutton = nullptr;
    QPushButton *LastButton = nullptr;
    QPushButton *CalendarButton = nullptr;
    QPushButton *Hidebutton = nullptr;
    QPushButton *ExplorerButton1 = nullptr;

    // --- menu items, by their names
    QAction *MenuItem(const QString &name) const;

    // --- commands
    bool SaveButtonClick();   // false when the entry could not be written
    void CancelButtonClick();
    void DeletebuttonClick();
    void DeleteEntry1Click() { DeletebuttonClick(); }
    void SaveChanges1Click() { SaveButtonClick(); }
    void NextButtonClick();
    void PriorButtonClick();
    void BitBtn1Click();
    void FirstButtonClick();
    void LastButtonClick();
    void HideButtonClick();
    void exit1Click();
    // Moves to a date in the one pattern every date change follows: save,
    // set the date, look for its entry, load it.  False (and the date stays)
    // when the pending change could not be saved.
    bool GoToDate(const QDate &date);

    // Whether the keys are on a button that steps between dates (First,
    // Prev, Today, Next, Last): a date it brings keeps the keys there.
    bool SteppingButtonHasFocus() const;
    void SetDateCaption();
    // Names the controls that show only a picture, for screen readers.
    void NameControlsForScreenReaders();
    // Keys between the window's regions: F6 (Shift+F6 back) goes page, tool
    // bar, bottom buttons and the icon palette while it is shown, in turn;
    // Ctrl+Tab (Ctrl+Shift+Tab) leaves the page, where Tab types a tab.
    void SetUpRegionKeys();
    void CycleRegion(bool forward);
    QWidget *IconPaletteRegion() const;     // MainScreenTools.cpp; null while hidden
    void EnterWindowOf(QWidget *target);    // MainScreenTools.cpp; activates its window
    void SetButtons();
    void FormResize();
    void FormActivate();

    QDate FirstDiaryRecord() const;
    QDate LastDiaryRecord() const;

    // --- calendar: the date selector and its marked days
    void CalendarButtonClick();
    // Fills the list with the days of the month that have an entry file, as
    // "1" to "31" ascending.
    void MarkEntryDays(QStringList &list, int year, int month);
    // The test for one day's entry file; empty means EntryFileExists.
    std::function<bool(const QDate &)> EntryDayExists;

    // --- entry files
    QString GetCurrentDateFileName() const;
    void FindDateRecord();
    void LoadRichText();
    bool SaveRichText(QString *error);
    void SetDefaultFontNow();

    // --- settings
    void LoadPreferences();
    bool SavePreferences();

    // --- password (MainScreenPassword.cpp)
    // The key of a strongly encrypted diary, made by the start-up prompt or
    // the password dialog; none otherwise.
    DiaryKey StrongKey;
    // The key every entry is read and written with: the strong key, the
    // password, or none.  A strongly encrypted diary without its key gives a
    // locked key that reads and writes nothing.
    DiaryKey EntryKey() const;
    // File menu "Select or Change Password": the warning, the Save command,
    // then the password dialog.
    void mnuSecurityClick();
    void ConfigurationInformation1Click(); // MainScreenSupport.cpp
    void VisitOurInternetWebsite1Click();
    void mnuBonusArtworkClick();
    void About1Click();
    void Contents1Click();
    void TechnicalSupport1Click();
    void FrequentlyAskedQuestions1Click();

    // The show state the program was started with: minimised or not.
    bool StartMinimized = false;
    // The help file of the program ("QUILLRY.HLP" in the program folder).
    QString HelpFile;

    // --- search across entries
    QString SearchText;
    bool SearchFound = false;
    void mnuFindentrycontainingClick();
    void mnuFindNextBigClick();
    // Find menu "Find All Entries Containing...": the list of every entry
    // that holds a text, beside the main window.
    TFindAllForm *FindAllForm = nullptr;
    void mnuFindAllClick();
    // A row of that list: its date is shown with the first place selected.
    void FindAllOpenEntry(const QDate &date, const QString &text, bool wholeWords);
    // Selects the first place of a text found in the shown entry: on the
    // page, else the mark of the footnote that holds it.
    void SelectFoundText(const QString &text, bool wholeWords);

    // --- export
    void Export1Click();
    // File menu "Import Diary...": another program's diary brought in after
    // a preview, with a snapshot first and a progress window that can stop
    // it between dates.
    void ImportDiary1Click();
    // Find menu "On This Day...": the entries of the shown date's day in
    // earlier years; the one chosen is opened.
    void OnThisDay1Click();
    // The entries of a day's month and day in earlier years.
    void OnThisDayOf(const QDate &day);
    void DiaryStatistics1Click();
    // Find menu "Tags...": every tag of the diary beside the main window
    // (MainScreenTags.cpp); the entries of the tags chosen there open here,
    // and their days are marked on the calendar and the year map.
    TTagsForm *TagsForm = nullptr;
    void Tags1Click();
    void TagsOpenEntry(const QDate &date, const QString &tag);
    // The days of the tags chosen in the Tags window while it shows, and
    // what they are ("tagged #walk"); none otherwise.
    QSet<QDate> TaggedDays(QString *note = nullptr) const;
    // Edit > Templates.
    QMenu *TemplatesMenu = nullptr;
    void FillTemplatesMenu();
    void InsertTemplateClick(const QString &name);
    void SaveAsTemplate1Click();
    void ManageTemplates1Click();
    // An empty date's page shows the template new days start from.
    void ShowNewDayTemplate();
    // The line under the date at start when today has entries in earlier
    // years; [On This Day] AtStart=0 in QY.INI (or the window's check box)
    // turns it off.
    QLabel *OnThisDayLine = nullptr;
    void ShowOnThisDayLine();
    bool OnThisDayAtStart() const;

    // --- printing (MainScreenPrint.cpp)
    void PrintSetup1Click();
    void PrintNowClick();
    void PrintbuttonClick() { PrintNowClick(); }
    // File menu "Print to PDF...": the print options, then a PDF file the
    // user names; works without any printer.
    void PrintToPdf1Click();
    // The printer all printing uses, with the choices of Print Setup.
    QPrinter *ChosenPrinter();

    // --- editing commands, tool bar and ruler (MainScreenEditing.cpp)
    QToolButton *DocPageBreakButton = nullptr;
    QToolButton *ParagraphSetupButton = nullptr;
    QToolButton *DocWordWrapButton = nullptr;
    QToolButton *Printbutton = nullptr;
    QToolButton *PasteGraphicButton = nullptr;
    QToolButton *SigilboxButton = nullptr;
    QPushButton *ShowHideIconTool = nullptr;
    TWPFontDialog *DefaultFontdialog = nullptr;
    void Undo1Click();
    void Redo1Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void DeleteSelection1Click();
    void SelectAll1Click();
    void EnterDate1Click();
    void InsertTodaystime1Click();
    void mnuFindClick();
    void Replace1Click();
    void mnuWrapTexttofitScreenClick();
    void DocWordWrapButtonClick();
    void DocPageBreakButtonClick();
    // The paragraph dialog on the editor; its OK sets the paragraph's
    // measures itself.
    void ParagraphSetupButtonClick();
    void mnuDefaultFontClick();
    // Edit menu: a table at the caret, and rows and columns of the table
    // the caret is in (offered only there).
    void InsertTable1Click();
    void InsertRow1Click();
    void DeleteRow1Click();
    void InsertColumn1Click();
    void DeleteColumn1Click();
    // True when the key was Delete or Tab, or the copy key with text
    // selected (the entry is then marked changed, as Copy does); the editor
    // handles the key afterwards all the same.  A paste marks the entry
    // changed by what it inserts.
    void WPToolBar2IconSelection(int kind, const QString &text, int group, int number, int index);

    // --- icon palette (MainScreenTools.cpp)
    TFloatingPalette *FloatingPalette = nullptr;
    void ShowHideIconToolClick();
    // Whether a drag over the editor is taken: exactly when it comes from
    // an icon list.
    bool WPRichText1DragOver(QObject *source) const;
    // Inserts the palette's selected icon at the text cursor.
    void WPRichText1DragDrop();
    // The icon of the palette's list at the text cursor, as a 32 by 32
    // picture on white; the entry counts as changed.
    void InsertIconPicture(int index);
    // The symbol picker; the chosen character goes to the text cursor in
    // its symbol font, which stays the font of what is typed next.
    void SigilboxButtonClick();
    // The picture browser; its picture goes to the text cursor at the
    // chosen zoom (a JPEG file stays a JPEG) and the entry counts as changed.
    void PasteGraphicButtonClick();

    // --- spelling (MainScreenTools.cpp)
    // Red wavy underlines under unknown words while writing; its
    // dictionaries are those of the spell check dialog.
    TSpellHighlighter *SpellHighlighter = nullptr;
    // The spell check dialog over the entry shown.
    void SpellCheck1Click();
    // Edit menu "Check Spelling as You Type": switches the underlines and
    // keeps the choice in QY.INI.
    void CheckSpellingAsYouType1Click();

    // --- tags offered as '#' is typed (MainScreenTagCompletion.cpp)
    void SetUpTagCompletion();
    // Counts the diary's tags again in the background (after a save), from
    // the texts search keeps in memory; nothing of them is written.
    void RefreshTagChoices();
    // What the page offers now (the last count that ended).
    QList<TWPTagChoice> TagChoices() const { return tagChoices_; }

    // --- unsaved writing, snapshots, entries changed elsewhere
    // (MainScreenRecovery.cpp)
    // While the page has unsaved changes it goes to its recovery file this
    // long after typing pauses, and at least this often while typing goes on.
    static constexpr int RecoveryPauseMs = 3000;
    static constexpr int RecoveryLongestMs = 30000;
    // Writes the page to its date's recovery file now (an empty page removes
    // it: the stored entry stays the fallback).  False when it could not be
    // written; the next pause tries again.
    bool WriteRecoveryNow();
    // Start-up: the latest writing that the program ended without saving is
    // put back on the page, unsaved; returns the dates that had some.
    QList<QDate> RecoverUnsavedWriting();
    // At start: entry files under another key than the diary's (written on
    // a machine that was away while the password changed, or plain text in
    // a diary under a password) are named and brought in.
    void BringInEarlierEntries();
    QList<QDate> OpenableRecoveries() const;
    // File menu "Restore from Backup...".
    void RestoreFromBackup1Click();
    // Whether the shown entry's file is as the page loaded or saved it; if
    // not, a page without unsaved edits shows the file as it now is.
    void CheckEntryOnDisk();

    // --- a diary shared with other machines (MainScreenSync.cpp)
    // The line at the foot of the page: what came in from another machine
    // for a few seconds, else the notice that the diary is open elsewhere.
    QLabel *StatusLine = nullptr;
    QString StatusText() const;
    QString PresenceNoticeText() const { return presenceNotice_; }
    void ShowStatus(const QString &text, int milliseconds = 8000);
    // This copy's presence file is refreshed this often.
    static constexpr int PresenceHeartbeatMs = 60000;
    // Writes this copy's presence file and reads the other machines'.
    void UpdatePresence();
    // Every page read-only and nothing written, for the reason given (shown
    // at the foot of the page): the diary's settings cannot be trusted.
    void OpenReadOnly(const QString &reason);
    QString ReadOnlyReason() const { return readOnlyReason_; }
    // Whether the key in memory is the one QY.INI names on disk now.
    bool KeyMatchesDisk() const;
    // QY.INI changed: when its [Security] is no longer the key in memory,
    // the page goes read-only and the new password is asked for.
    void CheckSecurityOnDisk();
    // Asks for the key that another machine gave the diary; false (and the
    // window closes without writing anything) when the user gives up.
    bool TakeUpChangedKey();
    // True, with a message naming the machine, when another machine has
    // the diary open: a command that rewrites every entry must wait.
    bool OtherMachineHasDiaryOpen(const QString &command);

    // --- other versions of the shown day (MainScreenVersions.cpp)
    // The bar across the top of the page while the shown date has versions
    // a sync engine kept beside its entry: what they are, with Compare,
    // Keep this one, Keep the other and Keep both (several versions: the
    // buttons act on the one chosen in the list).
    QFrame *VersionBar = nullptr;
    QLabel *VersionLabel = nullptr;
    QComboBox *VersionChoice = nullptr;
    QPushButton *CompareButton = nullptr;
    QPushButton *KeepThisButton = nullptr;
    QPushButton *KeepOtherButton = nullptr;
    QPushButton *KeepBothButton = nullptr;
    // On a day whose other versions are settled: the versions set aside
    // stay listed on the bar, and a user removes one only on purpose.
    QPushButton *RemoveAsideButton = nullptr;
    void RefreshVersionBar();
    enum class VersionSettling { KeepThis, KeepOther, KeepBoth };
    // Settles the day with the version chosen; false (and said) when
    // nothing was changed.
    bool SettleVersion(VersionSettling how);
    void CompareVersionsClick();
    void RemoveAsideVersionClick();
    // Find menu "Days with Two Versions...": every day with another version,
    // Enter or a double-click opening it.
    void DaysWithTwoVersionsClick();
    // At start: when any day has another version, one question offers the
    // list.
    void TellOtherVersionsAtStart();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool foundInOtherVersion_ = false; // the last Find Any/Next, in another version
    void buildMenu();
    void buildToolBar(QWidget *parent); // MainScreenEditing.cpp
    void ToggleWordWrap();             // MainScreenEditing.cpp
    void MarkChanged();                // MainScreenEditing.cpp
    void buildPage();
    void ActivateIconPalette();        // MainScreenTools.cpp
    void StoreIconPaletteSettings();   // MainScreenTools.cpp
    void SetIconToolCaption();         // MainScreenTools.cpp
    void SetUpSpelling();              // MainScreenTools.cpp
    void buildActionPanel();
    void WPRichText1Change();
    bool FormCloseQuery();
    bool FormKeyDown(QKeyEvent *event);
    bool HandleAppMessage(QObject *watched, QKeyEvent *event);
    void setEntryChanged(bool changed);
    void reportSaveFailure(const QString &error);

    void scanForSearchText(const QDate &first, const QDate &last);
    void finishSearch(const QDate &remembered);

    bool AskPrintRange(QDate *first, QDate *last, bool *merged);
    // Prints the range in the status window.  With saveAs, the printer
    // writes a PDF of its own and the window replaces saveAs with it (the
    // one write function) before it says "Completed".
    bool RunPrintStatus(QPrinter *printer, const QDate &first, const QDate &last, bool merged,
                        bool oneJob, const QString &saveAs = {});
    // Prints the range into a PDF file, every entry in the one file.
    void PrintIntoFile(const QDate &first, const QDate &last, bool merged, const QString &target);

    void SetUpRecovery();              // MainScreenRecovery.cpp
    void SetUpSync();                  // MainScreenSync.cpp
    void SetUpVersionBar();            // MainScreenVersions.cpp
    void StartWatchingDiary();         // MainScreenSync.cpp
    void EndPresence();                // MainScreenSync.cpp
    void RefreshStatusLine();          // MainScreenSync.cpp
    void WatchShownEntry();            // MainScreenRecovery.cpp
    void loadRecoveredWriting();       // MainScreenEntries.cpp
    // Before the page is saved over an entry another program changed since
    // it was loaded: that version is kept under another name.
    bool KeepOtherVersion(QString *error, FileStamp *handled);

    QTimer *recoveryPause_ = nullptr;
    QTimer *recoveryLongest_ = nullptr;
    QTimer *diskCheck_ = nullptr;
    QFileSystemWatcher *watcher_ = nullptr;
    FileStamp shownStamp_; // the shown entry's file as loaded or last saved
    QByteArray shownPlainHash_; // and the RTF it held then
    QString keptOtherVersion_; // named in a message once the save is done
    QSet<QDate> settledHere_;  // days this window settled: another machine's choice over it is told
    // The version bar's words last told a screen reader, and for which day;
    // whether the day's name is about to be announced (the bar's words go
    // with it then).
    QString barTold_;
    QDate barToldFor_;
    bool arrivalPending_ = false;
    QList<QDate> recovered_;   // shown in a message once the window is up

    std::shared_ptr<QPrinter> printer_;
    bool hookInstalled_ = false;
    bool preferencesLoaded_ = false;
    // "Do not show this message again" was ticked in this session: the
    // settings read again later (Change Default Font, a password change)
    // must not bring the message back before the choice is saved.
    bool openingMessageRefused_ = false;
    QTimer *statusClear_ = nullptr;
    QTimer *securityCheck_ = nullptr;
    QTimer *heartbeat_ = nullptr;
    QFileSystemWatcher *iniWatcher_ = nullptr; // QY.INI, its folder, Presence
    QString statusMessage_;
    QString presenceNotice_;
    QDateTime startedAt_;
    bool askingForKey_ = false;
    bool closeWithoutWriting_ = false;
    QString readOnlyReason_;
    QDate onThisDayShownFor_;
    bool closing_ = false;
    QSet<QString> reportedOddNames_; // things named like entries, shown once
    QSet<QString> reportedTemplates_; // the new days' template that could not be read, said once
    // The diary's tags, most used first, as the page offers them, and the
    // count under way (again when asked meanwhile).
    QList<TWPTagChoice> tagChoices_;
    QObject *tagCount_ = nullptr;
    bool tagCountAgain_ = false;
    std::shared_ptr<std::atomic_bool> tagCountCancel_ = std::make_shared<std::atomic_bool>(false);
};
