/*
 * Fills a grid with the characters of a single-byte encoding and inserts the selected cell into a
 * text field. The constructor builds the widgets, fills the grid and then marks the palette open.
 * From then on updateControls shows or hides it for the page it is given and chooses the field
 * when no working field exists. A click on a cell only moves the focus to the button; the button's
 * action reads the selection and does the insert. The page and its field come from a host shared
 * by the whole program, and the open flag in Methods decides whether a hidden palette may come
 * back.
 */
#include "editor/SymbolWindow.h"

#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CellClickListbox.h"
#include "editor/SymbolPaletteHost.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/ImplicitInstance.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStringDecoder>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {

// Not owned here, and null until setHost is called, so each use tests it first.
SymbolPaletteHost* paletteHost = nullptr;

// The list's column count and the width a row is padded to before it is added; both must agree.
constexpr int gridColumns = 16;
// Codes the grid leaves out: control and non-breaking characters of the palette's encoding.
constexpr std::array<int, 8> skippedCodes{127, 129, 141, 143, 144, 157, 160, 184};
// Pages with a text field the palette can insert into.
constexpr std::array<int, 5> textPages{0, 1, 2, 9, 10};

// The palette shows Windows-1252 for its codes 128 to 255.
QString paletteCharacter(int code)
{
    QStringDecoder decoder("windows-1252");
    const char byte = static_cast<char>(code);
    return decoder.decode(QByteArrayView(&byte, 1));
}

} // namespace

SymbolWindow::SymbolWindow()
{
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Insert Symbol"));
    setFixedSize(504, 254);
    SymbolListbox = new CellClickListbox(this, gridColumns);
    SymbolListbox->setGeometry(8, 9, 487, 195);
    SymbolListbox->setHeaderHidden(true);
    SymbolListbox->setTextFont(QStringLiteral("System"));
    SymbolListbox->header()->setSectionResizeMode(QHeaderView::Stretch);
    // A stretched last section takes the header's default width and runs past the list's right edge.
    SymbolListbox->header()->setStretchLastSection(false);
    SymbolListbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SymbolListbox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    InsertButton = new QPushButton(QStringLiteral("&Insert"), this);
    // The button's right edge, 427 + 68 = 495, lines up with the grid's, 8 + 487. The fixed window
    // size keeps these hand-set positions valid.
    InsertButton->setGeometry(427, 220, 68, 20);
    InsertButton->setDefault(true);
    InsertButton->setEnabled(false);
    setTabOrder(SymbolListbox, InsertButton);
    connect(SymbolListbox, &CellClickListbox::CellClick, this,
            [this](int row, int column, int x, int y, bool& handled) {
                handled = SymbolListbox_CellClick(row, column, x, y);
            });
    connect(InsertButton, &QPushButton::clicked, this,
            FailureBoundary::slot(this, &SymbolWindow::InsertButton_Action));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, FailureBoundary::slot([this] { close(); }));
    // Needs both widgets in place, as it ends in updateControls, which touches the grid and the
    // button.
    SymbolListbox_Open();
    Event_Open();
}

SymbolWindow::~SymbolWindow() = default;

void SymbolWindow::setHost(SymbolPaletteHost* host)
{
    paletteHost = host;
}

void SymbolWindow::SymbolListbox_Open()
{
    withTrail("SymbolWindow.SymbolListbox.Open", [&] {
        // A working field wins over the page's own; without one, updateControls below sets the
        // page's field.
        if (CanvasFieldGlobals::WorkingCanvasField)
            CurrentField = CanvasFieldGlobals::WorkingCanvasField;
        QStringList row;
        const auto flush = [&] {
            while (row.size() < gridColumns)
                row << QString();
            SymbolListbox->AddRow(row);
            row.clear();
        };
        for (int code = 32; code <= 255; ++code) {
            const QString character = paletteCharacter(code);
            // Compared as decoded characters rather than codes, so both sides must go through
            // paletteCharacter.
            const bool skipped = std::any_of(skippedCodes.begin(), skippedCodes.end(), [&](int skip) {
                return character.compare(paletteCharacter(skip), Qt::CaseInsensitive) == 0;
            });
            if (skipped)
                continue;
            row << character;
            if (row.size() == gridColumns)
                flush();
        }
        // The 224 codes less the 8 skipped leave 216 characters: 13 full rows of 16 and a last one
        // of 8, which is added here with 8 blank cells.
        flush();
        SymbolListbox->DefaultRowHeight = 30;
        SymbolListbox->SelectedRow = -1;
        SymbolListbox->SelectedColumn = -1;
        // Without a host the page is -1, which is no text page, so the palette stays hidden with
        // Insert disabled.
        updateControls(paletteHost ? paletteHost->currentPage() : -1);
    });
}

void SymbolWindow::updateControls(int page)
{
    withTrail("SymbolWindow.updateControls", [&] {
        const bool textPage = std::find(textPages.begin(), textPages.end(), page) != textPages.end();
        CanvasField* pageField = textPage && paletteHost ? paletteHost->pageField(page) : nullptr;
        if (!textPage) {
            InsertButton->setEnabled(false);
            // Hiding does not pass through closeEvent, so symbolOpen stays true and the next text
            // page shows the palette again: going from page 2 to 5 and back to 2 hides it, then
            // shows it.
            hide();
        } else {
            if (pageField)
                SymbolListbox->setTextFont(pageField->TextFont);
            InsertButton->setEnabled(true);
            if (!CanvasFieldGlobals::WorkingCanvasField)
                CurrentField = pageField;
            if (isHidden() && Methods::symbolOpen)
                show();
        }
        SymbolListbox->viewport()->update();
    });
}

bool SymbolWindow::SymbolListbox_CellClick(int, int, int, int)
{
    InsertButton->setFocus();
    return false;
}

void SymbolWindow::InsertButton_Action()
{
    withTrail("SymbolWindow.InsertButton.Action", [&] {
        const int row = SymbolListbox->SelectedRow;
        const int column = SymbolListbox->SelectedColumn;
        // The weak pointer is null once the field is destroyed, and -1 in row or column means no
        // cell is selected.
        if (!CurrentField || CurrentField->ReadOnly || row < 0 || column < 0)
            return;
        CurrentField->Insert(SymbolListbox->Cell(row, column), QString(), true);
    });
}

void SymbolWindow::Event_Open()
{
    withTrail("SymbolWindow.Open", [&] {
        CanvasFieldGlobals::ACOff();
        if (paletteHost && (Methods::FindOpen || Methods::thesOpen || Methods::SpellOpen))
            paletteHost->closeTextWindows();
        // Set after the grid is filled, so the updateControls call made there does not show a
        // window still being built unless the flag was already true.
        Methods::symbolOpen = true;
    });
}

void SymbolWindow::Event_Close()
{
    Methods::symbolOpen = false;
}

void SymbolWindow::closeEvent(QCloseEvent* event)
{
    // The flag is cleared before the delayed release, so an updateControls call in between cannot
    // show the closing window again.
    Event_Close();
    QWidget::closeEvent(event);
    // Closing ends the palette; the next use builds a fresh one. Released after this event returns.
    QTimer::singleShot(0, qApp, [] { ImplicitInstance<SymbolWindow>::release(); });
}

// The palette is no dialog, so its default button hears no Return of its own: the grid passes it on here.
void SymbolWindow::keyPressEvent(QKeyEvent* event)
{
    // With Insert disabled, Return falls through to the base class like any other key.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && InsertButton->isEnabled()) {
        InsertButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
