#include "project/MethodsSections.h"

#include "app/App.h"
#include "app/ElementFormatDefaults.h"
#include "app/PrefContainer.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/EventYield.h"
#include "platform/FailureTrail.h"
#include "platform/SectionFields.h"
#include "project/SectionText.h"

// The elements section: seven values per element in element-code order, Alignment, LS, SB, Return, SK,
// LM, RM (Return before SK), so element e holds fields 7e + 1 to 7e + 7.
namespace {

constexpr const char* integerSuffixes[] = {"Alignment", "LS", "SB", "Return", "SK"};
constexpr const char* marginSuffixes[] = {"LM", "RM"};
constexpr int valuesPerElement = 7;

QString key(int element, const char* suffix)
{
    return ElementTable::keyName(element) + QLatin1String(suffix);
}

} // namespace

void Methods::restoreElements()
{
    withTrail("Methods.restoreElements", [] { ElementFormatDefaults::put(App::instance().prefs()); });
}

QString Methods::getElementData()
{
    return withTrail("Methods.getElementData", [] {
        const PrefContainer& prefs = App::instance().prefs();
        SectionText section(ElementTable::elementCount * valuesPerElement * 3);
        for (int element = 0; element < ElementTable::elementCount; ++element) {
            for (const char* suffix : integerSuffixes)
                section.addInteger(prefs.GetInteger(key(element, suffix)));
            for (const char* suffix : marginSuffixes)
                section.addText(prefs.GetString(key(element, suffix)));
            yieldToEventLoop();
        }
        return section.text();
    });
}

void Methods::setElements(const QString& section)
{
    withTrail("Methods.setElements", [&] {
        PrefContainer& prefs = App::instance().prefs();
        const SectionFields fields(section);
        for (int element = 0; element < ElementTable::elementCount; ++element) {
            int position = valuesPerElement * element + 1;
            for (const char* suffix : integerSuffixes)
                prefs.PutInteger(key(element, suffix), fields.integer(position++));
            for (const char* suffix : marginSuffixes)
                prefs.PutString(key(element, suffix), fields.text(position++));
        }
        OutlineWindow& window = OutlineWindow::instance();
        window.setElementDictionary(window.scriptPage().ScriptField);
    });
}
