#include "store/PasswordDialog.h"
#include "store/EarlierEntries.h"

#include "base/IniFile.h"
#include "controls/Announcer.h"
#include "controls/SecretBoxes.h"
#include "base/Messages.h"
#include "base/PasswordCodec.h"
#include "base/Preferences.h"
#include "store/OpeningPassword.h"
#include "store/PassphraseStrength.h"
#include "store/PasswordChange.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kPassphraseBox = 2 * MaxPassphraseLength; // UTF-16 units: 1,024 characters fit

const QString kValidCharacters =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 ");

// The password as QY.INI gives it back once stored: what the diary is keyed
// with from then on.  Only characters that the check on leaving the box
// would refuse (reachable by pressing Enter) can change on the way.
QString AsStored(const QString &password)
{
    const QString stored = QString::fromLatin1(IniFile::StoredBytes(EncryptString(password)));
    return stored.isEmpty() ? stored : Decryptstring(stored);
}

// Writes the diary's password into QY.INI; the failure is shown.
bool StorePassword(const QString &password)
{
    IniFile ini(IniFileName());
    if (ini.WriteString(QStringLiteral("Security"), QStringLiteral("Password"),
                        password.isEmpty() ? QString() : EncryptString(password)))
        return true;
    ShowError(ini.ErrorString());
    return false;
}
} // namespace

