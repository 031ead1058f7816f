#include "output/RangeOptions.h"

#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/DateReader.h"
#include "base/Messages.h"
#include "base/Placement.h"
#include "calendar/CalendarWithGlyphs.h"
#include "calendar/DateSelector.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

namespace {
QString shortDate(const QDate &date)
{
    return FormatDate(QStringLiteral("ddddd"), date);
}

// The three choices of the range, for the verbs the dialogs are made with.
const char *const RangeChoices[][3] = {
    {QT_TRANSLATE_NOOP("TDateRangeOptions", "Print current entry only"),
     QT_TRANSLATE_NOOP("TDateRangeOptions", "Print all entries"),
     QT_TRANSLATE_NOOP("TDateRangeOptions", "Print range of dates")},
    {QT_TRANSLATE_NOOP("TDateRangeOptions", "Export current entry only"),
     QT_TRANSLATE_NOOP("TDateRangeOptions", "Export all entries"),
     QT_TRANSLATE_NOOP("TDateRangeOptions", "Export range of dates")},
};

// A choice of the range (0: the current entry, 1: all, 2: a range) with
// the dialog's verb; a verb of its own (already in the user's language)
// goes before the choice's words.
QString RangeChoice(const QString &verb, int choice)
{
    if (verb == QLatin1String("Print"))
        return TDateRangeOptions::tr(RangeChoices[0][choice]);
    if (verb == QLatin1String("Export"))
        return TDateRangeOptions::tr(RangeChoices[1][choice]);
    switch (choice) {
    case 0:
        //: %1 is the dialog's verb ("Print").
        return TDateRangeOptions::tr("%1 current entry only").arg(verb);
    case 1:
        //: %1 is the dialog's verb ("Print").
        return TDateRangeOptions::tr("%1 all entries").arg(verb);
    default:
        //: %1 is the dialog's verb ("Print").
        return TDateRangeOptions::tr("%1 range of dates").arg(verb);
    }
}
} // namespace

TDateRangeOptions::TDateRangeOptions(const QString &verb, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    QFont formFont(QStringLiteral("Arial"));
    formFont.setPixelSize(11);
    setFont(formFont);

    auto radio = [this](QRadioButton *&b, const char *name, const QString &caption,
                        const QString &hint) {
        b = new QRadioButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
    };
    radio(PrintCurrentOnly, "PrintCurrentOnly", RangeChoice(verb, 0), tr("Print only the currntly showing entry"));
    // The hint keeps its old words; a screen reader spells them right.
    PrintCurrentOnly->setAccessibleDescription(tr("Print only the currently showing entry"));
    radio(PrintAll, "PrintAll", RangeChoice(verb, 1), tr("Print all diary entries"));
    radio(PrintRangeOfDates, "PrintRangeOfDates", RangeChoice(verb, 2),
          tr("Print diary entries that fall between a starting \nand ending date"));
    // One choice at all times: clicking the chosen one again keeps it.
    auto *choices = new QButtonGroup(this);
    for (QRadioButton *b : {PrintCurrentOnly, PrintAll, PrintRangeOfDates})
        choices->addButton(b);
    PrintCurrentOnly->setChecked(true);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setFrameShadow(QFrame::Sunken);

    auto label = [this](QLabel *&l, const char *name, const QString &caption) {
        l = new QLabel(caption, Panel1);
        l->setObjectName(QString::fromLatin1(name));
    };
    // A date box is as wide as a long date and a little more, not the
    // style's usual width of an edit box.
    const int dateWidth = fontMetrics().horizontalAdvance(shortDate(QDate(2000, 12, 28))
                                                          + QStringLiteral("00"))
        + 12;
    auto edit = [this, dateWidth](QLineEdit *&e, const char *name, const QString &hint) {
        e = new QLineEdit(Panel1);
        e->setObjectName(QString::fromLatin1(name));
        e->setToolTip(hint);
        e->setFixedWidth(dateWidth);
        e->installEventFilter(this);
    };
    auto calendar = [this](QToolButton *&b, const char *name, const QString &hint) {
        b = new QToolButton(Panel1);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        b->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        connect(b, &QToolButton::clicked, this, [this, b] { CalendarFromClick(b); });
    };
    label(DateEditLabel, "DateEditLabel", tr("Starting Date"));
    edit(DateEditFrom, "DateEditFrom", tr("Print diary entries starting with this date"));
    calendar(CalendarFrom, "CalendarFrom", tr("Select the starting date from a calendar"));
    DateEditFrom->setAccessibleName(tr("Starting date"));
    CalendarFrom->setAccessibleName(tr("Starting date from a calendar"));
    label(Label1, "Label1", tr("Ending Date"));
    edit(DateEditTo, "DateEditTo", tr("Print diary entries up to and including this date"));
    calendar(CalendarTo, "CalendarTo", tr("Select the ending date from a calendar"));
    DateEditTo->setAccessibleName(tr("Ending date"));
    CalendarTo->setAccessibleName(tr("Ending date from a calendar"));
    label(DateFormat, "DateFormat",
          //: %1 is the pattern of a short date ("M/d/yyyy").
          tr("(use: %1)").arg(DateFormats().ShortDateFormat));
    // Said as an example, not spelt out as a pattern ("d M M M y y y y").
    DateFormat->setAccessibleName(tr("Write dates like %1").arg(FormatDate(DateFormats().ShortDateFormat, Today())));
    DateFormat->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    OKButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                               tr("Ok"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                   tr("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setAutoDefault(false);

    connect(PrintCurrentOnly, &QRadioButton::toggled, this, &TDateRangeOptions::PrintCurrentOnlyClick);
    connect(PrintAll, &QRadioButton::toggled, this, &TDateRangeOptions::PrintRangeOfDatesClick);
    connect(PrintRangeOfDates, &QRadioButton::toggled, this,
            &TDateRangeOptions::PrintRangeOfDatesClick);
    connect(DateEditFrom, &QLineEdit::textChanged, this, &TDateRangeOptions::DateEditFromChange);
    connect(DateEditTo, &QLineEdit::textChanged, this, &TDateRangeOptions::DateEditToChange);
    connect(OKButton, &QPushButton::clicked, this, &TDateRangeOptions::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TDateRangeOptions::CancelButtonClick);

    FromDate = Today();
    ToDate = Today();
}

bool TDateRangeOptions::ValidDateText(const QString &text)
{
    return IsShortDate(text);
}

void TDateRangeOptions::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TDateRangeOptions::FormActivate()
{
    if (!FirstShow)
        return;
    DateEditFrom->setText(shortDate(FromDate));
    DateEditTo->setText(shortDate(ToDate));
    SetButtons();
    FirstShow = false;
}

void TDateRangeOptions::SetButtons()
{
    const bool range = PrintRangeOfDates->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(DateEditFrom), static_cast<QWidget *>(DateEditTo),
                       static_cast<QWidget *>(CalendarFrom), static_cast<QWidget *>(CalendarTo)})
        w->setEnabled(range);
    OKButton->setEnabled(!range
                         || (ValidDateText(DateEditFrom->text()) && ValidDateText(DateEditTo->text())));
}

