#pragma once

#include "output/GatheredText.h"
#include "output/PrintRun.h"
#include "platform/Dictionary.h"

#include <QString>
#include <QVariant>

#include <memory>

class Listbox;
class Picture;
class QPrinter;

// The print job under way and the preview's page. Page values are in units of 1/72 inch.
namespace PrintModule {

// Clears the previous job and derives the job's switches from the options, the script field and the
// preferences; resetHF measures the header and footer bands at the current zoom.
void resetPrint(PrintRun& run);
void resetHF(PrintRun& run);
// The kind's fonts, page geometry and band sizes; with refresh, the preview is rendered again.
void updateSettings(PrintRun& run, bool refresh);
// Prepares the run's page: the preview pictures for a preview, the printer's page through the print dialog
// otherwise.
void setUpPrinter(PrintRun& run);
// The printer the print dialog opens on, its paper the script's: Letter for a US page, A4 for the other.
std::unique_ptr<QPrinter> printerFor(const PageSetup& page);
// A preview picture of the page at the screen's depth, else at 32 and then 16 bits; none when no picture
// of that size can be had at any of them.
std::shared_ptr<Picture> previewPicture(int width, int height);

// The run's character widths (PrintModuleWidths.cpp); true builds them for the title page's font, false
// for the body's.
void createFontArrays(PrintRun& run, bool titlePage);
// The width of the character at position in the header or footer, else the title page, else the body;
// upper measures the body's character in capitals.
double getStringWidth(PrintRun& run, int position, bool headerFooter, bool titlePage, bool upper);

// The wrap of the gathered text into the run's lines and pages (PrintModuleWrap.cpp).
void printWrap(PrintRun& run);

// The wrap's results, the title page's and the body's; the title page wrapped by the wrap tables.
void wrapTitlePage(PrintRun& run);
// Draws the title page ahead of the body (PrintModuleTitlePageRender.cpp): every title page when printing
// (startPage and pagesShown 0), the preview's pages from startPage otherwise.
void createTitlePage(PrintRun& run, int startPage, int pagesShown);
void renderTitlePage(PrintRun& run, int startPage, int pagesShown);
void renderTPLine(PrintRun& run, const QString& text, int start, double y, int breakPos, int line);

// Draws one laid-out line at its baseline y (PrintModuleRender.cpp): the paragraph's margins and
// alignment, justified spaces, scene numbers, the PowerView band and each character's own style. The
// band, once started at a coloured step heading, lasts until the line holding the step's end.
void renderLine(PrintRun& run, const QString& text, int lineStart, double y, int carrier, int lineNumber);

// The marks of a screenplay's page break (PrintModuleMarks.cpp): "(MORE)" and "(CONTINUED)" at the foot
// of a page, "CONTINUED:" with the scene's numbers and the repeated cue at the head of the next.
bool renderContinued(const PrintRun& run, int line);
void renderPageTop(PrintRun& run, int start, int line, double y);
void renderPageBottom(PrintRun& run, double y, int nextStart, int nextLine);
// The header and footer bands of a body page, tags replaced, each character in its own style
// (PrintModuleHeaderFooter.cpp).
void createHeader(PrintRun& run, int pageNumber);
void createFooter(PrintRun& run, int pageNumber);
void renderHF(PrintRun& run, bool header);
// The structure key's pages, one row per PowerView section or point, before the body (PrintModuleKey.cpp).
void createKey(PrintRun& run, int currentPage, int pagesViewed);
// Draws the job page by page (PrintModuleRun.cpp): every page within the printer's range, or the one or
// two pages of the preview's view from currentPage.
void runPrint(PrintRun& run, int currentPage, int pagesViewed);
// Sends the drawing to the preview's second page, in the body font.
void useSecondPreviewPage(PrintRun& run);

// The gathered text's operations (PrintModuleGathered.cpp).
void setProps(PrintRun& run, const QString& text, const QString& style);
void chopPropsBreak(PrintRun& run);
void addStepEnd(PrintRun& run, int pos);

// The story task and character profile reports of the run's ticked tasks and characters (TaskReport.h,
// ProfileReport.h); shares is the number of progress shares the whole job spends.
void buildTaskData(PrintRun& run, int shares);
void buildProfileData(PrintRun& run);
// The character arc report of the ticked characters and steps (ArcReport.h).
void buildArcData(PrintRun& run);

// A row's title style from the options and, when own, the title's first run (PrintModuleRowStyle.cpp).
void resetStyle(PrintRun& run, const Listbox& list, int row, int column, bool own);
// The style string with the forced bold, underline and colour of the row style in every record.
QString parseStyle(PrintRun& run, const QString& style, bool forceBold, bool forceUnderline, bool forceColor);
// The header and footer of the report kind; the step column the kind prints (3, 6, 8; 0 for others).
int buildHFData(PrintRun& run);
// The paragraph format the next break carries: neutral, or the first non-empty step text's from first to
// last (PrintModuleBreaks.cpp).
void resetBreakProps(PrintRun& run);
void setBreakProps(PrintRun& run, int first, int column, int last);
// Gathers the run's ticked steps of the Outline, Script or Notes report (PrintModuleOutline.cpp).
void buildOutlineData(PrintRun& run, int column, int passes);

// Layout lookups on the gathered text (PrintModuleMetrics.cpp). Margins are in pixels at the print zoom.
int getLastBreak(const PrintRun& run, int position);
int getSceneNumber(const PrintRun& run, int position);
int getLM(const PrintRun& run, int position, bool script);
int getRM(const PrintRun& run, int position, bool script);
// The leading a paragraph's line spacing adds to each line: none, half a line or a whole line.
int getlsValue(const PrintRun& run, int position, bool titlePage);
// How far the header band reaches below the top margin, and the footer band above the bottom margin.
int getHeaderOffset(const PrintRun& run);
int getFooterOffset(const PrintRun& run);
// Stores the options of a finished job, rebuilds the status bar and ends the busy state.
void finalizePrint(const PrintRun& run);
// Remembers the options of the job under the kind's preference and the custom colour under "PrintColor"
// (PrintModulePrefs.cpp).
void savePrefs(const PrintRun& run);
// "1" when the print options hold the key as True, "0" otherwise.
QString getPrintValue(const PrintRun& run, const QString& key);
// Opens the preview window on the run at the zoom that fits the turned page, and renders it.
void showPreview(std::shared_ptr<PrintRun> run);
// Renders the preview's pages again where its page, view or zoom changed, then fits the bars and composes
// the canvas (PrintModulePreview.cpp).
void updatePreview(PrintRun& run);
void setScrollbars();
void refreshPreview();

// The entries of the report kinds (PrintModuleJobs.cpp): "Outline", "Script" and "Notes", "Tasks", "Arc",
// "Profile", "Spotlight". Each prints or previews one job of the run and stores its options when it ran.
void printOutline(const std::shared_ptr<PrintRun>& run);
void printTasks(const std::shared_ptr<PrintRun>& run);
void printArc(const std::shared_ptr<PrintRun>& run);
void printProfile(const std::shared_ptr<PrintRun>& run);
void printSpotlight(const std::shared_ptr<PrintRun>& run);
// Ends a job that failed once started: no printer left open, the main window no longer busy.
void abandonJob(PrintRun& run);

// The report of the lines of the run's spotlight character (PrintModuleSpotlight.cpp).
void buildSpotlightData(PrintRun& run);

// The ZeruDezeri graph: printed turned onto the portrait page, or previewed landscape.
void printZeruDezeri(const std::shared_ptr<PrintRun>& run);
void createGraph(PrintRun& run);
void updateGraph(PrintRun& run);

} // namespace PrintModule
