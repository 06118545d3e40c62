#include "mainwindow.h"
#include "platform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Platform::PrepareApplication();
    MainWindow window;
    if (window.EndedAtStart())
        return 0;
    window.show();
    return app.exec();
}
