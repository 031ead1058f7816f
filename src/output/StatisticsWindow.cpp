#include "output/StatisticsWindow.h"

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
    return n == 1 ? QStringLiteral("1 entry") : QStringLiteral("%1 entries").arg(Number(n));
}

// The names of the figures, in the order shown.
const char *const FigureNames[] = {"Entries",     "Words",          "Words per entry",     "Words in the year",
                                   "Longest run", "Current run",    "Most-written month",  "Most-written weekday",
                                   "First entry", "Last entry"};

} // namespace

// --- the window ------------------------------------------------------------

TStatisticsForm::TStatisticsForm(const DiaryKey &key, const QDate &shownDate, QWidget *parent)
    : QDialog(parent), key_(key), shown_(shownDate.isValid() ? shownDate : Today())
{
    setObjectName(QStringLiteral("StatisticsForm"));
    setWindowTitle(QStringLiteral("Diary Statistics"));
    auto *layout = new QVBoxLayout(this);

    auto *yearRow = new QHBoxLayout;
    auto *yearLabel = new QLabel(QStringLiteral("&Year:"), this);
    YearBox = new QComboBox(this);
    YearBox->setObjectName(QStringLiteral("YearBox"));
    YearBox->setAccessibleName(QStringLiteral("Year"));
    yearLabel->setBuddy(YearBox);
    YearBox->addItem(QString::number(shown_.year()), shown_.year());
    yearRow->addWidget(yearLabel);
    yearRow->addWidget(YearBox);
    yearRow->addStretch(1);
    layout->addLayout(yearRow);

    HeatMap = new THeatMap(this);
    HeatMap->SetYear(ShadesOfYear({}, shown_.year()), Today());
    layout->addWidget(HeatMap, 0, Qt::AlignHCenter);
    auto *hint = new QLabel(QStringLiteral("Each square is a day, darker for a longer entry.\n"
                                           "Click one, or choose it with the arrow keys and press Enter, to open it."),
                            this);
    hint->setObjectName(QStringLiteral("HeatMapHint"));
    layout->addWidget(hint);

    figures_ = new QFormLayout;
    // The values grow and shrink as the counts come: they take the width.
    figures_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const char *name : FigureNames) {
        auto *value = new QLabel(QStringLiteral("..."), this);
        value->setObjectName(QString::fromLatin1(name));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // In the Tab order, for a screen reader to say it after its name
        // (the label it is labelled by).
        value->setFocusPolicy(Qt::TabFocus);
        auto *label = new QLabel(QString::fromLatin1(name) + QLatin1Char(':'), this);
        // The value is read as its own text, after the name's label.
        label->setBuddy(value);
        figures_->addRow(label, value);
    }
    layout->addLayout(figures_);

    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    layout->addWidget(StatusLabel);

    auto *buttons = new QDialogButtonBox(this);
    CopyButton = buttons->addButton(QStringLiteral("&Copy Picture"), QDialogButtonBox::ActionRole);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    SaveButton = buttons->addButton(QStringLiteral("&Save Picture..."), QDialogButtonBox::ActionRole);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    CloseButton = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    for (QPushButton *button : {CopyButton, SaveButton, CloseButton})
        button->setAutoDefault(false);
    layout->addWidget(buttons);

    SaveDialog = new QFileDialog(this, QStringLiteral("Save Picture"));
    SaveDialog->setObjectName(QStringLiteral("SaveDialog"));
    SaveDialog->setOption(QFileDialog::DontUseNativeDialog);
    SaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog->setNameFilter(QStringLiteral("PNG pictures (*.png)"));
    SaveDialog->setDefaultSuffix(QStringLiteral("png"));

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(CopyButton, &QPushButton::clicked, this, &TStatisticsForm::CopyPicture);
    connect(SaveButton, &QPushButton::clicked, this, [this] {
        SaveDialog->selectFile(QStringLiteral("Diary %1.png").arg(HeatMap->Year()));
        if (SaveDialog->exec() == QDialog::Accepted && !SaveDialog->selectedFiles().isEmpty())
            SavePicture(SaveDialog->selectedFiles().first());
    });
    connect(YearBox, &QComboBox::currentIndexChanged, this, [this] { ShowYear(); });
    connect(HeatMap, &THeatMap::DateChosen, this, [this](const QDate &date) {
        chosen_ = date;
        accept();
    });
    HeatMap->setFocus();
    // Within the screen, at any scale.
    adjustSize();
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        resize(std::min(width(), room.width() - 16), std::min(height(), room.height() - 16));
    }
}

TStatisticsForm::~TStatisticsForm()
{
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
    StatusLabel->setText(QStringLiteral("Counting the entries..."));
    cancel_ = std::make_shared<std::atomic_bool>(false);
    const auto cancel = cancel_;
    const DiaryKey key = key_;
    QPointer<TStatisticsForm> form(this);
    counting_ = QtConcurrent::run([form, cancel, key] {
        QStringList unreadable;
        CountDiaryWords(QDate(1, 1, 1), QDate(9999, 12, 31), key, &unreadable, cancel.get(),
                        [&](const DayWords &part) {
                            // The form lives until the counting has ended (its
                            // end waits for it); the queued call is dropped
                            // with it.
                            QMetaObject::invokeMethod(form.data(), [form, part] { form->Add(part); },
                                                      Qt::QueuedConnection);
                        });
        if (!*cancel)
            QMetaObject::invokeMethod(form.data(), [form, unreadable] { form->Finish(unreadable); },
                                      Qt::QueuedConnection);
    });
}

