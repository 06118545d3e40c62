#include "application.h"
#include "mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Platform::prepareApplication();
    MainWindow window;
    if (window.endedAtStart())
        return 0;
    window.show();
    return app.exec();
}
