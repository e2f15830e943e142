/*
 * Shows one small label as the help tag and takes it away when its reason to be there ends.
 * ShowTag makes or reuses the label and has its TagOwner child watch the owner and the owner's
 * window. A hide or destruction of either, or the program losing activation, leads to HideTag,
 * which also ends the watching.
 */
#include "app/HelpTags.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

#include <utility>

namespace HelpTags {

namespace {

// Takes the tag away once the widget that showed it, or that widget's window, leaves the screen: a click
// that closes a window gives its button no chance to say the pointer has left.
class TagOwner : public QObject
{
public:
    using QObject::QObject;

    void follow(QWidget& owner)
    {
        release();
        watch(owner);
        // An owner that is itself a window is watched just once.
        if (QWidget* window = owner.window(); window != &owner)
            watch(*window);
    }

    void release()
    {
        // The list is emptied before the loop, and widgets destroyed meanwhile have null pointers
        // and are skipped.
        for (const QPointer<QWidget>& watched : std::exchange(following, {}))
            if (watched) {
                watched->removeEventFilter(this);
                disconnect(watched, nullptr, this, nullptr);
            }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            HideTag();
        // False lets the event go on to the widget, as this filter only observes.
        return false;
    }

private:
    void watch(QWidget& widget)
    {
        widget.installEventFilter(this);
        connect(&widget, &QObject::destroyed, this, [] { HideTag(); });
        following << &widget;
    }

    QList<QPointer<QWidget>> following;
};

// Gives access without creating the label, so hiding or asking for a tag never makes one.
QPointer<QLabel>& tagWindow()
{
    static QPointer<QLabel> tag;
    return tag;
}

QLabel& tag()
{
    QPointer<QLabel>& tag = tagWindow();
    if (!tag) {
        tag = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        tag->setTextFormat(Qt::PlainText);
        tag->setForegroundRole(QPalette::ToolTipText);
        tag->setBackgroundRole(QPalette::ToolTipBase);
        tag->setAutoFillBackground(true);
        tag->setMargin(3);
        // Closing deletes the label and clears the guarded pointer, so the next ShowTag builds a
        // new one; hiding keeps it for reuse.
        tag->setAttribute(Qt::WA_DeleteOnClose);
        new TagOwner(tag);
        QObject::connect(qApp, &QGuiApplication::applicationStateChanged, tag,
                         [](Qt::ApplicationState state) {
                             if (state != Qt::ApplicationActive)
                                 HideTag();
                         });
    }
    return *tag;
}

TagOwner* ownerOf(const QLabel& shown)
{
    return shown.findChild<TagOwner*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void ShowTag(QWidget& owner, int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    QLabel& shown = tag();
    ownerOf(shown)->follow(owner);
    shown.setText(text);
    // Sized after the new text is set and before showing, so the tag doesn't appear with the
    // previous text's size.
    shown.adjustSize();
    shown.move(x + 15, y);
    shown.show();
}

void HideTag()
{
    if (QLabel* shown = tagWindow()) {
        ownerOf(*shown)->release();
        shown->hide();
    }
}

QWidget* shownTag()
{
    QLabel* shown = tagWindow();
    return shown && shown->isVisible() ? shown : nullptr;
}

} // namespace HelpTags
