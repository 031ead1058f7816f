/*
 * Previews an import of another program's diary before anything is written. The path and chosen
 * format go through ReadImportSource, and PlanImport turns the result into an ImportPlan kept in
 * plan_. The plan's counts fill the summary and the source's problems fill the list. Preview runs
 * on Enter in the path (caught by the event filter), when the path loses focus with a text other
 * than the one last read, when a format is picked, and after either Choose button returns
 * something. For a folder of Markdown notes it also walks the folder again to name the text files
 * the reader skipped silently. Import is enabled only while the latest plan has days.
 */
#include "app/ImportDiary.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The text files of a folder of notes that the reader left out without a
// word: a file whose name is no date (notes.md beside 2024-03-05.md), or a
// dated note with nothing written in it.  Hidden files and folders (an
// editor's own) are passed over as the reader passes them.
QStringList LeftOutNotes(const ImportSource &source)
{
    QStringList out;
    const QDir folder(source.path);
    // Ids of the pieces read; a file whose relative path is such an id was imported and is not
    // reported.
    QSet<QString> read;
    for (const ImportedPiece &piece : source.pieces)
        read.insert(piece.id);
    // A dated name is four, two and two digits joined by '-', '_' or '/', at the start or after a
    // slash, with any case of the extension: "journal/2024-03-05.md" and "2024_03_05.TXT" match,
    // "notes.md" does not.
    static const QRegularExpression dated(
        QStringLiteral(R"re((?:^|/)\d{4}[-_/]\d{2}[-_/]\d{2}\.(?:md|markdown|txt)$)re"),
        QRegularExpression::CaseInsensitiveOption);
    QDirIterator it(source.path, {QStringLiteral("*.md"), QStringLiteral("*.markdown"), QStringLiteral("*.txt")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // Relative to the chosen folder, with '/' separators, so it can be compared with piece ids
        // and problem texts.
        const QString relative = folder.relativeFilePath(it.next());
        // A leading dot or "/." anywhere means the file or one of its folders is hidden, e.g.
        // ".obsidian/x.md" or "a/.trash/b.md".
        if (relative.startsWith(QLatin1Char('.')) || relative.contains(QLatin1String("/.")) || read.contains(relative))
            continue;
        // Any problem text that contains the relative path already speaks for this file, so it is
        // not listed twice.
        const bool named = std::any_of(source.problems.cbegin(), source.problems.cend(),
                                       [&](const QString &problem) { return problem.contains(relative); });
        if (named)
            continue;
        // A dated file that no piece came from can only have been empty; any other file was
        // skipped for its name.
        if (dated.match(relative).hasMatch()) {
            //: %1 is a note's file name.
            out << TImportDiaryForm::tr("%1: nothing written in it, left out").arg(relative);
        } else {
            //: %1 is a note's file name.
            out << TImportDiaryForm::tr("%1: no date in its name (a daily note is named as 2024-03-05.md), "
                                        "left out")
                       .arg(relative);
        }
    }
    // Sorted so the list does not follow the order the directory walk happens to give.
    out.sort();
    return out;
}

} // namespace

