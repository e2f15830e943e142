#include "mainwindow/characters/CharacterPanel.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/MethodsDisplay.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsStatus.h"
#include "app/StatusBarTarget.h"
#include "editor/CaseRules.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/StepRow.h"
#include "mainwindow/characters/ScriptParagraphs.h"
#include "platform/FailureTrail.h"
#include "undo/ReorderedRows.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

#include <QHash>
#include <QStackedWidget>

// A speech is a cue (a Character paragraph) followed by Dialogue, with any Parentheticals between.

using namespace ScriptParagraphs;

namespace {

// The speaker a cue names for the whole-script count: up to the first "(" before the paragraph's end,
// trimmed, in capitals. A cue that no carriage return closes takes the rest of its step's script.
QString cueName(const QString& script, int position)
{
    QString name = paragraphText(script, position);
    if (isClosed(script, position)) {
        if (const qsizetype bracket = name.indexOf(QLatin1Char('(')); bracket >= 0)
            name.truncate(bracket);
    }
    return CaseRules::upper(name.trimmed()).text;
}

// Whether a cue names the speaker as it stands: the name alone, or followed by "(" or " (".
bool cueIs(const QString& cue, const QString& name)
{
    if (!cue.startsWith(name, Qt::CaseInsensitive))
        return false;
    const QStringView rest = QStringView(cue).sliced(name.size());
    return rest.isEmpty() || rest.startsWith(u'(') || rest.startsWith(u" (");
}

} // namespace

int CharacterPanel::getSpeechCount(const QString& name, int row)
{
    return withTrail("OutlineWindow.getSpeechCount", [&] {
        const UndoableListbox& outline = *w.OutlineList;
        const QString script = outline.Cell(row, StepRow::Script);
        w.setProps(script, outline.Cell(row, StepRow::ScriptStyle));
        int count = 0;
        bool pending = false;
        forEachParagraph(w.styleProps, static_cast<int>(script.size()), [&](int p, int element) {
            if (pending && element == dialogue) {
                ++count;
                pending = false;
            } else if (pending && element != parenthetical) {
                pending = false;
            }
            if (element == character)
                pending = cueIs(paragraphText(script, p), name);
        });
        return count;
    });
}

void CharacterPanel::sortCharacters(const QString& kind)
{
    withTrail("OutlineWindow.sortCharacters", [&] {
        UndoableListbox& list = *CharacterList;
        const bool bySpeech = kind.compare(QLatin1String("SortSpeechCount"), Qt::CaseInsensitive) == 0;
        if (bySpeech)
            speechCounts = countSpeeches();
        list.setSortColumn(0);
        const QList<int> newPlaces = list.Sort();
        if (bySpeech) {
            speechCounts.clear();
            Methods::ShowStatusBar(true);
        }
        // The sort is no entry of the history, so the entries made before it are told the new order.
        if (!newPlaces.isEmpty())
            ReorderedRows::rewriteHistory(*w.uMgr, list, newPlaces);
        // The selected character keeps its selection in its new place, where the list now knows it.
        if (const int selected = list.ListIndex(); selected >= 0)
            list.setListIndex(selected);
        CurrentCharacterIndex = std::max(list.ListIndex(), 0);
        if (w.TabsPanel->currentIndex() != OutlinePages::characters)
            w.TabsPanel->setCurrentIndex(OutlinePages::characters);
    });
}

// Every project character's speeches in the whole script, by row. The steps are read as one script:
// a cue at the end of one step is answered by Dialogue at the start of the next.
QList<int> CharacterPanel::countSpeeches()
{
    const UndoableListbox& list = *CharacterList;
    QHash<QString, int> rowOfName;
    for (int r = 0; r < list.ListCount(); ++r)
        rowOfName.insert(CaseRules::upper(list.Cell(r, 0)).text, r);
    QList<int> counts(list.ListCount(), 0);
    Methods::ShowStatusBar(false);
    const UndoableListbox& outline = *w.OutlineList;
    if (App::instance().hasMainWindowHost())
        App::instance().mainWindowHost().statusBar().setMaximum(outline.ListCount() - 1);
    bool pending = false;
    QString speaker;
    for (int step = 0; step < outline.ListCount(); ++step) {
        Methods::updateProgressBar(1);
        const QString script = outline.Cell(step, StepRow::Script);
        w.setProps(script, outline.Cell(step, StepRow::ScriptStyle));
        forEachParagraph(w.styleProps, static_cast<int>(script.size()), [&](int p, int element) {
            if (pending && element == dialogue) {
                ++counts[rowOfName.value(speaker)];
                pending = false;
            } else if (pending && element != parenthetical) {
                pending = false;
            }
            if (element == character) {
                speaker = cueName(script, p);
                pending = rowOfName.contains(speaker);
            }
        });
    }
    return counts;
}
