/*
 * Gives print jobs one way to draw on either a printer or a picture. The printer page scales its
 * painter so that callers use the same units at every resolution, and its job lasts until end or
 * destruction. A picture page passes drawing to its picture and has no further sheets.
 */
#include "output/PrintPage.h"

#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <QPainter>
#include <QPrinter>

void PrintPage::NextPage()
{
    throw RuntimeException::outOfBounds(QStringLiteral("This page has no next sheet."));
}

PrinterPage::PrinterPage(std::unique_ptr<QPrinter> printer)
    : mPrinter(std::move(printer)), mPainter(std::make_unique<QPainter>())
{
    if (!mPainter->begin(mPrinter.get()))
        throw RuntimeException::io(QStringLiteral("The printer could not start the job."));
    // A printer at 600 dots per inch with 72 units to the inch gets a scale of about 8.33.
    const double scale = mPrinter->resolution() / double(Picture::dotsPerInch);
    mPainter->scale(scale, scale);
    mPainter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The graphics works on the painter, so it is made once the job has begun and the scale is
    // set.
    mGraphics = std::make_unique<Graphics>(*mPrinter, *mPainter);
}

PrinterPage::~PrinterPage()
{
    end();
}

void PrinterPage::drawPicture(Picture& picture, int x, int y)
{
    // After the job has ended, pictures are silently ignored.
    if (mPainter->isActive())
        mPainter->drawImage(QRect(x, y, picture.Width(), picture.Height()), picture.image());
}

Graphics& PrinterPage::graphics()
{
    return *mGraphics;
}

void PrinterPage::end()
{
    // The check makes a second call harmless, which matters because the destructor calls end
    // again.
    if (mPainter->isActive())
        mPainter->end();
}

void PrinterPage::NextPage()
{
    if (!mPrinter->newPage())
        throw RuntimeException::io(QStringLiteral("The printer could not start a new page."));
}

int PrinterPage::FirstPage() const
{
    // Qt reports 0 when no page range was chosen, so printing then starts at page 1.
    return mPrinter->fromPage() > 0 ? mPrinter->fromPage() : 1;
}

int PrinterPage::LastPage() const
{
    return mPrinter->toPage() > 0 ? mPrinter->toPage() : INT_MAX;
}

void PicturePage::drawPicture(Picture& picture, int x, int y)
{
    mPicture->graphics().DrawPicture(picture, x, y);
}

Graphics& PicturePage::graphics()
{
    return mPicture->graphics();
}

void PicturePage::end()
{
    mPicture->graphics().flush();
}
