#pragma once

#include "worldmapscene.h"

#include <QPixmap>
#include <QWidget>

#include <memory>
#include <optional>

// The map itself, drawn at a zoom factor inside the world-map window's
// scroll area: the game's picture or the plain grid, the game's towns with
// their labels where the game puts them, and the new town in its own colour.
// A town of several maps says how many beside its label, and lists them in
// its tooltip. A click centres the new town on the pixel clicked, a drag
// moves it, the arrow keys nudge it by one pixel (ten with Shift); each asks
// for the world_pos that does so through positionChosen. A map that joins a
// town the game has makes no town of its own: that town is marked in the new
// town's colour instead, and nothing moves it.
class WorldMapCanvas : public QWidget
{
    Q_OBJECT

  public:
    explicit WorldMapCanvas(QWidget* parent = nullptr);

    void setScene(std::shared_ptr<const WorldMapScene> scene);
    const WorldMapScene& scene() const { return *m_scene; }

    // The new town as the boxes read: nothing when X or Y is not a number.
    void setNewTown(std::optional<QPoint> worldPos, TownSize size, const QString& label);
    std::optional<QPoint> newTownPos() const { return m_newTownPos; }
    TownSize newTownSize() const { return m_newTownSize; }

    // The area the new map joins as the area NUMBER box reads, and the new
    // map's lookup name. It joins a town when the scene has that area.
    void setJoin(std::optional<int> area, const QString& lookupName);
    // The town the new map joins; null when it makes a town of its own.
    const SceneTown* joinedTown() const;
    // Whether the joined town is still without the new map: true until the
    // game read after ADD TO GAME lists the map among the town's own.
    bool joinAddsMap() const;
    // The maps a town is shown with: its own, and the new one if it joins.
    int mapCount(const SceneTown& town) const;
    // The topmost town whose circle holds the map pixel; null for none.
    const SceneTown* townAt(QPoint mapPixel) const;
    // The town's label and, unless it has one map, how many it has.
    QString townTitle(const SceneTown& town) const;
    // The lookup names of the town's maps, the new one last and marked.
    QStringList townMapNames(const SceneTown& town) const;
    // The town's title and its maps one a line, with their numbers.
    QString townMapList(const SceneTown& town) const;

    // The game's towns whose circle shares a pixel with the new town's; none
    // when the new map joins a town.
    QList<SceneTown> overlapping() const;

    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    // The zoom factor one step in (`steps` > 0) or out from the current one.
    double zoomStepped(int steps) const;

    // Where a map pixel is on the canvas, and back.
    QPoint mapToCanvas(QPoint mapPixel) const;
    QPoint canvasToMap(QPoint canvasPoint) const;

  signals:
    void positionChosen(QPoint worldPos);
    void hovered(std::optional<QPoint> mapPixel);
    // The wheel with Ctrl, or + - 0: zoom to `zoom` keeping the map under
    // `canvasPoint` where it is on screen.
    void zoomAsked(double zoom, QPoint canvasPoint);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QRect circleOf(QPoint worldPos, TownSize size) const;
    void drawGrid(QPainter& painter, const QRect& area) const;
    void drawCircle(QPainter& painter, QPoint worldPos, TownSize size, QRgb colour) const;
    // `count`, if any, follows the label, which stays where the game puts it.
    void drawLabel(QPainter& painter,
                   const QRect& circle,
                   const QString& text,
                   QRgb colour,
                   const QString& count = {}) const;
    void centreNewTownOn(QPoint mapPixel);
    void updateSize();

    std::shared_ptr<const WorldMapScene> m_scene;
    QPixmap m_picture;
    // Each circle's shape in the new town's colour and in the game's green.
    std::array<QImage, townSizes> m_newTownShapes;
    std::array<QImage, townSizes> m_gridTownShapes;
    std::optional<QPoint> m_newTownPos;
    TownSize m_newTownSize = TownSize::Small;
    QString m_newTownLabel;
    std::optional<int> m_joinArea;
    QString m_newMapLookupName;
    double m_zoom = 1.0;
    // While the new town is dragged: the pointer's map pixel minus the
    // circle's centre at the press.
    std::optional<QPoint> m_dragOffset;
};
