/*
 * Shows diary statistics in a dialog: a heat map of one year, a form of figures, and export of the
 * map as a picture. Showing the window starts one background count of every entry's words (Start).
 * Its parts reach the GUI thread through queued calls to Add, which gathers them in days_ and
 * refreshes the figures at most every 200 ms; Finish reports unreadable entries and draws the
 * final figures. ShowFigures recomputes everything from days_ and rebuilds the year list, and
 * ShowYear redraws the year's row and map from the last figures. The destructor raises the shared
 * cancel flag and waits, so the worker never outlives the form.
 */
#include "output/StatisticsWindow.h"

#include "base/TaskThreads.h"

#include "output/HeatMap.h"

#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/SafeFile.h"
#include "base/Messages.h"
#include "output/EntryExport.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {


QString LongDate(const QDate &date)
{
    return FormatDate(DateFormats().LongDateFormat, date);
}

// The long date without its weekday, for the runs' two dates on a line.
QString DateWithoutWeekday(const QDate &date)
{
    // Removes each run of four or more d's with the commas, dots and spaces after it. "dddd, MMMM
    // d, yyyy" becomes "MMMM d, yyyy"; the single d is kept.
    static const QRegularExpression weekday(QStringLiteral("d{4,}[,.\\s]*"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString pattern = DateFormats().LongDateFormat;
    pattern.remove(weekday);
    return FormatDate(pattern.trimmed(), date);
}

QString Number(qint64 n)
{
    return QLocale().toString(n);
}

QString Entries(int n)
{
    // %Ln puts in the count with the locale's digit grouping; the plural form comes from the
    // translation.
    return TStatisticsForm::tr("%Ln entries", nullptr, n);
}

// The names of the figures, in the order shown.
// (Each also names its value's label.)
const char *const FigureNames[] = {
    QT_TRANSLATE_NOOP("TStatisticsForm", "Entries"),
    QT_TRANSLATE_NOOP("TStatisticsForm", "Words"),
    QT_TRANSLATE_NOOP("TStatisticsForm", "Words per entry"),
    QT_TRANSLATE_NOOP("TStatisticsForm", "Words in the year"),
    //: The most days in a row with an entry.
    QT_TRANSLATE_NOOP("TStatisticsForm", "Longest run"),
    //: The days in a row with an entry up to today.
    QT_TRANSLATE_NOOP("TStatisticsForm", "Current run"),
    QT_TRANSLATE_NOOP("TStatisticsForm", "Most-written month"),
    QT_TRANSLATE_NOOP("TStatisticsForm", "Most-written weekday"),
    QT_TRANSLATE_NOOP("TStatisticsForm", "First entry"),
    QT_TRANSLATE_NOOP("TStatisticsForm", "Last entry"),
};

// A figure's name as its value's label: "Entries:".
QString FigureLabel(const QString &name)
{
    //: A figure's name before its value.
    return TStatisticsForm::tr("%1:").arg(name);
}

} // namespace

// --- the window ------------------------------------------------------------

TStatisticsForm::TStatisticsForm(const DiaryKey &key, const QDate &shownDate, QWidget *parent)
    : QDialog(parent), key_(key), shown_(shownDate.isValid() ? shownDate : Today())
{
    setObjectName(QStringLiteral("StatisticsForm"));
    setWindowTitle(tr("Diary Statistics"));
    auto *layout = new QVBoxLayout(this);

    auto *yearRow = new QHBoxLayout;
    auto *yearLabel = new QLabel(tr("&Year:"), this);
    YearBox = new QComboBox(this);
    YearBox->setObjectName(QStringLiteral("YearBox"));
    YearBox->setAccessibleName(tr("Year"));
    yearLabel->setBuddy(YearBox);
    // The shown year is offered from the start, so ShowYear and the suggested file name have a
    // year before any count arrives.
    YearBox->addItem(QString::number(shown_.year()), shown_.year());
    yearRow->addWidget(yearLabel);
    yearRow->addWidget(YearBox);
    yearRow->addStretch(1);
    layout->addLayout(yearRow);

    HeatMap = new THeatMap(this);
    // An empty map for that year until the first figures come in.
    HeatMap->SetYear(ShadesOfYear({}, shown_.year()), Today());
    layout->addWidget(HeatMap, 0, Qt::AlignHCenter);
    auto *hint = new QLabel(tr("Each square is a day, darker for a longer entry.\n"
                              "Click one, or choose it with the arrow keys and press Enter, to open it."),
                            this);
    hint->setObjectName(QStringLiteral("HeatMapHint"));
    layout->addWidget(hint);

    figures_ = new QFormLayout;
    // The values grow and shrink as the counts come: they take the width.
    figures_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const char *name : FigureNames) {
        auto *value = new QLabel(QStringLiteral("..."), this);
        // The value label's object name is the untranslated figure name, and Figure() finds the
        // label by it. Every name passed to Figure must match an entry of FigureNames exactly, or
        // the lookup returns null.
        value->setObjectName(QString::fromLatin1(name));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // In the Tab order, for a screen reader to say it after its name
        // (the label it is labelled by).
        value->setFocusPolicy(Qt::TabFocus);
        auto *label = new QLabel(FigureLabel(tr(name)), this);
        // The value is read as its own text, after the name's label.
        label->setBuddy(value);
        figures_->addRow(label, value);
    }
    layout->addLayout(figures_);

    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    layout->addWidget(StatusLabel);

    auto *buttons = new QDialogButtonBox(this);
    CopyButton = buttons->addButton(tr("&Copy Picture"), QDialogButtonBox::ActionRole);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    SaveButton = buttons->addButton(tr("&Save Picture..."), QDialogButtonBox::ActionRole);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    CloseButton = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    for (QPushButton *button : {CopyButton, SaveButton, CloseButton})
        button->setAutoDefault(false);
    layout->addWidget(buttons);

    SaveDialog = new QFileDialog(this, tr("Save Picture"));
    SaveDialog->setObjectName(QStringLiteral("SaveDialog"));
    SaveDialog->setOption(QFileDialog::DontUseNativeDialog);
    SaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog->setNameFilter(tr("PNG pictures (*.png)"));
    SaveDialog->setDefaultSuffix(QStringLiteral("png"));

    // Close has the reject role, so both Close and Esc close the dialog through reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(CopyButton, &QPushButton::clicked, this, &TStatisticsForm::CopyPicture);
    connect(SaveButton, &QPushButton::clicked, this, [this] {
        SaveDialog->selectFile(
            //: The name the picture of a year is offered to be saved under.
            tr("Diary %1.png").arg(HeatMap->Year()));
        if (SaveDialog->exec() == QDialog::Accepted && !SaveDialog->selectedFiles().isEmpty())
            SavePicture(SaveDialog->selectedFiles().first());
    });
    connect(YearBox, &QComboBox::currentIndexChanged, this, [this] { ShowYear(); });
    connect(HeatMap, &THeatMap::DateChosen, this, [this](const QDate &date) {
        // The clicked day is kept in chosen_, and the dialog closes as accepted.
        chosen_ = date;
        accept();
    });
    HeatMap->setFocus();
    // Within the screen, at any scale.
    adjustSize();
    // Leaves 16 pixels spare on each axis: with 1366×728 available, a 900×800 dialog is resized to
    // 900×712.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        resize(std::min(width(), room.width() - 16), std::min(height(), room.height() - 16));
    }
}

