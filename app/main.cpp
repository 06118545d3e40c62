#include "application.h"
#include "mainwindow.h"
#include "translations.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Translations::installTranslations(app);
    Platform::prepareApplication();
    MainWindow window;
    if (window.endedAtStart())
        return 0;
    window.show();
    return app.exec();
}
