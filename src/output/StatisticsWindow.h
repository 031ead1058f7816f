#pragma once

#include "output/DiaryStatistics.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFuture>
#include <QSet>
#include <memory>

class QComboBox;
class QFileDialog;
class QFormLayout;
class QLabel;
class QPushButton;

class THeatMap;

// "Diary Statistics": the figures of the whole diary and a year's picture.
// The entries are counted in the background once the window shows, the
// figures filling as they come.
class TStatisticsForm : public QDialog
{
    Q_OBJECT
public:
    TStatisticsForm(const DiaryKey &key, const QDate &shownDate, QWidget *parent = nullptr);
    ~TStatisticsForm() override;

    QComboBox *YearBox = nullptr;
    THeatMap *HeatMap = nullptr;
    QLabel *StatusLabel = nullptr;
    QPushButton *CopyButton = nullptr, *SaveButton = nullptr, *CloseButton = nullptr;
    // The figures by their names ("Entries", "Words", ...).
    QLabel *Figure(const QString &name) const;
    // Asks where to save the picture; tests answer it.
    QFileDialog *SaveDialog = nullptr;

    // Marks days on the year map (the days of the tags chosen in the Tags
    // window), with what the mark says of them ("tagged #walk").
    void MarkDays(const QSet<QDate> &days, const QString &note);
    // Starts counting (at show, unless started).
    void Start();
    bool Counting() const;
    // Every entry counted.
    bool Finished() const { return finished_; }
    const DayWords &Counted() const { return days_; }
    // The date of the square chosen; null when the window was closed.
    QDate Chosen() const { return chosen_; }
    // Copies the picture to the clipboard; saves it as PNG (false with the
    // reason shown when it cannot be written).
    void CopyPicture();
    bool SavePicture(const QString &fileName);

signals:
    // All counted (or the counting ended by an unreadable diary).
    void Done();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Add(const DayWords &days);
    void ShowFigures();
    void ShowYear();
    void Finish(const QStringList &unreadable);

    DiaryKey key_;
    QDate shown_;
    DayWords days_;
    DiaryFigures shownFigures_; // of days_, as last shown
    QDate chosen_;
    QFormLayout *figures_ = nullptr;
    QFuture<void> counting_;
    std::shared_ptr<std::atomic_bool> cancel_;
    bool started_ = false;
    bool finished_ = false;
    QElapsedTimer lastShown_; // when the figures were last shown
};