void TStatisticsForm::Add(const DayWords &days)
{
    days_.insert(days);
    // The figures of what is counted so far, a few times a second.
    if (lastShown_.isValid() && lastShown_.elapsed() < 200)
        return;
    StatusLabel->setText(QStringLiteral("Counting the entries... %1 so far").arg(Number(days_.size())));
    ShowFigures();
    lastShown_.start();
}

void TStatisticsForm::Finish(const QStringList &unreadable)
{
    StatusLabel->setText(unreadable.isEmpty()
                             ? QString()
                             : QStringLiteral("%1 not counted: %2")
                                   .arg(unreadable.size() == 1 ? QStringLiteral("1 entry could not be read and is")
                                                               : QStringLiteral("%1 entries could not be read and are")
                                                                     .arg(unreadable.size()),
                                        unreadable.first()));
    StatusLabel->setVisible(!unreadable.isEmpty());
    finished_ = true;
    ShowFigures();
    emit Done();
}

void TStatisticsForm::ShowFigures()
{
    shownFigures_ = FiguresOf(days_, Today());
    const DiaryFigures &figures = shownFigures_;
    // The years to choose from: every year written, and the one shown.
    const int chosenYear = YearBox->currentData().toInt();
    QList<int> years = figures.entriesByYear.keys();
    if (!years.contains(shown_.year()))
        years << shown_.year();
    std::sort(years.begin(), years.end());
    if (years.size() != YearBox->count()) {
        const QSignalBlocker quiet(YearBox);
        YearBox->clear();
        for (const int year : years)
            YearBox->addItem(QString::number(year), year);
        YearBox->setCurrentIndex(YearBox->findData(chosenYear));
    }
    const auto set = [this](const char *name, const QString &text) { Figure(QString::fromLatin1(name))->setText(text); };
    const auto run = [](const DayRun &r) {
        if (r.days == 0)
            return QStringLiteral("none");
        return r.days == 1 ? QStringLiteral("1 day, %1").arg(DateWithoutWeekday(r.first))
                           : QStringLiteral("%1 days, %2 to %3")
                                 .arg(Number(r.days), DateWithoutWeekday(r.first), DateWithoutWeekday(r.last()));
    };
    const QLocale locale;
    set("Entries", Number(figures.entries));
    set("Words", Number(figures.words));
    set("Words per entry", Number(figures.AverageWords()));
    set("Longest run", run(figures.longestRun));
    set("Current run", run(figures.currentRun));
    set("Most-written month", figures.busiestMonth
                                  ? QStringLiteral("%1 (%2)").arg(locale.standaloneMonthName(figures.busiestMonth),
                                                                  Entries(figures.busiestMonthEntries))
                                  : QStringLiteral("none"));
    set("Most-written weekday", figures.busiestWeekday
                                    ? QStringLiteral("%1 (%2)").arg(locale.standaloneDayName(figures.busiestWeekday),
                                                                    Entries(figures.busiestWeekdayEntries))
                                    : QStringLiteral("none"));
    set("First entry", figures.first.isValid() ? LongDate(figures.first) : QStringLiteral("none"));
    set("Last entry", figures.last.isValid() ? LongDate(figures.last) : QStringLiteral("none"));
    ShowYear();
}

void TStatisticsForm::ShowYear()
{
    const int year = YearBox->currentData().toInt();
    const DiaryFigures &figures = shownFigures_;
    const auto label = qobject_cast<QLabel *>(figures_->labelForField(Figure(QStringLiteral("Words in the year"))));
    if (label)
        label->setText(QStringLiteral("Words in %1:").arg(year));
    Figure(QStringLiteral("Words in the year"))
        ->setText(QStringLiteral("%1 in %2").arg(Number(figures.wordsByYear.value(year)),
                                                 Entries(figures.entriesByYear.value(year))));
    HeatMap->SetYear(ShadesOfYear(days_, year), Today());
}

void TStatisticsForm::MarkDays(const QSet<QDate> &days, const QString &note)
{
    HeatMap->MarkDays(days, note);
    if (auto *hint = findChild<QLabel *>(QStringLiteral("HeatMapHint")); hint && !days.isEmpty())
        hint->setText(hint->text() + QStringLiteral("\nA ring: %1.").arg(note));
}

void TStatisticsForm::CopyPicture()
{
    QGuiApplication::clipboard()->setImage(HeatMap->Picture());
}

bool TStatisticsForm::SavePicture(const QString &fileName)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QString error;
    if (!HeatMap->Picture().save(&buffer, "PNG"))
        error = QStringLiteral("The picture could not be made");
    else if (WriteFileAtomically(fileName, png, &error, ExportAccess(key_)))
        return true;
    ShowError(QStringLiteral("%1 was not saved: %2").arg(QDir::toNativeSeparators(fileName), error));
    return false;
}
