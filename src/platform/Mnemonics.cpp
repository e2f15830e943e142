#include "platform/Mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPushButton>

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

// The text whose access key a control answers to: a button's caption, a label's that hands it to a field.
QString keyedText(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control); label && label->buddy())
        return label->text();
    return {};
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

void give(QWidget& window)
{
    QList<QWidget*> controls = window.findChildren<QWidget*>();
    controls.removeIf([&window](const QWidget* control) { return control->window() != &window; });
    QString taken;
    for (const QWidget* control : controls)
        if (const QChar own = accessKey(keyedText(*control)); !own.isNull())
            taken += own;
    for (QWidget* control : controls) {
        auto* button = qobject_cast<QPushButton*>(control);
        if (!button || button->text().isEmpty() || !accessKey(button->text()).isNull())
            continue;
        const QString keyed = withAccessKey(button->text(), taken);
        if (keyed != button->text())
            button->setText(keyed);
    }
}

} // namespace Mnemonics
