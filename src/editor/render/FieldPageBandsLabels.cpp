/*
 * Works out the labels for a page's top and bottom edges as lists of texts and places, and draws
 * such a list in order. The list builders touch no picture, so a list can equally be turned into a
 * key for comparison. Both edges judge by the line that opens the page after the break: the
 * element of its paragraph, and whether it begins a scene. Places next to a shown band use hOffset
 * and fOffset, so measureBands must have run for the current zoom.
 */
#include "editor/render/FieldPageBands.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

// The labels a script's page shows on its edges where a scene or a speech goes on over a page break, and
// the watermark.

int FieldPageBands::watermarkTextSize(const std::function<double(int)>& wrappedHeight, int limit)
{
    int size = 16;
    // If the height is ten times the size and the limit 120, the loop stops at 12. Size 1 is
    // returned without being measured, so the loop ends whatever the limit.
    while (size > 1 && wrappedHeight(size) > limit)
        --size;
    return size;
}

namespace {

bool isSceneBreak(const CanvasFieldModel& field, int position)
{
    // The bounds are tested first, so a position outside the records is answered with false and
    // never looked up.
    return position >= 1 && position <= field.propsBound() && field.characterFields(position).isLineBreak &&
           field.paragraphFormatOn(position).element == 1;
}

// The nearest paragraph break of the element at or before the position; 0 when there is none.
int breakBefore(const CanvasFieldModel& field, int position, int element)
{
    // Walks back one record at a time, so the cost grows with the distance to the paragraph; a
    // position past the end starts at the last record.
    for (int k = std::min(position, field.propsBound()); k >= 1; --k) {
        if (field.characterFields(k).isLineBreak && field.paragraphFormatOn(k).element == element)
            return k;
    }
    return 0;
}

int headingRecordBefore(const CanvasFieldModel& field, int position)
{
    // The callers take a negative result as no heading, while 0 is a valid record. The first
    // paragraph's element is passed as a function, to be read only if asked for.
    return field.textOpening().headingRecordBefore(breakBefore(field, position, ElementTable::SceneHeading),
                                                   [&field] { return field.paragraphFormatAt(1).element; });
}

} // namespace

int FieldPageBands::elementMargin(int element, bool right) const
{
    const double inches = val(right ? mModel.getElementRM(element) : mModel.getElementLM(element));
    // Margins are kept in inches: 1.5 at 96 dots per inch and zoom 2 gives 288 pixels.
    return NumberText::toInt32(inches * CanvasFieldGlobals::screenDPI * mField.viewport().zoomratio);
}

bool FieldPageBands::renderContinued(int line) const
{
    return withTrail("CanvasField.renderContinued", [&] {
        const auto sceneBreakAt = [this](int position) { return isSceneBreak(mModel, position); };
        return mModel.PageAtLine.value(line) >= 2 &&
               !mModel.textOpening().opensScene(mModel.nLines.value(line), sceneBreakAt);
    });
}

void FieldPageBands::drawPageTop(Picture& pic, int topY, int lineStart, int line)
{
    withTrail("CanvasField.drawPageTop",
              [&] { drawLabels(pic, pageTopLabels(pic.Width(), topY, lineStart, line)); });
}

QList<FieldPageBands::PageLabel> FieldPageBands::pageTopLabels(int pageWidth, int topY, int lineStart,
                                                               int line)
{
    QList<PageLabel> labels;
    const CanvasField& f = mField;
    const FieldPageSettings& settings = f.pageSettings();
    const int page = mModel.PageAtLine.value(line);
    if (!mModel.ScriptFormat || page < 2)
        return labels;
    // The character before the line, so that the search for the last break starts in front of it;
    // the text's first line has none and uses 1.
    const int p = lineStart == 1 ? 1 : lineStart - 1;
    if (settings.showSTop && renderContinued(line))
        sceneTopLabels(labels, pageWidth, topY, p, page);
    const int brk = mModel.lineFormatRecord(lineStart, mModel.getLastBreak(p));
    // The record found can lie outside the valid range, so it is clamped before the lookup.
    const int element = mModel.paragraphFormatOn(std::clamp(brk, 0, mModel.propsBound())).element;
    if (!mModel.SmartBreaks || !settings.showDTop || (element != 4 && element != 5))
        return labels;
    // The name comes from the nearest element 3 paragraph before the line, however many paragraphs
    // lie between.
    const int speaker = breakBefore(mModel, p, 3);
    QString name;
    if (speaker > 0) {
        int end = speaker + 1;
        while (end <= mModel.propsBound() && mModel.charAt(end) != paragraphBreak)
            ++end;
        // Positions count from 1 but mid counts from 0, so starting at `speaker` skips the break
        // itself. Breaks at 10 and 15 give mid(10, 4), the characters 11 to 14.
        name = mModel.Text().mid(speaker, end - speaker - 1);
    }
    // Trimming removes the joining space when either the name or the label is empty.
    const QString text = QString(name.toUpper() + QLatin1Char(' ') + settings.DTopLabel).trimmed();
    // One line height above the baseline of a line placed at the top margin, so the label sits
    // over the page's first line.
    labels.append(
        {text, elementMargin(3, false), topY + f.viewport().getTopMargin() + f.ascent - f.Lineheight});
    return labels;
}

