#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QAction;
class QFileDialog;
class QMenu;
class QMenuBar;
class QFrame;
class TIconListBox;

// The icon palette ("Icons"): a small window that stays on top, without a
// close box, showing one icon library in a list of three columns.  Its File
// menu picks one of the five libraries of the program's icons folder, a
// bonus set from BonusIcons, or any other file.  The list's drag carries
// the selected icon onto the diary entry.
class TFloatingPalette : public QWidget
{
    Q_OBJECT
public:
    explicit TFloatingPalette(QWidget *parent = nullptr);

    QFrame *Panel1 = nullptr;
    TIconListBox *IconListBox = nullptr;
    QMenuBar *MainMenu1 = nullptr;
    QMenu *File1 = nullptr;
    QAction *mnuActivitiesICL = nullptr;
    QAction *mnuEventsICL = nullptr;
    QAction *mnuHolidaysICL = nullptr;
    QAction *mnuMisc1ICL = nullptr;
    QAction *mnuMisc2ICL = nullptr;
    QAction *mnuBonusIconSets = nullptr;
    QMenu *BonusMenu = nullptr;  // the submenu of mnuBonusIconSets
    QAction *mnuOtherIconFile = nullptr;
    QFileDialog *OpenIconCollectionDialog = nullptr;

    // The set name of a path: the part after its last '\\', '/' or ':', at
    // most 64 characters, cut before its first '.'.
    static QString IconSetName(const QString &path);

    // Ticks the menu item of the file's set (or "Other..." for an existing
    // file of no set), shows the file, and falls back to Miscellaneous #1
    // when the shown file has no icons.
    void LoadIconFile(const QString &name);

    void mnuActivitiesICLClick();
    void mnuEventsICLClick();
    void mnuHolidaysICLClick();
    void mnuMisc1ICLClick();
    void mnuMisc2ICLClick();
    void DefaultMenuClick(QAction *item);
    void mnuOtherIconFileClick();
    void mnuBonusIconSetsClick();
    void BuildBonusMenu();

    // Runs the open dialog; false when it was cancelled.  Tests replace it.
    std::function<bool(QFileDialog *)> RunOpenDialog;

signals:
    // The window was hidden, for whatever reason.
    void FormHide();

protected:
    void hideEvent(QHideEvent *event) override;
    // Alt and a letter of the palette's own menu bar open that menu: Qt
    // gives the keys of a tool window's active moments to the shortcuts of
    // the window it belongs to, so the main window's Alt+F opened its own
    // File menu instead.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoadFixedSet(const char *file);
    bool bonusHasItems_ = false;
};
