#pragma once

#include "../ScriptFieldHost.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/PrefContainer.h"
#include "editor/CanvasFieldGlobalsEditor.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace AC {

constexpr int General = 0, SceneHeading = 1, Action = 2, Character = 3, Parenthetical = 4, Dialogue = 5,
              Transition = 6, Shot = 7;
const QString returnKey(QChar(13));
const QString tabKey(QChar(9));

// Every switch on and the lists of a new project; the switches go back off afterwards, as other tests
// expect them.
struct AutoCompleteTest : ::testing::Test
{
    void SetUp() override
    {
        CanvasFieldGlobals::resetAC();
        setSwitches(true);
    }
    void TearDown() override
    {
        CanvasFieldGlobals::ACOff();
        settle();
        setSwitches(false);
        CanvasFieldGlobals::resetAC();
    }

    static void setSwitches(bool on)
    {
        using namespace CanvasFieldGlobals;
        ACSlug = ACTransition = ACCharacter = ACGuessCharacter = ACExtension = useACTimeSeparator = on;
    }

    // Lets the deferred closes of the popup run.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// A script field with the popup shown, in an active window.
inline std::unique_ptr<ScriptFieldHost> popupHost(const std::function<void(CanvasField&)>& more = {})
{
    auto host = std::make_unique<ScriptFieldHost>([&](CanvasField& f) {
        f.showACWindow = true;
        f.options().AutoCompletable = true;
        if (more)
            more(f);
    });
    host->window.activateWindow();
    (void)QTest::qWaitForWindowActive(&host->window);
    host->field->setFocus();
    return host;
}

} // namespace AC
