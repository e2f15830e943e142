/*
 * Builds the prompt's controls at fixed positions and runs it as a modal dialog. The three buttons
 * and Escape all go through press, which records the answer and ends the wait inside showModal.
 * Callers use ask, which hands the question to a presenter when one is set and otherwise runs a
 * prompt of its own, separate from the one instance returns.
 */
#include "app/SavePrompt.h"

#include "app/AutoCompleteHost.h"
#include "app/ProjectPictures.h"
#include "platform/Canvas.h"
#include "platform/FailureBoundary.h"
#include "platform/FontFamilies.h"
#include "platform/ImplicitInstance.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

SavePrompt::Presenter& presenter()
{
    // Built on first use, so it is ready however early a replacement is set. It starts empty,
    // which ask takes as a request for the real prompt.
    static SavePrompt::Presenter current;
    return current;
}

} // namespace

SavePrompt::SavePrompt(QWidget* parent) : FailureGuarded(parent)
{
    Layout();
    CreateControls();
}

void SavePrompt::Layout()
{
    setWindowTitle(QStringLiteral("Storyloom"));
    // No close box: the three buttons are the only ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(440, 135);
}

void SavePrompt::CreateControls()
{
    Canvas1 = new Canvas(this);
    Canvas1->setGeometry(20, 23, 64, 64);
    connect(Canvas1, &Canvas::Open, this, [this] { Canvas1_Open(); });
    connect(Canvas1, &Canvas::Paint, this, [this](QPainter& g) { g.drawImage(0, 0, mIcon); });

    PromptText = new QLabel(this);
    PromptText->setGeometry(102, 24, 318, 36);
    PromptText->setTextFormat(Qt::PlainText);
    PromptText->setWordWrap(true);
    PromptText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PromptText->setFont(FontFamilies::systemFont(13, true));

    SaveButton = createButton(QStringLiteral("&Save"), QRect(352, 95, 68, 20));
    CancelButton = createButton(QStringLiteral("&Cancel"), QRect(272, 95, 68, 20));
    DontSaveButton = createButton(QStringLiteral("&Don't Save"), QRect(101, 95, 90, 20));
    SaveButton->setDefault(true);
    connect(SaveButton, &QPushButton::clicked, this, FailureBoundary::slot([this] { press(Save); }));
    connect(CancelButton, &QPushButton::clicked, this, FailureBoundary::slot([this] { press(Cancel); }));
    connect(DontSaveButton, &QPushButton::clicked, this, FailureBoundary::slot([this] { press(DontSave); }));

    StaticText1 = new QLabel(QStringLiteral("If you don't save, your changes will be lost."), this);
    StaticText1->setGeometry(102, 62, 318, 20);
    StaticText1->setFont(FontFamilies::systemFont(11, false));

    setTabOrder(SaveButton, CancelButton);
    setTabOrder(CancelButton, DontSaveButton);
    Canvas1->Event_Open();
}

QPushButton* SavePrompt::createButton(const QString& caption, const QRect& rect)
{
    auto* button = new QPushButton(caption, this);
    button->setGeometry(rect);
    button->setFont(FontFamilies::systemFont(13, false));
    // Return presses the default button even while another one has the focus.
    button->setAutoDefault(false);
    return button;
}

// The icon takes its outline from the mask: black shows the picture, white lets the window through.
void SavePrompt::Canvas1_Open()
{
    const QImage icon = ProjectPictures::named(QStringLiteral("OSIcon64x64"));
    const QImage mask = ProjectPictures::named(QStringLiteral("OSIcon64x64Mask"));
    if (icon.isNull())
        return;
    mIcon = icon.convertToFormat(QImage::Format_ARGB32);
    if (mask.isNull())
        return;
    // Inverting turns the mask into opacity: a black pixel, 0, becomes 255 and shows the icon,
    // while a white one, 255, becomes 0. The mask is scaled because an alpha channel must have the
    // size of its image.
    QImage alpha = mask.convertToFormat(QImage::Format_Grayscale8);
    alpha.invertPixels();
    mIcon.setAlphaChannel(alpha.scaled(mIcon.size()));
}

SavePrompt& SavePrompt::instance()
{
    return ImplicitInstance<SavePrompt>::get();
}

void SavePrompt::Close()
{
    ImplicitInstance<SavePrompt>::release();
}

int SavePrompt::ask(QWidget* parent, const QString& question)
{
    if (presenter())
        return presenter()(parent, question);
    SavePrompt prompt(parent);
    // A sheet of its window: modal to that window only.
    if (parent)
        prompt.setWindowModality(Qt::WindowModal);
    prompt.PromptText->setText(question);
    return prompt.showModal();
}

void SavePrompt::setPresenter(Presenter replacement)
{
    presenter() = std::move(replacement);
}

int SavePrompt::showModal()
{
    // A prompt shown again must not keep its last answer, say Cancel.
    ButtonPressed = Save;
    exec();
    return ButtonPressed;
}

void SavePrompt::press(Answer answer)
{
    // The answer is stored before done, which ends exec and lets showModal read it. Read
    // ButtonPressed, not the dialog's result code: Save is 0, which Qt calls Rejected, and
    // DontSave is 1, which Qt calls Accepted.
    ButtonPressed = answer;
    done(answer);
}

// QDialog's own reject would end with 0 and leave ButtonPressed at Save, so Escape would count as
// a wish to save.
void SavePrompt::reject()
{
    press(Cancel);
}

void SavePrompt::showEvent(QShowEvent* event)
{
    AutoCompleteHost::current().ACOff();
    QDialog::showEvent(event);
}
