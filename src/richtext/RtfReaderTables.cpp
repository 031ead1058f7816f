// The RTF reader: tables, their rows and cells as read into a document of
// their own and placed when the table ends.

#include "richtext/RtfReaderParser.h"

namespace RtfReading {

void Parser::TableWord(Kw kind, bool has, int value)
{
    const int twips = qBound(-RtfFormat::MaxTwips * 2, value, RtfFormat::MaxTwips * 2);
    switch (kind) {
    case Kw::RowDefaults:
        rowDef_ = RowDef();
        cellDef_ = CellDef();
        borderSide_ = -1;
        break;
    case Kw::RowLeft:
        rowDef_.left = twips;
        break;
    case Kw::CellX:
        if (rowDef_.cells.size() < 4096) {
            cellDef_.right = twips;
            rowDef_.cells.push_back(cellDef_);
        }
        cellDef_ = CellDef();
        borderSide_ = -1;
        break;
    case Kw::CellBorderTop: borderSide_ = 0; cellDef_.border[0] = 0; break;
    case Kw::CellBorderLeft: borderSide_ = 1; cellDef_.border[1] = 0; break;
    case Kw::CellBorderBottom: borderSide_ = 2; cellDef_.border[2] = 0; break;
    case Kw::CellBorderRight: borderSide_ = 3; cellDef_.border[3] = 0; break;
    case Kw::BorderWidth:
        if (borderSide_ >= 0)
            cellDef_.border[borderSide_] = qBound(0, value, 255);
        break;
    case Kw::BorderColor:
        if (borderSide_ >= 0)
            cellDef_.borderColor[borderSide_] = qMax(0, value);
        break;
    case Kw::BorderNone:
        if (borderSide_ >= 0)
            cellDef_.border[borderSide_] = -1;
        break;
    case Kw::BorderKind:
        // A line of a kind: at least a hair's width until \brdrw says more.
        if (borderSide_ >= 0 && cellDef_.border[borderSide_] <= 0)
            cellDef_.border[borderSide_] = 1;
        break;
    case Kw::CellShading: cellDef_.shading = qMax(0, value); break;
    case Kw::CellMergeFirst: cellDef_.mergeFirst = true; break;
    case Kw::CellMerged: cellDef_.merged = true; break;
    case Kw::CellVMergeFirst: cellDef_.vMergeFirst = true; break;
    case Kw::CellVMerged: cellDef_.vMerged = true; break;
    default: break;
    }
    (void)has;
}

void Parser::BeforeContent()
{
    if (State().para.inTable) {
        if (!inCell_)
            StartCell();
    } else if (inTable_ && !(inCell_ && listTextDepth_ != 0)) {
        // A list number's fallback text in a cell that no \cell has ended
        // yet stays in it, whatever its group says: AbiWord writes
        // "{\listtext\pard ...}" and gives the item its \intbl only after.
        EndTable();
    }
}

void Parser::StartCell()
{
    if (!inTable_) {
        // The text before the table stays where it is; the table goes in
        // after it once complete.
        FlushRun();
        inTable_ = true;
        outerCursor_ = cursor_;
        outerPendingBlock_ = pendingBlock_;
        outerBlockHasContent_ = blockHasContent_;
        outerBlockPageBreak_ = blockPageBreak_;
        outerNextPageBreak_ = nextPageBreak_;
        tableRows_.clear();
        rowCells_.clear();
        if (!cellDocument_)
            cellDocument_ = std::make_unique<QTextDocument>();
    }
    cellDocument_->clear();
    cursor_ = QTextCursor(cellDocument_.get());
    ++cellChanges_;
    pendingBlock_ = false;
    blockHasContent_ = false;
    blockPageBreak_ = false;
    nextPageBreak_ = false;
    inCell_ = true;
}

void Parser::EndCell()
{
    if (!State().para.inTable && !inTable_)
        return; // a \cell outside any table
    if (!inCell_)
        StartCell();
    SettleListText();
    EnsureBlock();
    FlushRun();
    ApplyBlockFormat();
    CellContent cell;
    const QTextBlock first = cellDocument_->firstBlock();
    cell.firstBlock = first.blockFormat();
    cell.firstBlock.clearProperty(QTextFormat::ObjectIndex); // a list of the cell's own document
    cell.firstMark = first.charFormat();
    cell.empty = cellDocument_->characterCount() <= 1;
    cell.blocks = cellDocument_->blockCount();
    if (!cell.empty)
        cell.fragment = QTextDocumentFragment(cellDocument_.get());
    if (rowCells_.size() < 4096)
        rowCells_.push_back(cell);
    inCell_ = false;
}

void Parser::EndRow()
{
    if (inCell_)
        EndCell();
    if (!inTable_ || rowCells_.empty())
        return;
    if (tableRows_.size() < 100000)
        tableRows_.push_back({rowDef_, std::move(rowCells_)});
    rowCells_.clear();
}

void Parser::EndTable()
{
    if (inCell_)
        EndCell();
    if (!rowCells_.empty())
        EndRow();
    inTable_ = false;
    ++cellChanges_;
    cursor_ = outerCursor_;
    outerCursor_ = QTextCursor();
    pendingBlock_ = outerPendingBlock_;
    blockHasContent_ = outerBlockHasContent_;
    blockPageBreak_ = outerBlockPageBreak_;
    nextPageBreak_ = outerNextPageBreak_;
    std::vector<RowContent> rows = std::move(tableRows_);
    tableRows_.clear();
    if (rows.empty())
        return;

    // The columns: every cell side of every row.  A row without cell
    // definitions for all its cells gets them an inch wide.
    int left = RtfFormat::MaxTwips * 2;
    std::vector<int> sides;
    for (RowContent &row : rows) {
        std::vector<CellDef> &defs = row.def.cells;
        int last = defs.empty() ? row.def.left : defs.back().right;
        while (defs.size() < row.cells.size()) {
            CellDef extra;
            extra.right = last += 1440;
            defs.push_back(extra);
        }
        left = qMin(left, row.def.left);
        int previous = row.def.left;
        for (size_t i = 0; i < row.cells.size(); ++i) {
            // Sides must grow from left to right.
            defs[i].right = qMax(defs[i].right, previous + 1);
            previous = defs[i].right;
            sides.push_back(defs[i].right);
        }
    }
    std::sort(sides.begin(), sides.end());
    sides.erase(std::unique(sides.begin(), sides.end()), sides.end());
    if (sides.size() > 256)
        sides.resize(256);
    const int columns = int(sides.size());

    // Where each cell goes: row, first column, columns and rows it spans.
    struct Placed
    {
        int row = 0, column = 0, columns = 1, rows = 1;
        const CellContent *content = nullptr;
        CellDef def;
        std::vector<const CellContent *> joined; // cells merged into it
    };
    std::vector<Placed> placed;
    std::vector<std::vector<int>> origin(rows.size(), std::vector<int>(columns, -1));
    for (size_t r = 0; r < rows.size(); ++r) {
        const RowContent &row = rows[r];
        int leftSide = row.def.left;
        int column = 0;
        for (size_t i = 0; i < row.cells.size(); ++i) {
            if (column >= columns) {
                // More cells than the table has room for: their text goes
                // into the row's last cell.
                if (!row.cells[i].empty && origin[r][columns - 1] >= 0)
                    placed[origin[r][columns - 1]].joined.push_back(&row.cells[i]);
                continue;
            }
            const CellDef &def = row.def.cells[i];
            int end = int(std::lower_bound(sides.begin(), sides.end(), def.right) - sides.begin());
            end = qBound(column, end, columns - 1);
            if (i + 1 == row.cells.size())
                end = columns - 1; // the last cell fills the row
            const int span = end - column + 1;
            Placed *into = nullptr;
            if (def.merged && column > 0 && origin[r][column - 1] >= 0)
                into = &placed[origin[r][column - 1]];
            else if (def.vMerged && r > 0 && origin[r - 1][column] >= 0
                     && placed[origin[r - 1][column]].column == column)
                into = &placed[origin[r - 1][column]];
            if (into) {
                if (into->row == int(r))
                    into->columns += span;
                else if (into->row + into->rows == int(r))
                    into->rows += 1;
                if (!row.cells[i].empty)
                    into->joined.push_back(&row.cells[i]);
                for (int c = column; c <= end; ++c)
                    origin[r][c] = int(into - placed.data());
            } else {
                Placed cell;
                cell.row = int(r);
                cell.column = column;
                cell.columns = span;
                cell.content = &row.cells[i];
                cell.def = def;
                placed.push_back(cell);
                for (int c = column; c <= end; ++c)
                    origin[r][c] = int(placed.size() - 1);
            }
            column = end + 1;
            leftSide = def.right;
        }
        (void)leftSide;
    }

    QTextTableFormat format;
    QList<QTextLength> widths;
    QList<QVariant> twips;
    int previous = left;
    for (const int side : sides) {
        twips.append(qMax(0, side - previous));
        previous = side;
    }
    // On the page, the columns take their share of a line of 6.5 inches of
    // text (the page the diary prints on), so that a table fits the window
    // as the text does; the exact twips are kept beside them for writing.
    const int total = qMax(1, previous - left);
    const double scale = total > RtfFormat::TableLineTwips ? 100.0 / total : 100.0 / RtfFormat::TableLineTwips;
    for (const QVariant &w : std::as_const(twips))
        widths.append(QTextLength(QTextLength::PercentageLength, w.toInt() * scale));
    format.setColumnWidthConstraints(widths);
    format.setProperty(RtfFormat::TableColumnTwips, twips);
    format.setCellSpacing(0);
    format.setCellPadding(RtfFormat::LayoutOfTwips(60));
    format.setBorder(0);
    format.setBorderCollapse(true);
    format.setAlignment(Qt::AlignLeft);
    if (left > 0)
        format.setLeftMargin(RtfFormat::LayoutOfTwips(left));

    FlushRun();
    QTextTable *table = cursor_.insertTable(int(rows.size()), columns, format);
    // Merged cells before their text, so that no text moves.
    for (const Placed &cell : placed) {
        if (cell.rows > 1 || cell.columns > 1)
            table->mergeCells(cell.row, cell.column, cell.rows, cell.columns);
    }
    for (const Placed &cell : placed) {
        QTextTableCell target = table->cellAt(cell.row, cell.column);
        QTextTableCellFormat cellFormat = target.format().toTableCellFormat();
        const CellDef &def = cell.def;
        using Side = QTextFormat::Property;
        const Side widthOf[4] = {QTextFormat::TableCellTopBorder, QTextFormat::TableCellLeftBorder,
                                 QTextFormat::TableCellBottomBorder,
                                 QTextFormat::TableCellRightBorder};
        const Side styleOf[4] = {QTextFormat::TableCellTopBorderStyle,
                                 QTextFormat::TableCellLeftBorderStyle,
                                 QTextFormat::TableCellBottomBorderStyle,
                                 QTextFormat::TableCellRightBorderStyle};
        const Side brushOf[4] = {QTextFormat::TableCellTopBorderBrush,
                                 QTextFormat::TableCellLeftBorderBrush,
                                 QTextFormat::TableCellBottomBorderBrush,
                                 QTextFormat::TableCellRightBorderBrush};
        for (int side = 0; side < 4; ++side) {
            if (def.border[side] < 0)
                continue;
            // At least a pixel: a hairline is a line too.
            cellFormat.setProperty(widthOf[side], qMax<qreal>(1, RtfFormat::LayoutOfTwips(def.border[side])));
            cellFormat.setProperty(styleOf[side], int(QTextFrameFormat::BorderStyle_Solid));
            const QColor color = ColorOf(def.borderColor[side]);
            cellFormat.setProperty(brushOf[side], QBrush(color.isValid() ? color : QColor(Qt::black)));
            cellFormat.setProperty(RtfFormat::CellBorderTwipsTop + side, def.border[side]);
        }
        if (const QColor shading = ColorOf(def.shading); shading.isValid())
            cellFormat.setBackground(shading);
        // The cell's format is the character format of its first
        // paragraph's mark too: an empty first paragraph keeps its font.
        if (cell.content && !cell.content->empty) {
            const QMap<int, QVariant> mark = cell.content->firstMark.properties();
            for (auto it = mark.cbegin(); it != mark.cend(); ++it)
                if (!cellFormat.hasProperty(it.key()))
                    cellFormat.setProperty(it.key(), it.value());
        }
        target.setFormat(cellFormat);

        QTextCursor into = target.firstCursorPosition();
        const int start = into.position();
        if (cell.content && !cell.content->empty)
            into.insertFragment(cell.content->fragment);
        for (const CellContent *joined : cell.joined) {
            into = target.lastCursorPosition();
            into.insertFragment(joined->fragment);
        }
        QTextCursor first(document_);
        first.setPosition(start);
        // The cell's first paragraph takes the format it was read with;
        // its mark's character format is the cell's own and stays.
        if (cell.content)
            first.setBlockFormat(cell.content->firstBlock);
        // A text that starts with an item of a list goes in as paragraphs
        // of its own after the cell's empty one, which then goes.
        if (cell.content && !cell.content->empty && cell.joined.empty()) {
            const QTextBlock extra = first.block();
            const QTextBlock item = extra.next();
            int blocks = 0;
            for (QTextBlock b = extra; b.isValid() && b.position() <= target.lastPosition(); b = b.next())
                ++blocks;
            if (blocks == cell.content->blocks + 1 && extra.length() == 1 && item.isValid()
                && item.textList()) {
                // Deleting the character may take the list's last block,
                // and the list with it.
                const QPointer<QTextList> list = item.textList();
                first.deleteChar();
                if (list)
                    list->add(first.block());
            }
        }
    }
    cursor_.setPosition(table->lastPosition() + 1);
    // What follows the table goes into the paragraph after it.
    pendingBlock_ = false;
    blockHasContent_ = false;
    blockPageBreak_ = nextPageBreak_;
    nextPageBreak_ = false;
}

// The words of the body that end cells and rows or define them.
bool Parser::TableBodyWord(const RtfKeywords::Keyword &keyword, bool has, int value)
{
    [[maybe_unused]] const bool on = !has || value != 0;
    [[maybe_unused]] GroupState &state = State();
    [[maybe_unused]] const Destination destination = state.destination;
    switch (keyword.kind) {
    case Kw::NestRow:
        // A table inside a cell stays as its text: a row is a paragraph.
        if (destination == Destination::Body) {
            cellPending_ = false;
            EndParagraph();
        }
        break;
    case Kw::Row:
        if (destination == Destination::Body) {
            cellPending_ = false;
            EndRow();
        }
        break;
    case Kw::NestCell:
        // The cells of a row of a table inside a cell: tabs between them.
        if (destination == Destination::Body) {
            if (cellPending_)
                AppendText(QStringLiteral("\t"));
            cellPending_ = true;
        }
        break;
    case Kw::Cell:
        if (destination == Destination::Body) {
            cellPending_ = false;
            EndCell();
        }
        break;
    case Kw::InTable:
        state.para.inTable = true;
        break;
    case Kw::RowDefaults:
    case Kw::CellX:
    case Kw::CellBorderTop:
    case Kw::CellBorderLeft:
    case Kw::CellBorderBottom:
    case Kw::CellBorderRight:
    case Kw::BorderWidth:
    case Kw::BorderColor:
    case Kw::BorderNone:
    case Kw::BorderKind:
    case Kw::CellShading:
    case Kw::CellMergeFirst:
    case Kw::CellMerged:
    case Kw::CellVMergeFirst:
    case Kw::CellVMerged:
    case Kw::RowLeft:
        if (destination == Destination::Body)
            TableWord(keyword.kind, has, value);
        break;
    default:
        return false;
    }
    return true;
}

} // namespace RtfReading
