#include "project/MethodsSections.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/FieldViewport.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/SectionFields.h"
#include "project/MethodsDocumentSettings.h"
#include "project/SectionText.h"

// The page layout section: "TM", "BM", "LM", "RM" (inch texts as stored) and the paper flag. The fields
// take their margins as left, right, top, bottom.
namespace {

constexpr const char* marginKeys[] = {"TM", "BM", "LM", "RM"};

} // namespace

QString Methods::getLayoutData()
{
    return withTrail("Methods.getLayoutData", [] {
        const PrefContainer& prefs = App::instance().prefs();
        SectionText section;
        for (const char* key : marginKeys)
            section.addText(prefs.GetString(QLatin1String(key)));
        section.addFlag(prefs.GetBoolean(QStringLiteral("USLetter")));
        return section.text();
    });
}

void Methods::setLayout(const QString& section)
{
    withTrail("Methods.setLayout", [&] {
        PrefContainer& prefs = App::instance().prefs();
        const SectionFields fields(section);
        int position = 1;
        for (const char* key : marginKeys)
            prefs.PutString(QLatin1String(key), fields.text(position++));
        prefs.PutBoolean(QStringLiteral("USLetter"), fields.flag(position));

        OutlineWindow& window = OutlineWindow::instance();
        const QSize page = FieldViewport::paperSize(prefs.GetBoolean(QStringLiteral("USLetter")));
        for (CanvasField* field : {window.scriptPage().ScriptField, window.referencePanel().RefSceneField,
                                   window.titlePagePanel().TPField}) {
            requireObject(field).PageWidth = page.width();
            field->PageHeight = page.height();
        }
        // The page size comes first: the fields bound the margins against the new page.
        applyStoredMargins(*window.scriptPage().ScriptField, false);
        applyStoredMargins(*window.titlePagePanel().TPField, false);
    });
}
