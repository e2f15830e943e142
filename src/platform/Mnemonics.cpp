#include "platform/Mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>
#include <functional>
#include <utility>

namespace Mnemonics {

namespace {

// The position of the caption's access key, or -1.
qsizetype accessKeyAt(const QString& caption)
{
    for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf(u'&', at + 2)) {
        if (caption.at(at + 1) != u'&')
            return at + 1;
    }
    return -1;
}

bool isFree(QChar letter, const QString& taken)
{
    return letter.isLetterOrNumber() && !taken.contains(letter.toLower());
}

qsizetype freeLetterAt(const QString& caption, const QString& taken)
{
    for (qsizetype at = 0; at < caption.size(); ++at) {
        const bool initial = at == 0 || !caption.at(at - 1).isLetterOrNumber();
        if (initial && isFree(caption.at(at), taken))
            return at;
    }
    for (qsizetype at = 0; at < caption.size(); ++at)
        if (isFree(caption.at(at), taken))
            return at;
    return -1;
}

bool needsKey(const QAction& item)
{
    return item.isVisible() && !item.isSeparator() && !item.text().isEmpty();
}

// What give last left on a control's captions, and the program's captions it made them from: a caption
// the program sets anew after the window opened is the program's again.
constexpr char givenProperty[] = "accessKeysGiven";
constexpr char programProperty[] = "accessKeysProgram";

// A control whose keys stay as they are: a label that hands its key to a field, or the window's menu bar,
// whose Alt and a letter opens a menu.
bool keepsItsKeys(const QWidget& control)
{
    const auto* label = qobject_cast<const QLabel*>(&control);
    return (label && label->buddy()) || qobject_cast<const QMenuBar*>(&control);
}

// The control's captions that answer to an access key, as it shows them now: a button's (push, check or
// radio), a group's title, a tab bar's tabs, a field's label, the menu bar's titles.
QStringList captionsOf(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return {button->text()};
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return {group->title()};
    QStringList captions;
    if (const auto* tabs = qobject_cast<const QTabBar*>(&control)) {
        for (int tab = 0; tab < tabs->count(); ++tab)
            captions << tabs->tabText(tab);
    } else if (const auto* label = qobject_cast<const QLabel*>(&control); label && label->buddy()) {
        captions << label->text();
    } else if (const auto* menus = qobject_cast<const QMenuBar*>(&control)) {
        for (const QAction* menu : menus->actions())
            captions << menu->text();
    }
    return captions;
}

std::function<void(const QString&)> setterOf(QWidget& control, int index)
{
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        return [button](const QString& text) { button->setText(text); };
    if (auto* group = qobject_cast<QGroupBox*>(&control))
        return [group](const QString& text) { group->setTitle(text); };
    if (auto* tabs = qobject_cast<QTabBar*>(&control))
        return [tabs, index](const QString& text) { tabs->setTabText(index, text); };
    return {};
}

// A button that replaces or throws away the writer's work: its own key gives way to a safe button's.
bool isDestructive(QWidget& control)
{
    auto* button = qobject_cast<QAbstractButton*>(&control);
    const auto* box = button ? qobject_cast<const QDialogButtonBox*>(button->parentWidget()) : nullptr;
    return box && box->buttonRole(button) == QDialogButtonBox::DestructiveRole;
}

// The caption the program gave the control, without a key that give put in.
QString programCaption(const QWidget& control, int index, const QString& shown)
{
    const QStringList given = control.property(givenProperty).toStringList();
    const QStringList program = control.property(programProperty).toStringList();
    return index < given.size() && index < program.size() && given.at(index) == shown ? program.at(index)
                                                                                      : shown;
}

// The caption the program gave the item, without a key that give put in.
QString programCaption(const QAction& item)
{
    const QVariant given = item.property(givenProperty);
    return given.isValid() && given.toString() == item.text() ? item.property(programProperty).toString()
                                                              : item.text();
}

// Removes the caption's access key marker, leaving its "&&".
QString withoutAccessKey(const QString& caption)
{
    const qsizetype at = accessKeyAt(caption);
    return at < 0 ? caption : QString(caption).remove(at - 1, 1);
}

// The order in which captions claim the keys they bring: the kept ones first, a destructive button last.
enum class Rank
{
    kept,
    safe,
    yielding,
};

// One caption that answers to an access key, and the caption it is to show.
struct Keyed
{
    QWidget* control = nullptr;
    int index = 0;
    QString program;
    QString wanted;
    // Null for a caption whose key is kept.
    std::function<void(const QString&)> setText;
    // A push button's caption chooses first: a window short of letters leaves a check box without a key
    // before a button.
    bool pressed = false;
    Rank rank = Rank::safe;
};

void addControl(QWidget& control, QList<Keyed>& captions)
{
    const QStringList shown = captionsOf(control);
    const Rank rank = keepsItsKeys(control)    ? Rank::kept
                      : isDestructive(control) ? Rank::yielding
                                               : Rank::safe;
    for (int index = 0; index < shown.size(); ++index) {
        const QString program = programCaption(control, index, shown.at(index));
        captions.append({&control, index, program, program,
                         rank == Rank::kept ? nullptr : setterOf(control, index),
                         qobject_cast<QPushButton*>(&control) != nullptr, rank});
    }
}

// The page of a stack (a tab's, a wizard step's) that holds the control, or null outside every page: the
// controls of two pages are never shown together and may share a key.
const QWidget* pageOf(const QWidget& control, const QWidget& window)
{
    const QWidget* page = nullptr;
    for (const QWidget* up = &control; up && up != &window; up = up->parentWidget())
        if (qobject_cast<const QStackedWidget*>(up->parentWidget()))
            page = up;
    return page;
}

using Pages = QHash<const QWidget*, QList<Keyed>>;

// The window's captions in the order of its controls, grouped by the page that shows them.
Pages captionsByPage(QWidget& window)
{
    Pages captions;
    for (QWidget* control : window.findChildren<QWidget*>())
        if (control->window() == &window)
            addControl(*control, captions[pageOf(*control, window)]);
    return captions;
}

// The caption keeps its own key unless one shown with it claimed that key first.
void claim(Keyed& caption, Rank rank, const QString& shownWith, QString& claimed)
{
    const QChar own = accessKey(caption.wanted);
    if (caption.rank != rank || own.isNull())
        return;
    if (caption.setText && shownWith.contains(own))
        caption.wanted = withoutAccessKey(caption.wanted);
    else
        claimed += own;
}

// No two captions shown together keep one key of their own: the later claim loses its key and is given
// another.
void claimOwnKeys(Pages& pages)
{
    QString common;
    QHash<const QWidget*, QString> pageKeys;
    for (const Rank rank : {Rank::kept, Rank::safe, Rank::yielding}) {
        QString everyPage;
        for (const QString& keys : std::as_const(pageKeys))
            everyPage += keys;
        for (Keyed& caption : pages[nullptr])
            claim(caption, rank, common + everyPage, common);
        for (auto page = pages.begin(); page != pages.end(); ++page) {
            if (!page.key())
                continue;
            QString& taken = pageKeys[page.key()];
            for (Keyed& caption : page.value())
                claim(caption, rank, common + taken, taken);
        }
    }
}

void takeOwnKeys(const QList<Keyed>& captions, QString& taken)
{
    for (const Keyed& caption : captions)
        if (const QChar own = accessKey(caption.wanted); !own.isNull())
            taken += own;
}

// The number of letters the caption could still take as its key.
qsizetype freeLetters(const QString& caption, const QString& taken)
{
    QString letters;
    for (const QChar letter : caption)
        if (isFree(letter, taken) && !letters.contains(letter.toLower()))
            letters += letter.toLower();
    return letters.size();
}

// The captions of the kind without a key, push buttons first and then those with the fewest letters to
// choose from, so that a short caption is not left without a key by a long one that had others.
QList<Keyed*> needingKeys(QList<Keyed>& captions, bool pressed, const QString& taken)
{
    QList<Keyed*> needing;
    for (Keyed& caption : captions)
        if (caption.setText && caption.pressed == pressed && !caption.wanted.isEmpty() &&
            accessKey(caption.wanted).isNull())
            needing.append(&caption);
    std::stable_sort(needing.begin(), needing.end(), [&taken](const Keyed* a, const Keyed* b) {
        return freeLetters(a->wanted, taken) < freeLetters(b->wanted, taken);
    });
    return needing;
}

// A caption shown with every page takes a letter no page has while one remains, else one that nothing
// shown with it has.
void giveSharedKey(Keyed& caption, QString& everyPage, QString& common)
{
    QString keyed = withAccessKey(caption.wanted, everyPage);
    if (accessKey(keyed).isNull())
        keyed = withAccessKey(caption.wanted, common);
    else
        common += accessKey(keyed);
    caption.wanted = keyed;
}

// The controls outside every page are shown with each page, and each page's controls keep clear of their
// keys. The push buttons of every page choose before the other captions.
void giveMissingKeys(Pages& pages)
{
    QString common;
    takeOwnKeys(pages.value(nullptr), common);
    QString everyPage = common;
    for (const QList<Keyed>& captions : std::as_const(pages))
        takeOwnKeys(captions, everyPage);
    QHash<const QWidget*, QString> pageKeys;
    for (auto page = pages.cbegin(); page != pages.cend(); ++page)
        if (page.key())
            takeOwnKeys(page.value(), pageKeys[page.key()]);
    for (const bool buttons : {true, false}) {
        for (Keyed* caption : needingKeys(pages[nullptr], buttons, everyPage))
            giveSharedKey(*caption, everyPage, common);
        for (auto page = pages.begin(); page != pages.end(); ++page) {
            if (!page.key())
                continue;
            QString taken = common + pageKeys[page.key()];
            for (Keyed* caption : needingKeys(page.value(), buttons, taken))
                caption->wanted = withAccessKey(caption->wanted, taken);
            pageKeys[page.key()] = taken;
            everyPage += taken;
        }
    }
}

// Shows the captions wanted and notes on each control what it shows and what the program gave it.
void showWanted(const Pages& pages)
{
    QHash<QWidget*, QStringList> programs;
    for (const QList<Keyed>& captions : pages) {
        for (const Keyed& caption : captions) {
            if (caption.setText && captionsOf(*caption.control).value(caption.index) != caption.wanted)
                caption.setText(caption.wanted);
            programs[caption.control] << caption.program;
        }
    }
    for (auto control = programs.cbegin(); control != programs.cend(); ++control) {
        control.key()->setProperty(givenProperty, captionsOf(*control.key()));
        control.key()->setProperty(programProperty, control.value());
    }
}

} // namespace

