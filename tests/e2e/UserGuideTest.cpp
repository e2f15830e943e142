#include "ProjectView.h"
#include "WriterSession.h"

#include "app/MethodsHelp.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FlagGuard.h"
#include "prefs/PrefsWindow.h"
#include "undo/UndoableListbox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QTest>

namespace {

// A setting as the guide names it: its caption in quotes, then how it stands at first in brackets,
// "(ticked)", "(not ticked)", "(set to 10)" or "(ticked, set to 10)".
struct NamedSetting
{
    QString caption;
    QStringList states;
};

QString guideText()
{
    QFile source(QStringLiteral(STORYLOOM_USER_GUIDE_SOURCE));
    return source.open(QIODevice::ReadOnly) ? QString::fromUtf8(source.readAll()) : QString();
}

QList<NamedSetting> settingsTheGuideNames()
{
    const QString text = guideText();
    static const QRegularExpression named(QStringLiteral("\"([^\"]+)\" \\(([^)]*)\\)"));
    QList<NamedSetting> settings;
    for (const QRegularExpressionMatch& found : named.globalMatch(text))
        settings.append({found.captured(1), found.captured(2).split(QStringLiteral(", "))});
    return settings;
}

// A caption as the dialog shows it: "Smart Cut && Paste" reads "Smart Cut & Paste".
QString shownText(QString caption)
{
    static const QRegularExpression mnemonic(QStringLiteral("&(.)"));
    return caption.replace(mnemonic, QStringLiteral("\\1"));
}

QString captionOf(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return shownText(button->text());
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    return {};
}

// The layout that holds the control itself, searched from the layout of the widget it lies on.
QLayout* layoutHolding(QLayout& layout, const QWidget& control)
{
    if (layout.indexOf(&control) >= 0)
        return &layout;
    for (int i = 0; i < layout.count(); ++i)
        if (QLayout* inner = layout.itemAt(i)->layout())
            if (QLayout* found = layoutHolding(*inner, control))
                return found;
    return nullptr;
}

// The menu that follows the caption on its row, as a writer reads "Auto-Save every [10] minutes".
const QComboBox* menuAfter(const QWidget& control)
{
    QLayout* top = control.parentWidget() ? control.parentWidget()->layout() : nullptr;
    QLayout* row = top ? layoutHolding(*top, control) : nullptr;
    if (!row)
        return nullptr;
    for (int i = row->indexOf(&control) + 1; i < row->count(); ++i)
        if (const auto* menu = qobject_cast<const QComboBox*>(row->itemAt(i)->widget()))
            return menu;
    return nullptr;
}

// What is wrong with the guide's word on one setting of the dialog as it opens; empty when it is right.
QString mismatch(const PrefsWindow& dialog, const NamedSetting& setting)
{
    QList<const QWidget*> controls;
    for (const QWidget* control : dialog.findChildren<QWidget*>())
        if (captionOf(*control) == setting.caption)
            controls << control;
    if (controls.size() != 1)
        return QStringLiteral("%1 controls show that caption").arg(controls.size());
    const QWidget& control = *controls.first();
    for (const QString& state : setting.states) {
        const auto* button = qobject_cast<const QAbstractButton*>(&control);
        if (state == QLatin1String("ticked") || state == QLatin1String("not ticked")) {
            if (!button || !button->isCheckable())
                return QStringLiteral("it cannot be ticked");
            if (button->isChecked() != (state == QLatin1String("ticked")))
                return button->isChecked() ? QStringLiteral("it is ticked")
                                           : QStringLiteral("it is not ticked");
        } else if (state.startsWith(QLatin1String("set to "))) {
            const QComboBox* menu = menuAfter(control);
            if (!menu)
                return QStringLiteral("no menu follows it");
            if (state.mid(7) != menu->currentText())
                return QStringLiteral("its menu is set to ") + menu->currentText();
        } else {
            return QStringLiteral("\"") + state + QStringLiteral("\" is not how a setting stands");
        }
    }
    return {};
}

// "left" or "right": the side of the page the list stands on, as the writer sees the window.
QString sideOf(const QWidget& list, const QWidget& page)
{
    const int listMiddle = list.mapTo(list.window(), list.rect().center()).x();
    const int pageMiddle = page.mapTo(page.window(), page.rect().center()).x();
    return listMiddle > pageMiddle ? QStringLiteral("right") : QStringLiteral("left");
}

// The writer of a first start, who has changed nothing yet.
class FirstStartSession : public WriterSession
{
protected:
    bool keepsCompletionInline() const override { return false; }
};

} // namespace

// Help > Storyloom Help finds the guide the build wrote beside the program and hands it to the desktop;
// only the desktop's opening of it is answered here, so nothing opens.
WRITER_SCENARIO(UserGuide, helpOpensTheGuideTheBuildPutBesideTheProgram)
{
    QStringList opened;
    QStringList messages;
    const FlagGuard desktop(
        Methods::userGuideDesktop(),
        Methods::UserGuideDesktop{
            [&](const FolderItem& document) { opened << document.AbsolutePath(); },
            [&](const QString&, const QString& heading, const QString&, int, const QString&, QWidget*, bool) {
                messages << heading;
                return true;
            }});
    ASSERT_TRUE(choose(QStringLiteral("Help")));
    ASSERT_TRUE(waitUntil([&] { return !opened.isEmpty() || !messages.isEmpty(); }));
    EXPECT_EQ(messages, QStringList());
    const QString beside =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("User Guide.pdf"));
    EXPECT_EQ(opened, QStringList{beside});
    QFile guide(beside);
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
    EXPECT_TRUE(guide.read(5) == "%PDF-");
}

