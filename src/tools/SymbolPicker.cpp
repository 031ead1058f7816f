#include "tools/SymbolPicker.h"

#include "base/Messages.h"
#include "tools/SymbolFonts.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
constexpr int Columns = 15;
constexpr int ItemHeight = 26;
// 15 columns across the window.
constexpr int CellWidth = (530 - 10 - 4) / Columns;
} // namespace

TSigilbox::TSigilbox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Sigilbox"));
    //: Title of the window that picks a symbol (a special character) to put into the entry.
    setWindowTitle(tr("Sigilbox"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    setFont(font);
    setFixedSize(530, 371);

    Panel1 = new QFrame(this);
    Panel1->setFixedHeight(37);
    auto *top = new QHBoxLayout(Panel1);
    Label1 = new QLabel(tr("&Font"), Panel1);
    SymbolSets = new QComboBox(Panel1);
    SymbolSets->setObjectName(QStringLiteral("SymbolSets"));
    SymbolSets->setEditable(false);
    SymbolSets->setFixedWidth(204);
    SymbolSets->setToolTip(tr("Select a symbol font set"));
    Label1->setBuddy(SymbolSets);
    top->addWidget(Label1);
    top->addWidget(SymbolSets);
    top->addStretch();

    Panel3 = new QFrame(this);
    auto *middle = new QVBoxLayout(Panel3);
    middle->setContentsMargins(5, 5, 5, 5);
    SymbolList = new QListWidget(Panel3);
    SymbolList->setObjectName(QStringLiteral("SymbolList"));
    SymbolList->setAccessibleName(tr("Characters of the font"));
    SymbolList->setFlow(QListView::TopToBottom);
    SymbolList->setWrapping(true);
    SymbolList->setResizeMode(QListView::Adjust);
    SymbolList->setUniformItemSizes(true);
    SymbolList->setMovement(QListView::Static);
    SymbolList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Black ink on white, as on the page the symbol goes to, under any
    // desktop theme (black on a dark theme's base could not be read).
    QPalette ink = SymbolList->palette();
    ink.setColor(QPalette::Text, Qt::black);
    ink.setColor(QPalette::Base, Qt::white);
    SymbolList->setPalette(ink);
    // The grid shows whole columns only: the list is as wide as its
    // columns, so no column is cut at its right edge.
    SymbolList->ensurePolished();
    SymbolList->setFixedWidth(Columns * CellWidth + 2 * SymbolList->frameWidth());
    middle->addWidget(SymbolList, 0, Qt::AlignHCenter);

    panel2 = new QFrame(this);
    panel2->setFixedHeight(43);
    auto *bottom = new QHBoxLayout(panel2);
    CopyCharButton = new QPushButton(tr("Ok"), panel2);
    CopyCharButton->setObjectName(QStringLiteral("CopyCharButton"));
    CopyCharButton->setToolTip(tr("Copy the selected symbol to the label"));
    OKButton = new QPushButton(tr("Cancel"), panel2);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    for (QPushButton *button : {CopyCharButton, OKButton}) {
        button->setFixedSize(78, 33);
        button->setAutoDefault(false);
    }
    bottom->addStretch();
    bottom->addWidget(CopyCharButton);
    bottom->addWidget(OKButton);
    bottom->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(Panel3, 1);
    layout->addWidget(panel2);

    connect(SymbolSets, &QComboBox::activated, this, &TSigilbox::SymbolSetsClick);
    // The cell the keys or the mouse make current is the one chosen.
    connect(SymbolList, &QListWidget::currentItemChanged, this, &TSigilbox::SymbolListClick);
    connect(SymbolList, &QListWidget::itemClicked, this, &TSigilbox::SymbolListClick);
    // A double-click or Enter on a cell takes it.
    connect(SymbolList, &QListWidget::itemActivated, this, [this] {
        SymbolListClick();
        CopyCharButtonClick();
    });
    connect(CopyCharButton, &QPushButton::clicked, this, &TSigilbox::CopyCharButtonClick);
    connect(OKButton, &QPushButton::clicked, this, &TSigilbox::OkButtonClick);

    // FormCreate
    LoadFontsList();
    // The keys start in the grid: picking a character is what the window is for.
    SymbolList->setFocus();
}

void TSigilbox::LoadFontsList()
{
    SymbolSets->clear();
    const SymbolFontChoice choice = ChooseSymbolFonts(InstalledFonts());
    if (choice.fonts.isEmpty()) {
        ShowInformation(tr("No Symbol fonts installed"));
        noFonts_ = true;
        return;
    }
    SymbolSets->addItems(choice.fonts);
    SymbolSets->setCurrentIndex(choice.preselected);
    SetGridFont(SymbolSets->currentText());
}

void TSigilbox::SetGridFont(const QString &family)
{
    QFont font(family);
    font.setPixelSize(24);
    SymbolList->setFont(font);
    // 15 columns across the list, rows of 26 pixels.
    SymbolList->setGridSize(QSize(CellWidth, ItemHeight));

    // The characters this font really draws here.
    const QString chosen = SymbolChar;
    const SymbolSet set = SymbolSetOf(family);
    Kind = set.kind;
    const QSignalBlocker quiet(SymbolList);
    SymbolList->clear();
    int again = -1;
    const QStringList spoken = SymbolNamesOf(family, set);
    for (qsizetype i = 0; i < set.characters.size(); ++i) {
        const char32_t code = set.characters.at(i);
        const QString text = QString::fromUcs4(&code, 1);
        auto *item = new QListWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        const uint shownCode = set.kind == SymbolSet::Kind::PrivateCodes ? code - 0xF000 : code;
        const QString where = set.kind == SymbolSet::Kind::Unicode
            ? QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper()
            : tr("Code %1").arg(shownCode);
        // The tooltip shows the name and the code; a screen reader says the name.
        item->setToolTip(spoken.at(i) == where ? where : spoken.at(i) + QStringLiteral(" (") + where + QLatin1Char(')'));
        item->setData(Qt::AccessibleTextRole, spoken.at(i));
        SymbolList->addItem(item);
        if (text == chosen)
            again = SymbolList->count() - 1;
    }
    SymbolList->setCurrentRow(again >= 0 ? again : 0);
}

void TSigilbox::SymbolSetsClick()
{
    SetGridFont(SymbolSets->currentText());
    SymbolListClick();
}

void TSigilbox::SymbolListClick()
{
    QListWidgetItem *item = SymbolList->currentItem();
    SymbolChar = item ? item->text() : QString();
    SymbolName = item ? item->data(Qt::AccessibleTextRole).toString() : QString();
    SymbolFontName = SymbolList->font().family();
}

void TSigilbox::CopyCharButtonClick()
{
    if (!SymbolFontName.isEmpty() || !SymbolChar.isEmpty())
        accept();
}

void TSigilbox::OkButtonClick()
{
    reject();
}

void TSigilbox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    SymbolListClick();
}

int TSigilbox::exec()
{
    if (noFonts_)
        return QDialog::Rejected;
    return QDialog::exec();
}
