#include "dialogs/pagelayout/LayoutWindow.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Methods.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "app/ReleaseLater.h"
#include "app/UtilityModule.h"
#include "dialogs/common/DialogKeys.h"
#include "dialogs/elements/MarginField.h"
#include "dialogs/elements/MarginRules.h"
#include "dialogs/structure/UpDownArrows.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/FieldEditCommands.h"
#include "editor/FieldViewport.h"
#include "mainwindow/FieldSettings.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/CommandRouter.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/WindowTimer.h"
#include "project/MethodsDocumentSettings.h"
#include "undo/DialogEditActions.h"

#include <QCloseEvent>
#include <QFrame>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int dialogWidth = 386;
constexpr int dialogHeight = 228;

QFont systemFont(int size)
{
    QFont font;
    font.setPixelSize(size);
    return font;
}

template <class T> T* place(T* widget, QWidget* parent, const char* name, const QRect& rect)
{
    widget->setParent(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(rect);
    return widget;
}

PrefContainer& prefs()
{
    return App::instance().prefs();
}

QString withoutMarks(const QString& text)
{
    return QString(text).remove(MarginRules::inchMark);
}

} // namespace

LayoutWindow::LayoutWindow()
{
    Layout();
    CreateControls();
}

LayoutWindow::~LayoutWindow() = default;

const QStringList& LayoutWindow::marginSteps()
{
    static const QStringList steps = {
        QStringLiteral("0.25"), QStringLiteral("0.38"), QStringLiteral("0.50"), QStringLiteral("0.63"),
        QStringLiteral("0.75"), QStringLiteral("0.88"), QStringLiteral("1.00"), QStringLiteral("1.13"),
        QStringLiteral("1.25"), QStringLiteral("1.38"), QStringLiteral("1.50"), QStringLiteral("1.63"),
        QStringLiteral("1.75"), QStringLiteral("1.88"), QStringLiteral("2.00"), QStringLiteral("2.13"),
        QStringLiteral("2.25"), QStringLiteral("2.38"), QStringLiteral("2.50")};
    return steps;
}

LayoutWindow& LayoutWindow::instance()
{
    auto& window = openInstance<LayoutWindow>();
    if (!std::exchange(window.mOpenRun, true)) {
        window.bindHandlers();
        window.Event_Open();
    }
    return window;
}

bool LayoutWindow::isOpen()
{
    return ImplicitInstance<LayoutWindow>::exists() && !ImplicitInstance<LayoutWindow>::get().mClosed;
}

