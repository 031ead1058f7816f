// The RTF reader: pictures (\pict) and the shapes that hold them.

#include "richtext/RtfReaderParser.h"

namespace RtfReading {

// Collects one \pict group and puts it into the body as an image character. StartPicture resets
// the picture state. PictureWord records the kind, sizes, scales and bitmap layout, and appends
// \bin data. PictureText turns hex text into bytes. FinishPicture converts device-independent and
// device bitmaps to PNG and inserts the result with the current run's attributes. PictureBodyWord
// handles \pict and the shape words met in the body; shapeBox_, which it fills, gives
// FinishPicture the size of a shape's picture. A picture with no kind or no bytes inserts nothing.
void Parser::StartPicture()
{
    pictureInShape_ = false;
    picture_ = PictureState();
    pictureDepth_ = stack_.size();
}

void Parser::PictureWord(Kw kind, bool has, int value)
{
    using Source = PictureState::Source;
    RtfPicture::Data &data = picture_.data;
    // Negative values become 0, so \picw-5 gives a width of 0.
    const int positive = qMax(0, value);
    switch (kind) {
    case Kw::PngBlip: picture_.source = Source::Png; break;
    case Kw::JpegBlip: picture_.source = Source::Jpeg; break;
    case Kw::EmfBlip: picture_.source = Source::Emf; break;
    case Kw::WMetafile:
        picture_.source = Source::Wmf;
        // A \wmetafile without a value takes map mode 8.
        data.mapMode = has ? value : 8;
        break;
    case Kw::DiBitmap: picture_.source = Source::Dib; break;
    case Kw::WBitmap: picture_.source = Source::DeviceBitmap; break;
    // Caps the size at 1 << 20, which is 1048576.
    case Kw::PicW: data.width = qMin(positive, 1 << 20); break;
    case Kw::PicH: data.height = qMin(positive, 1 << 20); break;
    case Kw::PicWGoal: data.goalWidth = qMin(positive, RtfFormat::MaxTwips * 4); break;
    case Kw::PicHGoal: data.goalHeight = qMin(positive, RtfFormat::MaxTwips * 4); break;
    // An out-of-range scale is pulled into 1..10000: \picscalex0 becomes 1, while \picscalex50
    // stays 50.
    case Kw::PicScaleX: data.scaleX = qBound(1, value, 10000); break;
    case Kw::PicScaleY: data.scaleY = qBound(1, value, 10000); break;
    case Kw::WbmBitsPixel: picture_.bitsPerPixel = value; break;
    case Kw::WbmWidthBytes: picture_.widthBytes = positive; break;
    case Kw::Bin:
        if (value > 0) {
            // The count of raw bytes after \bin is read straight from the lexer and appended after
            // any hex bytes already gathered. A count of zero or less reads nothing.
            const QByteArrayView bytes = lexer_.ReadBinary(value);
            picture_.bytes.append(bytes.data(), bytes.size());
        }
        break;
    default:
        break;
    }
}

void Parser::PictureText(QByteArrayView text)
{
    QByteArray &bytes = picture_.bytes;
    // Two hex digits make one byte, hence half the text size.
    bytes.reserve(bytes.size() + text.size() / 2);
    for (const char c : text) {
        const int digit = RtfLexer::HexValue(c);
        if (digit < 0)
            continue; // blanks between hex digits
        // highNibble carries over between calls, so digits split across text chunks still pair up:
        // "4" in one chunk and "1" in the next give the byte 65.
        if (picture_.highNibble < 0) {
            picture_.highNibble = digit;
        } else {
            bytes.append(char(picture_.highNibble * 16 + digit));
            picture_.highNibble = -1;
        }
    }
}

void Parser::FinishPicture()
{
    using Source = PictureState::Source;
    using RtfFormat::Picture;
    RtfPicture::Data data = picture_.data;
    // A shape's picture is shown at the shape's size.
    const int shapeWidth = shapeBox_[2] - shapeBox_[0], shapeHeight = shapeBox_[3] - shapeBox_[1];
    // The shape's box is used only when the picture has no goal size of its own and both sides are
    // positive and within 4 × MaxTwips. A box of 0,0,2880,1440 gives a goal of 2880 × 1440 twips.
    if (pictureInShape_ && data.goalWidth <= 0 && data.goalHeight <= 0 && shapeWidth > 0
        && shapeHeight > 0 && shapeWidth <= RtfFormat::MaxTwips * 4
        && shapeHeight <= RtfFormat::MaxTwips * 4) {
        data.goalWidth = shapeWidth;
        data.goalHeight = shapeHeight;
    }
    switch (picture_.source) {
    case Source::Png:
    case Source::Jpeg:
    case Source::Emf:
    case Source::Wmf:
        data.kind = picture_.source == Source::Png ? Picture::Png
            : picture_.source == Source::Jpeg     ? Picture::Jpeg
            : picture_.source == Source::Emf      ? Picture::Emf
                                                  : Picture::Wmf;
        data.bytes = picture_.bytes;
        break;
    case Source::Dib:
    case Source::DeviceBitmap: {
        // Bitmaps of older writers are kept as PNG, which every reader knows.
        const QImage image = picture_.source == Source::Dib
            ? RtfPicture::FromDib(picture_.bytes)
            : RtfPicture::FromDeviceBitmap(picture_.bytes, data.width, data.height,
                                           picture_.bitsPerPixel, picture_.widthBytes);
        // A bitmap that cannot be decoded inserts nothing.
        if (image.isNull())
            return;
        RtfPicture::Data converted = RtfPicture::FromImage(image);
        // A goal read from the file wins only when it is nonzero; the read scales always replace
        // the converted ones.
        converted.goalWidth = data.goalWidth ? data.goalWidth : converted.goalWidth;
        converted.goalHeight = data.goalHeight ? data.goalHeight : converted.goalHeight;
        converted.scaleX = data.scaleX;
        converted.scaleY = data.scaleY;
        data = converted;
        break;
    }
    case Source::None:
        return; // a picture of a kind we cannot show or keep
    }
    // A kind word with no data, such as a bare \pngblip, inserts nothing.
    if (data.bytes.isEmpty())
        return;
    // The picture is a character of the paragraph: it goes in with the
    // run before it.
    OpenContent();
    // The pending text is flushed first so that it comes before the picture.
    FlushRun();
    QTextImageFormat format = RtfPicture::Format(data, document_);
    // The picture carries the run's attributes, so writing it needs no
    // font of its own.
    const CharProps chr = State().chr;
    const QMap<int, QVariant> run = CharFormatOf(chr).properties();
    // Every property of the current run's character format is copied onto the image format.
    for (auto it = run.cbegin(); it != run.cend(); ++it)
        format.setProperty(it.key(), it.value());
    // The picture is a single U+FFFC character that carries the image format.
    cursor_.insertText(QString(QChar::ObjectReplacementCharacter), format);
    blockHasContent_ = true;
}

// The words of the body that start a picture or a shape holding one.
bool Parser::PictureBodyWord(const RtfKeywords::Keyword &keyword, bool has, int value)
{
    [[maybe_unused]] const bool on = !has || value != 0;
    [[maybe_unused]] GroupState &state = State();
    [[maybe_unused]] const Destination destination = state.destination;
    switch (keyword.kind) {
    case Kw::Pict:
        // \pict starts a picture only in the body; anywhere else its group is skipped.
        if (destination == Destination::Body) {
            state.destination = Destination::Picture;
            StartPicture();
        } else {
            state.destination = Destination::Skip;
        }
        break;
    case Kw::ShapeValue:
        state.destination = destination == Destination::Body ? Destination::ShapeValue
                                                             : Destination::Skip;
        break;
    // The box values are stored as read; FinishPicture checks them before use.
    case Kw::ShapeLeft: shapeBox_[0] = value; break;
    case Kw::ShapeTop: shapeBox_[1] = value; break;
    case Kw::ShapeRight: shapeBox_[2] = value; break;
    case Kw::ShapeBottom: shapeBox_[3] = value; break;
    case Kw::ShapeName:
        // Cleared so that a new name does not add to the previous shape's.
        shapeName_.clear();
        state.destination = destination == Destination::Body ? Destination::ShapeName
                                                             : Destination::Skip;
        break;
    case Kw::PngBlip:
    case Kw::JpegBlip:
    case Kw::EmfBlip:
    case Kw::WMetafile:
    case Kw::DiBitmap:
    case Kw::WBitmap:
    case Kw::PicW:
    case Kw::PicH:
    case Kw::PicWGoal:
    case Kw::PicHGoal:
    case Kw::PicScaleX:
    case Kw::PicScaleY:
    case Kw::WbmBitsPixel:
    case Kw::WbmWidthBytes:
        // Outside a \pict these words are claimed and ignored.
        break; // only inside \pict
    default:
        // Any other word is left unhandled and reported with false.
        return false;
    }
    return true;
}

} // namespace RtfReading
