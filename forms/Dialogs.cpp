/*
 * Turns the program's MessageBox description into a QMessageBox, shows it application-modal and
 * maps the pressed button back to a MessageAnswer.
 */
#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace forms {

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    // None falls through to NoIcon, as does any value the switch does not list.
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

// Qt's labels break lines only at a line feed; the program separates lines by
// a carriage return, so every CR, CR LF or LF becomes one line feed.
QString displayLines(const std::string& text)
{
    QString lines = QString::fromStdString(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // CR LF is replaced first; otherwise "a\r\nb" would become "a\n\nb", with an empty line
    // between.
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

MessageAnswer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    // Ok and any other result map to Ok.
    default: return MessageAnswer::Ok;
    }
}

void centreOnScreen(QMessageBox& box)
{
    // Sized first so rect() is final, then moved so its centre lies on the centre of the primary
    // screen's available area; without a primary screen it stays where Qt places it.
    box.adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        box.move(screen->availableGeometry().center() - box.rect().center());
}

}  // namespace

MessageAnswer QtDialogs::show(const MessageBox& box)
{
    QMessageBox messageBox(qtIcon(box.icon), QString::fromStdString(box.caption), displayLines(box.text),
                           qtButtons(box.buttons));
    messageBox.setTextFormat(Qt::PlainText);
    messageBox.setWindowModality(Qt::ApplicationModal);
    // With a single Ok button, Escape answers Ok.
    if (box.buttons == MessageButtons::Ok)
        messageBox.setEscapeButton(QMessageBox::Ok);
    centreOnScreen(messageBox);
    // exec() blocks until a button closes the box and returns that standard button.
    return answerOf(messageBox.exec());
}

}  // namespace forms