// key_ is kept for PlanImport, which reads the record of earlier imports under it.
TImportDiaryForm::TImportDiaryForm(QWidget *parent, const DiaryKey &key) : QDialog(parent), key_(key)
{
    setObjectName(QStringLiteral("ImportDiaryForm"));
    setWindowTitle(tr("Import Diary"));
    auto *layout = new QVBoxLayout(this);
    auto *explanation = new QLabel(
        tr("Bring in the diary of another program: a RedNotebook data folder, a jrnl export or journal, a Day "
           "One export (.zip), a Mini Diary export, or a folder of daily Markdown notes. Entries you have keep "
           "their text; what is imported is added after it."),
        this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    auto *form = new QFormLayout;
    auto *pathRow = new QHBoxLayout;
    PathEdit = new QLineEdit(this);
    PathEdit->setObjectName(QStringLiteral("PathEdit"));
    PathEdit->setMinimumWidth(280);
    FolderButton = new QPushButton(tr("Choose F&older..."), this);
    FolderButton->setObjectName(QStringLiteral("FolderButton"));
    FileButton = new QPushButton(tr("Choose Fi&le..."), this);
    FileButton->setObjectName(QStringLiteral("FileButton"));
    pathRow->addWidget(PathEdit, 1);
    pathRow->addWidget(FolderButton);
    pathRow->addWidget(FileButton);
    auto *pathLabel = new QLabel(tr("&Diary to import:"), this);
    pathLabel->setBuddy(PathEdit);
    form->addRow(pathLabel, pathRow);
    FormatBox = new QComboBox(this);
    FormatBox->setObjectName(QStringLiteral("FormatBox"));
    // Each item's data is an ImportFormat as int; the first, None, leaves the format to be found
    // from the contents.
    FormatBox->addItem(tr("Find out from what it holds"), int(ImportFormat::None));
    for (ImportFormat format : {ImportFormat::RedNotebook, ImportFormat::Jrnl, ImportFormat::DayOne,
                                ImportFormat::MiniDiary, ImportFormat::Markdown})
        FormatBox->addItem(ImportProgramName(format), int(format));
    auto *formatLabel = new QLabel(tr("&Format:"), this);
    formatLabel->setBuddy(FormatBox);
    form->addRow(formatLabel, FormatBox);
    layout->addLayout(form);

    Summary = new QLabel(tr("Choose a folder or a file to see what it holds."), this);
    Summary->setObjectName(QStringLiteral("Summary"));
    Summary->setWordWrap(true);
    Summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Summary->setFocusPolicy(Qt::StrongFocus); // a screen reader's user reaches it with Tab
    // Its text (the counts) is what a screen reader says; this says what it is.
    Summary->setAccessibleDescription(tr("What the import would do"));
    layout->addWidget(Summary);
    auto *problemsLabel = new QLabel(tr("What cannot be &read:"), this);
    layout->addWidget(problemsLabel);
    ProblemList = new QListWidget(this);
    ProblemList->setObjectName(QStringLiteral("ProblemList"));
    ProblemList->setAccessibleName(tr("What cannot be read"));
    ProblemList->setWordWrap(true);
    problemsLabel->setBuddy(ProblemList);
    layout->addWidget(ProblemList, 1);

    auto *buttons = new QDialogButtonBox(this);
    ImportButton = buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole);
    ImportButton->setObjectName(QStringLiteral("ImportButton"));
    // Stays off until a preview finds something new to bring in.
    ImportButton->setEnabled(false);
    CancelButton = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Enter in the path shows the preview (it never imports unseen).
    PathEdit->installEventFilter(this);
    // Preview stores the field's exact text in plan_.source.path, so leaving the field after a
    // preview does not read the same path again.
    connect(PathEdit, &QLineEdit::editingFinished, this, [this] {
        if (PathEdit->text() != plan_.source.path)
            Preview();
    });
    connect(FormatBox, &QComboBox::activated, this, [this] { Preview(); });
    connect(FolderButton, &QPushButton::clicked, this, [this] { choose(true); });
    connect(FileButton, &QPushButton::clicked, this, [this] { choose(false); });
    // Summary is in the Tab chain because it takes strong focus for screen readers.
    setTabOrder(PathEdit, FolderButton);
    setTabOrder(FolderButton, FileButton);
    setTabOrder(FileButton, FormatBox);
    setTabOrder(FormatBox, Summary);
    setTabOrder(Summary, ProblemList);
    resize(560, 420);
}