TStatisticsForm::~TStatisticsForm()
{
    // Raising the flag tells the count it is cancelled. Waiting afterwards keeps the worker from
    // calling back into a destroyed form.
    if (cancel_)
        *cancel_ = true;
    counting_.waitForFinished();
}

QLabel *TStatisticsForm::Figure(const QString &name) const
{
    return findChild<QLabel *>(name, Qt::FindDirectChildrenOnly);
}

void TStatisticsForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show moves the focus; later shows keep the focus where the user left it, and
    // Start returns at once.
    if (!started_)
        HeatMap->setFocus(); // the arrows move over the days from the start
    Start();
}

bool TStatisticsForm::Counting() const
{
    return counting_.isRunning();
}

void TStatisticsForm::Start()
{
    if (started_)
        return;
    started_ = true;
    StatusLabel->setText(tr("Counting the entries..."));
    // Each count gets its own flag. The worker holds a shared_ptr copy, so the flag lives as long
    // as either side needs it.
    cancel_ = std::make_shared<std::atomic_bool>(false);
    const auto cancel = cancel_;
    // The key and a guarded pointer are copied into the task, so the worker thread itself reads no
    // members of the form.
    const DiaryKey key = key_;
    QPointer<TStatisticsForm> form(this);
    counting_ = QtConcurrent::run(&TaskThreads(), [form, cancel, key] {
        QStringList unreadable;
        CountDiaryWords(QDate(1, 1, 1), QDate(9999, 12, 31), key, &unreadable, cancel.get(),
                        [&](const DayWords &part) {
                            // The form lives until the counting has ended (its
                            // end waits for it); the queued call is dropped
                            // with it.
                            QMetaObject::invokeMethod(form.data(), [form, part] { form->Add(part); },
                                                      Qt::QueuedConnection);
                        });
        // After a cancel Finish is not posted, so the form never shows a partial count as
        // finished.
        if (!*cancel)
            QMetaObject::invokeMethod(form.data(), [form, unreadable] { form->Finish(unreadable); },
                                      Qt::QueuedConnection);
    });
}

