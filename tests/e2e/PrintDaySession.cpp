/*
 * Clicks through the export and print wizards with chosen options and inspects the PDF that
 * results. Option panes are clicked by computed position, so tickOption and sectionTop must agree
 * with the pane's layout. Both wizard walks prepare their answers before the wizard opens, and
 * printTicking also replaces the printer page first, so that the output lands in a file. pdfFaults
 * then compares such a file with the open project's title and author, which must still be those it
 * was made from.
 */
#include "PrintDaySession.h"

#include "OutlineFixture.h"
#include "app/MethodsState.h"
#include "controls/PreferencePane.h"
#include "controls/PreferencePaneItem.h"
#include "controls/PreferencePaneSection.h"
#include "dialogs/output/OutputWizard.h"
#include "dialogs/output/PrintWindow.h"
#include "output/PageSetupHost.h"
#include "output/PrintModule.h"
#include "output/PrintPage.h"
#include "output/PrintRun.h"
#include "platform/Listbox.h"
#include "support/PdfText.h"
#include "support/ScriptedOutputDesktop.h"

#include <QCheckBox>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// Every item of an option pane's sections stands in a band of this height below the section's header.
constexpr int itemHeight = 50;

} // namespace

void PrintDaySession::tickOption(PreferencePane& pane, const QString& key, bool on)
{
    for (int s = 0; s < int(pane.Sections.size()); ++s) {
        PreferencePaneSection& section = *pane.Sections.at(size_t(s));
        for (int i = 0; i < section.Count(); ++i) {
            PreferencePaneItem& item = *section.Items.at(size_t(i));
            if (item.Name != key)
                continue;
            // A click toggles the item, so one already in the wanted state is left alone.
            if (item.isOn() == on)
                return;
            if (!section.Visible)
                click(pane, QPoint(120, sectionTop(pane, s) + 10));
            // Opening this section does not move its own top, which depends only on the sections
            // above. With a top of 100, item 2 has its band at 200 plus the header height, and the
            // click lands 25 below that.
            const int band = sectionTop(pane, s) + PreferencePaneSection::headerHeight + i * itemHeight;
            click(pane, QPoint(120, band + itemHeight / 2));
            EXPECT_EQ(item.isOn(), on) << key.toStdString();
            return;
        }
    }
    ADD_FAILURE() << "the pane offers no option " << key.toStdString();
}

int PrintDaySession::sectionTop(PreferencePane& pane, int section)
{
    // Heights are summed anew on each call, so a section above that an earlier tick opened counts
    // at its present height. Section 0 gives 0.
    int top = 0;
    for (int s = 0; s < section; ++s)
        top += pane.Sections.at(size_t(s))->Height();
    return top;
}

void PrintDaySession::fillLongScript()
{
    OutlineFixture::fill(window(), OutlineFixture::longOutline());
    settle();
}

OutputSession::Told PrintDaySession::exportTicking(QRadioButton* OutputWizard::*kind, const QString& format,
                                                   const QString& path, const QStringList& ticks)
{
    // The callback recognises the page from the widgets it finds. It holds ticks and format by
    // reference, so it must not outlive this call.
    return exportThroughWizard(kind, format, path, {}, [this, &ticks, &format](OutputWizard& wizard) {
        // One check box serves two pages: beside the character list it checks every character, and
        // on the options page of an HTML export it splits the output into pages.
        QCheckBox& box = *wizard.checkAllCheckbox;
        if (wizard.shownList() == wizard.CharacterListbox && box.isVisible() && !box.isChecked())
            tick(box);
        if (!wizard.optionsCanvas->isVisible())
            return;
        for (const QString& key : ticks)
            tickOption(*wizard.optionsCanvas, key);
        if (format == QLatin1String("html") && box.isVisible() && !box.isChecked())
            tick(box);
    });
}

void PrintDaySession::printTicking(const QString& pdf, const QStringList& ticks)
{
    // The replacement has to be in place before FilePrint is chosen and lasts until this function
    // returns.
    const ScopedOutputDesktop desktop;
    desktop->printerPage = [pdf] { return printerPageWriting(pdf); };
    answerModal(
        QStringLiteral("the print wizard"),
        [](QWidget& modal) { return qobject_cast<PrintWindow*>(&modal) != nullptr; },
        [this, pdf, &ticks](QWidget& modal) {
            auto& wizard = static_cast<PrintWindow&>(modal);
            click(*wizard.ScriptRadioButton);
            // The last page is known by its button's caption, mnemonic sign included; six turns at
            // most keep a stuck wizard from looping forever.
            for (int page = 0; page < 6 && wizard.NextButton->text() != QLatin1String("&Print"); ++page)
                click(*wizard.NextButton);
            for (const QString& key : ticks)
                tickOption(*wizard.optionsCanvas, key);
            click(*wizard.NextButton);
            // The file can exist while it is still being written, so the job must also have
            // finished before the wizard is closed.
            EXPECT_TRUE(waitUntil([&] { return !wizard.job->doPrint && QFile::exists(pdf); }));
            click(*wizard.ClosePushButton);
        });
    EXPECT_TRUE(choose(QStringLiteral("FilePrint")));
    EXPECT_TRUE(waitUntil([] { return !PrintWindow::exists(); }));
    settle();
    EXPECT_TRUE(modalsAnswered());
}

// A check box takes a click only on its square and its caption, so the writer clicks the square.
void PrintDaySession::tick(QCheckBox& box, bool on)
{
    // The style needs the box's current size and state to place the square. Unlike tickOption this
    // clicks regardless of the present state, so callers check isChecked() first.
    QStyleOptionButton option;
    option.initFrom(&box);
    click(box, box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box).center());
    EXPECT_EQ(box.isChecked(), on) << box.text().toStdString();
}

std::unique_ptr<PrintPage> PrintDaySession::printerPageWriting(const QString& pdf)
{
    // The page setup is read when the page is requested, and the finished printer passes into the
    // PrinterPage, which owns it from then on.
    std::unique_ptr<QPrinter> printer = PrintModule::printerFor(PageSetupHost::current().readPageSetup());
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    return std::make_unique<PrinterPage>(std::move(printer));
}

QStringList PrintDaySession::pdfFaults(const PdfText& pdf)
{
    if (!pdf.isValid())
        return {QStringLiteral("not read")};
    QStringList faults = pdf.readerComplaints();
    // Without this check a file with no fonts would pass, since the loop over unembedded fonts
    // would find nothing to report.
    if (pdf.fonts().isEmpty())
        faults << QStringLiteral("no fonts");
    for (const QString& font : pdf.unembeddedFonts())
        faults << QStringLiteral("font not embedded: ") + font;
    if (pdf.info(QStringLiteral("Title")) != Methods::ProjectTitle)
        faults << QStringLiteral("title: ") + pdf.info(QStringLiteral("Title"));
    if (pdf.info(QStringLiteral("Author")) != Methods::Author)
        faults << QStringLiteral("author: ") + pdf.info(QStringLiteral("Author"));
    // The title page's bookmark names the page rather than a text on it.
    for (const PdfText::OutlineEntry& entry : pdf.outline())
        if (!(entry.title == QLatin1String("Title Page") && entry.page == 1) &&
            !pdf.pageText(entry.page).simplified().contains(entry.title.simplified()))
            faults << QStringLiteral("bookmark \"%1\" opens page %2").arg(entry.title).arg(entry.page);
    // An empty list means no fault was found. Bookmark titles were compared with white space run
    // together, so a title broken over two lines still matches.
    return faults;
}
