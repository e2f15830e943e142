/*
 * Runs the SmartSearch tab. The Return key and the search button both lead to smartSearch(), which
 * reads the word, the options and the place to search from the controls and queues the search;
 * blank text holds both back. The locale menu is refilled here to suit the user or reference
 * choice, and the info icon painted here opens the explanation sheet.
 */
#include "dialogs/find/FindWindow.h"

#include "app/MethodsShellState.h"
#include "dialogs/find/SmartSearchSheet.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/powerview/SmartSearch.h"
#include "platform/Canvas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {

// An "i" in a blue disc, drawn once for the run.
const QImage& infoIcon()
{
    static const QImage icon = [] {
        QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(0, 90, 180));
        p.setBrush(QColor(40, 130, 220));
        p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(14, 7, 4, 4));
        p.drawRoundedRect(QRectF(14, 13, 4, 12), 1, 1);
        return image;
    }();
    return icon;
}

} // namespace

void FindWindow::smartSearch()
{
    // The values are read now and copied into the queued call, so later changes to the controls do
    // not affect it. Qt drops the call if this window is destroyed first.
    const QString word = smartField->Text();
    const bool whole = wholeWordCheckbox2->isChecked();
    const bool matchCase = caseCheckbox2->isChecked();
    const QString locale = localeMenu->currentText();
    const bool user = UserRadioButton->isChecked();
    // The search shows message boxes and may close this window: it runs once this handler has returned.
    QMetaObject::invokeMethod(
        this,
        [this, word, whole, matchCase, locale, user] {
            SmartSearch::smartSearch(main(), word, whole, matchCase, locale, user,
                                     QStringLiteral("FindWindow"));
        },
        Qt::QueuedConnection);
}

void FindWindow::smartField_TextChange()
{
    // Text of spaces alone counts as empty, the same test as for the Return key.
    searchButton->setEnabled(!smartField->Text().trimmed().isEmpty());
}

void FindWindow::smartField_KeyDown(const QString& key)
{
    if (key == QLatin1String("\r") && !smartField->Text().trimmed().isEmpty())
        smartSearch();
}

void FindWindow::searchButton_Action()
{
    smartSearch();
}

void FindWindow::fillLocales(bool withNotes)
{
    const int kept = localeMenu->currentIndex();
    localeMenu->clear();
    localeMenu->addItems({QStringLiteral("Outline"), QStringLiteral("Script")});
    if (withNotes)
        localeMenu->addItem(QStringLiteral("Notes"));
    // The old position is kept where it still exists: 1 stays 1, but 2, which was Notes, falls
    // back to 0 when only two entries remain. An empty menu gives -1, which also becomes 0.
    localeMenu->setCurrentIndex(kept < localeMenu->count() ? std::max(0, kept) : 0);
}

void FindWindow::InfoCanvas_Paint(QPainter& g)
{
    g.drawImage(0, 0, infoIcon());
}

void FindWindow::InfoCanvas_MouseUp()
{
    // The sheet itself sets this flag when built and clears it when closed.
    if (!Methods::helpTagOpen)
        SmartSearchSheet::showOver(*this);
}
