// PowerView templates and structures: any template file is read or refused without fault, and any
// structure text, written by the program's own template writer and read back, fills the main window's
// structure list, colours and names the steps, and opens in the structure editor without fault.
// Input: the structure text (UTF-8); the same bytes are also read as a whole template file.
#include "FuzzProgram.h"

#include "dialogs/structure/MethodsStructure.h"
#include "dialogs/structure/PVWindow.h"
#include "mainwindow/MethodsPowerViewSteps.h"
#include "mainwindow/powerview/PowerViewStructure.h"
#include "undo/UndoableListbox.h"

namespace {

// Steps at the edges of what the structure can cover, and far beyond.
const int probedSteps[] = {-1, 0, 1, 7, 99, 99'999, 100'000, 2'147'483'647};

void useStructure(const QString& text)
{
    OutlineWindow& window = FuzzProgram::window();
    Listbox& list = *window.PVListbox;
    Methods::readPVStructure(list, text);
    for (int row = list.ListCount() - 1; row >= 0; --row)
        Methods::expandPVSection(list, row);
    for (const int step : probedSteps) {
        Methods::getPVColor(list, step);
        Methods::getPVSection(list, step);
    }
    PVWindow& editor = PVWindow::instance();
    editor.setStructure(text);
    editor.updateValues();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzProgram::start(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = fuzzInput(data, size);
    try {
        const QString raw = FuzzProgram::writeFile(QStringLiteral("Raw.slt"), input);
        const QString read = Methods::loadTemplate(raw);
        if (read != QLatin1String("!INVALID!"))
            useStructure(read);
        const QString written =
            FuzzProgram::folder(QStringLiteral("documents")) + QStringLiteral("/Written.slt");
        Methods::writeTemplate(written, QString::fromUtf8(input));
        useStructure(Methods::loadTemplate(written));
    } catch (...) {
        FuzzProgram::failureReported(std::current_exception());
    }
    return 0;
}
