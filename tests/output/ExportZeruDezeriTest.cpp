/*
 * Runs the graph export from the save dialog to the written picture, with the desktop and the
 * message boxes replaced by recorders. The fixture fills two list boxes and a job. getExportFile
 * asks the scripted dialog for a path and leaves the target in the job, and exportZeruDezeri then
 * writes to that target, so the two calls have to come in this order. The results are read from
 * the titles, opened and messages lists and from the file itself.
 */
#include "output/ExportModule.h"

#include "app/MethodsState.h"
#include "app/MsgWindow.h"
#include "editor/EditorLayer.h"
#include "output/ZeruDezeri.h"
#include "platform/Listbox.h"
#include "platform/Picture.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedOutputDesktop.h"
#include "support/TestEnvironment.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// The wizard's options: the keys of the options that are on, and the custom colour.
Dictionary<QVariant> options(const QStringList& on)
{
    Dictionary<QVariant> chosen;
    chosen.setValue(QStringLiteral("color"), QVariant::fromValue(QColor(Qt::black)));
    // An option that is off has no key at all; it is not stored as false.
    for (const QString& key : on)
        chosen.setValue(key, true);
    return chosen;
}

class ZeruDezeriExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = TestEnvironment::makeFolder(QStringLiteral("zerudezeri-export"));
        // The finished export's message box ends an auto-completion, as the editor layer installs it.
        EditorLayer::install();
        for (int row = 0; row < 5; ++row) {
            user.AddRow(QString::number(row + 1));
            user.setCell(row, ZeruDezeri::userLevelsColumn, QStringLiteral("0:5:0:0:0:0:0:0:0:0:0:0:9"));
        }
        for (int row = 0; row < 8; ++row) {
            reference.AddRow(QString::number(row + 1));
            reference.setCell(row, ZeruDezeri::referenceLevelsColumn, QStringLiteral("8"));
        }
        job.exportFactors[1] = true;
        job.gathered.options = options({QStringLiteral("jpg"), QStringLiteral("split")});
        // Notes the heading and answers at once with button 0, so no test waits for a click.
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            const QString heading = box.TitleText->text();
            messages << heading;
            box.ButtonPressed = 0;
            box.hide();
        });
        desktop->opening = [this](const QString& path) { opened << path; };
        // The path goes back without an extension, so the ".jpg" or ".bmp" that the tests find on
        // the target was added from the chosen format.
        desktop->savePath = [this](const QString& title, const QString& suggested) -> QString {
            titles << title + QLatin1Char('|') + suggested;
            return folder + QStringLiteral("/graph");
        };
        Methods::ProjectTitle = QStringLiteral("My/Story");
    }

    void TearDown() override
    {
        // The runner captures this fixture, which is destroyed after the test, so it must not stay
        // installed.
        MsgWindow::setModalRunner({});
        job.ExportFile = FolderItem();
        Methods::ProjectTitle.clear();
    }

    // With referenceAvailable false the reference rows stay filled, so a difference in the picture
    // comes from the flag alone.
    ExportModule::ZeruDezeriSources sources(bool referenceAvailable = true)
    {
        return {user, reference, QStringLiteral("Reference"), referenceAvailable};
    }

    // The export wizard's job, its second factor ticked alone.
    ExportJob job;
    QString folder;
    Listbox user{nullptr, 12};
    Listbox reference{nullptr, 8};
    QStringList messages, opened, titles;
    // Declared last, so it is destroyed first, while the lists its callbacks write to still exist.
    const ScopedOutputDesktop desktop;
};