// Every setting the guide names by its caption is in the preferences dialog of a first start, standing
// as the guide says it stands.
WRITER_SCENARIO_OF(FirstStartSession, UserGuide, namesOnlyTheDialogsSettingsWithTheirFirstStates)
{
    const QList<NamedSetting> settings = settingsTheGuideNames();
    ASSERT_FALSE(settings.isEmpty()) << "the guide names no setting of the preferences";
    answerModal(
        QStringLiteral("the preferences dialog, read and cancelled"),
        [](QWidget& modal) { return qobject_cast<PrefsWindow*>(&modal) != nullptr; },
        [&](QWidget& modal) {
            auto& dialog = static_cast<PrefsWindow&>(modal);
            for (const NamedSetting& setting : settings)
                EXPECT_EQ(mismatch(dialog, setting).toStdString(), "") << setting.caption.toStdString();
            QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
        });
    ASSERT_TRUE(choose(QStringLiteral("OptionsPreferences")));
    EXPECT_TRUE(waitUntil([this] { return modalsAnswered() && !PrefsWindow::isOpen(); }));
}

// Every sentence of the guide that says on which side the list of steps or of scenes stands names the side
// the window shows it on.
WRITER_SCENARIO(UserGuide, placesTheStepAndSceneListsOnTheSideTheWindowShowsThem)
{
    OutlineWindow& w = window();
    showPage(OutlinePages::script);
    const QString stepSide = sideOf(*w.OutlineList, *w.scriptPage().ScriptField);
    ASSERT_TRUE(choose(QStringLiteral("ScriptViewFullScript")));
    settle();
    ASSERT_TRUE(w.scriptPage().sceneListPanel().SceneList->isVisible());
    const QString sceneSide = sideOf(*w.scriptPage().sceneListPanel().SceneList, *w.scriptPage().ScriptField);

    static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?])\\s+|\\n\\s*\\n"));
    static const QRegularExpression list(QStringLiteral("\\blist\\b"));
    static const QRegularExpression scenes(QStringLiteral("\\bscenes?\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression steps(QStringLiteral("\\bsteps?\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression side(QStringLiteral("\\b(left|right)\\b"));
    int placed = 0;
    for (const QString& sentence : guideText().split(sentenceEnd)) {
        const QRegularExpressionMatch named = side.match(sentence);
        if (!named.hasMatch() || !sentence.contains(list))
            continue;
        const bool ofScenes = sentence.contains(scenes);
        if (!ofScenes && !sentence.contains(steps))
            continue;
        ++placed;
        EXPECT_EQ(named.captured(1), ofScenes ? sceneSide : stepSide) << sentence.toStdString();
    }
    EXPECT_GT(placed, 0) << "the guide says nowhere where the lists stand";
}

// The guide's words on the script's keys, written as the writer follows them in a new project's script:
// Ctrl and a number on a paragraph that holds text, Ctrl and Shift with it, a cue completed from the cues
// typed before, and Tab after a cue.
WRITER_SCENARIO(UserGuide, theScriptKeysDoWhatTheGuideSays)
{
    const QString guide = guideText().simplified();
    for (const char* words :
         {"on a paragraph that holds text, Ctrl and the number act as Return does and start the new "
          "paragraph "
          "with that element",
          "To change the element of a paragraph that holds text, hold Ctrl and Shift and press the number",
          "for a character name it offers the names you typed before as character cues",
          "Tab puts \" (\" on the name's own line and offers the extensions"})
        EXPECT_TRUE(guide.contains(QLatin1String(words))) << words;

    showPage(OutlinePages::script);
    type(QStringLiteral("INT. DOCK - NIGHT"));
    press(Qt::Key_Return);
    type(QStringLiteral("Fog."));
    hold(Qt::Key_1, Qt::ControlModifier);
    type(QStringLiteral("She runs."));
    hold(Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_Return);
    press(Qt::Key_Tab);
    type(QStringLiteral("ANNA"));
    press(Qt::Key_Return);
    type(QStringLiteral("Hello."));
    press(Qt::Key_Return);
    press(Qt::Key_Tab);
    type(QStringLiteral("AN"));
    press(Qt::Key_Return);
    type(QStringLiteral("Who?"));
    press(Qt::Key_Return);
    press(Qt::Key_Tab);
    type(QStringLiteral("BEN"));
    press(Qt::Key_Tab);
    EXPECT_EQ(ProjectView::paragraphs(*window().scriptPage().ScriptField),
              (QList<ProjectView::Paragraph>{{1, QStringLiteral("INT. DOCK - NIGHT")},
                                             {2, QStringLiteral("Fog.")},
                                             {2, QStringLiteral("She runs.")},
                                             {3, QStringLiteral("ANNA")},
                                             {5, QStringLiteral("Hello.")},
                                             {3, QStringLiteral("ANNA")},
                                             {5, QStringLiteral("Who?")},
                                             {3, QStringLiteral("BEN (")}}));
}
