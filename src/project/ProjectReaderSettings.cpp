#include "project/ProjectReader.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "controls/DragCanvas.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/powerview/PowerViewViews.h"
#include "mainwindow/powerview/SmartSearch.h"
#include "platform/Canvas.h"
#include "platform/FlagGuard.h"
#include "platform/NumberText.h"
#include "platform/SectionFields.h"
#include "project/MethodsReader.h"
#include "project/MethodsSections.h"
#include "project/ProjectCodec.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>
#include <QStackedWidget>

using ProjectCodec::field;

using namespace OutlinePages;

namespace {

// The zoom menu's entry for a zoom that fits the page to the window.
constexpr int pageWidthEntry = 4;
// Cards per row when a file asks for none or more than fit.
constexpr int defaultCardsAcross = 3;
constexpr int mostCardsAcross = 10;

// A scene-number margin in pixels; none stored means three quarters of an inch.
float sceneNumberMargin(double inches)
{
    return static_cast<float>((inches == 0 ? 0.75 : inches) * CanvasFieldGlobals::screenDPI);
}

} // namespace

void ProjectReader::readLists()
{
    Methods::fillListbox(*mWindow.STList, field(mFields, 9));
    ensureOneTask();
    selectTask(val(field(mFields, 4)));
    mWindow.storyTaskPanel().CurrentTaskIndex = mWindow.STList->ListIndex();
    resetPowerView();
    mWindow.powerViewPanel().setPVStructure(field(mFields, 10));
    Methods::fillListbox(*mWindow.characterPanel().CharacterList, field(mFields, 11));
    Methods::charDict = {};
    Methods::newCharDict = {};
    mWindow.characterPanel().CurrentStepCharacterIndex = 0;
    mWindow.characterPanel().CurrentCharacterIndex = 0;
    readCharacters();

    const SectionFields settings(field(mFields, 18));
    applyViewFlags(settings);
    applyZoom(settings.text(1));
    applySections();
    applyHighlight(settings.text(4));
    applyCards(settings);
    mWindow.setFonts(field(mFields, 19));
    mWindow.titlePagePanel().setTitlePage(field(mFields, 12));
    selectStep(val(field(mFields, 3)));
    showActiveField(NumberText::toInt32(val(field(mFields, 5))));
}

void ProjectReader::selectTask(double saved)
{
    UndoableListbox& tasks = *mWindow.STList;
    const int last = tasks.ListCount() - 1;
    tasks.setListIndex(saved > last ? last : NumberText::toInt32(saved));
}

void ProjectReader::resetPowerView()
{
    Methods::PVUserView = true;
    Methods::resetPV(QStringLiteral("User"));
    Methods::resetPV(QStringLiteral("Reference"));
    SmartSearch::resetSmartSearch(mWindow);
    mWindow.powerViewPanel().PVCanvas->setView(0, false);
}

void ProjectReader::readCharacters()
{
    UndoableListbox& characters = *mWindow.characterPanel().CharacterList;
    KillerToolBar& toolbar = *mWindow.characterPanel().characterToolbar;
    const bool any = characters.ListCount() >= 1;
    if (any)
        characters.setListIndex(0);
    toolbar.EnableButton(QStringLiteral("editChar"), any, true);
    toolbar.EnableButton(QStringLiteral("deleteChar"), any, true);
    for (int row = 0; row < characters.ListCount(); ++row)
        Methods::charDict.setValue(characters.Cell(row, 2), characters.Cell(row, 0));
}

void ProjectReader::applyViewFlags(const SectionFields& settings)
{
    CanvasField& script = *mWindow.scriptPage().ScriptField;
    script.ScriptFormat = settings.flag(7);
    script.PageView = settings.flag(2);
    mWindow.titlePagePanel().TPField->PageView = settings.flag(2);
    for (CanvasField* field : {mWindow.scriptPage().ScriptField, mWindow.titlePagePanel().TPField,
                               mWindow.referencePanel().RefSceneField})
        field->options().ShowPageBreak = settings.flag(3);
    script.FullContentMode = settings.flag(9);
    script.sceneNumberLeft = settings.flag(10);
    script.sceneNumberRight = settings.flag(11);
    FieldPageSettings& page = script.pageSettings();
    page.sceneNumberBold = settings.flag(12);
    page.sceneNumberLM = sceneNumberMargin(settings.number(13));
    page.sceneNumberRM = sceneNumberMargin(settings.number(14));
    mWindow.stepFields().TitleField->formatting().setSlugFormat(settings.flag(8));
    mWindow.stepFields().ACIcon->update();
}

