#pragma once

#include "OutlineFixture.h"
#include "WriterSession.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

// A session over a script of ten pages, shown whole in the full script on the script page.
class LongFullScriptSession : public WriterSession
{
protected:
    CanvasField& showLongFullScript()
    {
        OutlineFixture::fill(window(), OutlineFixture::outline(10));
        settle();
        showPage(OutlinePages::script);
        EXPECT_TRUE(choose(QStringLiteral("ScriptViewFullScript")));
        settle();
        CanvasField& script = *window().scriptPage().ScriptField;
        EXPECT_TRUE(script.FullContentMode);
        return script;
    }
};