// Enter in the path previews and is consumed here, so it never reaches the dialog, whose default
// button could otherwise import a plan the user has not seen for this path.
bool TImportDiaryForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == PathEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Preview();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TImportDiaryForm::choose(bool folder)
{
    // The file dialogs open at the typed path, or at home when the field is empty.
    const QString start = PathEdit->text().isEmpty() ? QDir::homePath() : PathEdit->text();
    const QString chosen =
        folder ? QFileDialog::getExistingDirectory(this, tr("The diary's folder"), start)
               : QFileDialog::getOpenFileName(this, tr("The diary's export"), start,
                                              tr("Diary exports (*.json *.zip *.txt);;All files (*)"));
    // Cancelled dialogs return an empty string and leave the path and plan as they were.
    if (chosen.isEmpty())
        return;
    PathEdit->setText(QDir::toNativeSeparators(chosen));
    Preview();
}

void TImportDiaryForm::Preview()
{
    // An empty path resets plan_ to an empty plan, so Plan() then holds nothing to import.
    const QString path = PathEdit->text().trimmed();
    ProblemList->clear();
    if (path.isEmpty()) {
        plan_ = ImportPlan();
        ImportButton->setEnabled(false);
        Summary->setText(tr("Choose a folder or a file to see what it holds."));
        return;
    }
    // Reading and planning run on the GUI thread; the wait cursor is restored right after,
    // whatever was found.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    plan_ = PlanImport(ReadImportSource(path, ImportFormat(FormatBox->currentData().toInt())), key_);
    QApplication::restoreOverrideCursor();
    QStringList problems = plan_.source.problems;
    // Left-out notes are looked for only in a Markdown folder that was not refused as a whole; a
    // single Markdown file has no siblings to miss.
    if (plan_.source.format == ImportFormat::Markdown && plan_.source.refused.isEmpty()
        && QFileInfo(plan_.source.path).isDir())
        problems += LeftOutNotes(plan_.source);
    // Overwritten only after LeftOutNotes has walked the path as it was read; the untrimmed field
    // text is what the editingFinished check compares with.
    plan_.source.path = PathEdit->text();
    for (const QString &problem : std::as_const(problems))
        ProblemList->addItem(problem);
    QString text;
    // None here means no reader recognised the source, whatever the format box chose.
    if (plan_.source.format == ImportFormat::None) {
        text = tr("This is no diary Quillary can import.");
    } else if (!plan_.source.refused.isEmpty()) {
        //: %1 is the other program's name, %2 why its diary cannot be read.
        text = tr("%1: nothing of this can be imported. %2")
                   .arg(ImportProgramName(plan_.source.format), plan_.source.refused);
    } else {
        //: %1 is the other program's name; %n how many dates its diary has that are new here.
        text = tr("%1: %n dates with something new", nullptr, plan_.dates())
                   .arg(ImportProgramName(plan_.source.format));
        //: %n is how many new entries the import makes, %1 how many entries it adds to.
        text += QLatin1Char('\n') + tr("%n new entries, %1 added to entries you have", nullptr, plan_.newEntries)
                                       .arg(plan_.addedTo);
        text += QLatin1Char('\n') + tr("%n pictures", nullptr, plan_.pictures);
        if (plan_.alreadyImported > 0)
            //: %n is how many entries of the other diary an earlier import brought in already.
            text += QLatin1Char('\n') + tr("%n imported before, left out", nullptr, plan_.alreadyImported);
        if (plan_.changedSinceImport > 0)
            //: %n is how many entries of the other diary changed in the other program (%1) since an
            //: earlier import brought them in.
            text += QLatin1Char('\n')
                + tr("%n changed in %1 since imported: added again after the day's text, marked", nullptr,
                     plan_.changedSinceImport)
                      .arg(ImportProgramName(plan_.source.format));
        // Dates counted but no days planned: everything there was imported before or already
        // present.
        if (plan_.days.isEmpty())
            text += QLatin1Char('\n') + tr("There is nothing new to import.");
    }
    // Shown only when neither the reader nor the folder walk reported anything.
    if (problems.isEmpty())
        ProblemList->addItem(tr("Everything it holds can be read."));
    Summary->setText(text);
    // When there is something to import, Import becomes the default button, so Enter outside the
    // path field imports the plan just shown.
    ImportButton->setEnabled(!plan_.days.isEmpty());
    if (ImportButton->isEnabled())
        ImportButton->setDefault(true);
}
