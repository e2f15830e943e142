#include "TypingFieldHost.h"

#include "editor/TextSplice.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A position drawn near the text's start, near its end or anywhere, so that both sides of a splice get
// to be the shorter one, the edges included.
qsizetype drawnPosition(std::mt19937& random, qsizetype size)
{
    const qsizetype near = std::uniform_int_distribution<qsizetype>(0, std::min<qsizetype>(size, 3))(random);
    switch (std::uniform_int_distribution<int>(0, 2)(random)) {
    case 0:
        return near;
    case 1:
        return size - near;
    default:
        return std::uniform_int_distribution<qsizetype>(0, size)(random);
    }
}

QString drawnText(std::mt19937& random)
{
    const int length = std::uniform_int_distribution<int>(0, 4)(random);
    QString text;
    for (int k = 0; k < length; ++k)
        text.append(QChar(u'a' + std::uniform_int_distribution<int>(0, 25)(random)));
    return text;
}

} // namespace

// Every splice leaves the text as QString's own edit leaves it, from an empty text up and back, through
// removals and inserts at the start, the end, one character in from either and anywhere between.
TEST(TextSplice, splicesAsQStringEdits)
{
    std::mt19937 random(151);
    QString text;
    QString model;
    for (int step = 0; step < 4000; ++step) {
        const qsizetype at = drawnPosition(random, model.size());
        const qsizetype count = std::uniform_int_distribution<qsizetype>(0, 3)(random);
        const QString inserted = drawnText(random);
        const int kind = std::uniform_int_distribution<int>(0, step < 2000 ? 2 : 3)(random);
        SCOPED_TRACE(testing::Message() << "step " << step << " kind " << kind << " at " << at << " count "
                                        << count << " inserted " << inserted.toStdString());
        if (kind == 0) {
            TextSplice::insert(text, at, inserted);
            model.insert(at, inserted);
        } else if (kind == 1) {
            TextSplice::replace(text, at, count, inserted);
            model.replace(at, count, inserted);
        } else {
            TextSplice::remove(text, at, count);
            model.remove(at, count);
        }
        ASSERT_EQ(text, model);
    }
}

// A key near the start of a long text moves what stands before it, not the long rest after it: once the
// text has room before its start, the characters after the caret stay where they lie, through typing, a
// selection deleted, and the edits undone and done again.
TEST(TextSplice, keysNearALongTextsStartLeaveTheRestInPlace)
{
    const QString loaded =
        para(QStringLiteral("INT. HOUSE - DAY|") + QStringLiteral("Rain beats on the glass. ").repeated(100));
    QString model = loaded;
    TypingFieldHost host;
    host.load(model, 6);
    const auto lastCharacter = [&host] {
        return &host.field->Text().constData()[host.field->textLength() - 1];
    };
    host.key(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    model.insert(5, QLatin1Char('x'));
    const QChar* const rest = lastCharacter();

    struct Key
    {
        int qtKey;
        QString text;
        qsizetype at;
    };
    const Key keys[] = {
        {Qt::Key_Y, QStringLiteral("y"), 6},     {Qt::Key_Return, QString(QChar(13)), 7},
        {Qt::Key_Z, QStringLiteral("z"), 8},     {Qt::Key_Backspace, QString(), 8},
        {Qt::Key_Space, QStringLiteral(" "), 8},
    };
    for (const Key& key : keys) {
        SCOPED_TRACE(key.qtKey);
        host.key(key.qtKey, Qt::NoModifier, key.text);
        if (key.text.isEmpty())
            model.remove(key.at, 1);
        else
            model.insert(key.at, key.text);
        ASSERT_EQ(host.field->Text(), model);
        EXPECT_EQ(lastCharacter(), rest);
        EXPECT_TRUE(host.consistent());
    }

    host.field->setSelection(3, 4, false);
    host.key(Qt::Key_Delete);
    model.remove(2, 4);
    ASSERT_EQ(host.field->Text(), model);
    EXPECT_EQ(lastCharacter(), rest);

    const QString done = model;
    while (host.uMgr().HasUndo()) {
        host.uMgr().Undo();
        EXPECT_EQ(lastCharacter(), rest);
    }
    EXPECT_EQ(host.field->Text(), loaded);
    while (host.uMgr().HasRedo()) {
        host.uMgr().Redo();
        EXPECT_EQ(lastCharacter(), rest);
    }
    EXPECT_EQ(host.field->Text(), done);
    EXPECT_TRUE(host.consistent());
}
