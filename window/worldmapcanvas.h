#pragma once

#include "worldmapscene.h"

#include <QPixmap>
#include <QWidget>

#include <memory>
#include <optional>

// The map itself, drawn at a zoom factor inside the world-map window's
// scroll area: the game's picture or the plain grid, the game's towns with
// their labels where the game puts them, and the new town in its own colour.
// A click centres the new town on the pixel clicked, a drag moves it, the
// arrow keys nudge it by one pixel (ten with Shift); each asks for the
// world_pos that does so through positionChosen.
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

    // The game's towns whose circle shares a pixel with the new town's.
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
    void drawLabel(QPainter& painter, const QRect& circle, const QString& text, QRgb colour) const;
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
    double m_zoom = 1.0;
    // While the new town is dragged: the pointer's map pixel minus the
    // circle's centre at the press.
    std::optional<QPoint> m_dragOffset;
};
