/*
 * Maps each name to a function that builds one of the program's windows with no main window behind
 * it, for tests that walk every window. ProgramWindowMakers owns the single table,
 * ProgramWindowNames lists its keys, and MakeProgramWindow builds a fresh window for one key.
 * ShowProgramWindow then shows that window and waits until the window system exposes it. Each
 * window returned is owned by the caller and goes away when its pointer is dropped.
 */
#pragma once

// The program's windows by a name, made on their own (no main window) for
// the tests that look at every window: texts seen whole, controls named.

#include "app/ImportDiary.h"
#include "app/ManageTemplates.h"
#include "app/OpeningMessage.h"
#include "app/RestoreBackup.h"
#include "calendar/DateSelector.h"
#include "output/FindAll.h"
#include "output/LookForAll.h"
#include "output/OnThisDayForm.h"
#include "output/PrintOptions.h"
#include "migrate/ExportOptions.h"
#include "output/StatisticsWindow.h"
#include "output/TagsWindow.h"
#include "richtext/WPTableDialog.h"
#include "store/ConvertNotify.h"
#include "store/PasswordDialog.h"
#include "store/OpeningPassword.h"
#include "store/PasswordWarning.h"
#include "support/HelpWindow.h"
#include "tools/PictureBrowser.h"
#include "tools/ParagraphPropDlg.h"
#include "tools/SymbolPicker.h"
#include "tools/SpellCheckDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

// The makers of the windows by their names.
inline const std::map<QString, std::function<std::unique_ptr<QWidget>()>> &ProgramWindowMakers()
{
    // A function-local static, so the table is built once, on the first call, and shared by every
    // later call. Each entry holds a maker, not a window, so no window exists until a maker runs.
    static const std::map<QString, std::function<std::unique_ptr<QWidget>()>> makers = {
        {QStringLiteral("find all"), [] { return std::make_unique<TFindAllForm>(); }},
        {QStringLiteral("find text"), [] { return std::make_unique<TLookForAll>(); }},
        {QStringLiteral("password"), [] { return std::make_unique<TGetPassword>(); }},
        {QStringLiteral("paragraph properties"), [] { return std::make_unique<TParagraphPropDlg>(); }},
        {QStringLiteral("spell check"), [] { return std::make_unique<TSpellCheckDialog>(); }},
        {QStringLiteral("picture browser"), [] { return std::make_unique<TImageBrowser>(); }},
        {QStringLiteral("help"), [] { return std::make_unique<THelpWindow>(); }},
        {QStringLiteral("print options"), [] { return std::make_unique<TPrintOptions>(); }},
        {QStringLiteral("export options"), [] { return std::make_unique<TSaveOptions>(); }},
        {QStringLiteral("import diary"), [] { return std::make_unique<TImportDiaryForm>(); }},
        {QStringLiteral("restore from backup"), [] { return std::make_unique<TRestoreBackupForm>(); }},
        {QStringLiteral("symbol picker"), [] { return std::make_unique<TSigilbox>(); }},
        {QStringLiteral("insert table"), [] { return std::make_unique<TWPTableDialog>(); }},
        {QStringLiteral("date selector"), [] { return std::make_unique<TDateSelector>(); }},
        {QStringLiteral("on this day"),
         [] {
             // A sample earlier entry gives the window a list to show. It is dated one year before
             // the window's own day of 2024-03-11, hence yearsAgo 1, and its beginning runs over
             // two lines.
             EarlierEntry entry;
             entry.date = QDate(2023, 3, 11);
             entry.yearsAgo = 1;
             entry.beginning = QStringLiteral("Rain all day.\nLindqvist called twice.");
             return std::make_unique<TOnThisDayForm>(QDate(2024, 3, 11), QList<EarlierEntry>{entry});
         }},
        {QStringLiteral("manage templates"), [] { return std::make_unique<TManageTemplatesForm>(DiaryKey()); }},
        {QStringLiteral("diary statistics"),
         [] { return std::make_unique<TStatisticsForm>(DiaryKey(), QDate(2024, 3, 11)); }},
        {QStringLiteral("tags"), [] { return std::make_unique<TTagsForm>(); }},
        {QStringLiteral("rename tag"), [] { return std::make_unique<TRenameTagDialog>(QStringLiteral("walk")); }},
        {QStringLiteral("opening message"), [] { return std::make_unique<TShowOpeningMessage>(); }},
        {QStringLiteral("warning"), [] { return std::make_unique<TWarningScreen>(); }},
        {QStringLiteral("opening password"), [] { return std::make_unique<TGetOpeningPassword>(); }},
        {QStringLiteral("progress window"),
         [] {
             // The status text is set before the window is returned so a test sees the label at
             // its widest, with a two-digit month and day in the English date format.
             auto window = std::make_unique<TConvertNotify>();
             // The longest texts the runs give it.
             window->Status->setText(
                 QCoreApplication::translate("TMainScreen", "Processing entry for %1").arg("12/31/1999"));
             return window;
         }},
    };
    // Returning a reference to the static keeps the one table alive for the whole run.
    return makers;
}

// Every window's name.
inline QStringList ProgramWindowNames()
{
    QStringList names;
    // std::map keeps its keys ordered, so the names come out sorted by QString comparison ("date
    // selector" before "diary statistics"), not in the order the table lists them.
    for (const auto &maker : ProgramWindowMakers())
        names << maker.first;
    return names;
}

// A window by its name; null for a name no window has.
inline std::unique_ptr<QWidget> MakeProgramWindow(const QString &name)
{
    const auto &makers = ProgramWindowMakers();
    const auto it = makers.find(name);
    // Runs the maker it finds, so each call builds a new window; an unknown name gives null
    // without building anything.
    return it == makers.end() ? nullptr : it->second();
}

// The window made and shown; null when it has no such name or never showed.
inline std::unique_ptr<QWidget> ShowProgramWindow(const QString &name)
{
    std::unique_ptr<QWidget> window = MakeProgramWindow(name);
    if (!window)
        return nullptr;
    window->show();
    // qWaitForWindowExposed waits up to its default five seconds. Returning null here lets the
    // unique_ptr destroy the window that never appeared.
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}
