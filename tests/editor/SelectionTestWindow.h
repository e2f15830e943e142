#pragma once

#include "editor/CanvasField.h"
#include "editor/VerticalScrollbar.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

// A shown multi-line field whose every glyph is 8 pixels wide in all four tables, with the field's own
// clock and its error messages taken over by the test.
struct SelectionTestWindow
{
    static constexpr int glyph = 8;

    explicit SelectionTestWindow(const QString& text, const std::function<void(CanvasField&)>& settings = {},
                                 int width = 400, int height = 300, bool bar = false)
    {
        window.resize(width + 40, height + 20);
        field = new CanvasField(&window);
        field->setGeometry(0, 0, width, height);
        field->Multiline = true;
        field->Styled = true;
        if (bar) {
            scrollBar = new VerticalScrollbar(&window);
            scrollBar->setGeometry(width, 0, 16, height);
            field->viewport().setVerticalScrollbar(scrollBar);
        }
        if (settings)
            settings(*field);
        window.show();
        field->AllowSelection = true;
        QList<double> table(257, glyph);
        table[0] = 0;
        field->renderer().regWidths = field->WrapregWidths = field->renderer().boldWidths =
            field->WrapboldWidths = table;
        field->renderer().italicWidths = field->WrapitalicWidths = field->renderer().biuWidths =
            field->WrapbiuWidths = table;
        field->input().tickSource = [this] { return ticks; };
        field->showFieldError = [this](const QString& explanation) { errors << explanation; };
        load(text);
    }

    void load(const QString& text)
    {
        field->setText(text, true);
        relayout();
    }

    void relayout()
    {
        // Pending paints and resizes run now, not in the middle of a test's render.
        QCoreApplication::processEvents();
        field->Pages = 0;
        field->wrapText(QString(), false, field->Text().size());
        field->editPass().Redraw = true;
        field->renderer().renderText(true);
    }

    int bandField(int line, int index) const
    {
        return field->renderer().yOffset.value(line).section(QLatin1Char(':'), index, index).toInt();
    }
    // The middle row of a shown line's band.
    int rowOf(int line) const { return (bandField(line, 1) + bandField(line, 2)) / 2; }
    // The recorded start x of a left-aligned line.
    int startOf(int line) const
    {
        return field->renderer().xOffset.value(line).section(QLatin1Char(':'), 0, 0).toInt();
    }

    void place(int line, int column)
    {
        field->currentline = line;
        field->charPos = column;
        field->SelStart = field->nLines.at(line) + column - 1;
        field->TextSelected = false;
    }

    qint64 ticks = 1'000'000;
    QStringList errors;
    QWidget window;
    CanvasField* field = nullptr;
    VerticalScrollbar* scrollBar = nullptr;
};
