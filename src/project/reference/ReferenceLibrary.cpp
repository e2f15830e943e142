/*
 * Fills the library list from the library folder, opens one of its outlines and handles the list's
 * selection, sorting and painting. The scan is cut into steps that must run in order: one per
 * folder item, which adds a row if the file qualifies, and a last one that sorts and opens. A row
 * carries the save info that OpenReference is called with, and a cell saying "Loaded" tells the
 * handlers which outline is on view.
 */
#include "project/reference/ReferenceOutlines.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/FolderItem.h"
#include "platform/FontFamilies.h"
#include "platform/Listbox.h"
#include "platform/NumberText.h"
#include "project/ReferenceCodec.h"
#include "undo/UndoableListbox.h"

#include <QDir>
#include <QPainter>

namespace {

constexpr const char* fillTrail = "Open Reference Library: Failed - OutlineWindow.FillLibrary";
// The header fields a library row shows, up to the origin.
constexpr int listedFields = 6;
constexpr int createdColumn = 3;
constexpr int secondsColumn = 4;
constexpr int originColumn = 5;
constexpr int saveInfoColumn = 6;
constexpr int loadedColumn = 7;

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The library row of one file, or nothing when the file is no reference outline of this version.
std::optional<QStringList> libraryRow(const QFileInfo& item)
{
    // The name is tested first, so files of other kinds are not read at all.
    if (!item.fileName().endsWith(QLatin1String(".slr"), Qt::CaseInsensitive))
        return std::nullopt;
    const FolderItem file = FolderItem::fromAbsolutePath(item.absoluteFilePath());
    // Six fields are enough for a row, so the steps are left unconverted. A file that cannot be
    // read comes back as Text with no content, not as Damaged; the header test below turns it
    // away.
    const ReferenceCodec::Decoded decoded = ReferenceCodec::decodeFirst(
        ReferenceCodec::readRegularFile(file.AbsolutePath()), ReferenceCodec::password(), listedFields);
    if (decoded.status != ReferenceCodec::Status::Text)
        return std::nullopt;
    const QStringList fields = decoded.text.split(ReferenceCodec::fieldSeparator);
    const QString header = ReferenceCodec::field(fields, 1);
    if (!header.contains(QLatin1String("[3.0]")) || !header.contains(QLatin1String("[###]")))
        return std::nullopt;
    const auto f = [&fields](int n) { return ReferenceCodec::field(fields, n); };
    // Author is field 3 and genre field 4 in the file, but the list shows genre first, hence 2, 4,
    // 3. The loaded cell is not filled here.
    return QStringList{f(2), f(4),           f(3), f(5), UtilityModule::GetDateSecondsString(f(5)),
                       f(6), file.SaveInfo()};
}

// The row "lastRef" names (the last match), or row 0.
int rememberedRow(const Listbox& library)
{
    // The preference holds the encoded form, so a row's save info goes through lastRefText before
    // the two are compared.
    const QString lastRef = App::instance().prefs().GetString(QStringLiteral("lastRef"));
    int chosen = 0;
    if (!lastRef.isEmpty())
        for (int row = 0; row < library.ListCount(); ++row)
            if (sameText(ReferenceOutlines::lastRefText(library.Cell(row, saveInfoColumn)), lastRef))
                chosen = row;
    return chosen;
}

// The folder's items in the order the platform lists them; none without a library folder.
QFileInfoList libraryItems()
{
    const FolderItem& folder = Methods::LibraryFolder;
    if (folder.isNull() || !folder.Directory())
        return {};
    // System lets in entries such as pipes and broken links; readRegularFile gives no bytes for
    // those, so they yield no row. Hidden files are not listed, as QDir::Hidden is absent.
    return QDir(folder.AbsolutePath()).entryInfoList(QDir::Files | QDir::System, QDir::Name);
}

// After the scan: the list in order, the remembered row (or the first) opened, or the empty library's
// message when nothing could be shown.
void openChosenRow(OutlineWindow& w)
{
    Listbox& library = *w.referencePanel().LibraryList;
    if (library.ListCount() > 0) {
        // Sorted before the row is looked up, because the index found is then used for the
        // selection and the open.
        library.Sort();
        const int row = rememberedRow(library);
        Methods::refAvailable = true;
        library.setListIndex(row);
        ReferenceOutlines::OpenReference(w, QStringLiteral("onLoad"), library.Cell(row, saveInfoColumn));
    }
    // A title already on the page is kept, so this does not overwrite a message put there earlier.
    if (!Methods::refAvailable && w.referencePanel().RefTitleField->Text().isEmpty()) {
        w.referencePanel().RefTitleField->setTextAndStyle(ReferenceOutlines::noFiles,
                                                          ReferenceOutlines::messageStyle);
        w.referencePanel().RefSceneField->setText(ReferenceOutlines::checkExtension, false);
    }
}

double seconds(const Listbox& library, int row)
{
    return NumberText::val(library.Cell(row, secondsColumn));
}

} // namespace

