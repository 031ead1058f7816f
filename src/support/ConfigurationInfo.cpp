/*
 * Shows the report lines that the caller passes to AddLines in a read-only, fixed-width memo,
 * scrolled to its top each time the dialog is shown. Lines reads the memo back, so Copy to
 * Clipboard and Save As hand out exactly what is on screen, joined with CR LF for the clipboard
 * and LF for the file. Save As asks for the file name through ChooseSaveFile, which the
 * constructor sets to a save dialog.
 */
#include "support/ConfigurationInfo.h"

#include "base/Messages.h"
#include "base/ProgramFolder.h"
#include "base/SafeFile.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The customise hint with only the title hint gives a title bar without the usual window buttons,
// so the dialog's own buttons or Escape end it.
TConfigurationInfo::TConfigurationInfo(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(tr("Configuration Information"));

    Label1 = new QLabel(
        tr("The information below helps technical support answer your questions. "
           "Copy to Clipboard copies it, so that you can paste it (Ctrl+V) into an "
           "e-mail; Save As... keeps it in a text file."),
        this);
    Label1->setWordWrap(true);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    QFont courier = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    courier.setPointSize(8);
    Memo1->setFont(courier);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A report to read and copy, not to change: the keys move through it,
    // Tab goes on to the buttons and Enter presses OK.
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setTabChangesFocus(true);
    Memo1->setMinimumSize(397, 221);
    // The labels are 13 characters: one tab stop after them lines the
    // values up in one column.
    Memo1->setTabStopDistance(QFontMetricsF(courier).horizontalAdvance(QString(14, QLatin1Char('x'))));

    Button2 = new QPushButton(tr("OK"), this);
    Button1 = new QPushButton(tr("Copy to Clipboard"), this);
    Button3 = new QPushButton(tr("Save As..."), this);
    Button2->setDefault(true);
    connect(Button2, &QPushButton::clicked, this, &TConfigurationInfo::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TConfigurationInfo::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TConfigurationInfo::Button3Click);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button2);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addStretch();
    buttons->addWidget(Button3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);
    resize(420, 373);

    ChooseSaveFile = [this](const QString &folder, const QString &name) {
        return QFileDialog::getSaveFileName(this, tr("Save As"), QDir(folder).filePath(name),
                                            tr("Text files (*.TXT)"));
    };
}

// Each string becomes one paragraph at the end of the memo; a string that holds a line break
// becomes several lines.
void TConfigurationInfo::AddLines(const QStringList &lines)
{
    for (const QString &line : lines)
        Memo1->appendPlainText(line);
}

// The memo's paragraphs, one string each; an empty memo gives a list of one empty string.
QStringList TConfigurationInfo::Lines() const
{
    return Memo1->toPlainText().split(QLatin1Char('\n'));
}

void TConfigurationInfo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

// Appending leaves the cursor at the end; putting it back at the start shows the report's first
// lines.
void TConfigurationInfo::FormActivate()
{
    QTextCursor cursor = Memo1->textCursor();
    cursor.movePosition(QTextCursor::Start);
    Memo1->setTextCursor(cursor);
    Memo1->ensureCursorVisible();
}

void TConfigurationInfo::Button1Click()
{
    // Lines end in CR LF on the clipboard, as mail programs expect.
    QGuiApplication::clipboard()->setText(Lines().join(QStringLiteral("\r\n")));
    ShowInformation(tr("Information copied to the clipboard"));
}

void TConfigurationInfo::Button3Click()
{
    // An unset ChooseSaveFile counts as a cancel.
    QString name = ChooseSaveFile ? ChooseSaveFile(ProgramFolder(), QStringLiteral("ConfigInfo.txt")) : QString();
    if (name.isEmpty())
        return;
    // A name without a suffix gets .TXT: "report" is saved as "report.TXT", while "report.txt"
    // stays as typed.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".TXT");
    QString error;
    // The file is UTF-8 and ends with a newline after the last line.
    if (!WriteFileAtomically(name, (Lines().join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), &error)) {
        ShowError(error); // the report stays in the dialog
        return;
    }
    ShowInformation(tr("Information was saved as: %1").arg(QFileInfo(name).absoluteFilePath()));
}