TEST_F(ZeruDezeriExport, WritesAJpegOfTheSplitViewAndOpensIt)
{
    ASSERT_TRUE(ExportModule::getExportFile(job, QStringLiteral("ZeruDezeri")));
    ASSERT_EQ(titles.size(), 1);
    EXPECT_TRUE(titles.front().startsWith(QStringLiteral("Save ZeruDezeri Graph|")));
    EXPECT_TRUE(titles.front().endsWith(QStringLiteral(" - ZeruDezeri.jpg")));
    ExportModule::exportZeruDezeri(job, sources());
    const QString path = folder + QStringLiteral("/graph.jpg");
    const QImage written(path, "JPG");
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), QSize(700, 525));
    // Each half begins with its dark title band: the lower one at 262 (JPEG blurs the edges a little).
    EXPECT_LT(written.pixelColor(350, 12).lightness(), 130);
    EXPECT_GT(written.pixelColor(350, 255).lightness(), 200);
    EXPECT_LT(written.pixelColor(350, 262 + 12).lightness(), 130);
    EXPECT_EQ(opened, QStringList{path});
}

TEST_F(ZeruDezeriExport, TheSuggestedNameIsTheProjectTitleThenTheGraphAndItsFormat)
{
    struct Case
    {
        QString title;
        QString format;
        QString suggested;
        QString file;
    };
    // A slash or colon becomes a space and double quotes become apostrophes. Outer spaces are
    // kept, yet a title of nothing but spaces counts as missing and gives "Untitled Project".
    const Case cases[] = {
        {"My/Story", "jpg", "My Story - ZeruDezeri.jpg", "graph.jpg"},
        {"  Night Ferry ", "bmp", "  Night Ferry  - ZeruDezeri.bmp", "graph.bmp"},
        {"A:\"B\"", "jpg", "A 'B' - ZeruDezeri.jpg", "graph.jpg"},
        {"   ", "jpg", "Untitled Project - ZeruDezeri.jpg", "graph.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        Methods::ProjectTitle = c.title;
        // Replaces the whole set, so the "jpg" and "split" from SetUp do not remain beside the
        // case's format.
        job.gathered.options = options({c.format});
        titles.clear();
        ASSERT_TRUE(ExportModule::getExportFile(job, QStringLiteral("ZeruDezeri")));
        EXPECT_EQ(titles, QStringList{QStringLiteral("Save ZeruDezeri Graph|") + c.suggested});
        // The name comes from the path the scripted dialog returned, not from the suggestion.
        EXPECT_EQ(job.ExportFile.Name(), c.file);
    }
}

TEST_F(ZeruDezeriExport, ThePictureShowsTheUserViewWithoutReferences)
{
    const auto split = ExportModule::createGraph(job, sources(true));
    const auto alone = ExportModule::createGraph(job, sources(false));
    // Row 274 is in the lower title band of the split view, so the pixel differs once that lower
    // view is gone.
    EXPECT_NE(split->image().pixelColor(350, 262 + 12), alone->image().pixelColor(350, 262 + 12));
    job.gathered.options = options({QStringLiteral("user")});
    EXPECT_EQ(ExportModule::createGraph(job, sources(true))->image(), alone->image());
}

TEST_F(ZeruDezeriExport, AFailedSaveLeavesTheOlderFileWholeAndSaysSo)
{
    const QString path = folder + QStringLiteral("/graph.jpg");
    {
        // The inner scope closes the file, and so flushes it, before the export meets it.
        QFile older(path);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("older picture");
    }
    ASSERT_TRUE(ExportModule::getExportFile(job, QStringLiteral("ZeruDezeri")));
    {
        // The limit lives for this block, so the later export fails for its own reason, the empty
        // target.
        const FileSizeLimit limit(10);
        ExportModule::exportZeruDezeri(job, sources());
    }
    QFile older(path);
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    // An export that truncated its target before the new picture was complete would fail here.
    EXPECT_EQ(older.readAll(), QByteArray("older picture"));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(messages, QStringList{QStringLiteral("Export Failed.")});

    // Cleared so that the last check sees exactly the one message of the second export.
    messages.clear();
    job.ExportFile = FolderItem();
    ExportModule::exportZeruDezeri(job, sources());
    EXPECT_EQ(messages, QStringList{QStringLiteral("Export Failed.")});
}

} // namespace