void LayoutWindow::Layout()
{
    setWindowTitle(QStringLiteral("Page Setup"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(dialogWidth, dialogHeight);
}

void LayoutWindow::CreateControls()
{
    const auto label = [this](const char* name, const QRect& rect, const char* text) {
        auto* made = place(new QLabel(QString::fromUtf8(text)), this, name, rect);
        made->setFont(systemFont(12));
        return made;
    };
    const auto separator = [this](const char* name, const QRect& rect) {
        auto* line = place(new QFrame, this, name, rect);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    };
    StaticText1 = label("StaticText1", {14, 14, 100, 20}, "Margins");
    Separator1 = separator("Separator1", {14, 37, 163, 4});
    StaticText2 = label("StaticText2", {14, 50, 54, 20}, "Top:");
    StaticText3 = label("StaticText3", {14, 83, 54, 20}, "Bottom:");
    StaticText4 = label("StaticText4", {14, 117, 54, 20}, "Left:");
    StaticText5 = label("StaticText5", {14, 151, 54, 20}, "Right:");
    createMargins();
    StaticText6 = label("StaticText6", {210, 14, 100, 20}, "Paper Size");
    Separator2 = separator("Separator2", {210, 37, 149, 4});
    createPaperSize();
    createButtons();
    selectionTimer = new WindowTimer(this, WindowTimer::Mode::Off, 1);
    selectionTimer->setObjectName(QStringLiteral("selectionTimer"));
    setTabOrder();
}

MarginField* LayoutWindow::makeMarginField(const char* name, int top)
{
    auto* field = place(new MarginField, this, name, {68, top, 80, 22});
    FieldSettings settings;
    settings.TextFont = QStringLiteral("System");
    settings.TextSize = 12;
    settings.Limit = 5;
    settings.CenterVertical = true;
    settings.Padding = 10;
    settings.borderLeft = settings.borderRight = settings.borderTop = settings.borderBottom = true;
    settings.AllowSelection = true;
    settings.AllowOverType = true;
    applyFieldSettings(*field, settings);
    field->setFocusPolicy(Qt::StrongFocus);
    FieldEditCommands::route(*field);
    CommandRouter::registerHandler(field, MenuBar1::enableCommand(), [field] {
        field->Event_EnableMenuItems();
        return false;
    });
    return field;
}

void LayoutWindow::createMargins()
{
    TMField = makeMarginField("TMField", 48);
    BMField = makeMarginField("BMField", 82);
    LMField = makeMarginField("LMField", 116);
    RMField = makeMarginField("RMField", 150);
    TMArrows = place(new UpDownArrows, this, "TMArrows", {153, 48, 13, 23});
    BMArrows = place(new UpDownArrows, this, "BMArrows", {153, 82, 13, 23});
    LMArrows = place(new UpDownArrows, this, "LMArrows", {153, 116, 13, 23});
    RMArrows = place(new UpDownArrows, this, "RMArrows", {153, 150, 13, 23});
    for (UpDownArrows* arrows : {TMArrows, BMArrows, LMArrows, RMArrows})
        arrows->setFocusPolicy(Qt::NoFocus);
}

void LayoutWindow::createPaperSize()
{
    USRadioButton = place(new QRadioButton(QStringLiteral(" Letter 8.5  x  11 in")), this, "USRadioButton",
                          {210, 50, 149, 20});
    UKRadioButton = place(new QRadioButton(QStringLiteral(" A4 210 x 297 mm")), this, "UKRadioButton",
                          {210, 83, 149, 20});
    for (QRadioButton* radio : {USRadioButton, UKRadioButton})
        radio->setFont(systemFont(12));
    USRadioButton->setChecked(true);
}

void LayoutWindow::createButtons()
{
    OKButton = place(new QPushButton(QStringLiteral("&OK")), this, "OKButton", {298, 190, 68, 20});
    CancelButton =
        place(new QPushButton(QStringLiteral("&Cancel")), this, "CancelButton", {218, 190, 68, 20});
    ResetButton = place(new QPushButton(QStringLiteral("Reset")), this, "ResetButton", {74, 190, 68, 20});
    ResetButton->setToolTip(QStringLiteral("Restore Default Values"));
    for (QPushButton* button : {OKButton, CancelButton, ResetButton}) {
        button->setFont(systemFont(12));
        button->setAutoDefault(false);
    }
    OKButton->setDefault(true);
}

void LayoutWindow::setTabOrder()
{
    const QWidget* order[] = {TMField,       BMField,  LMField,      RMField,    USRadioButton,
                              UKRadioButton, OKButton, CancelButton, ResetButton};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
}

QList<MarginField*> LayoutWindow::marginFields() const
{
    return {TMField, BMField, LMField, RMField};
}

void LayoutWindow::afterClick(void (LayoutWindow::*action)())
{
    QMetaObject::invokeMethod(this, FailureBoundary::slot([this, action] {
                                  if (!mClosed)
                                      (this->*action)();
                              }),
                              Qt::QueuedConnection);
}

void LayoutWindow::bindHandlers()
{
    connect(OKButton, &QPushButton::clicked, this, [this] { afterClick(&LayoutWindow::OKButton_Action); });
    connect(CancelButton, &QPushButton::clicked, this,
            [this] { afterClick(&LayoutWindow::CancelButton_Action); });
    connect(ResetButton, &QPushButton::clicked, this,
            [this] { afterClick(&LayoutWindow::ResetButton_Action); });
    bindMarginField(TMField, TMArrows);
    bindMarginField(BMField, BMArrows);
    bindMarginField(LMField, LMArrows);
    bindMarginField(RMField, RMArrows);
    connect(selectionTimer, &QTimer::timeout, this,
            FailureBoundary::slot(this, &LayoutWindow::selectionTimer_Action));
    DialogEditActions::installEditing(*this);
    // Tab moves the focus before any key handler of the dialog would see it, and the radio buttons tell
    // of their focus only to a filter.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

void LayoutWindow::bindMarginField(MarginField* field, UpDownArrows* arrows)
{
    connect(arrows, &UpDownArrows::Up, this,
            [this, field] { FailureBoundary::run([&] { IncreaseValue(field); }); });
    connect(arrows, &UpDownArrows::Down, this,
            [this, field] { FailureBoundary::run([&] { DecreaseValue(field); }); });
    connect(field, &CanvasField::GotFocus, this,
            [this, field] { FailureBoundary::run([&] { Field_GotFocus(field); }); });
    connect(field, &CanvasField::MouseDown, this, [this](int, int) { MouseDown = true; });
    connect(field, &CanvasField::KeyNotValid, this,
            [this, field](const QString& key) { return Field_KeyNotValid(field, key); });
    connect(field, &CanvasField::LostFocus, this, [this] { Field_LostFocus(); });
    connect(field, &CanvasField::MouseUp, this, [this](int, int) { MouseDown = false; });
}

bool LayoutWindow::guardedEventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            Event_KeyDown(QString(QChar(9)));
    } else if (event->type() == QEvent::FocusIn && (watched == USRadioButton || watched == UKRadioButton)) {
        RadioButton_GotFocus();
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        mFocusWithActivation = static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason;
    return false;
}

bool LayoutWindow::Event_KeyDown(const QString& key)
{
    if (key == QString(QChar(9)))
        selectionTimer->setMode(WindowTimer::Mode::Multiple);
    return false;
}

void LayoutWindow::Event_Open()
{
    withTrail("LayoutWindow.Open", [&] {
        CanvasFieldGlobals::ACOff();
        Methods::hideFloating();
        MarginArray = marginSteps();
        const char* keys[] = {"TM", "BM", "LM", "RM"};
        const QList<MarginField*> fields = marginFields();
        for (int i = 0; i < 4; ++i)
            fields[i]->setText(prefs().GetString(QLatin1String(keys[i])) + MarginRules::inchMark, false);
        (prefs().GetBoolean(QStringLiteral("USLetter")) ? USRadioButton : UKRadioButton)->setChecked(true);
        TMField->setFocus();
        selectionTimer->setMode(WindowTimer::Mode::Multiple);
    });
}

void LayoutWindow::Event_Close()
{
    Methods::showFloating();
}

void LayoutWindow::endWindow()
{
    if (std::exchange(mClosed, true))
        return;
    selectionTimer->setMode(WindowTimer::Mode::Off);
    Event_Close();
    hide();
    releaseLater(this);
}

// The buttons leave Return to the window so that OK keeps the default mark; Return on Cancel is Cancel's.
void LayoutWindow::keyPressEvent(QKeyEvent* event)
{
    if (!DialogKeys::pressFocusedButton(*event, *this))
        FailureGuarded::keyPressEvent(event);
}

void LayoutWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    endWindow();
}

void LayoutWindow::reject()
{
    endWindow();
}

void LayoutWindow::OKButton_Action()
{
    withTrail("LayoutWindow.OK", [&] {
        if (!Valid()) {
            const QString text = QStringLiteral("Please enter a margin value greater than ") +
                                 MarginArray.first() + MarginRules::inchMark +
                                 QStringLiteral(" and less than ") + MarginArray.last() +
                                 MarginRules::inchMark + QStringLiteral(".");
            QMetaObject::invokeMethod(this, FailureBoundary::slot([this, text] {
                                          UtilityModule::DisplayMessage(
                                              QStringLiteral("Margin Value Invalid"), text, this);
                                      }),
                                      Qt::QueuedConnection);
            return;
        }
        // The page travels in the project file: a changed value is a change to save.
        if (storeValues())
            Methods::ProjectModified = true;
        applyPage();
        endWindow();
    });
}

// Whether any value differs from the one stored before.
bool LayoutWindow::storeValues()
{
    bool changed = false;
    const char* keys[] = {"TM", "BM", "LM", "RM"};
    const QList<MarginField*> fields = marginFields();
    for (int i = 0; i < 4; ++i) {
        const QString margin = withoutMarks(fields[i]->Text());
        changed |= margin != prefs().GetString(QLatin1String(keys[i]));
        prefs().PutString(QLatin1String(keys[i]), margin);
    }
    changed |= USRadioButton->isChecked() != prefs().GetBoolean(QStringLiteral("USLetter"));
    prefs().PutBoolean(QStringLiteral("USLetter"), USRadioButton->isChecked());
    return changed;
}

void LayoutWindow::applyPage()
{
    // Redrawing the fields is no edit of the project.
    const FlagGuard keepModified(Methods::ProjectModified, Methods::ProjectModified);
    const QSize paper = FieldViewport::paperSize(prefs().GetBoolean(QStringLiteral("USLetter")));
    OutlineWindow& window = OutlineWindow::instance();
    for (CanvasField* field : {window.scriptPage().ScriptField, window.referencePanel().RefSceneField,
                               window.titlePagePanel().TPField}) {
        field->PageWidth = paper.width();
        field->PageHeight = paper.height();
    }
    Methods::applyStoredMargins(*window.scriptPage().ScriptField, true);
    Methods::applyStoredMargins(*window.titlePagePanel().TPField, true);
    if (window.referencePanel().RefScriptView)
        window.referencePanel().RefSceneField->redrawField(true);
    window.titlePagePanel().TPField->redrawField(true);
}

void LayoutWindow::CancelButton_Action()
{
    endWindow();
}

void LayoutWindow::ResetButton_Action()
{
    TMField->setText(QStringLiteral("0.88") + MarginRules::inchMark, false);
    BMField->setText(QStringLiteral("0.88") + MarginRules::inchMark, false);
    LMField->setText(QStringLiteral("0.75") + MarginRules::inchMark, false);
    RMField->setText(QStringLiteral("0.75") + MarginRules::inchMark, false);
}
