// The RTF reader: footnotes, kept with their mark.

#include "richtext/RtfReaderParser.h"

namespace RtfReading {

// The note's text goes with its mark: the number before it, or one made
// when the file gave none.
void Parser::FinishFootnote()
{
    const QString note = footnoteText_.left(RtfFormat::MaxFootnoteLength).trimmed();
    footnoteText_.clear();
    ++footnotes_;
    QTextCharFormat noteFormat;
    noteFormat.setToolTip(note);
    noteFormat.setProperty(RtfFormat::FootnoteText, note);
    noteFormat.setProperty(RtfFormat::FootnoteNumber, footnotes_);
    if (markDocument_ == cursor_.document() && markEnd_ > markStart_) {
        QTextCursor mark(cursor_.document());
        mark.setPosition(markStart_);
        mark.setPosition(markEnd_, QTextCursor::KeepAnchor);
        mark.mergeCharFormat(noteFormat);
    } else {
        BeforeContent();
        EnsureBlock();
        FlushRun();
        CharProps props = State().chr;
        props.position = VerticalPosition::Super;
        QTextCharFormat format = CharFormatOf(props);
        format.merge(noteFormat);
        cursor_.insertText(QString::number(footnotes_), format);
        blockHasContent_ = true;
    }
    markDocument_ = nullptr;
}

// The words of footnotes: the mark and the note.
bool Parser::NoteWord(const RtfKeywords::Keyword &keyword, bool has, int value)
{
    [[maybe_unused]] const bool on = !has || value != 0;
    [[maybe_unused]] GroupState &state = State();
    [[maybe_unused]] const Destination destination = state.destination;
    switch (keyword.kind) {
    case Kw::FootnoteMark:
        if (destination == Destination::Body) {
            // The number of the footnote that follows, as a run of its own.
            FlushRun();
            AppendBodyText(QString::number(footnotes_ + 1));
            FlushRun();
            markDocument_ = cursor_.document();
            markEnd_ = cursor_.position();
            markStart_ = markEnd_ - int(QString::number(footnotes_ + 1).size());
        }
        break;
    case Kw::Footnote:
        if (destination == Destination::Body && footnoteDepth_ == 0) {
            FlushRun();
            state.destination = Destination::Footnote;
            footnoteDepth_ = stack_.size();
            footnoteText_.clear();
        } else {
            state.destination = Destination::Skip;
        }
        break;
    default:
        return false;
    }
    return true;
}

} // namespace RtfReading
