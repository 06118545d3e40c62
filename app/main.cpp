#include "mainwindow.h"
#include "platform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Platform::PrepareApplication();
    MainWindow window;
    Platform::ShowWindow(&window);
    return app.exec();
}
