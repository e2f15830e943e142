#include "platform/Mnemonics.h"

#include <QAbstractButton>
#include <QAction>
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

// One caption that answers to an access key: a button's (push, check or radio), a group's title, a tab's
// text, or one whose key is kept: a label's that hands it to a field, a menu's in the window's menu bar.
struct Keyed
{
    std::function<QString()> text;
    // Null for a caption whose key is kept.
    std::function<void(const QString&)> setText;
    // A push button's caption chooses first: a window short of letters leaves a check box without a key
    // before a button.
    bool pressed = false;
};

void addControl(QWidget& control, QList<Keyed>& captions)
{
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        captions.append({[button] { return button->text(); },
                         [button](const QString& text) { button->setText(text); },
                         qobject_cast<QPushButton*>(button) != nullptr});
    } else if (auto* group = qobject_cast<QGroupBox*>(&control)) {
        captions.append(
            {[group] { return group->title(); }, [group](const QString& text) { group->setTitle(text); }});
    } else if (auto* tabs = qobject_cast<QTabBar*>(&control)) {
        for (int tab = 0; tab < tabs->count(); ++tab)
            captions.append({[tabs, tab] { return tabs->tabText(tab); },
                             [tabs, tab](const QString& text) { tabs->setTabText(tab, text); }});
    } else if (auto* label = qobject_cast<QLabel*>(&control); label && label->buddy()) {
        captions.append({[label] { return label->text(); }, {}});
    } else if (auto* menus = qobject_cast<QMenuBar*>(&control)) {
        // Alt and a menu's letter opens the menu: no control of the window takes it.
        for (QAction* menu : menus->actions())
            captions.append({[menu] { return menu->text(); }, {}});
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

// The window's captions in the order of its controls, grouped by the page that shows them.
QHash<const QWidget*, QList<Keyed>> captionsByPage(QWidget& window)
{
    QHash<const QWidget*, QList<Keyed>> captions;
    for (QWidget* control : window.findChildren<QWidget*>())
        if (control->window() == &window)
            addControl(*control, captions[pageOf(*control, window)]);
    return captions;
}

void takeOwnKeys(const QList<Keyed>& captions, QString& taken)
{
    for (const Keyed& caption : captions)
        if (const QChar own = accessKey(caption.text()); !own.isNull())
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

// The captions without a key of their own, push buttons first and then those with the fewest letters to
// choose from, so that a short caption is not left without a key by a long one that had others.
QList<Keyed> needingKeys(const QList<Keyed>& captions, const QString& taken)
{
    QList<Keyed> needing;
    for (const Keyed& caption : captions)
        if (caption.setText && !caption.text().isEmpty() && accessKey(caption.text()).isNull())
            needing.append(caption);
    std::stable_sort(needing.begin(), needing.end(), [&taken](const Keyed& a, const Keyed& b) {
        return std::pair(!a.pressed, freeLetters(a.text(), taken)) <
               std::pair(!b.pressed, freeLetters(b.text(), taken));
    });
    return needing;
}

void giveKey(const Keyed& caption, QString& taken)
{
    const QString text = caption.text();
    const QString keyed = withAccessKey(text, taken);
    if (keyed != text)
        caption.setText(keyed);
}

// A caption shown with every page takes a letter no page has while one remains, else one that nothing
// shown with it has.
void giveSharedKey(const Keyed& caption, QString& everyPage, QString& common)
{
    const QString text = caption.text();
    QString keyed = withAccessKey(text, everyPage);
    if (accessKey(keyed).isNull())
        keyed = withAccessKey(text, common);
    else
        common += accessKey(keyed);
    if (keyed != text)
        caption.setText(keyed);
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
    QString taken;
    // Keys of the items' own come first, so that no item given a key takes one of theirs.
    for (const QAction* item : items)
        if (needsKey(*item) && !accessKey(item->text()).isNull())
            taken += accessKey(item->text());
    for (QAction* item : items) {
        if (!needsKey(*item) || !accessKey(item->text()).isNull())
            continue;
        const QString keyed = withAccessKey(item->text(), taken);
        if (keyed != item->text())
            item->setText(keyed);
    }
}

// The controls outside every page are shown with each page, and each page's controls keep clear of their
// keys. The push buttons of every page choose before the other captions.
void give(QWidget& window)
{
    const QHash<const QWidget*, QList<Keyed>> pages = captionsByPage(window);
    QString common;
    takeOwnKeys(pages.value(nullptr), common);
    QString everyPage = common;
    for (const QList<Keyed>& captions : pages)
        takeOwnKeys(captions, everyPage);
    QHash<const QWidget*, QString> pageKeys;
    for (auto page = pages.cbegin(); page != pages.cend(); ++page)
        if (page.key())
            takeOwnKeys(page.value(), pageKeys[page.key()]);
    for (const bool buttons : {true, false}) {
        const auto ofKind = [buttons](QList<Keyed> captions) {
            captions.removeIf([buttons](const Keyed& caption) { return caption.pressed != buttons; });
            return captions;
        };
        for (const Keyed& caption : needingKeys(ofKind(pages.value(nullptr)), everyPage))
            giveSharedKey(caption, everyPage, common);
        for (auto page = pages.cbegin(); page != pages.cend(); ++page) {
            if (!page.key())
                continue;
            QString taken = common + pageKeys[page.key()];
            for (const Keyed& caption : needingKeys(ofKind(page.value()), taken))
                giveKey(caption, taken);
            pageKeys[page.key()] = taken;
            everyPage += taken;
        }
    }
}

} // namespace Mnemonics
