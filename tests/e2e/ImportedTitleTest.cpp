#include "OutputSession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "dialogs/output/OutputWizard.h"
#include "editor/CanvasField.h"
#include "editor/lineProps.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/StepRow.h"
#include "platform/Picture.h"
#include "undo/UndoableListbox.h"

#include <QDir>
#include <QImage>

// A script imported split into steps shows its step titles on the Outline page in scene-heading format,
// letter beside letter, as the same project shows them when it is opened in a fresh program.

namespace {

const QString cafe = QStringLiteral("INT. CAF\u00c9 - NIGHT");

struct ImportedFile
{
    QString name;
    int fileTypeRow;
};

// A title's line picture as far as its last dark pixel, and how far its ink spreads from the first.
struct Ink
{
    QImage drawn;
    int span = 0;
};

Ink inkOf(const QImage& line)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < line.width(); ++x)
        for (int y = 0; y < line.height(); ++y)
            if (qGray(line.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    if (first < 0)
        return {};
    // The line is as wide as the field, which the window's splitter sets: only the drawn part is the title's.
    return {line.copy(0, 0, last + 1, line.height()).convertToFormat(QImage::Format_ARGB32),
            last - first + 1};
}

} // namespace

class ImportedTitleSession : public OutputSession
{
protected:
    QString doc(const QString& name) const { return QDir(documents()).filePath(name); }
    QString seenPicture(const ImportedFile& file) const
    {
        return QDir(home()).filePath(file.name + QStringLiteral(".png"));
    }

    // The first step's title as its field painted it on the Outline page, without the caret that blinks
    // over it; letters drawn apart spread their ink over at least four pixels a character.
    Ink paintedTitle()
    {
        showPage(OutlinePages::outline);
        const auto line = window().stepFields().TitleField->renderer().oldLineProps.value(1);
        const Ink ink = line ? inkOf(line->linePic->image()) : Ink{};
        constexpr int leastCharacterWidth = 4;
        EXPECT_GE(ink.span, leastCharacterWidth * window().OutlineList->Cell(0, StepRow::Title).size());
        return ink;
    }

    // The café's scene, then a second one, as other programs write them; the PDF is exported from the
    // plain text's import.
    void writeScripts()
    {
        writeBytes(doc(QStringLiteral("Cafe.txt")),
                   (cafe + QStringLiteral("\n\nAnna waits.\n\nEXT. STREET - DAY\n\nRain.\n")).toUtf8());
        writeBytes(doc(QStringLiteral("Cafe.rtf")),
                   "{\\rtf1\\ansi\\ansicpg1252 INT. CAF\\'c9 - NIGHT\\par\\par Anna waits.\\par\\par "
                   "EXT. STREET - DAY\\par\\par Rain.\\par}");
        writeBytes(doc(QStringLiteral("Cafe.fdx")),
                   "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
                   "<FinalDraft DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>"
                   "<Paragraph Type=\"Scene Heading\"><Text>INT. CAF\xc3\x89 - NIGHT</Text></Paragraph>"
                   "<Paragraph Type=\"Action\"><Text>Anna waits.</Text></Paragraph>"
                   "<Paragraph Type=\"Scene Heading\"><Text>EXT. STREET - DAY</Text></Paragraph>"
                   "<Paragraph Type=\"Action\"><Text>Rain.</Text></Paragraph>"
                   "</Content></FinalDraft>\n");
    }
};

WRITER_SCENARIO_OF(ImportedTitleSession, ImportedTitles, standApartAsInTheProjectOpenedAgain)
{
    const ImportedFile files[] = {{QStringLiteral("Cafe.txt"), plainTextRow},
                                  {QStringLiteral("Cafe.rtf"), richTextRow},
                                  {QStringLiteral("Cafe.fdx"), finalDraftRow},
                                  {QStringLiteral("Cafe.pdf"), pdfRow}};
    if (stage() == 2) {
        for (const ImportedFile& file : files) {
            SCOPED_TRACE(file.name.toStdString());
            openFile(doc(file.name + QStringLiteral(".slp")));
            EXPECT_EQ(paintedTitle().drawn, QImage(seenPicture(file)).convertToFormat(QImage::Format_ARGB32));
        }
        return;
    }
    writeScripts();
    App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
    for (const ImportedFile& file : files) {
        SCOPED_TRACE(file.name.toStdString());
        ASSERT_EQ(importThroughDialog(doc(file.name), file.fileTypeRow).text, QString());
        // The PDF's first step is its title page.
        if (file.fileTypeRow != pdfRow) {
            EXPECT_EQ(window().OutlineList->Cell(0, StepRow::Title), cafe);
        }
        ASSERT_TRUE(paintedTitle().drawn.save(seenPicture(file)));
        saveAs(doc(file.name + QStringLiteral(".slp")));
        if (file.fileTypeRow == plainTextRow)
            exportThroughWizard(&OutputWizard::ScriptRadioButton, QStringLiteral("pdf"),
                                doc(QStringLiteral("Cafe.pdf")));
    }
    // The program ends before it starts again, so its last project is no other copy's.
    ASSERT_TRUE(choose(QStringLiteral("FileQuit")));
    ASSERT_TRUE(waitUntil([this] { return !window().isVisible(); }));
    EXPECT_TRUE(playNextStage());
}
