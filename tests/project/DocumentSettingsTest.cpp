#include "ProjectFixture.h"

#include "editor/CanvasField.h"
#include "project/MethodsDocumentSettings.h"
#include "support/StoredFormat.h"

namespace {

using DocumentSettings = ProjectFixture;

constexpr const char* marginKeys[] = {"OutlineHLM", "OutlineFLM", "OutlineHRM", "OutlineFRM",
                                      "ScriptHLM",  "ScriptFLM",  "ScriptHRM",  "ScriptFRM",
                                      "NotesHLM",   "NotesFLM",   "NotesHRM",   "NotesFRM"};

TEST_F(DocumentSettings, headerDefaultsKeepOrWriteTheScriptTextsButAlwaysTheSizesAndMargins)
{
    for (const bool keepScript : {true, false}) {
        SCOPED_TRACE(keepScript);
        prefs().PutString(QStringLiteral("ScriptHeader"), QStringLiteral("Mine"));
        prefs().PutString(QStringLiteral("ScriptFProps"), QStringLiteral("x"));
        prefs().PutString(QStringLiteral("OutlineFooter"), QStringLiteral("old"));
        window->scriptPage().ScriptField->LeftMargin = 54;
        window->scriptPage().ScriptField->RightMargin = 54;
        window->scriptPage().ScriptField->setSize(14);
        Methods::setHFPrefs(*window, keepScript);
        EXPECT_EQ(prefs().GetString(QStringLiteral("ScriptHeader")),
                  keepScript ? QStringLiteral("Mine") : QStringLiteral("<Page>."));
        EXPECT_EQ(prefs().GetString(QStringLiteral("ScriptFProps")),
                  keepScript ? QStringLiteral("x") : QString());
        EXPECT_EQ(prefs().GetString(QStringLiteral("OutlineFooter")), QString());
        EXPECT_EQ(prefs().GetString(QStringLiteral("NotesHProps")),
                  QStringLiteral("1|10100000000001110000.000.00\u00ac"));
        EXPECT_EQ(prefs().GetString(QStringLiteral("NotesHeader")),
                  QStringLiteral("<Title> Notes by <Author> \u00a9 <Current Date> <Copyright>"));
        EXPECT_EQ(prefs().GetInteger(QStringLiteral("ScriptHFontSize")), 14);
        EXPECT_EQ(prefs().GetInteger(QStringLiteral("ScriptFFontSize")), 14);
        EXPECT_EQ(prefs().GetInteger(QStringLiteral("OutlineHFontSize")),
                  window->stepFields().TitleField->TextSize);
        for (const char* key : marginKeys)
            EXPECT_EQ(prefs().GetInteger(QLatin1String(key)), 54) << key;
    }
}

TEST_F(DocumentSettings, headerResetWithTheGateOnGivesTheDefaultsAndOffTheStoredBands)
{
    CanvasField& script = *window->scriptPage().ScriptField;
    prefs().PutBoolean(QStringLiteral("ResetHeaders"), true);
    prefs().PutBoolean(QStringLiteral("ScriptShowFooter"), true);
    prefs().PutInteger(QStringLiteral("ScriptHFirstPage"), 5);
    FieldPageSettings& page = script.pageSettings();
    page.FAlignment = 2;
    Methods::resetHeaderFooter(*window);
    EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("ScriptShowFooter")));
    EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("NotesShowFooter")));
    EXPECT_TRUE(prefs().GetBoolean(QStringLiteral("OutlineShowHeader")));
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("ScriptHFirstPage")), 1);
    EXPECT_EQ(page.Header, QStringLiteral("<Page>."));
    EXPECT_EQ(storedFormat(page.HeaderProps.value(0)).alignment, 2);
    EXPECT_EQ(page.Footer, QString());
    EXPECT_EQ(page.HAlignment, 2);
    EXPECT_EQ(page.FAlignment, 0);
    EXPECT_EQ(page.HFontSize, 12);
    EXPECT_TRUE(page.ShowHeader);
    EXPECT_FALSE(page.ShowFooter);

    prefs().PutBoolean(QStringLiteral("ResetHeaders"), false);
    prefs().PutBoolean(QStringLiteral("ScriptShowFooter"), true);
    prefs().PutString(QStringLiteral("ScriptHeader"), QString());
    prefs().PutString(QStringLiteral("ScriptHProps"), QString());
    prefs().PutString(QStringLiteral("ScriptFooter"), QStringLiteral("Draft"));
    prefs().PutString(QStringLiteral("ScriptFProps"), QStringLiteral("1|00000000000011100000.000.00\u00ac"));
    page.FAlignment = 2;
    Methods::resetHeaderFooter(*window);
    EXPECT_TRUE(prefs().GetBoolean(QStringLiteral("ScriptShowFooter")));
    EXPECT_EQ(page.Header, QString());
    EXPECT_EQ(page.Footer, QStringLiteral("Draft"));
    EXPECT_EQ(page.FAlignment, 2);
}