TGetPassword::TGetPassword(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QCoreApplication::translate("PasswordDialog", "Set Up Password"));
    KeepSecretBoxesSilent();

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true); // covers "Processing new password:"
    auto *grid = new QGridLayout(Panel1);
    grid->addWidget(new QLabel(QCoreApplication::translate("PasswordDialog", "Old Password"), Panel1), 0, 0);
    NoneLabel = new QLabel(QCoreApplication::translate("PasswordDialog", "(none)"), Panel1);
    NoneLabel->setObjectName(QStringLiteral("NoneLabel"));
    OldPassword = new QLineEdit(Panel1);
    OldPassword->setObjectName(QStringLiteral("OldPassword"));
    OldPassword->setMaxLength(8);
    OldPassword->setEchoMode(QLineEdit::Password);
    OldPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // '*'
    // The box lies over "(none)"; hiding it shows that there is no password.
    grid->addWidget(NoneLabel, 0, 1);
    grid->addWidget(OldPassword, 0, 1);
    grid->addWidget(new QLabel(QCoreApplication::translate("PasswordDialog", "New Password"), Panel1), 1, 0);
    NewPassword = new QLineEdit(Panel1);
    NewPassword->setObjectName(QStringLiteral("NewPassword"));
    NewPassword->setAccessibleName(QCoreApplication::translate("PasswordDialog", "New Password"));
    NewPassword->setMaxLength(8);
    NewPassword->installEventFilter(this);
    grid->addWidget(NewPassword, 1, 1);
    HintLabel =
        new QLabel(QCoreApplication::translate("PasswordDialog", "(maximum 8 chars - A-Z, 0-9 and spaces)"), Panel1);
    HintLabel->setObjectName(QStringLiteral("HintLabel"));
    // The hint follows the typing: it wraps within the dialog's width and
    // keeps the room of two lines, so the dialog never changes size with it.
    HintLabel->setWordWrap(true);
    HintLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    HintLabel->setFixedHeight(2 * HintLabel->fontMetrics().lineSpacing() + 2);
    grid->addWidget(HintLabel, 2, 0, 1, 2);
    ConfirmLabel = new QLabel(QCoreApplication::translate("PasswordDialog", "Confirm"), Panel1);
    ConfirmPassword = new QLineEdit(Panel1);
    ConfirmPassword->setAccessibleName(QCoreApplication::translate("PasswordDialog", "Confirm"));
    ConfirmPassword->setObjectName(QStringLiteral("ConfirmPassword"));
    ConfirmPassword->setMaxLength(kPassphraseBox);
    ConfirmPassword->setEchoMode(QLineEdit::Password);
    ConfirmPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    grid->addWidget(ConfirmLabel, 3, 0);
    grid->addWidget(ConfirmPassword, 3, 1);
    StrongBox = new QCheckBox(QCoreApplication::translate("PasswordDialog", "Strong encryption"), Panel1);
    StrongBox->setObjectName(QStringLiteral("StrongBox"));
    grid->addWidget(StrongBox, 4, 0, 1, 2);
    StrongNote = new QLabel(QCoreApplication::translate("PasswordDialog",
                                                        "Older versions of Quillary cannot open a diary with strong "
                                                        "encryption."),
                            Panel1);
    StrongNote->setObjectName(QStringLiteral("StrongNote"));
    StrongNote->setWordWrap(true);
    grid->addWidget(StrongNote, 5, 0, 1, 2);
    CompatibleNote = new QLabel(QCoreApplication::translate("PasswordDialog",
                                                            "Without strong encryption the password only keeps casual "
                                                            "readers out and lets older versions of Quillary open the "
                                                            "diary; it does not stop anyone who tries to read it. For "
                                                            "privacy, choose strong encryption."),
                                Panel1);
    CompatibleNote->setObjectName(QStringLiteral("CompatibleNote"));
    CompatibleNote->setWordWrap(true);
    grid->addWidget(CompatibleNote, 5, 0, 1, 2); // in the same place: one shows at a time
    StrongNote->setMinimumWidth(320);
    CompatibleNote->setMinimumWidth(320);
    // What one mode hides keeps its room, so the dialog keeps its size.
    for (QWidget *widget : std::initializer_list<QWidget *>{StrongNote, CompatibleNote, ConfirmLabel, ConfirmPassword}) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }
    connect(StrongBox, &QCheckBox::toggled, this, &TGetPassword::showMode);
    connect(NewPassword, &QLineEdit::textChanged, this, &TGetPassword::showHint);

    ProcessingLabel = new QLabel(QCoreApplication::translate("PasswordDialog", "Processing new password:"), this);
    ProcessingLabel->setObjectName(QStringLiteral("ProcessingLabel"));
    ProcessingLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *stack = new QGridLayout;
    stack->addWidget(ProcessingLabel, 0, 0);
    stack->addWidget(Panel1, 0, 0);
    Panel1->raise(); // over the label until the run hides it
    // Hidden while the run goes on, the panel keeps its room: the dialog
    // keeps its size, its buttons where they were.
    QSizePolicy panelPolicy = Panel1->sizePolicy();
    panelPolicy.setRetainSizeWhenHidden(true);
    Panel1->setSizePolicy(panelPolicy);

    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 0);
    Gauge1->setValue(0);
    Gauge1->setFormat(QStringLiteral("%p%"));
    Gauge1->setVisible(false);
    // Keeps its place while hidden, so the dialog does not change size.
    QSizePolicy keep = Gauge1->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    Gauge1->setSizePolicy(keep);

    OKButton = new QPushButton(QCoreApplication::translate("PasswordDialog", "OK"), this);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QCoreApplication::translate("PasswordDialog", "Cancel"), this);
    ClearButton = new QPushButton(QCoreApplication::translate("PasswordDialog", "Clear (no password)"), this);
    connect(OKButton, &QPushButton::clicked, this, &TGetPassword::OkButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ClearButton, &QPushButton::clicked, this, &TGetPassword::ClearButtonClick);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    buttons->addWidget(ClearButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(stack);
    layout->addWidget(Gauge1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize(); // its size is known before it is placed
}

void TGetPassword::showEvent(QShowEvent *event)
{
    if (firstShow_) {
        firstShow_ = false;
        FormCreate();
    }
    QDialog::showEvent(event);
}

void TGetPassword::FormCreate()
{
    strongDiary_ = ReadDiarySecurity(IniFile(IniFileName())).strong;
    if (UserPassword.isEmpty() && !strongDiary_)
        OldPassword->hide();
    // A passphrase is as long as its owner likes.
    OldPassword->setMaxLength(strongDiary_ ? kPassphraseBox : 8);
    // A new diary starts strongly encrypted; a compatible one stays so
    // unless the box is checked.
    StrongBox->setChecked(strongDiary_ || UserPassword.isEmpty());
    showMode();
    (OldPassword->isHidden() ? NewPassword : OldPassword)->setFocus();
}

void TGetPassword::done(int result)
{
    // A passphrase is never kept once its key is derived.  A compatible
    // password is: UserPassword may share its characters, so its boxes
    // are only emptied.
    auto empty = [](QLineEdit *box, bool passphrase) {
        if (passphrase)
            WipeSecretBox(box);
        else
            box->clear();
    };
    empty(OldPassword, strongDiary_);
    empty(NewPassword, StrongBox->isChecked());
    empty(ConfirmPassword, StrongBox->isChecked());
    QDialog::done(result);
}

void TGetPassword::showMode()
{
    const bool strong = StrongBox->isChecked();
    NewPassword->setMaxLength(strong ? kPassphraseBox : 8);
    NewPassword->setEchoMode(strong ? QLineEdit::Password : QLineEdit::Normal);
    NewPassword->setStyleSheet(strong ? QStringLiteral("lineedit-password-character: 42;") : QString());
    showHint();
    ConfirmLabel->setVisible(strong);
    ConfirmPassword->setVisible(strong);
    StrongNote->setVisible(strong);
    CompatibleNote->setVisible(!strong);
}

void TGetPassword::showHint()
{
    // Under strong encryption the hint follows the typing: how hard the
    // passphrase is to guess, never a rule.
    const bool strong = StrongBox->isChecked();
    const QString hint = strong ? PassphraseHint(NewPassword->text()) : QString();
    const QString shown = HintLabel->text();
    HintLabel->setText(!hint.isEmpty() ? hint
                       : strong
                           ? QCoreApplication::translate("PasswordDialog", "(at least 8 characters of any kind)")
                           : QCoreApplication::translate("PasswordDialog", "(maximum 8 chars - A-Z, 0-9 and spaces)"));
    NewPassword->setAccessibleDescription(HintLabel->text());
    // A new verdict while typing is said as a sighted user sees it appear.
    if (HintLabel->text() != shown && NewPassword->hasFocus() && !hint.isEmpty())
        TAnnouncer::Of(this)->Announce(hint);
}

DiaryKey TGetPassword::currentKey() const
{
    return strongDiary_ ? oldKey_ : DiaryKey(UserPassword);
}

bool TGetPassword::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == NewPassword && event->type() == QEvent::FocusOut && !StrongBox->isChecked()) {
        // Leaving the box for another control of this dialog, not the
        // dialog losing the focus to a message.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            NewPasswordExit();
    }
    return QDialog::eventFilter(watched, event);
}

