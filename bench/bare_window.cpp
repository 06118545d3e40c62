// The floor for the start-up benchmark: a plain Qt window of the main
// window's size with the same widgets in the same places (the skin table's
// rows: its boxes, its editable drop-down lists with their choices, the
// progress bar, the game line, and a plain widget for each picture, button
// and outline), linked with the same Qt modules as the program (Widgets, and
// through it Gui and Core). None of the program's own work: no pictures,
// style, palette, checks, lock or game.

#include "skin.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(Skin::windowSize);
    for (const Skin::Control& row : Skin::controls()) {
        QWidget* control = nullptr;
        switch (row.kind) {
            case Skin::Kind::TextBox:
                control = new QLineEdit(&window);
                break;
            case Skin::Kind::ComboBox: {
                auto* box = new QComboBox(&window);
                box->setEditable(true);
                box->addItems(row.choices());
                control = box;
                break;
            }
            case Skin::Kind::ProgressBar:
                control = new QProgressBar(&window);
                break;
            case Skin::Kind::GameLine:
                control = new QLabel(&window);
                break;
            default:
                control = new QWidget(&window);
                break;
        }
        control->setGeometry(row.rect);
    }
    window.show();
    return app.exec();
}
