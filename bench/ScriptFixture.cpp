#include "ScriptFixture.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasFieldModel.h"
#include "editor/ElementTable.h"

#include <QStringList>

#include <random>

namespace ScriptFixture {

namespace {

constexpr int charactersPerPage = 1650;

const QStringList words{"the",    "door",  "opens.", "She",     "waits",   "a",     "long",
                        "moment", "and",   "then",   "Mr.",     "Smith",   "walks", "in;",
                        "rain",   "falls", "-",      "hard.",   "KITCHEN", "night", "quietly",
                        "looks",  "at",    "him,",   "\"No.\"", "window",  "light"};

QString phrase(std::mt19937& random, int count)
{
    QStringList chosen;
    for (int w = 0; w < count; ++w)
        chosen << words[random() % words.size()];
    return chosen.join(QLatin1Char(' '));
}

} // namespace

Script makeScript(int pages)
{
    using namespace ElementTable;
    std::mt19937 random(1250);
    // One scene: heading, action, a few speeches (one with a parenthetical), a transition now and then.
    QStringList paragraphs;
    QList<int> elements;
    int length = 0;
    int scene = 0;
    const auto add = [&](int element, const QString& text) {
        paragraphs << text;
        elements << element;
        length += static_cast<int>(text.size()) + 1;
    };
    while (length < pages * charactersPerPage) {
        ++scene;
        add(SceneHeading, QStringLiteral("INT. ROOM %1 - NIGHT").arg(scene));
        add(Action, phrase(random, 40));
        for (int speech = 0; speech < 4; ++speech) {
            add(Character, speech % 2 ? QStringLiteral("ANNA") : QStringLiteral("MR. SMITH"));
            if (speech == 1)
                add(Parenthetical, QStringLiteral("(quietly)"));
            add(Dialogue, phrase(random, 25));
        }
        add(Action, phrase(random, 30));
        if (scene % 4 == 0)
            add(Transition, QStringLiteral("CUT TO:"));
    }

    CanvasFieldGlobals::screenDPI = 72;
    CanvasFieldModel field;
    field.ScriptFormat = true;
    ElementTable::fillFallback(field.elementDict);
    field.createProps(0);
    const QString text = paragraphs.join(QChar(13));
    field.setTextValue(text);
    field.SelStart = static_cast<int>(text.size()) + 1;
    field.buildCharProps(text, QStringLiteral("add"));
    int breakAt = 1;
    for (qsizetype k = 0; k < paragraphs.size(); ++k) {
        charProps& head = field.props[breakAt];
        head.element = elements[k];
        head.spacebefore = field.getSpaceBefore(elements[k]);
        head.linespacing = static_cast<float>(field.getLineSpacing(elements[k]));
        head.alignment = field.getAlignment(elements[k]);
        // A dense style string: every fifth paragraph has a bold and an italic word.
        if (k % 5 == 0) {
            for (int i = breakAt + 2; i < breakAt + 6 && i <= field.propsBound(); ++i)
                field.props[i].bold = field.props[i].hasStyle = true;
            for (int i = breakAt + 8; i < breakAt + 12 && i <= field.propsBound(); ++i)
                field.props[i].italic = field.props[i].hasStyle = true;
        }
        breakAt = static_cast<int>(text.indexOf(QChar(13), breakAt)) + 1;
    }
    return {text, field.getStyle()};
}

} // namespace ScriptFixture
