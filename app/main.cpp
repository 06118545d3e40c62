/*
 * Starts either the command line, under a QCoreApplication with no display, or the window under a
 * QApplication; translations are installed first either way.
 */
#include "application.h"
#include "commandline.h"
#include "mainwindow.h"
#include "translations.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // check, add, undo, --help, --version: no window, no display.
    if (CommandLine::isWanted(argc, argv)) {
        QCoreApplication app(argc, argv);
        Translations::installTranslations(app);
        return CommandLine::run(app.arguments());
    }
    QApplication app(argc, argv);
    Translations::installTranslations(app);
    Platform::prepareApplication();
    MainWindow window;
    // Ends with status 0, without an event loop.
    if (window.endedAtStart())
        return 0;
    window.show();
    return app.exec();
}
