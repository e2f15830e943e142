// Drops from another program onto the main window's character lists: any text dropped onto the step's
// characters is added to the step when it names a project character, and the same text dropped back onto
// the project's characters takes it off again, without fault.
// Input: one byte whose low bit drops onto the step's list first, then the text (UTF-8).
#include "FuzzProgram.h"

#include "app/MethodsOutlineState.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/characters/CharacterPanel.h"
#include "project/MethodsProjectRecords.h"
#include "undo/UndoableListbox.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QStackedWidget>

namespace {

constexpr qsizetype longestText = 4096;

// A drop as the desktop delivers it from another program: the drag enters the list's rows, with no
// source of ours, and lets go there.
void drop(UndoableListbox& list, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPointF at(10, 10);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &enter);
    QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &event);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzProgram::start(argc, argv, true);
    // Characters of the project, as an import or the characters page adds them, and a step to join.
    OutlineWindow& window = FuzzProgram::window();
    for (const QString& name :
         {QStringLiteral("John"), QStringLiteral("Mary Ann (V.O.)"), QStringLiteral("Jos\u00e9")}) {
        const QString key = window.characterPanel().makeKey();
        window.characterPanel().CharacterList->AddRow({name, Methods::getEmptyCharacterData(), key});
        Methods::charDict.setValue(key, name);
    }
    window.OutlineList->setListIndex(0);
    // The lists take drops where the writer sees them: on the shown window's characters page.
    window.show();
    window.TabsPanel->setCurrentIndex(OutlinePages::characters);
    FuzzProgram::settle();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QString text =
        QString::fromUtf8(fuzzInput(data + 1, static_cast<std::size_t>(size - 1))).left(longestText);
    OutlineWindow& window = FuzzProgram::window();
    if ((data[0] & 1) != 0)
        drop(*window.characterPanel().StepCharacterList, text);
    drop(*window.characterPanel().CharacterList, text);
    FuzzProgram::settle();
    return 0;
}