QChar accessKey(const QString& caption)
{
    const qsizetype at = accessKeyAt(caption);
    return at < 0 ? QChar() : caption.at(at).toLower();
}

QString shownText(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption.at(at) == u'&' && at + 1 < caption.size())
            ++at;
        shown += caption.at(at);
    }
    return shown;
}

QString withAccessKey(const QString& caption, QString& taken)
{
    if (const QChar own = accessKey(caption); !own.isNull()) {
        taken += own;
        return caption;
    }
    const qsizetype at = freeLetterAt(caption, taken);
    if (at < 0)
        return caption;
    taken += caption.at(at).toLower();
    return QString(caption).insert(at, u'&');
}

void give(const QList<QAction*>& items)
{
    // A shown item, the caption the program gave it and the caption it is to show.
    struct Item
    {
        QAction* action;
        QString program;
        QString wanted;
    };
    QList<Item> shown;
    QString taken;
    // An item keeps a key of its own unless one above it in the menu claimed that key first.
    for (QAction* action : items) {
        if (!needsKey(*action))
            continue;
        const QString program = programCaption(*action);
        const QChar own = accessKey(program);
        const bool claimed = !own.isNull() && taken.contains(own);
        if (!own.isNull() && !claimed)
            taken += own;
        shown.append({action, program, claimed ? withoutAccessKey(program) : program});
    }
    for (Item& item : shown) {
        if (accessKey(item.wanted).isNull())
            item.wanted = withAccessKey(item.wanted, taken);
        if (item.action->text() != item.wanted)
            item.action->setText(item.wanted);
        item.action->setProperty(givenProperty, item.action->text());
        item.action->setProperty(programProperty, item.program);
    }
}

void give(QWidget& window)
{
    Pages pages = captionsByPage(window);
    claimOwnKeys(pages);
    giveMissingKeys(pages);
    showWanted(pages);
}

bool captionsChanged(const QWidget& control)
{
    const QStringList shown = captionsOf(control);
    return !shown.isEmpty() && shown != control.property(givenProperty).toStringList();
}

} // namespace Mnemonics
