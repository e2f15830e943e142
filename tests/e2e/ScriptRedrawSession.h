#pragma once

#include "WriterSession.h"

#include "editor/CanvasField.h"
#include "editor/FieldTimer.h"
#include "editor/render/FieldRenderer.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Picture.h"

#include <QImage>

// A writer in the script field whose keys draw only what they change: after each, the field must show what
// it draws from nothing in the same state.
class ScriptRedrawSession : public WriterSession
{
protected:
    CanvasField& field() { return *window().scriptPage().ScriptField; }

    // The Full Script shown, once the heading highlight the switch plays has ended: until then the field
    // shows the heading lit, not what it draws from nothing.
    void showTheFullScript()
    {
        ASSERT_TRUE(choose(QStringLiteral("ScriptViewFullScript")));
        settle();
        ASSERT_TRUE(field().FullContentMode);
        ASSERT_TRUE(waitUntil([this] { return field().sluglineTimer()->Mode() == 0; }))
            << "the heading's highlight never ended";
    }

    // What the field draws from nothing may still take from the pictures of lines it drew before, or not.
    enum class Kept { linePictures, nothing };

    // The field as the keys left it, and as it draws itself from nothing in the same state.
    void expectShownAsDrawnAnew(const char* after, Kept kept = Kept::linePictures)
    {
        SCOPED_TRACE(after);
        FieldRenderer& renderer = field().renderer();
        const QImage shown = renderer.screenImage().copy();
        renderer.textpic.reset();
        renderer.spareLinePictures.clear();
        if (kept == Kept::nothing)
            renderer.oldLineProps.clear();
        field().editPass().updateBackground = true;
        field().updatePic(true);
        EXPECT_EQ(shown, renderer.screenImage()) << "the script field";
    }

    // A heading in the first step, then a step of its own after it in the field, as the outline's Add
    // button makes it; its first use brings up the tip of the day, which the writer closes.
    void writeInASecondStep()
    {
        showPage(OutlinePages::script);
        type(QStringLiteral("INT. HALL - DAY"));
        press(Qt::Key_Return);
        type(QStringLiteral("Rain."));
        showPage(OutlinePages::outline);
        answerTipOfTheDay();
        clickButton(*window().bottomToolbar, QStringLiteral("add"));
        settle();
        ASSERT_TRUE(waitUntil([this] { return modalsAnswered(); })) << "no tip of the day";
        showPage(OutlinePages::script);
        ASSERT_FALSE(field().Text().contains(QStringLiteral("Rain."))) << "the field shows the first step";
        type(QStringLiteral("EXT. QUAY - NIGHT"));
        press(Qt::Key_Return);
    }

    // The paragraph typed and ended by a Return, again and again, until a Return carries the caret onto the
    // next page.
    void typeOntoTheNextPage(const QString& paragraph)
    {
        const CanvasField& script = field();
        for (int k = 0; k < 200; ++k) {
            type(paragraph);
            const int page = script.PageAtLine.value(script.currentline);
            press(Qt::Key_Return);
            if (script.PageAtLine.value(script.currentline) != page)
                return;
        }
        FAIL() << "no Return reached the next page";
    }
};
