#include "output/ExportModule.h"
#include "output/PDFModule.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasField.h"
#include "output/OutputHost.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

#include <algorithm>

namespace PDFModule {

namespace {

constexpr int sceneHeading = 1;
constexpr int character = 3;
constexpr int parenthetical = 4;
constexpr int dialogue = 5;

const charProps& record(int position)
{
    return ExportModule::gathered.props.at(position);
}

bool isBreakOf(int position, int element)
{
    return position >= 1 && position <= propsCount && record(position).isLineBreak &&
           record(position).element() == element;
}

// An element's margin from the script field's element table, in whole page units.
int elementLM(int element)
{
    return int(NumberText::val(OutputHost::scriptField().getElementLM(element)) *
               CanvasFieldGlobals::screenDPI);
}

double elementRM(int element)
{
    return NumberText::val(OutputHost::scriptField().getElementRM(element)) * CanvasFieldGlobals::screenDPI;
}

void selectBodyFont()
{
    pdfDoc->SetFont(fontName, 0, ExportModule::exportSize, true, fontCode);
    pdfDoc->SetFillColor(0);
}

// The break whose paragraph holds the later page's first character at p.
int breakAtPageStart(int p)
{
    return ExportModule::getLastBreak(p > 1 ? p - 1 : 1);
}

bool inSpeech(int breakPos)
{
    const int element = record(breakPos).element();
    return element == parenthetical || element == dialogue;
}

// The nearest break of the element at or before n; 0 when there is none.
int breakBefore(int n, int element)
{
    for (int k = n; k >= 1; --k)
        if (isBreakOf(k, element))
            return k;
    return 0;
}

int screenWidth(const QString& text)
{
    Picture picture(1, 1);
    Graphics& g = picture.graphics();
    g.TextFont = fontName;
    g.TextSize = ExportModule::exportSize;
    return int(g.StringWidth(text));
}

void drawSceneNumber(int number, double y)
{
    pdfDoc->SetFont(fontName, ExportModule::exportSceneNumberBold ? 2 : 0, fontSize, true, fontCode);
    pdfDoc->ChangeFontStyle(0);
    pdfDoc->SetFillColor(0);
    const QString text = QString::number(number);
    if (ExportModule::exportSceneNumberLeft)
        pdfDoc->WriteTextBelow(std::min(elementLM(sceneHeading) - 15, int(ExportModule::exportSceneNumberLM)),
                               y, text);
    if (ExportModule::exportSceneNumberRight)
        pdfDoc->WriteTextBelow(std::max(int(pageWidth - ExportModule::exportSceneNumberRM),
                                        pageWidth - int(elementRM(sceneHeading)) + 10),
                               y, text);
}

// The scene mark at a continued page's head; the heading of the scene that goes on, 0 when none is sought
// or found.
int drawSceneMark(int n, int page, double y)
{
    const CanvasField& script = OutputHost::scriptField();
    int k = 0;
    QString label = script.STopLabel;
    if (script.numberContinueds) {
        k = breakBefore(n, sceneHeading);
        const int count = k > 0 ? page - PageAtLine.at(record(k).linenum) : page;
        if (count >= 2)
            label += QStringLiteral(" (") + QString::number(count) + QLatin1Char(')');
    } else if (ExportModule::exportSceneNumbers) {
        k = breakBefore(n, sceneHeading);
    }
    pdfDoc->WriteTextBelow(elementLM(sceneHeading), y, label);
    return k;
}

void drawSpeakerMark(int n, double lineY)
{
    const int cue = breakBefore(n, character);
    QString name;
    for (int p = cue + 1; cue > 0 && p <= propsCount && data.at(p - 1) != QChar(13); ++p)
        name += data.at(p - 1);
    const QString mark =
        QString(name.toUpper() + QLatin1Char(' ') + OutputHost::scriptField().DTopLabel).trimmed();
    pdfDoc->WriteText(elementLM(character), lineY - lineheight, mark);
}

} // namespace

bool renderContinued(int lineIndex)
{
    return withTrail("PDFModule.renderContinued", [&] {
        const int p = nLines.at(lineIndex);
        return PageAtLine.at(lineIndex) > 1 && !(p - 1 > 1 && isBreakOf(p - 1, sceneHeading)) &&
               !isBreakOf(p, sceneHeading);
    });
}

void renderPageBottom(int y, int nextPos, int nextLine)
{
    withTrail("PDFModule.renderPageBottom", [&] {
        if (!scriptMode)
            return;
        const CanvasField& script = OutputHost::scriptField();
        selectBodyFont();
        const int b = breakAtPageStart(nextPos);
        if (smartBreaks && script.showDBottom && inSpeech(b))
            pdfDoc->WriteText(elementLM(character), y, script.DBottomLabel);
        const double markY = ExportModule::gathered.option("footer") ? pageHeight - fOffset : pageHeight - 40;
        if (script.showSBottom && renderContinued(nextLine)) {
            const int x = int(pageWidth - elementRM(sceneHeading) - screenWidth(script.SBottomLabel));
            pdfDoc->WriteTextBelow(x, markY, script.SBottomLabel);
        }
    });
}

void renderPageTop(int pos, int lineIndex, double y)
{
    withTrail("PDFModule.renderPageTop", [&] {
        const double markY = ExportModule::gathered.option("header") ? hOffset + 15 : hOffset + 30;
        const int page = PageAtLine.at(lineIndex);
        if (!scriptMode || page <= 1)
            return;
        const CanvasField& script = OutputHost::scriptField();
        selectBodyFont();
        const int n = pos > 1 ? pos - 1 : 1;
        const int b = breakAtPageStart(pos);
        if (script.showSTop && renderContinued(lineIndex)) {
            const int k = drawSceneMark(n, page, markY);
            const int number = k == 0 || !ExportModule::exportSceneNumbers    ? 0
                               : lineIndex == 2 && data.startsWith(QChar(13)) ? 2
                                                                              : getSceneNumber(k);
            if (number > 0) {
                drawSceneNumber(number, markY);
                selectBodyFont();
            }
        }
        if (smartBreaks && script.showDTop && inSpeech(b))
            drawSpeakerMark(n, y);
    });
}

} // namespace PDFModule
