#pragma once

#include "app/StatusBarTarget.h"
#include "platform/FailureGuarded.h"

#include <QWidget>

#include <vector>

// One section at the right end of the status bar.
struct sbSection
{
    QString label;
    int width = 0;
    bool resize = false;
    bool resizeToFit = false;
    int startWidth = 0;
    int left = 0;
    QString helpTag;
    bool clickable = false;
    QString bgColor;
    QString hoverColor;
    bool hoverHighlight = false;
};

// The main window's status bar: a main label at the left, sections from the right edge leftwards,
// and a progress display that takes the place of both during long operations.
class StatusBarClass : public FailureGuarded<QWidget>, public StatusBarTarget
{
    Q_OBJECT

public:
    explicit StatusBarClass(QWidget* parent = nullptr);

    void reset() override;
    void setValue(int value) override;
    int Value() const override { return mValue; }
    void setMaximum(int maximum) override;
    void setLabel(const QString& text, int index) override;
    void addSection(const QString& label, int position, int width, bool resize, bool resizeToFit,
                    bool clickable, const QString& helpTag, bool hoverHighlight, const QString& hoverColor,
                    const QString& bgColor) override;
    void resetSections(bool changeColor) override;
    void setProgressActive(bool active) override;

    int Width() const override { return width(); }
    int Height() const override { return height(); }
    // While ZuzodIvud is on the bar shows this picture instead of its own texts.
    void setPic(std::shared_ptr<Picture> pic) override;
    void drawPic() override;

    // Draws the bar's texts, sections or progress at once; does nothing while ZuzodIvud shows its picture.
    void updateCanvas();

    bool ProgressActive = true;
    QString label() const { return mLabel; }
    const std::vector<sbSection>& sections() const { return mSections; }
    int Maximum() const { return mMaximum; }

Q_SIGNALS:
    void MouseClick(const QString& label);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void fitSection(sbSection& section);
    int sectionsWidth() const;
    int sectionAt(int x) const;
    int clickableSectionAt(int x) const;
    void leaveHover();

    QString mLabel;
    std::vector<sbSection> mSections;
    int mValue = 0;
    int mMaximum = 100;
    int mRedrawStep = 1;
    // Growth of the value since the last progress redraw.
    int mRedrawCounter = 0;
    bool mChangeColor = false;
    int mHovered = -1;
    std::shared_ptr<Picture> mPic;
};
