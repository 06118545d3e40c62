// The floor for the start-up benchmark: a plain Qt window of the main
// window's size with thirteen editable boxes, linked with the same Qt
// modules as the program (Widgets and Network), nothing else.

#include "skin.h"

#include <QApplication>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QWidget>

int main(int argc, char* argv[])
{
    // Qt Network is loaded at start as in the program, which sets nothing of
    // it up before the first update check: referring to it keeps the linker
    // from dropping the library, at no cost at run time.
    const void* volatile network = &QNetworkAccessManager::staticMetaObject;
    static_cast<void>(network);

    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(Skin::windowSize);
    for (int i = 0; i < 13; ++i) {
        auto* box = new QLineEdit(&window);
        box->setGeometry(24 + (i / 7) * 189, 66 + (i % 7) * 22, 74, 15);
    }
    window.show();
    return app.exec();
}