TEST_F(DocumentSettings, marginResetGivesBothFieldsTheNewProjectMarginsOnlyWhenAsked)
{
    for (CanvasField* field : {window->scriptPage().ScriptField, window->titlePagePanel().TPField})
        field->setMargin(90, 90, 90, 90, false);
    prefs().PutBoolean(QStringLiteral("ResetMargins"), false);
    prefs().PutString(QStringLiteral("TM"), QStringLiteral("1.25"));
    Methods::resetMargins(*window);
    EXPECT_EQ(prefs().GetString(QStringLiteral("TM")), QStringLiteral("1.25"));
    EXPECT_EQ(window->titlePagePanel().TPField->TopMargin, 90);

    prefs().PutBoolean(QStringLiteral("ResetMargins"), true);
    Methods::resetMargins(*window);
    EXPECT_EQ(prefs().GetString(QStringLiteral("TM")), QStringLiteral("0.75"));
    EXPECT_EQ(prefs().GetString(QStringLiteral("BM")), QStringLiteral("0.88"));
    EXPECT_EQ(prefs().GetString(QStringLiteral("LM")), QStringLiteral("0.75"));
    EXPECT_EQ(prefs().GetString(QStringLiteral("RM")), QStringLiteral("0.75"));
    for (const CanvasField* field : {window->scriptPage().ScriptField, window->titlePagePanel().TPField}) {
        EXPECT_EQ(field->LeftMargin, 54);
        EXPECT_EQ(field->RightMargin, 54);
        EXPECT_EQ(field->TopMargin, 54);
        EXPECT_EQ(field->BottomMargin, 63);
    }
}

TEST_F(DocumentSettings, moresAndContinuedsComeBackExactlyWhenAsked)
{
    CanvasField& script = *window->scriptPage().ScriptField;
    for (const bool gate : {false, true}) {
        SCOPED_TRACE(gate);
        prefs().PutBoolean(QStringLiteral("ResetPageBreaks"), gate);
        prefs().PutString(QStringLiteral("DBottomLabel"), QStringLiteral("(more)"));
        prefs().PutBoolean(QStringLiteral("SceneTop"), false);
        script.pageSettings().DBottomLabel = QStringLiteral("(more)");
        script.pageSettings().showSTop = false;
        script.SmartBreaks = false;
        Methods::resetMoreContinued(*window);
        EXPECT_EQ(prefs().GetString(QStringLiteral("DBottomLabel")),
                  gate ? QStringLiteral("(MORE)") : QStringLiteral("(more)"));
        EXPECT_EQ(prefs().GetBoolean(QStringLiteral("SceneTop")), gate);
        EXPECT_EQ(script.pageSettings().showSTop, gate);
        EXPECT_EQ(script.SmartBreaks, gate);
    }
    EXPECT_EQ(script.pageSettings().DBottomLabel, QStringLiteral("(MORE)"));
    EXPECT_EQ(script.pageSettings().DTopLabel, QStringLiteral("(cont'd)"));
    EXPECT_EQ(script.pageSettings().SBottomLabel, QStringLiteral("(CONTINUED)"));
    EXPECT_EQ(script.pageSettings().STopLabel, QStringLiteral("CONTINUED:"));
    EXPECT_TRUE(script.pageSettings().showDBottom && script.pageSettings().showDTop &&
                script.pageSettings().showSBottom && script.pageSettings().numberContinueds);
}

