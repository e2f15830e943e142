#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One collapsible section an option builder asks for: its name key, its title and its item specs
// ("kind|key|title|description|default"), with the extras set on its items once it is built.
struct OptionSection
{
    QString name;
    QString title;
    QStringList specs;
    // The custom-colour item (item 1) carries a colour swatch starting from this colour.
    std::optional<QColor> swatch;
    // The heading choice "none" (item 0) switches off the check item "key" (item 3), which holds still
    // while "none" is chosen.
    bool keyLinkedToNone = false;
};

// What one call of a wizard's setOptions builds: nothing, the format page or the options page.
struct OptionPage
{
    enum class Pane
    {
        none,
        format,
        options,
    };

    Pane pane = Pane::none;
    QList<OptionSection> sections;
    // Story tasks settle the Next button's caption after their sections, before the pane opens.
    bool setsNextButton = false;
};
