#include "dialogs/structure/PVWindow.h"

#include "app/UtilityModule.h"
#include "controls/SelectColorBevel.h"
#include "controls/picCanvas.h"
#include "dialogs/structure/PopupMenuButton.h"
#include "dialogs/structure/StructureColumns.h"
#include "dialogs/structure/StructureList.h"
#include "dialogs/structure/UpDownArrows.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/MethodsPowerView.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "project/SectionText.h"
#include "undo/UndoableListbox.h"

#include <QPainter>

using namespace StructureColumns;

namespace {

struct ListColours
{
    QColor top;
    QColor bottom;
    QColor line;
};

const ListColours sectionColours{{80, 171, 233}, {0, 117, 215}, {15, 145, 224}};
const ListColours pointColours{{244, 194, 122}, {244, 148, 46}, {244, 157, 45}};
const QColor frameColour(127, 157, 185);

QColor colourOf(const QString& digits)
{
    return QColor(QRgb(CanvasFieldGlobals::getColor(digits)));
}

QString digitsOf(const QColor& colour)
{
    return CanvasFieldGlobals::getColorValue(colour.rgb() & 0xFFFFFF);
}

bool textPaint(const Listbox& list, QPainter& g, int row, int column)
{
    if (column == 1)
        g.setPen(Qt::black);
    else if (row < list.ListCount() && row == list.ListIndex())
        g.setPen(Qt::white);
    return false;
}

// The colour swatch behind the start number wins over the selection's gradient.
bool backgroundPaint(const Listbox& list, int colourColumn, const ListColours& colours, QPainter& g, int row,
                     int column)
{
    if (row >= list.ListCount())
        return true;
    const QRect cell = g.clipBoundingRect().toAlignedRect();
    const QString colour = list.Cell(row, colourColumn);
    if (!colour.isEmpty() && column == 1) {
        g.fillRect(cell, colourOf(colour));
    } else if (row == list.ListIndex() && cell.width() > 0) {
        const int height = OutlineWindow::instance().OutlineList->rowheight;
        Picture band(cell.width(), std::max(height + 1, 1));
        UtilityModule::DrawGradient(band.graphics(), 0, height, colours.top, colours.bottom, colours.line, -1,
                                    0);
        g.drawImage(cell.topLeft(), band.image());
    }
    return true;
}

} // namespace

// ---- painting and sorting ----

bool PVWindow::StructureListbox_CellTextPaint(QPainter& g, int row, int column)
{
    return textPaint(*mStructureListbox, g, row, column);
}

bool PVWindow::SubListbox_CellTextPaint(QPainter& g, int row, int column)
{
    return textPaint(*mSubListbox, g, row, column);
}

// The list draws its text over the background itself; a section's row picture stands before its name.
bool PVWindow::StructureListbox_CellBackgroundPaint(QPainter& g, int row, int column)
{
    backgroundPaint(*mStructureListbox, colour, sectionColours, g, row, column);
    // The blank picture of a section without points would only hide the selection's gradient.
    if (column == 0 && row < mStructureListbox->ListCount() &&
        !mStructureListbox->Cell(row, points).isEmpty()) {
        const QSize size = sectionsPicture().size();
        const QPixmap picture = mStructureListbox->topLevelItem(row)->icon(0).pixmap(size);
        const int top = (g.clipBoundingRect().toAlignedRect().height() - size.height()) / 2;
        g.drawPixmap(0, std::max(top, 0), picture);
    }
    return true;
}

bool PVWindow::SubListbox_CellBackgroundPaint(QPainter& g, int row, int column)
{
    return backgroundPaint(*mSubListbox, pointColour, pointColours, g, row, column);
}

bool PVWindow::StructureListbox_HeaderPressed(int column)
{
    Q_UNUSED(column);
    return false;
}

bool PVWindow::StructureListbox_SortColumn(int column)
{
    Q_UNUSED(column);
    mStructureListbox->setSortColumn(-1);
    return true;
}

bool PVWindow::SubListbox_SortColumn(int column)
{
    Q_UNUSED(column);
    mSubListbox->setSortColumn(-1);
    return true;
}

// ---- selection ----

