/*
 * Lays the book out from top to bottom in one pass, writing each piece to the PDF as soon as its
 * place is known. A vertical position, growing down the page, is shared by all the drawing
 * methods: writing a line moves it on, and asking for room may turn the page and set it back to
 * the top margin. The face selected last decides both how text is measured and how far a line
 * advances, so it has to be selected before either, and again after a possible page turn.
 */
#include "tools/UserGuideWriter.h"

#include "platform/RuntimeException.h"

#include <utility>

namespace {

// Letter pages in points, an inch of margin all round.
constexpr double pageWidth = 612;
constexpr double pageHeight = 792;
constexpr double margin = 72;
constexpr double right = pageWidth - margin;
constexpr double bottom = pageHeight - margin;
// At 744 the page number starts 24 points below the text's lower limit of 720, so the two cannot
// meet.
constexpr double footerTop = pageHeight - 48;
// List text stands clear of its bullet; the shortcut column leaves room for the longest menu path.
constexpr double listIndent = 20;
constexpr double shortcutColumn = margin + 330;

constexpr int regular = 0;
constexpr int bold = 2;
constexpr UserGuideWriter::Face body{"Times", regular, 11, 14.5};

} // namespace

UserGuideWriter::UserGuideWriter(QList<UserGuideSource::Chapter> chapters,
                                 QList<MenuShortcuts::Entry> shortcuts)
    : mChapters(std::move(chapters)), mShortcuts(std::move(shortcuts))
{}

void UserGuideWriter::write(const QString& path)
{
    if (!mPdf.CreateNewPDF(path))
        throw RuntimeException::io(QStringLiteral("The guide cannot be written to %1.").arg(path));
    mPdf.SetDocInfo(PdfDocument::Title, QStringLiteral("Storyloom User Guide"));
    mPdf.SetDocInfo(PdfDocument::Creator, QStringLiteral("Storyloom"));
    mPdf.SetPageLayout(1);
    // The reader opens with the chapters' bookmarks beside the pages.
    mPdf.SetPageMode(1);
    mPdf.SetPageWidth(pageWidth);
    mPdf.SetPageHeight(pageHeight);
    mPdf.SetPageCoords(1);
    cover();
    for (const UserGuideSource::Chapter& each : mChapters)
        chapter(each);
    // Starting a page ends the one before it, which leaves the last page to be ended here.
    mPdf.EndPage();
    if (!mPdf.CloseFile())
        throw RuntimeException::io(QStringLiteral("The guide could not be saved as %1.").arg(path));
}

void UserGuideWriter::cover()
{
    newPage();
    // The title starts at 260, and each line advances by its own face's leading: "User Guide"
    // lands at 304 and the version at 338.
    mY = 260;
    use({"Helvetica", bold, 36, 44});
    writeLine(margin, QStringLiteral("Storyloom"));
    use({"Helvetica", regular, 22, 34});
    writeLine(margin, QStringLiteral("User Guide"));
    use({"Helvetica", regular, 12, 16});
    writeLine(margin, QStringLiteral("Version %1").arg(QStringLiteral(STORYLOOM_VERSION)));
}

void UserGuideWriter::chapter(const UserGuideSource::Chapter& chapter)
{
    newPage();
    // The page has to be started first, so that the bookmark gets the chapter's own page number;
    // the first chapter is on page 2.
    if (mPdf.AddBookmark(chapter.title, -1, mPage, false) < 0)
        throw RuntimeException::io(
            QStringLiteral("No bookmark could be made for \"%1\".").arg(chapter.title));
    lines(chapter.title, margin, {"Helvetica", bold, 22, 28});
    mY += 14;
    for (const UserGuideSource::Block& each : chapter.blocks)
        block(each);
}

void UserGuideWriter::block(const UserGuideSource::Block& block)
{
    switch (block.kind) {
    case UserGuideSource::Kind::Heading:
        heading(block.text);
        break;
    case UserGuideSource::Kind::Paragraph:
        lines(block.text, margin, body);
        mY += 7;
        break;
    case UserGuideSource::Kind::ListItem:
        listItem(block.text);
        break;
    case UserGuideSource::Kind::ShortcutTable:
        shortcutTable();
        break;
    }
}