void ReferenceOutlines::paintSelection(QPainter& g, int height, const QColor& first, const QColor& last,
                                       const QColor& edge)
{
    const int right = g.clipBoundingRect().toAlignedRect().right();
    const int lines = std::max(1, height);
    for (int i = 0; i <= lines; ++i) {
        const double share = double(i) / lines;
        g.setPen(QColor(int(first.red() + (last.red() - first.red()) * share),
                        int(first.green() + (last.green() - first.green()) * share),
                        int(first.blue() + (last.blue() - first.blue()) * share)));
        g.drawLine(-1, i, right, i);
    }
    g.setPen(edge);
    g.drawLine(-1, 0, right, 0);
}

std::vector<std::function<void()>> ReferenceOutlines::FillLibrarySteps(OutlineWindow& w)
{
    const auto trailed = [](std::function<void()> body) -> std::function<void()> {
        return [body = std::move(body)] { withTrail(fillTrail, body); };
    };
    std::vector<std::function<void()>> steps;
    // The folder is listed now, not when the steps run. The item is captured by copy because the
    // loop variable is gone by then, while the window is held by reference and has to outlive the
    // steps. Three items give four steps.
    for (const QFileInfo& item : withTrail(fillTrail, [] { return libraryItems(); }))
        steps.push_back(trailed([&w, item] {
            if (const std::optional<QStringList> row = libraryRow(item))
                w.referencePanel().LibraryList->AddRow(*row);
        }));
    steps.push_back(trailed([&w] { openChosenRow(w); }));
    return steps;
}

void ReferenceOutlines::FillLibrary(OutlineWindow& w)
{
    for (const std::function<void()>& step : FillLibrarySteps(w))
        step();
}

void ReferenceOutlines::LibraryList_Change(OutlineWindow& w)
{
    Listbox& library = *w.referencePanel().LibraryList;
    // Goes on only when a filled list has no selection: the loaded row is then chosen, or row 0 if
    // none is loaded. Once a row is selected, a repeated call returns here.
    if (library.ListCount() == 0 || library.ListIndex() >= 0)
        return;
    int chosen = 0;
    for (int row = 0; row < library.ListCount(); ++row)
        if (sameText(library.Cell(row, loadedColumn), QStringLiteral("Loaded")))
            chosen = row;
    library.setListIndex(chosen);
}

void ReferenceOutlines::LibraryList_DoubleClick(OutlineWindow& w)
{
    if (!Methods::Controls)
        return;
    Methods::ProjectModified = true;
    if (Methods::JustOpenedRef)
        return;
    const Listbox& library = *w.referencePanel().LibraryList;
    const int row = library.ListIndex();
    if (row >= 0 && row < library.ListCount())
        OpenReference(w, QStringLiteral("Listbox"), library.Cell(row, saveInfoColumn));
}

// For the date column the numbers in the seconds column decide, since as text "9" would come after
// "10". For other columns result is left untouched and false says that no order was given.
bool ReferenceOutlines::LibraryList_CompareRows(OutlineWindow& w, int row1, int row2, int column, int& result)
{
    if (column != createdColumn)
        return false;
    result = seconds(*w.referencePanel().LibraryList, row1) > seconds(*w.referencePanel().LibraryList, row2)
                 ? 1
                 : -1;
    return true;
}

bool ReferenceOutlines::LibraryList_CellBackgroundPaint(OutlineWindow& w, QPainter& g, int row, int)
{
    const Listbox& library = *w.referencePanel().LibraryList;
    if (row < 0 || row >= library.ListCount())
        return true;
    const QRect cell = g.clipBoundingRect().toAlignedRect();
    if (row % 2 == 0)
        g.fillRect(cell, QColor(232, 235, 255));
    // The selection is tested before the loaded mark, so a selected loaded row shows the gradient
    // and not its tint. Either one covers the stripe of an even row.
    if (row == library.ListIndex())
        ReferenceOutlines::paintSelection(g, w.OutlineList->rowheight, QColor(80, 171, 233),
                                          QColor(0, 117, 215), QColor(15, 145, 224));
    else if (sameText(library.Cell(row, loadedColumn), QStringLiteral("Loaded")))
        g.fillRect(cell, QColor(253, 227, 192));
    return true;
}

// Sets the pen and font but draws no text itself, and returns false for valid rows too.
bool ReferenceOutlines::LibraryList_CellTextPaint(OutlineWindow& w, QPainter& g, int row, int)
{
    const Listbox& library = *w.referencePanel().LibraryList;
    if (row < 0 || row >= library.ListCount())
        return false;
    if (row == library.ListIndex())
        g.setPen(QColor(255, 255, 255));
    const PrefContainer& prefs = App::instance().prefs();
    // A copy of the painter's font in which just the family changes, so size and weight stay.
    // DSFont applies when the default system font is not asked for and the row's origin is not
    // Publisher.
    QFont font = g.font();
    const bool display = !prefs.GetBoolean(QStringLiteral("UseDefaultSystemFont")) &&
                         !sameText(library.Cell(row, originColumn), QStringLiteral("Publisher"));
    font.setFamily(FontFamilies::installedFamily(display ? prefs.GetString(QStringLiteral("DSFont"))
                                                         : QStringLiteral("System")));
    g.setFont(font);
    return false;
}