void TStatisticsForm::Add(const DayWords &days)
{
    // Every part is kept, even when the display is skipped, so the next refresh or Finish includes
    // all of them.
    days_.insert(days);
    // The figures of what is counted so far, a few times a second.
    if (lastShown_.isValid() && lastShown_.elapsed() < 200)
        return;
    StatusLabel->setText(tr("Counting the entries... %1 so far").arg(Number(days_.size())));
    ShowFigures();
    lastShown_.start();
}

void TStatisticsForm::Finish(const QStringList &unreadable)
{
    StatusLabel->setText(unreadable.isEmpty()
                             ? QString()
                             //: %1 is the first entry's reason.
                             : tr("%n entries could not be read and are not counted: %1", nullptr,
                                  int(unreadable.size()))
                                   .arg(unreadable.first()));
    // The status line is hidden when every entry was read. Otherwise it gives how many failed and
    // the first name.
    StatusLabel->setVisible(!unreadable.isEmpty());
    finished_ = true;
    ShowFigures();
    emit Done();
}

void TStatisticsForm::ShowFigures()
{
    // The figures are recomputed from all the days gathered so far and kept, so ShowYear can reuse
    // them without counting again.
    shownFigures_ = FiguresOf(days_, Today());
    const DiaryFigures &figures = shownFigures_;
    // The years to choose from: every year written, and the one shown.
    const int chosenYear = YearBox->currentData().toInt();
    QList<int> years = figures.entriesByYear.keys();
    if (!years.contains(shown_.year()))
        years << shown_.year();
    std::sort(years.begin(), years.end());
    // The list is rebuilt only when its length changes. The blocker stops clear() and addItem()
    // from firing ShowYear on a half-built list, and findData selects the earlier choice again by
    // its year.
    if (years.size() != YearBox->count()) {
        const QSignalBlocker quiet(YearBox);
        YearBox->clear();
        for (const int year : years)
            YearBox->addItem(QString::number(year), year);
        YearBox->setCurrentIndex(YearBox->findData(chosenYear));
    }
    const auto set = [this](const char *name, const QString &text) { Figure(QString::fromLatin1(name))->setText(text); };
    const auto run = [](const DayRun &r) {
        // A run of 0 days reads "none" and a 1-day run gives its single date. A 5-day run from 3
        // to 7 May gives "5 days, " followed by both dates, without weekdays.
        if (r.days == 0)
            return tr("none");
        //: A run of one day: its date.
        return r.days == 1 ? tr("1 day, %1").arg(DateWithoutWeekday(r.first))
                           //: A run of days: how many, its first and its last date.
                           : tr("%Ln days, %1 to %2", nullptr, r.days)
                                 .arg(DateWithoutWeekday(r.first), DateWithoutWeekday(r.last()));
    };
    const QLocale locale;
    set("Entries", Number(figures.entries));
    set("Words", Number(figures.words));
    set("Words per entry", Number(figures.AverageWords()));
    set("Longest run", run(figures.longestRun));
    set("Current run", run(figures.currentRun));
    set("Most-written month", figures.busiestMonth
                                  ? tr("%1 (%2)").arg(locale.standaloneMonthName(figures.busiestMonth),
                                                                  Entries(figures.busiestMonthEntries))
                                  : tr("none"));
    set("Most-written weekday", figures.busiestWeekday
                                    ? tr("%1 (%2)").arg(locale.standaloneDayName(figures.busiestWeekday),
                                                                    Entries(figures.busiestWeekdayEntries))
                                    : tr("none"));
    set("First entry", figures.first.isValid() ? LongDate(figures.first) : tr("none"));
    set("Last entry", figures.last.isValid() ? LongDate(figures.last) : tr("none"));
    // Called last, so the year row and the map follow the figures just computed.
    ShowYear();
}

