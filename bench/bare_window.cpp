// The floor for the start-up benchmark: a plain Qt window of the main
// window's size with thirteen editable boxes, nothing else.

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(395, 301);
    for (int i = 0; i < 13; ++i) {
        auto* box = new QLineEdit(&window);
        box->setGeometry(24 + (i / 7) * 189, 66 + (i % 7) * 22, 74, 15);
    }
    window.show();
    return app.exec();
}
