#pragma once

#include <QPointer>

#include <functional>

class CanvasField;
class QWidget;

// What find next and replace all ask of the find-and-replace window, which lives in a higher layer and
// fills these in when it is made. Unset parts answer as a closed window would.
struct FindWindowLink
{
    std::function<QWidget*()> window;
    // "Search From Current Step" is chosen.
    std::function<bool()> fromCurrentStep;
    std::function<void(bool)> setReplaceEnabled;
    std::function<void(bool)> setStartOverEnabled;
    std::function<CanvasField*()> findField;
    // Sets Methods::SearchField from the window's field popup.
    std::function<void(bool)> setSearchField;

    QWidget* parent() const { return window ? window() : nullptr; }
};
