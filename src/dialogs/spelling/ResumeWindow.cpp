/*
 * Asks how a spell check should go on, either because the text changed during the check or because
 * the check reached its end. endOfCheck() tells the two cases apart from the spell window's
 * spellAction, and the answer changes both the wording and the meaning of the second choice. The
 * result leaves through Methods::NewSearch and cancelCheck, set when OK is pressed.
 */
#include "dialogs/spelling/ResumeWindow.h"

#include "app/MethodsOutlineState.h"
#include "dialogs/spelling/SpellCheckWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FontFamilies.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

using namespace OutlinePages;

namespace {

QFont systemFont(int pixels)
{
    QFont font(FontFamilies::installedFamily(QStringLiteral("System")));
    font.setPixelSize(pixels);
    return font;
}

} // namespace

ResumeWindow::ResumeWindow(const SpellCheckWindow& spellWindow) : mSpellWindow(spellWindow)
{
    setWindowTitle(QStringLiteral("Spell Check Options"));
    // WindowCloseButtonHint is left out, so the title bar offers no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(325, 242);
    CreateControls();
    // Runs after CreateControls(), because it replaces texts on the label and radio buttons made
    // there.
    Event_Open();
}

void ResumeWindow::CreateControls()
{
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setGeometry(23, 71, 282, 111);
    const struct
    {
        // A reference to the member pointer, so the loop's assignment fills RadioButton1 to
        // RadioButton3 themselves.
        QRadioButton*& radio;
        const char* caption;
        QRect rect;
    } radios[] = {
        {RadioButton1, "Resume from Beginning of Text", {44, 92, 252, 20}},
        {RadioButton2, "Resume from Current Position", {44, 118, 252, 20}},
        {RadioButton3, "Cancel Spell Check", {45, 144, 237, 20}},
    };
    for (const auto& r : radios) {
        r.radio = new QRadioButton(QString::fromUtf8(r.caption), GroupBox1);
        r.radio->setFont(systemFont(12));
        // The table holds window coordinates, while a child is placed relative to its group box.
        // With the box at (23, 71), the first button's (44, 92) becomes (21, 21).
        r.radio->setGeometry(r.rect.translated(-GroupBox1->pos()));
    }
    RadioButton1->setChecked(true);
    StaticText1 =
        new QLabel(QStringLiteral("Text has been changed since the spell check began.  Please select "
                                  "where to continue from:"),
                   this);
    StaticText1->setTextFormat(Qt::PlainText);
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StaticText1->setFont(systemFont(12));
    StaticText1->setGeometry(23, 14, 282, 51);
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setFont(systemFont(13));
    OKButton->setGeometry(237, 202, 68, 20);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Action(); });
}

bool ResumeWindow::endOfCheck() const
{
    return mSpellWindow.spellAction == QLatin1String("reCheck");
}

void ResumeWindow::Event_Open()
{
    if (!endOfCheck())
        return;
    StaticText1->setText(
        QStringLiteral("Storyloom has finished checking from the original caret position. If "
                       "you want to continue, please select from the choices below:"));
    OutlineWindow& w = OutlineWindow::instance();
    const int page = w.TabsPanel->currentIndex();
    if (page == storyTasks) {
        RadioButton1->setText(QStringLiteral("Spell Check from Start of Current Task?"));
        RadioButton2->setText(QStringLiteral("Spell Check from Start of Task List?"));
    } else {
        RadioButton1->setText(QStringLiteral("Spell Check from Start of Current Step?"));
        // The script wording needs both the script page and its full content mode; otherwise the
        // choice speaks of the outline.
        RadioButton2->setText(page == script && w.scriptPage().ScriptField->FullContentMode
                                  ? QStringLiteral("Spell Check from Start of Script")
                                  : QStringLiteral("Spell Check from Start of Outline?"));
    }
}

void ResumeWindow::OKButton_Action()
{
    // The second choice starts a new search just at the end of a check. In the middle of one it
    // means the current position, so neither flag is touched.
    if (RadioButton1->isChecked() || (RadioButton2->isChecked() && endOfCheck()))
        Methods::NewSearch = true;
    else if (RadioButton3->isChecked())
        cancelCheck = true;
    hide();
}