void TGetPassword::NewPasswordExit()
{
    const QString text = NewPassword->text();
    for (const QChar c : text) {
        if (!kValidCharacters.contains(c)) {
            QApplication::beep();
            ShowInformation(
                QCoreApplication::translate("PasswordDialog", "Valid password characters are A-Z, 0-9 and spaces"));
            NewPassword->clear();
            NewPassword->setFocus();
            // The click that moved the focus away must not act on the
            // emptied box.
            exitRejected_ = true;
            QTimer::singleShot(0, this, [this] { exitRejected_ = false; });
            return;
        }
    }
}

bool TGetPassword::checkoldpassword() const
{
    if (OldPassword->isHidden())
        return true;
    if (!strongDiary_)
        return OldPassword->text() == UserPassword;
    if (OldPassword->text().isEmpty())
        return false;
    const QString passphrase = OldPassword->text();
    const DiaryKey::Parameters parameters = ReadDiarySecurity(IniFile(IniFileName())).parameters;
    oldKey_ = DeriveWhileWaiting([passphrase, parameters] { return DiaryKey::Derive(passphrase, parameters, nullptr); });
    return oldKey_.IsStrong();
}

bool TGetPassword::reportOldPassword()
{
    if (checkoldpassword())
        return true;
    ShowInformation(OldPassword->text().isEmpty()
                        ? QCoreApplication::translate("PasswordDialog", "Previous password is required")
                        : QCoreApplication::translate("PasswordDialog", "Previous password is incorrect"));
    return false;
}

void TGetPassword::OkButtonClick()
{
    if (exitRejected_)
        return;
    if (NewPassword->text().isEmpty()) {
        // Enter on an empty box never removes the protection: only Clear
        // does, and it asks first.
        if (strongDiary_ || !UserPassword.isEmpty()) {
            ShowInformation(QCoreApplication::translate(
                "PasswordDialog", "Type the new password, or choose Clear to remove the password."));
            NewPassword->setFocus();
            return;
        }
        ClearButtonClick();
        return;
    }
    if (StrongBox->isChecked()) {
        if (acceptPassphrase(NewPassword->text()))
            accept();
        return;
    }
    if (!reportOldPassword())
        return;
    if (strongDiary_
        && !AskConfirmation(QCoreApplication::translate(
            "PasswordDialog", "Move from strong encryption to the compatible password? The compatible "
                              "cipher keeps casual readers out, but anyone who tries can break it in "
                              "moments.")))
        return;
    if (ProcessPassword(currentKey(), AsStored(NewPassword->text())))
        accept();
}

bool TGetPassword::acceptPassphrase(const QString &passphrase)
{
    const int length = PassphraseLength(passphrase);
    if (length < MinPassphraseLength || length > MaxPassphraseLength) {
        ShowInformation(QCoreApplication::translate("PasswordDialog",
                                                    "A passphrase for strong encryption has 8 to 1,024 characters."));
        return false;
    }
    if (ConfirmPassword->text() != passphrase) {
        ShowInformation(QCoreApplication::translate("PasswordDialog", "The passphrase and its confirmation differ."));
        return false;
    }
    if (!reportOldPassword())
        return false;
    setBusy(true);
    QString error;
    DiaryKey newKey;
    if (strongDiary_) {
        // The same passphrase again opens the same key: nothing to rewrite.
        const DiaryKey::Parameters same = oldKey_.StrongParameters();
        newKey = DeriveWhileWaiting([passphrase, same] { return DiaryKey::Derive(passphrase, same, nullptr); });
    }
    if (!newKey.IsStrong())
        newKey = DeriveWhileWaiting([passphrase, &error] { return DiaryKey::Create(passphrase, &error); });
    if (!newKey.IsStrong()) {
        setBusy(false);
        ShowError(QCoreApplication::translate("PasswordDialog",
                                              "Strong encryption could not be set up, because %1. Nothing was changed.")
                      .arg(error));
        return false;
    }
    ConfirmPassword->clear();
    return ProcessPassword(currentKey(), newKey);
}

