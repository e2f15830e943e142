#pragma once

#include <climits>
#include <memory>

class Graphics;
class Picture;
class QPainter;
class QPrinter;

// The page a print job draws on, in units of 1/72 inch from the top-left corner of the paper. Ending
// the page (or destroying it) ends the job.
class PrintPage
{
public:
    virtual ~PrintPage() = default;
    virtual void drawPicture(Picture& picture, int x, int y) = 0;
    // Draws and measures on the page itself, in the page's units.
    virtual Graphics& graphics() = 0;
    virtual void end() = 0;
    // Starts the next sheet of a printed job; a page of one sheet (a picture) fails.
    virtual void NextPage();
    // The range chosen in the print dialog, counted from 1; every page when none was chosen.
    virtual int FirstPage() const { return 1; }
    virtual int LastPage() const { return INT_MAX; }
};

// The printer's page: whatever the printer's resolution, one unit is 1/72 inch.
class PrinterPage : public PrintPage
{
public:
    explicit PrinterPage(std::unique_ptr<QPrinter> printer);
    ~PrinterPage() override;

    void drawPicture(Picture& picture, int x, int y) override;
    Graphics& graphics() override;
    void end() override;
    void NextPage() override;
    int FirstPage() const override;
    int LastPage() const override;

private:
    std::unique_ptr<QPrinter> mPrinter;
    std::unique_ptr<QPainter> mPainter;
    std::unique_ptr<Graphics> mGraphics;
};

// A page drawn into a picture: the preview's, or a test's.
class PicturePage : public PrintPage
{
public:
    explicit PicturePage(std::shared_ptr<Picture> picture) : mPicture(std::move(picture)) {}

    void drawPicture(Picture& picture, int x, int y) override;
    Graphics& graphics() override;
    void end() override;

private:
    std::shared_ptr<Picture> mPicture;
};
