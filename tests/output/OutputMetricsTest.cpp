#include "output/ExportModule.h"
#include "output/PDFModule.h"
#include "output/PrintModule.h"

#include "../app/FakeMainWindow.h"
#include "app/App.h"
#include "editor/CanvasField.h"
#include "platform/RuntimeException.h"

#include <gtest/gtest.h>

namespace {

const QString CR(QChar(13));

// The main window as far as output reads it: a script field with the project's element formats.
class ScriptFieldWindow : public FakeMainWindow
{
public:
    CanvasField* scriptField() override { return &field; }
    CanvasField field;
};

// A paragraph break with its element and own margins, as a style-string record.
QString breakRecord(int position, int element, const QString& lm, const QString& rm)
{
    return QString::number(position) + QStringLiteral("|000000000000") + u'0' + QString::number(element) +
           QStringLiteral("10000") + lm + rm + QChar(0xAC);
}

class OutputMetrics : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto window = std::make_unique<ScriptFieldWindow>();
        field = &window->field;
        field->Event_Open(); // as the main window shows it: the screen resolution is set
        App::instance().setMainWindowHost(std::move(window));
        field->elementDict.setValue(QStringLiteral("DialogueLM"), QStringLiteral("2.40"));
        field->elementDict.setValue(QStringLiteral("DialogueRM"), QStringLiteral("1.90"));
        PrintModule::zoomRatio = 1.0;
        PrintModule::leftMargin = ExportModule::leftMargin = 90;
        PrintModule::rightMargin = ExportModule::rightMargin = 45;
        PrintModule::gathered.clear();
        ExportModule::gathered.clear();
    }
    void TearDown() override { App::instance().setMainWindowHost(nullptr); }

    // The same paragraphs on both modules: own margins at 1, at 3 and at 5, none at 7 (Dialogue) and at
    // 9 (element 9, unknown).
    static void gatherParagraphs()
    {
        const QString text = QStringLiteral("a") + CR + QStringLiteral("b") + CR + QStringLiteral("c") + CR +
                             QStringLiteral("d") + CR + QStringLiteral("e");
        const QString style = breakRecord(1, 0, QStringLiteral("1.50"), QStringLiteral("0.90")) +
                              breakRecord(2, 0, QStringLiteral("2.40"), QStringLiteral("0.0 ")) +
                              breakRecord(4, 0, QStringLiteral("0   "), QStringLiteral("    ")) +
                              breakRecord(6, 5, QStringLiteral("0.00"), QStringLiteral("0.00")) +
                              breakRecord(8, 9, QStringLiteral("0.00"), QStringLiteral("0.00"));
        PrintModule::setProps(text, style);
        ExportModule::setProps(text, style);
    }

    CanvasField* field = nullptr;
};

TEST_F(OutputMetrics, MarginsOfAParagraph)
{
    gatherParagraphs();
    struct Case
    {
        int position;
        bool script;
        double zoom;
        int printLeft, printRight, exportLeft, exportRight;
    };
    const Case cases[] = {
        {0, true, 1.0, 0, 0, 0, 0},        {-3, false, 2.0, 0, 0, 0, 0},     {10, true, 1.0, 0, 0, 0, 0},
        {1, false, 1.0, 108, 64, 108, 64}, {1, true, 2.0, 216, 128, 108, 64}, {2, true, 2.0, 344, 0, 172, 0},
        {4, true, 1.0, 0, 0, 0, 0},        {6, true, 1.0, 172, 136, 172, 136}, {6, true, 2.0, 344, 272, 172, 136},
        {6, false, 1.0, 90, 45, 90, 45},   {6, false, 1.5, 135, 67, 90, 45},  {8, true, 1.0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " zoom " << c.zoom);
        PrintModule::zoomRatio = c.zoom;
        EXPECT_EQ(PrintModule::getLM(c.position, c.script), c.printLeft);
        EXPECT_EQ(PrintModule::getRM(c.position, c.script), c.printRight);
        EXPECT_EQ(ExportModule::getLM(c.position, c.script), c.exportLeft);
        EXPECT_EQ(ExportModule::getRM(c.position, c.script), c.exportRight);
    }
}

TEST_F(OutputMetrics, AMissingElementFormatFailsWithTheTrail)
{
    gatherParagraphs();
    field->elementDict.Clear();
    try {
        ExportModule::getLM(6, true);
        ADD_FAILURE() << "no failure";
    } catch (const RuntimeException& failure) {
        EXPECT_TRUE(failure.Message.endsWith(CR + QStringLiteral("ExportModule.getLM")));
    }
    EXPECT_EQ(ExportModule::getLM(6, false), 90) << "the page margin needs no element format";
}

TEST_F(OutputMetrics, LastBreakWalksBackWithinTheCount)
{
    QString text(120, u'x');
    text[39] = QChar(13);
    text[89] = QChar(13);
    for (GatheredText* gathered : {&PrintModule::gathered, &ExportModule::gathered}) {
        gathered->setProps(text, QString());
        gathered->props[1].isLineBreak = false;
        gathered->propsCount = 100;
    }
    const std::pair<int, int> cases[] = {{39, 1}, {40, 40}, {41, 40}, {0, 1}, {-5, 1}, {500, 90}, {95, 90}};
    for (const auto& [position, found] : cases) {
        EXPECT_EQ(PrintModule::getLastBreak(position), found) << position;
        EXPECT_EQ(ExportModule::getLastBreak(position), found) << position;
    }
    PrintModule::gathered.props[100].isLineBreak = true;
    EXPECT_EQ(PrintModule::getLastBreak(500), 100);
}

TEST_F(OutputMetrics, SceneNumbersCountRecordedHeadingsFromOne)
{
    PrintModule::sceneNumbers = PDFModule::sceneNumbers = ExportModule::sceneNumbers = {0, 1, 57, 212};
    const std::pair<int, int> cases[] = {{57, 2}, {212, 3}, {1, 1}, {0, 0}, {58, 0}};
    for (const auto& [position, number] : cases) {
        EXPECT_EQ(PrintModule::getSceneNumber(position), number) << position;
        EXPECT_EQ(PDFModule::getSceneNumber(position), number) << position;
        EXPECT_EQ(ExportModule::getSceneNumber(position), number) << position;
    }
    PrintModule::sceneNumbers.clear();
    EXPECT_EQ(PrintModule::getSceneNumber(0), 0) << "before any pagination";
}

} // namespace