void TStatisticsForm::ShowYear()
{
    const int year = YearBox->currentData().toInt();
    const DiaryFigures &figures = shownFigures_;
    // The row's label is renamed with the year: for 2023 it reads "Words in 2023:". A year with no
    // entries shows zero words in zero entries, because value() falls back to 0.
    const auto label = qobject_cast<QLabel *>(figures_->labelForField(Figure(QStringLiteral("Words in the year"))));
    if (label)
        label->setText(FigureLabel(tr("Words in %1").arg(year)));
    Figure(QStringLiteral("Words in the year"))
        //: The words of a year and its entries: "1,234 in 5 entries".
        ->setText(tr("%1 in %2").arg(Number(figures.wordsByYear.value(year)),
                                                 Entries(figures.entriesByYear.value(year))));
    HeatMap->SetYear(ShadesOfYear(days_, year), Today());
}

void TStatisticsForm::MarkDays(const QSet<QDate> &days, const QString &note)
{
    HeatMap->MarkDays(days, note);
    // Each call with a non-empty set appends another line to the hint; an empty set changes only
    // the map.
    if (auto *hint = findChild<QLabel *>(QStringLiteral("HeatMapHint")); hint && !days.isEmpty())
        //: Under the year's map when days of chosen tags are marked; %1 says which ("tagged #walk").
        hint->setText(hint->text() + QLatin1Char('\n') + tr("A ring: %1.").arg(note));
}

void TStatisticsForm::CopyPicture()
{
    QGuiApplication::clipboard()->setImage(HeatMap->Picture());
}

bool TStatisticsForm::SavePicture(const QString &fileName)
{
    QByteArray png;
    QBuffer buffer(&png);
    // The PNG is encoded into memory first, so a failed encoding writes no file at all; the bytes
    // are then handed to WriteFileAtomically.
    buffer.open(QIODevice::WriteOnly);
    QString error;
    if (!HeatMap->Picture().save(&buffer, "PNG"))
        error = tr("The picture could not be made");
    else if (WriteFileAtomically(fileName, png, &error, ExportAccess(key_)))
        return true;
    // Both failures end here, with the file name in the platform's separators. Only a completed
    // write returns true.
    ShowError(tr("%1 was not saved: %2").arg(QDir::toNativeSeparators(fileName), error));
    return false;
}
