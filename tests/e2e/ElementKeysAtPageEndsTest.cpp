#include "SmartBreakScriptSession.h"

#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/OutlineWindow.h"

#include <QList>
#include <QScrollBar>
#include <QString>

#include <cstdint>
#include <string>

namespace {

// What the writer sees of where the script stands after a key: the scroll bar's value, the page the status
// bar names and the caret's line.
struct ShownPlace
{
    int scrolled = 0;
    QString page;
    int caretLine = 0;
};

// An element key at the end of a page's last line, as the writer gives it.
struct PageEndKey
{
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

constexpr PageEndKey pageEndKeys[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"Tab", Qt::Key_Tab, Qt::NoModifier},
    {"Ctrl+3", Qt::Key_3, Qt::ControlModifier},
};

// The places shown after each key and its Undo at every page's last line of the full script and of the
// third step on its own, as the window showed them when an element key laid its new paragraph out twice,
// first in the format of the paragraph it was typed in: a digest of each view's places.
constexpr std::uint64_t recordedFullScript = 0xdd2e1fc053a18c92ULL;
constexpr std::uint64_t recordedStep = 0x6d2e88ef1f4a3503ULL;

class ElementKeysAtPageEndsSession : public SmartBreakScriptSession
{
protected:
    void play() override;

private:
    ShownPlace shownPlace() const;
    void caretToLineEnd(int line);
    // Each key at the end of the line, followed by its Undo, the places shown after both noted.
    void keysAt(int line, QList<ShownPlace>& shown);
    QList<int> pagesLastLines() const;
};

ShownPlace ElementKeysAtPageEndsSession::shownPlace() const
{
    const CanvasField& field = script();
    const int pageSection = 3;
    return {field.viewport().myVerticalScrollbar()->value(),
            window().StatusBar->sections().at(pageSection - 1).label, field.currentline};
}

void ElementKeysAtPageEndsSession::caretToLineEnd(int line)
{
    CanvasField& field = script();
    for (int k = 0; field.currentline != line && k < 5'000; ++k)
        press(field.currentline < line ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(field.currentline, line);
    press(Qt::Key_End);
}

void ElementKeysAtPageEndsSession::keysAt(int line, QList<ShownPlace>& shown)
{
    SCOPED_TRACE("at the end of line " + std::to_string(line));
    const QString text = script().Text();
    for (const PageEndKey& key : pageEndKeys) {
        ASSERT_NO_FATAL_FAILURE(caretToLineEnd(line));
        press(key.key, key.modifiers);
        ASSERT_NO_FATAL_FAILURE(expectLaidOutAsAnew(key.name));
        shown << shownPlace();
        press(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_NO_FATAL_FAILURE(expectLaidOutAsAnew(std::string("the Undo of ") + key.name));
        ASSERT_EQ(script().Text(), text) << "the Undo took the " << key.name << " back";
        shown << shownPlace();
    }
}

QList<int> ElementKeysAtPageEndsSession::pagesLastLines() const
{
    const CanvasField& field = script();
    QList<int> lines;
    for (int line = 2; line < field.lines; ++line)
        if (field.PageAtLine[line] > field.PageAtLine[line - 1])
            lines << line - 1;
    return lines;
}

std::uint64_t digestOf(const QList<ShownPlace>& shown)
{
    std::uint64_t hash = 14695981039346656037ULL;
    const auto add = [&hash](std::uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ULL;
    };
    for (const ShownPlace& place : shown) {
        add(static_cast<std::uint64_t>(place.scrolled));
        add(static_cast<std::uint64_t>(place.caretLine));
        for (const QChar c : place.page)
            add(c.unicode());
    }
    return hash;
}

std::string listed(const QList<ShownPlace>& shown)
{
    std::string out;
    for (const ShownPlace& place : shown)
        out += " " + std::to_string(place.scrolled) + "/" + std::to_string(place.caretLine) + "/" +
               place.page.toStdString();
    return out;
}

// Every key leaves the view where it left it before its paragraph was laid out once: the same scroll, the
// same page named and the caret on the same line, after the key and after its Undo.
void ElementKeysAtPageEndsSession::play()
{
    fillTheFixture();
    for (const bool fullScript : {true, false}) {
        SCOPED_TRACE(fullScript ? "full script" : "step by step");
        ASSERT_NO_FATAL_FAILURE(showView(fullScript));
        QList<ShownPlace> shown;
        for (const int line : pagesLastLines())
            ASSERT_NO_FATAL_FAILURE(keysAt(line, shown));
        EXPECT_EQ(digestOf(shown), fullScript ? recordedFullScript : recordedStep)
            << "scroll value / caret line / page shown after each key and Undo:" << listed(shown);
    }
}

} // namespace

TEST(ElementKeysAtPageEnds, leaveTheViewWhereTheyLeftIt)
{
    WriterSession::run<ElementKeysAtPageEndsSession>("ElementKeysAtPageEnds.leaveTheViewWhereTheyLeftIt");
}