struct SceneNumberCase
{
    bool newProjectNumbering;
    bool turnOff;
    bool left;
    float leftMargin;
};

TEST_F(DocumentSettings, sceneNumbersFromThePreferencesOnlyWhenTheNewProjectAsksAndNothingTurnsThemOff)
{
    const SceneNumberCase cases[] = {
        {false, false, false, 54.0F},
        {true, false, true, 108.0F},
        {true, true, false, 54.0F},
    };
    prefs().PutBoolean(QStringLiteral("sceneNumberLeft"), true);
    prefs().PutBoolean(QStringLiteral("sceneNumberBold"), true);
    prefs().PutString(QStringLiteral("sceneNumberLM"), QStringLiteral("1.50"));
    CanvasField& script = *window->scriptPage().ScriptField;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.newProjectNumbering << c.turnOff);
        prefs().PutBoolean(QStringLiteral("NewProjectSceneNumbering"), c.newProjectNumbering);
        script.sceneNumberLeft = !c.left;
        FieldPageSettings& page = script.pageSettings();
        page.sceneNumberRM = 1;
        Methods::resetSceneNumbering(*window, c.turnOff);
        EXPECT_EQ(script.sceneNumberLeft, c.left);
        EXPECT_EQ(page.sceneNumberBold, c.left);
        EXPECT_FALSE(script.sceneNumberRight);
        EXPECT_FLOAT_EQ(page.sceneNumberLM, c.leftMargin);
        EXPECT_FLOAT_EQ(page.sceneNumberRM, 54.0F);
    }
}

TEST_F(DocumentSettings, elementResetRestoresTheStoreAndRebuildsTheScriptFormatsOnlyWhenAsked)
{
    const auto slugLM = [this] {
        return window->scriptPage().ScriptField->elementDict.Value(QStringLiteral("SlugLM")).toString();
    };
    prefs().PutString(QStringLiteral("SlugLM"), QStringLiteral("2.00"));
    window->setElementDictionary(window->scriptPage().ScriptField);
    prefs().PutString(QStringLiteral("SlugLM"), QStringLiteral("3.00"));
    prefs().PutBoolean(QStringLiteral("ResetElements"), false);
    Methods::resetElements(*window);
    EXPECT_EQ(prefs().GetString(QStringLiteral("SlugLM")), QStringLiteral("3.00"));
    EXPECT_EQ(slugLM(), QStringLiteral("2.00"));

    prefs().PutBoolean(QStringLiteral("ResetElements"), true);
    Methods::resetElements(*window);
    EXPECT_EQ(prefs().GetString(QStringLiteral("SlugLM")), QStringLiteral("1.25"));
    EXPECT_EQ(slugLM(), QStringLiteral("1.25"));
}

TEST_F(DocumentSettings, aMissingFieldEndsEachResetWithItsName)
{
    CanvasField* const script = std::exchange(window->scriptPage().ScriptField, nullptr);
    const std::pair<std::function<void()>, const char*> resets[] = {
        {[this] { Methods::setHFPrefs(*window, false); }, "Methods.setHFPrefs"},
        {[this] { Methods::resetHeaderFooter(*window); }, "Methods.resetHeaderFooter"},
        {[this] { Methods::resetMargins(*window); }, "Methods.resetMargins"},
        {[this] { Methods::resetMoreContinued(*window); }, "Methods.resetMoreContinued"},
        {[this] { Methods::resetSceneNumbering(*window, false); }, "Methods.resetSceneNumbering"},
    };
    for (const auto& [reset, trail] : resets) {
        SCOPED_TRACE(trail);
        try {
            reset();
            ADD_FAILURE() << "a missing field must fail";
        } catch (const RuntimeException& failure) {
            EXPECT_TRUE(failure.Message.endsWith(QChar(13) + QLatin1String(trail)))
                << failure.Message.toStdString();
        }
    }
    window->scriptPage().ScriptField = script;
}

} // namespace