void PVWindow::StructureListbox_Change()
{
    if (!settingFields)
        savePoints();
    if (mStructureListbox->ListIndex() >= 0) {
        targetListbox = mStructureListbox;
        setFields();
    } else {
        clearFields();
    }
    uMgr->Reset();
    lastSetIndex = mStructureListbox->ListIndex();
}

void PVWindow::SubListbox_Change()
{
    if (!settingFields) {
        if (mSubListbox->ListIndex() < 0) {
            if (mStructureListbox->ListIndex() < 0) {
                clearFields();
            } else {
                savePoints();
                targetListbox = mStructureListbox;
                setFields();
            }
        } else {
            targetListbox = mSubListbox;
            if (std::exchange(dragReorder, false))
                updateOffsets(mSubListbox->ListIndex());
            setFields();
        }
    }
    uMgr->Reset();
}

bool PVWindow::SubListbox_DragReorderRows(int newPosition)
{
    dragReorder = newPosition != mSubListbox->ListIndex();
    return false;
}

// A section dragged elsewhere travels as a move does: its points saved first, all six cells with it, the
// moved row selected so that its own points show.
bool PVWindow::StructureListbox_DragReorderRows(int newPosition)
{
    const int dragged = mStructureListbox->ListIndex();
    const int last = mStructureListbox->ListCount() - 1;
    const int target = std::clamp(newPosition, 0, std::max(last, 0));
    if (dragged < 0 || target == dragged)
        return true;
    targetListbox = mStructureListbox;
    savePoints();
    QStringList cells;
    for (int column = 0; column < mStructureListbox->ColumnCount(); ++column)
        cells << mStructureListbox->Cell(dragged, column);
    const FlagGuard holding(settingFields, true);
    mStructureListbox->RemoveRow(dragged);
    mStructureListbox->InsertRow(target, cells);
    mStructureListbox->setListIndex(target);
    return true;
}

// ---- the detail fields ----

bool PVWindow::isSectionTarget() const
{
    return targetListbox == mStructureListbox;
}

int PVWindow::descriptionColumn() const
{
    return isSectionTarget() ? description : pointDescription;
}

int PVWindow::colourColumn() const
{
    return isSectionTarget() ? colour : pointColour;
}

void PVWindow::setFields()
{
    withTrail("PVWindow.setFields", [&] {
        const FlagGuard holding(settingFields, true);
        const int row = targetListbox->ListIndex();
        mLabelField->ReadOnly = false;
        mInfoField->ReadOnly = false;
        for (QWidget* control : {static_cast<QWidget*>(mDeleteButton), static_cast<QWidget*>(mStartArrows),
                                 static_cast<QWidget*>(mEndArrows), static_cast<QWidget*>(mColorButton)})
            control->setEnabled(true);
        mLabelField->setText(targetListbox->Cell(row, name), false);
        mInfoField->setText(targetListbox->Cell(row, descriptionColumn()), true);
        mColorButton->SetColor(colourOf(targetListbox->Cell(row, colourColumn())));
        if (isSectionTarget())
            setPoints(mStructureListbox->Cell(mStructureListbox->ListIndex(), points));
        updateValues();
        updateCanvases();
        mLabelField->setFocus();
    });
}

void PVWindow::clearFields()
{
    withTrail("PVWindow.clearFields", [&] {
        const FlagGuard holding(settingFields, true);
        mSubListbox->DeleteAllRows();
        mLabelField->reset();
        mInfoField->reset();
        mLabelField->ReadOnly = true;
        mInfoField->ReadOnly = true;
        for (QWidget* control : {static_cast<QWidget*>(mDeleteButton), static_cast<QWidget*>(mStartArrows),
                                 static_cast<QWidget*>(mEndArrows)})
            control->setEnabled(false);
        mColorButton->SetColor(Qt::white);
        mColorButton->setEnabled(false);
        showBlankCanvases();
    });
}

