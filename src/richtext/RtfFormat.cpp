/*
 * Keeps paragraph indents, spacing, line spacing and the default tab in whole twips beside the
 * layout units Qt uses. SetTwips writes both the Qt margin and an exact twips property. Twips
 * returns the stored twips while the margin still converts back to within half a twip of it, so a
 * margin Qt changed wins over a stale property. Line spacing lives in two properties and is turned
 * into a Qt line height. The default tab is kept as a dynamic document property beside the text
 * option's distance.
 */
#include "richtext/RtfFormat.h"

#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextOption>

#include <cmath>

namespace RtfFormat {

namespace {

qreal LayoutUnits(const QTextBlockFormat &format, Measure measure)
{
    switch (measure) {
    case Measure::LeftIndent: return format.leftMargin();
    case Measure::RightIndent: return format.rightMargin();
    case Measure::FirstIndent: return format.textIndent();
    case Measure::SpaceBefore: return format.topMargin();
    case Measure::SpaceAfter: return format.bottomMargin();
    }
    return 0;
}

// The return after the switch is reached only for a value outside the enumeration.
int PropertyOf(Measure measure)
{
    switch (measure) {
    case Measure::LeftIndent: return LeftIndentTwips;
    case Measure::RightIndent: return RightIndentTwips;
    case Measure::FirstIndent: return FirstIndentTwips;
    case Measure::SpaceBefore: return SpaceBeforeTwips;
    case Measure::SpaceAfter: return SpaceAfterTwips;
    }
    return LeftIndentTwips;
}

} // namespace

// If the margin converts back to 1440.3 twips and 1440 is stored, 1440 comes back; if it converts
// to 1500.2, the property is stale and 1500 comes back, within ±MaxTwips.
int Twips(const QTextBlockFormat &format, Measure measure)
{
    const qreal twips = TwipsOfLayout(LayoutUnits(format, measure));
    const int property = PropertyOf(measure);
    if (format.hasProperty(property)) {
        const int kept = format.intProperty(property);
        if (std::abs(twips - kept) < 0.5)
            return kept;
    }
    return qBound(-MaxTwips, qRound(twips), MaxTwips);
}

void SetTwips(QTextBlockFormat &format, Measure measure, int twips)
{
    // Clamping before both writes keeps the property and the margin in agreement.
    twips = qBound(-MaxTwips, twips, MaxTwips);
    const qreal units = LayoutOfTwips(twips);
    switch (measure) {
    case Measure::LeftIndent: format.setLeftMargin(units); break;
    case Measure::RightIndent: format.setRightMargin(units); break;
    case Measure::FirstIndent: format.setTextIndent(units); break;
    case Measure::SpaceBefore: format.setTopMargin(units); break;
    case Measure::SpaceAfter: format.setBottomMargin(units); break;
    }
    format.setProperty(PropertyOf(measure), twips);
}

// With neither property set, this gives 0 and false, which SetLineSpacing treats as single
// spacing.
int LineSpacing(const QTextBlockFormat &format, bool *multiple)
{
    *multiple = format.boolProperty(LineSpacingMultiple);
    return format.intProperty(LineSpacingTwips);
}

void SetLineSpacing(QTextBlockFormat &format, int twips, bool multiple)
{
    twips = qBound(-MaxTwips, twips, MaxTwips);
    // Zero clears both properties, so LineSpacing reads 0 again afterwards.
    if (twips == 0) {
        format.clearProperty(LineSpacingTwips);
        format.clearProperty(LineSpacingMultiple);
        format.setLineHeight(100, QTextBlockFormat::SingleHeight);
        return;
    }
    // With multiple, 360 gives 360 * 100 / 240 = 150% proportional height; without it, 300 is a
    // minimum of 300 twips and -300 exactly 300 twips.
    format.setProperty(LineSpacingTwips, twips);
    // An absent flag means "not multiple", so it is cleared rather than set to false.
    if (multiple)
        format.setProperty(LineSpacingMultiple, true);
    else
        format.clearProperty(LineSpacingMultiple);
    // \slN: N > 0 at least N, N < 0 exactly -N; with \slmult N / 240 lines.
    if (multiple && twips > 0)
        format.setLineHeight(twips * 100.0 / 240, QTextBlockFormat::ProportionalHeight);
    else if (twips > 0)
        format.setLineHeight(LayoutOfTwips(twips), QTextBlockFormat::MinimumHeight);
    else
        format.setLineHeight(LayoutOfTwips(-twips), QTextBlockFormat::FixedHeight);
}

namespace {
// The exact twips beside the distance in the document's text option.
const char DefaultTabProperty[] = "rtfDefaultTabTwips";
} // namespace

// A document never given a tab gets DefaultTabTwips.
int DefaultTab(const QTextDocument *document)
{
    const QVariant twips = document->property(DefaultTabProperty);
    return twips.isValid() ? twips.toInt() : DefaultTabTwips;
}

void SetDefaultTab(QTextDocument *document, int twips)
{
    // The lower bound of 1 keeps the distance positive: 0 or a negative value becomes 1 twip.
    twips = qBound(1, twips, MaxTwips);
    document->setProperty(DefaultTabProperty, twips);
    QTextOption option = document->defaultTextOption();
    // The twips are also stored on the document, so DefaultTab does not round through layout
    // units.
    option.setTabStopDistance(LayoutOfTwips(twips));
    document->setDefaultTextOption(option);
}

} // namespace RtfFormat