bool TDateRangeOptions::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && (watched == DateEditFrom || watched == DateEditTo)) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Switching windows or opening a menu leaves no box; nor does
        // reaching for Cancel, which throws the typing away anyway.
        const bool leftTheBox = reason != Qt::ActiveWindowFocusReason
            && reason != Qt::PopupFocusReason && QApplication::focusWidget() != CancelButton;
        if (leftTheBox && !inExit_)
            DateEditFromExit(static_cast<QLineEdit *>(watched));
    }
    return QDialog::eventFilter(watched, event);
}

void TDateRangeOptions::DateEditFromExit(QLineEdit *sender)
{
    const QString text = sender->text();
    if (text.isEmpty()) {
        SetButtons();
        return;
    }
    const QDate date = ReadShortDate(text);
    if (date.isValid()) {
        sender->setText(shortDate(date));
        SetButtons();
        return;
    }
    inExit_ = true; // the message box takes the focus from the box
    //: %1 is the pattern of a short date ("M/d/yyyy"), %2 today's date written so.
    ShowInformation(tr("Please use the date format %1\n   Example: %2").arg(DateFormats().ShortDateFormat,
                                                                          shortDate(Today())));
    sender->setText(shortDate(sender == DateEditFrom ? FromDate : ToDate));
    sender->setFocus();
    inExit_ = false;
    SetButtons();
}

void TDateRangeOptions::CalendarFromClick(QToolButton *sender)
{
    QLineEdit *box = sender == CalendarFrom ? DateEditFrom : DateEditTo;
    TDateSelector selector(this);
    PlaceDialog(&selector);
    const QDate typed = ReadShortDate(box->text());
    selector.InitialDate = typed.isValid() ? typed : Today();
    selector.OnMarkDays = OnMarkDays;
    if (selector.exec() == mrOk)
        box->setText(shortDate(selector.Calendar->CalendarDate()));
}

void TDateRangeOptions::OKButtonClick()
{
    CurrentOnlyChosen = PrintCurrentOnly->isChecked();
    AllChosen = PrintAll->isChecked();
    if (!CurrentOnlyChosen && !AllChosen) {
        const QDate from = ReadShortDate(DateEditFrom->text());
        const QDate to = ReadShortDate(DateEditTo->text());
        // Ok is disabled while a box holds no date; Enter cannot pass one.
        if (!from.isValid() || !to.isValid())
            return;
        FromDate = from;
        ToDate = to;
    } else {
        ToDate = FromDate;
    }
    done(mrOk);
}

void TDateRangeOptions::CancelButtonClick()
{
    done(mrCancel);
}

void TDateRangeOptions::reject()
{
    done(mrCancel);
}
