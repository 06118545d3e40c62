/*
 * Shows the program's modal message boxes and turns Qt's button codes into the program's own
 * answers. The three-argument form picks the icon from the buttons and passes everything on to the
 * four-argument form. That form builds the box over the active window, sets its icon and its
 * buttons' words, then blocks in exec() until the box closes.
 */
#include "messagebox.h"

#include "skin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

namespace Platform {

Answer showMessage(const QString& text, Buttons buttons, const QString& title)
{
    return showMessage(
      text, buttons, title, buttons == Buttons::YesNo ? Icon::Question : Icon::Information);
}

Answer showMessage(const QString& text, Buttons buttons, const QString& title, Icon icon)
{
    QMessageBox box(QApplication::activeWindow());
    // An empty title falls back to the skin's program title.
    box.setWindowTitle(title.isEmpty() ? Skin::programTitle() : title);
    box.setText(text);
    box.setWindowModality(Qt::ApplicationModal);
    switch (icon) {
        case Icon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case Icon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case Icon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
    }
    // The buttons' words are the program's own, so that they follow its
    // language whether or not the system has Qt's translations.
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Escape answers No.
        box.setEscapeButton(QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("MessageBox", "&Yes"));
        box.button(QMessageBox::No)->setText(QCoreApplication::translate("MessageBox", "&No"));
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("MessageBox", "&OK"));
    }
    // exec() returns the standard button clicked; any other result counts as No for a Yes/No box
    // and as Ok for an Ok box.
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
}

} // namespace Platform
