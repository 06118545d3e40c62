#pragma once

#include <QFutureWatcher>
#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class WorldMapCanvas;
struct GameModel;
struct WorldMapScene;

// The world-map window: the game's world map with every town on it and the
// new entry's town from WORLDMAP X, Y, SIZE and LABEL, redrawn as they are
// typed. A click, a drag or the arrow keys write WORLDMAP X and Y into their
// boxes. When the area NUMBER is an area the game has, the new map joins that
// town instead: the town is marked and counts the map in, and nothing is
// placed. The window stands beside the main window, wholly on its screen,
// and moves with it; closing it changes nothing else. The map is read and
// drawn off the GUI thread.
class WorldMapWindow : public QWidget
{
    Q_OBJECT

  public:
    // `owner` is the main window, the boxes are its WORLDMAP X, Y, SIZE and
    // LABEL boxes, and its area NUMBER and lookup NAME boxes, which tell a
    // map joining a town (without them none does).
    WorldMapWindow(QWidget* owner,
                   QLineEdit* worldX,
                   QLineEdit* worldY,
                   QComboBox* size,
                   QLineEdit* label,
                   QLineEdit* areaNumber = nullptr,
                   QLineEdit* lookupName = nullptr);

    // The game whose map to show; null for none. It is read, off the GUI
    // thread, while the window is shown; until the reading ends the window
    // shows what it showed before.
    void setGame(std::shared_ptr<const GameModel> game);
    const std::shared_ptr<const GameModel>& game() const { return m_game; }
    // Shows the window beside the main window, or hides it when shown.
    void toggle();

    WorldMapCanvas* canvas() const { return m_canvas; }
    bool isReading() const { return m_reading.isRunning(); }

  signals:
    // A scene was read and is shown now.
    void sceneShown();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void readBoxes();
    void writePosition(QPoint worldPos);
    void showScene();
    void updateLines();
    void placeBeside();
    void followJoin();
    QMargins frameMarginsNow() const;
    void startReading();
    void zoomAbout(double zoom, QPoint canvasPoint);

    QPointer<QWidget> m_owner;
    QLineEdit* m_worldX;
    QLineEdit* m_worldY;
    QComboBox* m_size;
    QLineEdit* m_label;
    QLineEdit* m_areaNumber;
    QLineEdit* m_lookupName;
    QScrollArea* m_scrollArea = nullptr;
    WorldMapCanvas* m_canvas = nullptr;
    QLabel* m_reason = nullptr; // why the grid shows, or that the map is being read
    QLabel* m_status = nullptr; // the pointer's map pixel, the new town, overlaps
    std::optional<QPoint> m_hovered;
    std::optional<int> m_followedJoin; // the joined town last brought into view
    std::shared_ptr<const GameModel> m_game;
    QFutureWatcher<std::shared_ptr<const WorldMapScene>> m_reading;
    bool m_placed = false;
    // The frame the last placement allowed for; the window manager tells the
    // real one only once the window is shown.
    QMargins m_placedMargins;
    bool m_readingWanted = true; // the game changed since its map was last read
};
