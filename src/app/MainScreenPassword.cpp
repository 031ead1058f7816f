// The main window's password command.

#include "app/MainScreen.h"
#include "output/EntryTextCache.h"

#include "base/Placement.h"
#include "store/PasswordDialog.h"
#include "store/PasswordWarning.h"

DiaryKey TMainScreen::EntryKey() const
{
    if (Cipher == 1)
        return DiaryKey(UserPassword);
    return Cipher == 2 && StrongKey.IsStrong() ? StrongKey : DiaryKey::Locked();
}

void TMainScreen::mnuSecurityClick()
{
    // Every entry is rewritten: not while another machine may write one.
    //: Begins a sentence: "... changes every entry at once".
    if (OtherMachineHasDiaryOpen(tr("Changing the password")))
        return;
    TWarningScreen warning(this);
    PlaceDialog(&warning);
    if (warning.exec() != QDialog::Accepted)
        return;
    // The change run reads every entry from disk, this one included; an
    // entry that cannot be saved stops it (the failure has been shown).
    if (!SaveButtonClick())
        return;
    // Never from a key the diary no longer has.
    if (!KeyMatchesDisk()) {
        TakeUpChangedKey();
        return;
    }
    LoadPreferences();
    TGetPassword dialog(this);
    dialog.UserPassword = UserPassword;
    PlaceDialog(&dialog);
    if (dialog.exec() == QDialog::Accepted) {
        UserPassword = dialog.UserPassword;
        if (dialog.Key.kind() != DiaryKey::Kind::None || !UserPassword.isEmpty())
            KeepKeysOutOfCoreDumps();
        // The old strong key is wiped once nothing holds it.
        StrongKey = dialog.Key.IsStrong() ? dialog.Key : DiaryKey();
        Cipher = StrongKey.IsStrong() ? 2 : 1;
        // The texts kept for search were read under the old key: wiped now,
        // and the old key with them.
        ForgetEntryTexts();
        // The shown entry's file is this change's own new one, not another
        // machine's writing.
        WatchShownEntry();
    }
}
