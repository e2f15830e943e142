/*
 * Builds, shows and closes the sheet that explains SmartSearch. showOver makes it a child of the
 * given window and keeps it in a static QPointer, which becomes null by itself once the sheet is
 * deleted. The text is painted into an image once, in the constructor, and paintEvent only copies
 * that image. Closing and destruction both reach Event_Close, which clears Methods::helpTagOpen.
 */
#include "dialogs/find/SmartSearchSheet.h"

#include "app/MethodsShellState.h"
#include "app/MethodsSounds.h"
#include "platform/FontFamilies.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTextLayout>

namespace {

QPointer<SmartSearchSheet>& openSheet()
{
    static QPointer<SmartSearchSheet> sheet;
    return sheet;
}

} // namespace

SmartSearchSheet::SmartSearchSheet(QWidget* parent) : FailureGuarded<QWidget>(parent)
{
    setObjectName(QStringLiteral("helpTagWindow"));
    setWindowTitle(QStringLiteral("Storyloom"));
    setFocusPolicy(Qt::StrongFocus);
    // Closing also deletes the sheet, so a plain pointer to it must not be kept past close().
    setAttribute(Qt::WA_DeleteOnClose);
    Methods::helpTagOpen = true;
    // The sheet takes the window's size at this moment, and the fixed measures serve only without
    // a parent. The resize comes first because the panel is drawn at size().
    resize(parent ? parent->size() : QSize(sheetWidth, sheetHeight));
    mPanel = showInfo(QStringLiteral("smartSearch"), size());
}

SmartSearchSheet::~SmartSearchSheet()
{
    // A parent deletes its children without sending them a close event, so the flag is cleared
    // from here as well.
    Event_Close();
}

void SmartSearchSheet::showOver(QWidget& window)
{
    if (openSheet())
        return;
    auto* sheet = new SmartSearchSheet(&window);
    openSheet() = sheet;
    sheet->move(0, 0);
    // A child added to a window that is already visible stays hidden until it is shown. It is then
    // raised above the other controls and given the focus, so that keys reach it.
    sheet->show();
    sheet->raise();
    sheet->setFocus();
}

void SmartSearchSheet::closeOpen()
{
    if (SmartSearchSheet* sheet = openSheet())
        sheet->close();
}

void SmartSearchSheet::Event_Close()
{
    // Both closeEvent and the destructor come here, and only the first call touches the flag.
    if (!std::exchange(mClosed, true))
        Methods::helpTagOpen = false;
}

QString SmartSearchSheet::infoText(const QString& topic)
{
    if (topic != QLatin1String("smartSearch"))
        return {};
    // Each \r ends a paragraph, and a doubled one leaves an empty paragraph between two blocks;
    // showInfo splits at this character.
    return QStringLiteral("SmartSearch enables you to keep track of a character, plot device, keyword or "
                          "phrase throughout your "
                          "project.  \r\r"
                          "Simply enter the character name or word you wish to track in the text field and "
                          "click  \"Search\".  If "
                          "the word is found then the results will be displayed in PowerView.  A small blue "
                          "arrow icon will appear "
                          "beside every step that contains the word and each occurrence of the word within "
                          "the step's content will "
                          "be highlighted in bold blue text. \r\r"
                          "You can also select a word in each main text field then right-click and select "
                          "\"SmartSearch\" from the "
                          "contextual menu.\r\r"
                          "To clear the icons and highlighted text select \"Hide SmartSearch Results\" from "
                          "the PowerView Menu.  "
                          "Click \"Show SmartSearch Results\" to display them again.");
}

QImage SmartSearchSheet::showInfo(const QString& topic, QSize size)
{
    QImage panel(size, QImage::Format_RGB32);
    panel.fill(QColor(255, 255, 202));
    const QString text = infoText(topic);
    // An unknown topic gives the plain coloured panel.
    if (text.isEmpty())
        return panel;
    QPainter g(&panel);
    QFont font(FontFamilies::installedFamily(Methods::DisplayTextFont));
    font.setPixelSize(11);
    g.setFont(font);
    g.setPen(Qt::black);
    const QFontMetricsF metrics(font);
    // Ten pixels stay free on either side: a panel 433 wide wraps its text at 413.
    const double width = size.width() - 20;
    double baseline = 23;
    for (const QString& paragraph : text.split(QLatin1Char('\r'))) {
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        while (true) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            // A QTextLine is placed by its top edge, so the ascent is taken off the baseline. The
            // baseline runs on through all paragraphs, which stacks them down the panel.
            line.setPosition(QPointF(10, baseline - metrics.ascent()));
            baseline += metrics.lineSpacing();
        }
        layout.endLayout();
        layout.draw(&g, QPointF(0, 0));
        if (paragraph.isEmpty())
            baseline += metrics.lineSpacing();
    }
    return panel;
}

void SmartSearchSheet::closeEvent(QCloseEvent* event)
{
    Event_Close();
    FailureGuarded<QWidget>::closeEvent(event);
}

void SmartSearchSheet::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.drawImage(0, 0, mPanel);
}

void SmartSearchSheet::mousePressEvent(QMouseEvent* event)
{
    // An accepted press does not travel on to the window underneath, and the release that follows
    // closes the sheet.
    event->accept();
}

void SmartSearchSheet::mouseReleaseEvent(QMouseEvent*)
{
    close();
}

void SmartSearchSheet::keyPressEvent(QKeyEvent* event)
{
    // Accepting the key keeps it from being passed on to the parent window.
    event->accept();
    close();
}
