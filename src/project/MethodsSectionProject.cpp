#include "project/MethodsSections.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "controls/DragCanvas.h"
#include "controls/ListCanvas.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/NumberText.h"
#include "project/SectionText.h"

#include <array>

// The sections the reader takes back itself or hands to the window: project data (the body's first seven
// values), title page, settings and fonts.
namespace {

constexpr int projectValues = 7;

std::array<QString*, projectValues> projectGlobals()
{
    using namespace Methods;
    return {&ProjectTitle, &Author, &CreationDate, &Copyright, &Genre, &Theme, &Logline};
}

// Scene-number margins are pixels in the field and inches with two decimals in the section.
QString inches(float pixels)
{
    return NumberText::formatFixed(static_cast<double>(pixels) / CanvasFieldGlobals::screenDPI, 2);
}

QString colourDigits(const QColor& colour)
{
    return CanvasFieldGlobals::getColorValue(colour.rgb() & 0xFFFFFFU);
}

} // namespace

QString Methods::getProjectData()
{
    return withTrail("Methods.getProjectData", [] {
        SectionText section;
        for (const QString* value : projectGlobals())
            section.addText(*value);
        return section.text();
    });
}

// The project data opens the body and every value of it ends with a Tab, so the first seven Tab fields of
// the body are the seven values; the body's field separator after the logline is never part of it.
void Methods::setProjectData(const QString& body)
{
    withTrail("Methods.setProjectData", [&] {
        qsizetype start = 0;
        for (QString* value : projectGlobals()) {
            QString field;
            if (start <= body.size()) {
                const qsizetype end = body.indexOf(QChar(9), start);
                field = body.mid(start, end < 0 ? -1 : end - start);
                start = end < 0 ? body.size() + 1 : end + 1;
            }
            *value = value == &CreationDate ? field : UtilityModule::checkEncoding(field);
        }
    });
}

QString Methods::getTPData()
{
    return withTrail("Methods.TPData", [] {
        const CanvasField& page = requireObject(OutlineWindow::instance().titlePagePanel().TPField);
        SectionText section(page.textLength() * 2);
        section.addText(page.Text());
        section.addText(page.getStyle());
        section.addText(page.TextFont);
        section.addInteger(page.TextSize);
        section.addInteger(page.LeftMargin);
        section.addInteger(page.RightMargin);
        section.addInteger(page.TopMargin);
        section.addInteger(page.BottomMargin);
        section.addInteger(page.SelStart);
        return section.text();
    });
}

QString Methods::getSettingsData()
{
    return withTrail("Methods.getSettingsData", [] {
        const PrefContainer& prefs = App::instance().prefs();
        const OutlineWindow& window = OutlineWindow::instance();
        const CanvasField& script = requireObject(window.scriptPage().ScriptField);
        const DragCanvas& cards = requireObject(window.stepCardsPanel().CardCanvas);
        SectionText section;
        section.addText(prefs.GetString(QStringLiteral("Zoom")));
        section.addFlag(script.PageView);
        section.addFlag(prefs.GetBoolean(QStringLiteral("ShowPageBreak")));
        section.addText(colourDigits(prefs.GetColor(QStringLiteral("HighlightColor"))));
        section.addInteger(cards.cardsAcross);
        section.addFlag(cards.showPVColor);
        section.addFlag(script.ScriptFormat);
        section.addFlag(requireObject(window.stepFields().TitleField).SlugFormat);
        section.addFlag(script.FullContentMode);
        section.addFlag(script.sceneNumberLeft);
        section.addFlag(script.sceneNumberRight);
        const FieldPageSettings& page = script.pageSettings();
        section.addFlag(page.sceneNumberBold);
        section.addText(inches(page.sceneNumberLM));
        section.addText(inches(page.sceneNumberRM));
        return section.text();
    });
}

QString Methods::getFontData()
{
    return withTrail("Methods.getFontData", [] {
        const OutlineWindow& window = OutlineWindow::instance();
        const std::array<const CanvasField*, 4> fields = {
            window.stepFields().TitleField, window.scriptPage().ScriptField, window.stepFields().NotesField,
            window.storyTaskPanel().STTitleField};
        SectionText section;
        for (const CanvasField* field : fields)
            section.addText(requireObject(field).TextFont);
        for (const CanvasField* field : fields)
            section.addInteger(field->TextSize);
        section.addLastInteger(requireObject(window.powerViewPanel().PVCanvas).TextSize);
        return section.text();
    });
}
