#pragma once

#include <utility>

class CanvasField;
class OutlineWindow;
class UndoableListbox;

// Which page, list and columns a project-wide find or replace works on, by the searched field.
class FindScope
{
public:
    explicit FindScope(OutlineWindow& window) : w(window) {}

    // Settles Methods::SearchField (the shown page's field when there is none, the outline's title
    // field on a page without one) and shows its page. With quietScript a switch to the script page
    // neither moves the script to a scene nor rebuilds the scene list, and the current step number is
    // returned; else 0.
    int showSearchedPage(bool quietScript) const;

    // The page that shows the field, or -1.
    int pageOf(const CanvasField* field) const;
    // The list and text column the field's texts are stored in; no list for the title page's field
    // and fields outside the find.
    std::pair<UndoableListbox*, int> searchedColumn(const CanvasField* field) const;
    // The field that shows a list's text column.
    CanvasField* fieldOf(const UndoableListbox* list, int column) const;

private:
    OutlineWindow& w;
};