void PVWindow::showBlankCanvases()
{
    auto blank = std::make_shared<Picture>(mStartCanvas->width(), mStartCanvas->height());
    Graphics& g = blank->graphics();
    g.ForeColor = Qt::white;
    g.FillRect(0, 0, blank->Width(), blank->Height());
    g.ForeColor = frameColour;
    g.DrawRect(0, 0, blank->Width(), blank->Height());
    for (picCanvas* canvas : {mStartCanvas, mEndCanvas}) {
        canvas->setPic(blank);
        canvas->drawPic();
    }
    if (mStructureListbox->ListCount() == 0)
        drawMap();
}

void PVWindow::LabelField_GotFocus()
{
    if (mInfoField->TextSelected) {
        mInfoField->DeselectText();
        mInfoField->drawTextPic();
    }
}

void PVWindow::InfoField_GotFocus()
{
    if (mLabelField->TextSelected) {
        mLabelField->DeselectText();
        mLabelField->drawTextPic();
    }
}

// A Tab would split the structure text's fields: names and descriptions are written as it can hold them.
void PVWindow::LabelField_TextChange()
{
    const int row = targetListbox ? targetListbox->ListIndex() : -1;
    if (row >= 0)
        targetListbox->setCell(row, name, SectionText::heldValue(mLabelField->Text()));
}

void PVWindow::InfoField_TextChange()
{
    const int row = targetListbox ? targetListbox->ListIndex() : -1;
    if (row >= 0)
        targetListbox->setCell(row, descriptionColumn(), SectionText::heldValue(mInfoField->Text()));
}

void PVWindow::LabelField_KeyDown(const QString& key)
{
    if (key == QChar(9) || key == QChar(13) || key == QChar(3)) {
        mInfoField->setFocus();
        mInfoField->redrawField(true);
    }
}

void PVWindow::InfoField_KeyDown(const QString& key)
{
    if (key == QChar(9))
        mLabelField->setFocus();
}

void PVWindow::InfoField_SetControls()
{
    mInfoField->viewport().setVerticalScrollbar(mInfoScrollbar);
}

void PVWindow::colorButton_ColorChanged()
{
    withTrail("PVWindow.colorButton", [&] {
        const int row = targetListbox ? targetListbox->ListIndex() : -1;
        if (row < 0)
            return;
        targetListbox->setCell(row, colourColumn(), digitsOf(mColorButton->GetColor()));
        if (!isSectionTarget())
            savePoints();
        targetListbox->InvalidateCell(-1, -1);
        updateCanvases();
    });
}

void PVWindow::colorButton_MouseEnter()
{
    mColorButton->setToolTip(isSectionTarget() ? QStringLiteral("Section Color")
                                               : QStringLiteral("Section Point Color"));
}

// ---- the points of a section ----

void PVWindow::setPoints(const QString& text)
{
    withTrail("PVWindow.setPoints", [&] {
        mSubListbox->DeleteAllRows();
        if (text.isEmpty())
            return;
        for (const QString& entry : text.split(Methods::pointEnd)) {
            if (entry.isEmpty())
                continue;
            const QStringList fields = entry.split(QLatin1Char('\t'));
            mSubListbox->AddRow(fields.value(0));
            const int row = mSubListbox->ListCount() - 1;
            mSubListbox->setCell(row, pointOffset, fields.value(2));
            mSubListbox->setCell(row, pointLength, fields.value(3));
            mSubListbox->setCell(row, pointDescription, fields.value(4));
            mSubListbox->setCell(row, pointColour, fields.value(1));
        }
        mSubListbox->setSortColumn(-1);
    });
}

void PVWindow::savePoints()
{
    withTrail("PVWindow.savePoints", [&] {
        if (lastSetIndex < 0 || lastSetIndex >= mStructureListbox->ListCount())
            return;
        QString text;
        for (int row = 0; row < mSubListbox->ListCount(); ++row) {
            const auto cell = [&](int column) { return mSubListbox->Cell(row, column); };
            text += cell(pointName) + QLatin1Char('\t') + cell(pointColour) + QLatin1Char('\t') +
                    cell(pointOffset) + QLatin1Char('\t') + cell(pointLength) + QLatin1Char('\t') +
                    cell(pointDescription) + Methods::pointEnd;
        }
        mStructureListbox->setCell(lastSetIndex, points, text);
    });
}
