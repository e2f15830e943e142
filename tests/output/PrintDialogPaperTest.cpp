/*
 * Takes the page that FieldViewport::paperSize gives for a US script and for another one, hands
 * only its width and height to PrintModule::printerFor and checks that the printer opens on Letter
 * or A4.
 */
#include "PrintJobFixture.h"

#include "editor/FieldViewport.h"

#include <QPageLayout>
#include <QPageSize>

namespace {

using PrintDialogPaper = PrintJobFixture;

} // namespace

TEST_F(PrintDialogPaper, thePrinterOpensOnTheScriptsPaper)
{
    struct PaperCase
    {
        bool usLetter;
        QPageSize::PageSizeId paper;
    };
    const PaperCase cases[] = {{true, QPageSize::Letter}, {false, QPageSize::A4}};
    for (const PaperCase& c : cases) {
        SCOPED_TRACE(c.usLetter ? "US" : "other");
        const QSize page = FieldViewport::paperSize(c.usLetter);
        PrintModule::PageSetup setup;
        setup.pageWidth = page.width();
        setup.pageHeight = page.height();
        EXPECT_EQ(PrintModule::printerFor(setup)->pageLayout().pageSize().id(), c.paper);
    }
}
