#pragma once

#include "OutputSession.h"

#include <QStringList>

#include <memory>

class PdfText;
class PrintPage;
class QCheckBox;
class PreferencePane;

// A writer's output day over the sample project or the benchmarks' long script: the output wizards'
// option panes clicked as the writer clicks them.
class PrintDaySession : public OutputSession
{
protected:
    // Turns the option on (or off) with a click on its band, its section opened first by a click on its
    // header; an option the pane does not offer is a failure.
    void tickOption(PreferencePane& pane, const QString& key, bool on = true);
    // File > Export as exportThroughWizard walks it, with the writer's choices: the keys ticked on the
    // kind's option page, every character checked, and an HTML export split into pages.
    Told exportTicking(QRadioButton* OutputWizard::*kind, const QString& format, const QString& path,
                       const QStringList& ticks);
    // File > Print of the script, the keys ticked on the wizard's option page and the print dialog answered
    // with printing to the PDF file; the wizard is closed once the file is written.
    void printTicking(const QString& pdf, const QStringList& ticks);
    // Replaces the open project's steps by the 150-page script cut into 300 steps.
    void fillLongScript();

    // What a reader of an exported PDF finds wrong, one line per fault: a complaint of a command-line
    // reader, a font not carried in the file, a title or author other than the project's, a bookmark that
    // opens a page not showing its title.
    static QStringList pdfFaults(const PdfText& pdf);
    // The print dialog answered with printing to the PDF file, on the page setup the writer chose.
    static std::unique_ptr<PrintPage> printerPageWriting(const QString& pdf);
    // A click on the check box's square, which turns it on (or off).
    void tick(QCheckBox& box, bool on = true);

private:
    static int sectionTop(PreferencePane& pane, int section);
};
