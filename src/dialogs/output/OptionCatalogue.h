#pragma once

#include "dialogs/output/OptionPage.h"
#include "platform/Dictionary.h"

#include <QVariant>

// The option sections of the output wizards as item specs: titles, descriptions and each item's starting
// state from the wizard's options. The export and print texts differ only in the verb that opens the
// descriptions naming the action; which items a page offers is the builder's choice (the offers below).
class OptionCatalogue
{
public:
    // verb: "Export" or "Print"; remembered: the colour preference, for options without "color".
    OptionCatalogue(const QString& verb, const Dictionary<QVariant>& options, const QColor& remembered);

    // The PowerView and step title sections of the outline kinds.
    struct StepTitleOffer
    {
        bool structureKey = true;
        bool boldAndUnderline = true;
        bool colourSection = true;
        bool blockColour = true;
    };
    struct TaskOffer
    {
        bool boldAndUnderline = true;
        bool colourSection = true;
        bool headerSection = true;
        // The plain-text heading sits at the top of the document, not of each page.
        bool documentHeader = false;
    };
    struct ArcOffer
    {
        bool structureKey = true;
        bool colourSection = true;
        // "PowerView Color" starts chosen whatever the options hold.
        bool powerviewForced = false;
        bool blockColour = true;
        bool boldAndUnderline = true;
    };

    // The step content choices of "Outline", "Script" or "Notes" (any other kind counts as "Outline").
    OptionSection content(const QString& kind, bool layoutItem) const;
    // The reference outline's choices.
    OptionSection referenceContent() const;
    QList<OptionSection> stepTitles(const StepTitleOffer& offer) const;
    QList<OptionSection> tasks(const TaskOffer& offer) const;
    QList<OptionSection> arcs(const ArcOffer& offer) const;
    OptionSection profile() const;
    OptionSection zeruDezeri() const;

    // The document information items.
    QString titlePage(bool fixedOn) const;
    QString pageHeader(bool fixedOn) const;
    QString documentHeader() const;
    QString footer() const;
    QString bookmarks() const;
    QString sceneNumbering(bool scriptLayout) const;
    static OptionSection documentInformation(const QStringList& specs);

private:
    // "kind|key|title|description|" and the option's digit, or "1" when fixed on.
    QString item(const char* kind, const QString& key, const QString& title, const QString& description,
                 bool fixedOn = false) const;
    // A description that names the action: "Export each step title in bold."
    QString acting(const QString& rest) const;
    QColor swatchColour() const;
    OptionSection stepTitleFormat(bool boldAndUnderline) const;
    OptionSection stepTitleColour(bool powerviewForced, bool blockColour) const;
    QString colourItem(const QString& key, const QString& title, const QString& thing,
                       const char* rest) const;

    QString mVerb;
    const Dictionary<QVariant>& mOptions;
    QColor mRemembered;
};