void UserGuideWriter::heading(const QString& text)
{
    // With three lines of body text, the room asked for is 18 + 3 * 14.5 = 61.5 points, so a
    // heading that would start below 658.5 goes to the next page, where this gap is dropped.
    mY += 8;
    // A heading never ends a page: it goes over with the first lines of what it heads.
    makeRoom(18 + 3 * body.leading);
    lines(text, margin, {"Helvetica", bold, 13, 18});
    mY += 3;
}

void UserGuideWriter::listItem(const QString& text)
{
    // Room is made before the bullet is drawn, so that no page turn can part it from the first
    // line of its text. Drawing it leaves the position alone, and the text starts on the same
    // line.
    makeRoom(body.leading);
    use(body);
    place(margin + 6, QStringLiteral("\u2022"));
    lines(text, margin + listIndent, body);
    mY += 4;
}

void UserGuideWriter::shortcutTable()
{
    const Face head{"Helvetica", bold, 10, 16};
    const Face row{"Helvetica", regular, 10, 15};
    // Asking for 16 + 15 points together keeps the column titles on the page of the first row.
    // They are not repeated when the table runs on to another page.
    makeRoom(head.leading + row.leading);
    use(head);
    tableRow(QStringLiteral("Menu command"), QStringLiteral("Shortcut"));
    for (const MenuShortcuts::Entry& entry : mShortcuts) {
        makeRoom(row.leading);
        // Selected again for each row, as a page turn leaves the page number's face selected.
        use(row);
        tableRow(entry.path, entry.shortcut);
    }
    mY += 7;
}

// The command's column first, so that a reader takes each row in reading order.
void UserGuideWriter::tableRow(const QString& command, const QString& shortcut)
{
    place(margin, command);
    writeLine(shortcutColumn, shortcut);
}

void UserGuideWriter::lines(const QString& text, double x, const Face& face)
{
    // Needed before the wrapping, which measures in the selected face; the second selection,
    // inside the loop, undoes the change a page turn makes. Empty text yields no lines and takes
    // no height.
    use(face);
    for (const QString& line : wrapped(text, right - x)) {
        makeRoom(face.leading);
        use(face);
        writeLine(x, line);
    }
}

void UserGuideWriter::newPage()
{
    if (mPage > 0)
        mPdf.EndPage();
    if (!mPdf.Append())
        throw RuntimeException::io(QStringLiteral("Page %1 of the guide could not be made.").arg(mPage + 1));
    // Counted only once the page exists, which is why the failure above names the number plus one.
    ++mPage;
    mY = margin;
    // The cover carries no number; every other page is numbered at its foot, the cover counting as 1.
    if (mPage > 1) {
        use({"Helvetica", regular, 9, 12});
        const QString number = QString::number(mPage);
        // The position is lent to the footer and then put back, so the page's text still starts at
        // the top margin. A number 10 points wide is centred at x = 301.
        const double y = std::exchange(mY, footerTop);
        place((pageWidth - mPdf.GetTextWidth(number)) / 2, number);
        mY = y;
    }
}

void UserGuideWriter::makeRoom(double height)
{
    // A line that ends exactly on the limit still fits: body text can start as low as 705.5.
    if (mY + height > bottom)
        newPage();
}

void UserGuideWriter::use(const Face& face)
{
    mFace = face;
    if (mPdf.SetFont(QLatin1String(face.family), face.style, face.size, true, 0) < 0)
        throw RuntimeException::io(
            QStringLiteral("No face of %1 could be loaded.").arg(QLatin1String(face.family)));
}

void UserGuideWriter::place(double x, const QString& text)
{
    if (!mPdf.WriteTextBelow(x, mY, text))
        throw RuntimeException::io(QStringLiteral("The text \"%1\" could not be written.").arg(text));
}

void UserGuideWriter::writeLine(double x, const QString& text)
{
    place(x, text);
    mY += mFace.leading;
}

// Greedy filling by words measured in the selected face; a word wider than the line stands alone on it.
QStringList UserGuideWriter::wrapped(const QString& text, double width) const
{
    QStringList result;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The whole candidate line is measured, spaces included. The test for an empty line keeps
        // an overlong word from pushing a blank line out ahead of it.
        if (!line.isEmpty() && mPdf.GetTextWidth(longer) > width) {
            result << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        result << line;
    return result;
}