void ProjectReader::applyZoom(const QString& zoom)
{
    // The zoom menu's own change handling stores "Zoom" and marks the project modified only for a user's
    // choice, never for the file's.
    const FlagGuard loading(Methods::loadingFile, true);
    QComboBox& menu = *mWindow.commandSurface().ZoomMenu;
    if (zoom.compare(QLatin1String("Page Width"), Qt::CaseInsensitive) == 0) {
        menu.setCurrentIndex(pageWidthEntry);
        Methods::fileZoom = QStringLiteral("Page Width");
        return;
    }
    menu.setCurrentText(zoom);
    const auto factor = [&] {
        QString text = menu.currentText();
        const qsizetype percent = text.indexOf(QLatin1Char('%'));
        if (percent >= 0)
            text.remove(percent, 1);
        return static_cast<float>(val(text) / 100);
    };
    mWindow.scriptPage().ScriptField->setZoom(factor());
    mWindow.titlePagePanel().TPField->setZoom(factor());
    mWindow.commandSurface().lastZoom = menu.currentText();
    Methods::fileZoom.clear();
}

void ProjectReader::applySections()
{
    Methods::setElements(field(mFields, 13));
    mWindow.setElementDictionary(mWindow.scriptPage().ScriptField);
    Methods::setHFData(field(mFields, 14));
    Methods::setLayout(field(mFields, 16));
    Methods::setMCData(field(mFields, 15));
    Methods::setAC(field(mFields, 17));
}

void ProjectReader::applyHighlight(const QString& digits)
{
    const QColor colour(static_cast<QRgb>(CanvasFieldGlobals::getColor(digits)));
    mWindow.bottomToolbar->setButtonColor(QStringLiteral("highlight"), colour, true);
    App::instance().prefs().PutColor(QStringLiteral("HighlightColor"), colour);
}

void ProjectReader::applyCards(const SectionFields& settings)
{
    // The card width divides by the count: a damaged count must not reach it.
    const int across = settings.integer(5);
    mWindow.stepCardsPanel().CardCanvas->cardsAcross =
        across >= 1 && across <= mostCardsAcross ? across : defaultCardsAcross;
    mWindow.stepCardsPanel().CardCanvas->showPVColor = settings.flag(6);
}

void ProjectReader::selectStep(double saved)
{
    UndoableListbox& steps = *mWindow.OutlineList;
    const int last = steps.ListCount() - 1;
    const bool valid = !mAddedEmptyStep && saved >= 0 && saved <= last;
    steps.setListIndex(valid ? NumberText::toInt32(saved) : mAddedEmptyStep ? 0 : last);
    Methods::CurrentStep = steps.ListIndex() + 1;
}

void ProjectReader::showActiveField(int code)
{
    OutlineWindow& w = mWindow;
    const auto show = [this](int page, CanvasField* focus, int field) { showField(page, *focus, field); };
    switch (code) {
    case 1:
        show(outline, w.stepFields().TitleField, code);
        break;
    case 2:
        show(outline, w.stepFields().SceneField, code);
        break;
    case 3:
        show(script, w.scriptPage().ScriptField, code);
        break;
    case 4:
        show(notes, w.stepFields().NotesField, code);
        break;
    case 7:
        // An open at start-up leaves the title page to the splitter's first placement.
        if (mSource.compare(QLatin1String("ClickedFile"), Qt::CaseInsensitive) == 0)
            Methods::setTitlePageFromFile = true;
        else
            show(titlePage, w.titlePagePanel().TPField, code);
        break;
    case 8:
        show(storyTasks, w.storyTaskPanel().STTitleField, code);
        break;
    case 9:
        show(storyTasks, w.storyTaskPanel().STInfoField, code);
        break;
    default: {
        const bool emptyStep =
            w.stepFields().TitleField->Text().isEmpty() && w.stepFields().SceneField->Text().isEmpty();
        show(outline, emptyStep ? w.stepFields().TitleField : w.stepFields().SceneField, emptyStep ? 1 : 2);
        break;
    }
    }
}

// The field is recorded as well: a window that is not active yet (a project opened at start-up, or behind
// the save question that has just closed) reports no focus change. The font and size menus show the
// recorded field.
void ProjectReader::showField(int page, CanvasField& focus, int code)
{
    mWindow.TabsPanel->setCurrentIndex(page);
    mShownField = &focus;
    mShownCode = code;
    focusShownField();
}

// Every field laid out after the shown one takes the focus in turn, the reference outline's on a page not
// shown among them, and in an active window its focus makes it the active field. A window that stands
// already (behind a question at start-up, or under File > Open's chooser) has no re-layout to come that
// would give the shown field the keyboard back, and the desktop's activation would hand the keyboard to
// the window's next control instead.
void ProjectReader::focusShownField()
{
    if (!mShownField)
        return;
    mShownField->setFocus();
    mWindow.ActiveField = mShownCode;
    CanvasFieldGlobals::WorkingCanvasField = mShownField;
}
