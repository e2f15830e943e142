#include "WriterSession.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/powerview/PowerViewMenu.h"
#include "mainwindow/powerview/PowerViewStructure.h"
#include "platform/Mnemonics.h"
#include "undo/UndoableListbox.h"

#include <QDir>
#include <QMenu>

// The PowerView templates the program ships are in the templates folder of a first start, and each
// loads through PowerView > Load Template with its steps placed against its sections.

namespace {

struct Placement
{
    int step;
    const char* section;
};

struct ShippedTemplate
{
    const char* file;
    int sections;
    std::initializer_list<Placement> placements;
};

// The sections and points of our template texts, each at the first step it covers.
const ShippedTemplate shipped[] = {
    {"Eight Sequences.slt",
     8,
     {{1, "Sequence 1: Setup"},
      {6, "Sequence 2: Commitment"},
      {21, "Sequence 5: Higher Stakes"},
      {36, "Sequence 8: Resolution"}}},
    {"Television Hour.slt",
     6,
     {{1, "Teaser"}, {4, "Act One"}, {12, "Act Two"}, {28, "Act Four"}, {36, "Tag"}}},
    {"Three Acts.slt",
     3,
     {{1, "Act One"},
      {3, "Act One (Inciting Incident)"},
      {10, "Act One (First Turn)"},
      {11, "Act Two"},
      {20, "Act Two (Midpoint)"},
      {30, "Act Two (Second Turn)"},
      {31, "Act Three"},
      {38, "Act Three (Climax)"}}},
    {"Twelve-Stage Journey.slt",
     12,
     {{1, "Home"},
      {4, "The Call"},
      {16, "Tests, Allies and Enemies"},
      {22, "The Ordeal"},
      {34, "The Return"}}},
};

class TemplateSession : public WriterSession
{
protected:
    bool usesBuiltResources() const override { return true; }

    // PowerView > Load Template, as the writer opens the menu and chooses the item; the file dialog shows
    // the folder it opens in and is answered with the file of that name there.
    void loadTemplate(const QString& file)
    {
        PowerViewMenu::setTemplateOpenChooser([this, file](const FolderItem& folder) {
            shownFolder = folder.AbsolutePath();
            shown = QDir(folder.AbsolutePath()).entryList({QStringLiteral("*.slt")}, QDir::Files, QDir::Name);
            return QDir(folder.AbsolutePath()).filePath(file);
        });
        QMenu* menu = App::instance().menuBar().findChild<QMenu*>(QStringLiteral("PowerViewMenu"));
        ASSERT_NE(menu, nullptr) << "no PowerView menu";
        Q_EMIT menu->aboutToShow();
        QAction* item = menu->actions().value(11);
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(Mnemonics::shownText(item->text()), QStringLiteral("Load Template"));
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        QCoreApplication::sendPostedEvents();
        settle();
    }

    QString shownFolder;
    QStringList shown;
};

} // namespace

WRITER_SCENARIO_OF(TemplateSession, ShippedTemplates,
                   aFirstStartListsThemAndEachPlacesTheStepsAgainstItsSections)
{
    showPage(OutlinePages::powerView);
    QStringList names;
    for (const ShippedTemplate& t : shipped)
        names << QString::fromUtf8(t.file);
    const UndoableListbox& structure = *window().PVListbox;
    for (const ShippedTemplate& t : shipped) {
        SCOPED_TRACE(t.file);
        loadTemplate(QString::fromUtf8(t.file));
        EXPECT_EQ(shownFolder, QDir(documents()).filePath(QStringLiteral("Storyloom Documents/Templates")));
        EXPECT_EQ(shown, names);
        EXPECT_EQ(structure.ListCount(), t.sections);
        for (const Placement& p : t.placements)
            EXPECT_EQ(Methods::getPVSection(structure, p.step), QString::fromUtf8(p.section))
                << "step " << p.step;
    }
}