void FieldPageBands::sceneTopLabels(QList<PageLabel>& labels, int pageWidth, int topY, int p, int page)
{
    const CanvasField& f = mField;
    const FieldPageSettings& settings = f.pageSettings();
    const bool numbers = mModel.sceneNumberLeft || mModel.sceneNumberRight;
    // The search back through the text is made only when a count or a scene number needs it.
    const int heading = settings.numberContinueds || numbers ? headingRecordBefore(mModel, p) : -1;
    QString text = settings.STopLabel;
    if (settings.numberContinueds) {
        const int headingLine =
            TextOpening::headingLine(heading, [this](int k) { return mModel.characterFields(k).linenum; });
        // Counts pages since the heading's own: a heading on page 3 gives 1 on page 4, which shows
        // no number, and " (2)" on page 5. Without a heading the page number itself is the count.
        const int count = heading >= 0 ? page - mModel.PageAtLine.value(headingLine) : page;
        if (count >= 2)
            text += QStringLiteral(" (") + QString::number(count) + QLatin1Char(')');
    }
    const double z = f.viewport().zoomratio;
    // hOffset is 0 when the header is hidden, so the label then sits 40 zoomed pixels down; under
    // a header it sits 20 below the header's room.
    const int y = topY + NumberText::toInt32(hOffset + z * (settings.ShowHeader ? 20 : 40));
    const int left = elementMargin(1, false);
    labels.append({text, left, y});
    if (heading < 0 || !numbers)
        return;
    // The number drawn beside the heading's first line, so the label and the heading never disagree.
    const int number = f.renderer().sceneNumberBeside(mModel.getLine(heading + 1));
    if (number <= 0)
        return;
    // Sets the weight for the numbers only. The matching entry at the end returns to the field's
    // weight, without which a speaker label added later would take the numbers' weight.
    labels.append({QString(), 0, 0, false, settings.sceneNumberBold});
    const QString shown = QString::number(number);
    // Keeps the number at least 15 zoomed pixels left of the heading's margin: with that margin at
    // 144 and zoom 1, a setting of 100 stays, while 140 becomes 129.
    if (mModel.sceneNumberLeft)
        labels.append(
            {shown,
             std::min(NumberText::toInt32(settings.sceneNumberLM * z), NumberText::toInt32(left - z * 15)),
             y});
    // The mirror case takes the larger x, so the number starts no less than 10 zoomed pixels
    // beyond the text's right edge.
    if (mModel.sceneNumberRight)
        labels.append({shown,
                       std::max(NumberText::toInt32(pageWidth - settings.sceneNumberRM * z),
                                NumberText::toInt32(pageWidth - elementMargin(1, true) + z * 10)),
                       y});
    labels.append({QString(), 0, 0, false, mModel.Bold});
}

void FieldPageBands::drawPageBottom(Picture& pic, int baselineY, int bottomY, int nextLineStart, int nextLine)
{
    withTrail("CanvasField.drawPageBottom", [&] {
        drawLabels(pic, pageBottomLabels(pic.Width(), baselineY, bottomY, nextLineStart, nextLine));
    });
}

QList<FieldPageBands::PageLabel> FieldPageBands::pageBottomLabels(int pageWidth, int baselineY, int bottomY,
                                                                  int nextLineStart, int nextLine)
{
    QList<PageLabel> labels;
    const CanvasField& f = mField;
    const FieldPageSettings& settings = f.pageSettings();
    if (!mModel.ScriptFormat)
        return labels;
    // Looks at the paragraph that the next page opens in, since that decides whether something is
    // being carried over the break.
    const int brk = mModel.lineFormatRecord(nextLineStart,
                                            mModel.getLastBreak(nextLineStart == 1 ? 1 : nextLineStart - 1));
    const int element = mModel.paragraphFormatOn(std::clamp(brk, 0, mModel.propsBound())).element;
    if (mModel.SmartBreaks && settings.showDBottom && (element == 4 || element == 5))
        labels.append({settings.DBottomLabel, elementMargin(3, false), baselineY + f.Lineheight});
    if (!settings.showSBottom || !renderContinued(nextLine))
        return labels;
    // A shown footer's room already includes its spacing; without one a fixed 30 zoomed pixels are
    // kept free.
    const int y = settings.ShowFooter ? bottomY - fOffset
                                      : NumberText::toInt32(bottomY - f.viewport().zoomratio * 30.0);
    labels.append({settings.SBottomLabel, pageWidth - elementMargin(1, true), y, true});
    return labels;
}

// A label drawn from the right ends where its x is, measured in the style the labels before it left.
void FieldPageBands::drawLabels(Picture& pic, const QList<PageLabel>& labels)
{
    Graphics& g = pic.graphics();
    for (const PageLabel& label : labels) {
        // The weight stays on the graphics until another label changes it, so it must be set
        // before the measuring below.
        if (label.bold)
            g.Bold = *label.bold;
        if (label.text.isEmpty())
            continue;
        const int x = label.fromRight ? NumberText::toInt32(label.x - g.StringWidth(label.text)) : label.x;
        g.DrawString(label.text, x, label.y);
    }
}

QString FieldPageBands::labelsKey(const QList<PageLabel>& labels)
{
    QString key;
    // One line per label, with -1 for a label that leaves the weight alone: "100 55 0 -1 " and
    // then the text. The text is joined on after the numbers are filled in, so a percent sign in
    // it stays as it is.
    for (const PageLabel& label : labels)
        key += QStringLiteral("%1 %2 %3 %4 ")
                   .arg(label.x)
                   .arg(label.y)
                   .arg(label.fromRight ? 1 : 0)
                   .arg(label.bold ? int(*label.bold) : -1) +
               label.text + QLatin1Char('\n');
    return key;
}
