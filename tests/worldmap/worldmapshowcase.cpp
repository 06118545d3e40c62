// Shows the main window with the world-map window beside it, for looking at
// and for screenshots under X: with a fixture game ("game": towns of the three
// sizes, the new town overlapping one of them) or without one ("nogame").
// Runs until closed.
//
//   worldmapshowcase game|nogame

#include "fixtureworldmapgame.h"
#include "gamemodel.h"
#include "mainwindow.h"
#include "privateruntimedir.h"
#include "worldmapwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

int main(int argc, char** argv)
{
    usePrivateRuntimeDir();
    QApplication app(argc, argv);
    const bool withGame = app.arguments().value(1) != QStringLiteral("nogame");

    FixtureGame game;
    if (withGame)
        fixture::writeWorldMapGame(game);

    MainWindow window([] { return false; });
    window.move(10, 10);
    window.show();
    window.findChild<QComboBox*>("Combo4")->setCurrentText("Medium");
    window.findChild<QLineEdit*>("Text8")->setText("New Town");
    // Over Shady, the medium town at 400,350.
    window.findChild<QLineEdit*>("Text6")->setText(withGame ? "418" : "300");
    window.findChild<QLineEdit*>("Text7")->setText(withGame ? "360" : "240");
    window.findChild<QWidget*>("WorldMap")->setFocus();
    QTimer::singleShot(200, &window, [&] {
        QTest::mouseClick(window.findChild<QWidget*>("WorldMap"), Qt::LeftButton);
    });
    QTimer::singleShot(600, &window, [&] {
        auto* map = window.findChild<WorldMapWindow*>();
        if (!map)
            return;
        if (withGame)
            map->setGame(std::make_shared<const GameModel>(loadGame(game.path())));
        auto* area = map->findChild<QScrollArea*>();
        area->horizontalScrollBar()->setValue(60);
        area->verticalScrollBar()->setValue(60);
    });
    return app.exec();
}