void TGetPassword::ClearButtonClick()
{
    if (exitRejected_)
        return;
    if (!reportOldPassword())
        return;
    if ((strongDiary_ || !UserPassword.isEmpty())
        && !AskConfirmation(
            strongDiary_ ? QCoreApplication::translate(
                "PasswordDialog", "Remove strong encryption? Every entry is then stored as plain text "
                                  "that anyone who can open the diary's folder can read.")
                         : QCoreApplication::translate("PasswordDialog",
                                                       "Remove the password? Every entry is then stored as plain text "
                                                       "that anyone who can open the diary's folder can read.")))
        return;
    if (ProcessPassword(currentKey(), DiaryKey()))
        accept();
}

void TGetPassword::setBusy(bool busy)
{
    OKButton->setEnabled(!busy);
    CancelButton->setEnabled(!busy);
    ClearButton->setEnabled(!busy);
    Panel1->setVisible(!busy);
}

bool TGetPassword::ProcessPassword(const DiaryKey &oldKey, const DiaryKey &newKey)
{
    setBusy(true);
    Gauge1->setRange(0, CountEntryFiles());
    if (newKey == oldKey) {
        // Only QY.INI is written again (a strong key's section is as it was).
        if (!newKey.IsStrong() && !StorePassword(newKey.Password())) {
            setBusy(false);
            return false;
        }
        UserPassword = newKey.Password();
        Key = newKey;
        return true;
    }

    // Files under another key than the diary's (written on a machine that
    // was away during an earlier change) never stop the change: brought in
    // first where the user gives their password, else left as they are.
    const QStringList aside = BringInEntryFiles(
        oldKey,
        //: Ends a message after "Close": what the Close button then does
        QCoreApplication::translate("PasswordDialog",
                                    "leaves them aside, as they are, and changes the password of every other entry."),
        this);
    Gauge1->setRange(0, CountEntryFiles());
    Gauge1->setValue(0);
    Gauge1->show();
    QString error;
    QStringList kept;
    const PasswordChangeResult result = ChangeEntryPassword(
        oldKey, newKey,
        [this](int done, int) {
            Gauge1->setValue(done);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        },
        &error, &kept, aside);
    if (!aside.isEmpty() && result == PasswordChangeResult::Changed)
        ShowInformation(
            QCoreApplication::translate("PasswordDialog",
                                        "%n file(s) were left aside as they are, under the earlier password they "
                                        "were written with: %1. Each start names them again.",
                                        nullptr, int(aside.size()))
                .arg(aside.join(QStringLiteral(", "))));
    Gauge1->hide();
    if (!kept.isEmpty())
        ShowInformation(
            QCoreApplication::translate("PasswordDialog",
                                        "%n file(s) arrived from another machine during the password change. "
                                        "Nothing of them is lost: they are kept as other versions of their days, "
                                        "offered beside the entries: %1",
                                        nullptr, int(kept.size()))
                .arg(kept.join(QStringLiteral(", "))));

    switch (result) {
    case PasswordChangeResult::Changed:
        // The change run has stored the new key in QY.INI.
        UserPassword = newKey.Password();
        Key = newKey;
        if (newKey.IsStrong())
            ShowInformation(QCoreApplication::translate("PasswordDialog",
                                                        "Strong encryption is on. Be sure to remember your passphrase: "
                                                        "without it no one can open the diary, Quillary! included."));
        else if (UserPassword.isEmpty())
            ShowInformation(
                QCoreApplication::translate("PasswordDialog", "Password cleared. No password now required."));
        else
            ShowInformation(QCoreApplication::translate("PasswordDialog", "Be sure to write down your new password: %1")
                                .arg(UserPassword));
        return true;
    case PasswordChangeResult::NotChanged:
    case PasswordChangeResult::Interrupted:
        ShowError(QCoreApplication::translate("PasswordDialog",
                                              "The password was not changed, because %1. Every entry and QY.INI "
                                              "keep the previous password.")
                      .arg(error));
        setBusy(false);
        Gauge1->setValue(0);
        return false;
    case PasswordChangeResult::Pending:
        break;
    }
    // The diary is between two passwords on disk; only a fresh start sets it
    // right, so nothing may be read or saved before that.
    ShowError(QCoreApplication::translate("PasswordDialog",
                                          "The password change stopped, because %1, and could not be undone now. "
                                          "Quillary! closes; when it starts again it finishes or undoes the change, "
                                          "so that every entry has one password.")
                  .arg(error));
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
    return true;
}
