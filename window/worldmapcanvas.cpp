/*
 * Paints the scene's map at m_zoom and turns mouse, wheel and key input into signals. The canvas
 * never moves the new town itself: it emits positionChosen, and m_newTownPos changes only when
 * setNewTown is called. setScene rebuilds the cached pixmap and the tinted circle images, so every
 * scene change must go through it. Painting, hit testing and the tooltip all work in map pixels:
 * the painter is scaled by m_zoom, and pointer positions are divided by it through canvasToMap.
 * Whether the new map joins a town (joinedTown) decides what is drawn, what counts as overlap, and
 * whether clicks and arrows do anything.
 */
#include "worldmapcanvas.h"

#include "skin.h"
#include "worldmappicture.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>

namespace {

// The zoom levels from smallest to largest. setZoom clamps to the first and last, and zoomStepped
// moves between neighbours, so the list must stay ascending.
constexpr double zoomSteps[] = { 0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0 };

// The game's label colour is its tint green; over the grid the same green
// as an RGB colour stands for it.
constexpr QRgb townGreen = qRgb(0x00, 0xFC, 0x00);
constexpr QRgb shadow = qRgb(0, 0, 0);

// The label font, sized in map pixels: the game's small font is about this
// tall.
QFont labelFont()
{
    QFont font = Skin::boxFont();
    // A pixel size rather than a point size, so the painter's zoom scale enlarges the labels with
    // the map; at zoom 2 they are 20 canvas pixels tall.
    font.setPixelSize(10);
    return font;
}

// Keeps the shape's coverage and replaces its colour: SourceIn paints the fill only where the
// image already has alpha. A null shape gives a null image, which drawCircle takes as the cue to
// draw a plain ellipse instead.
QImage tinted(const QImage& shape, QRgb colour)
{
    if (shape.isNull())
        return {};
    QImage image = shape;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), QColor(colour));
    return image;
}

} // namespace

WorldMapCanvas::WorldMapCanvas(QWidget* parent)
  : QWidget(parent)
{
    setObjectName(QStringLiteral("WorldMapCanvas"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setAccessibleName(tr("World map"));
    // An empty scene is installed at once, so m_scene is never null and every method can
    // dereference it without checking.
    setScene(std::make_shared<const WorldMapScene>(emptyWorldMapScene()));
}

void WorldMapCanvas::setScene(std::shared_ptr<const WorldMapScene> scene)
{
    m_scene = std::move(scene);
    // Converted once here rather than on every paint. A null picture leaves the pixmap null, which
    // paintEvent takes as the signal to draw the grid instead.
    m_picture = m_scene->picture.isNull() ? QPixmap() : QPixmap::fromImage(m_scene->picture);
    // Both tinted sets are rebuilt for every size, because drawCircle picks between them by colour
    // at each paint.
    for (int size = 0; size < townSizes; ++size) {
        m_newTownShapes[size] = tinted(m_scene->circleShapes[size], Skin::Colour::newTown);
        m_gridTownShapes[size] = tinted(m_scene->circleShapes[size], townGreen);
    }
    updateSize();
    update();
}

void WorldMapCanvas::setNewTown(std::optional<QPoint> worldPos, TownSize size, const QString& label)
{
    // Unchanged values return early and skip a repaint; setJoin does the same.
    if (m_newTownPos == worldPos && m_newTownSize == size && m_newTownLabel == label)
        return;
    m_newTownPos = worldPos;
    m_newTownSize = size;
    m_newTownLabel = label;
    update();
}

void WorldMapCanvas::setJoin(std::optional<int> area, const QString& lookupName)
{
    if (m_joinArea == area && m_newMapLookupName == lookupName)
        return;
    m_joinArea = area;
    m_newMapLookupName = lookupName;
    update();
}

const SceneTown* WorldMapCanvas::joinedTown() const
{
    if (!m_joinArea)
        return nullptr;
    // The first town with the area wins, so a scene with two towns in one area only ever marks the
    // first.
    for (const SceneTown& town : m_scene->towns)
        if (town.area == *m_joinArea)
            return &town;
    return nullptr;
}

bool WorldMapCanvas::joinAddsMap() const
{
    const SceneTown* town = joinedTown();
    if (!town)
        return false;
    // The game matches lookup names ignoring case and the blanks around them.
    const QString name = m_newMapLookupName.trimmed();
    // A town with no maps always counts the new one. Only the new name is trimmed here, so a typed
    // 'Den ' matches a stored 'DEN'.
    return std::none_of(town->maps.begin(), town->maps.end(), [&](const SceneMap& map) {
        return map.lookupName.compare(name, Qt::CaseInsensitive) == 0;
    });
}

int WorldMapCanvas::mapCount(const SceneTown& town) const
{
    const int own = int(town.maps.size());
    const SceneTown* joined = joinedTown();
    // Only the joined town gets the extra map, and only while joinAddsMap holds: a joined town of
    // 2 maps shows 3 until the game's own list carries the new one.
    return joined && joined->area == town.area && joinAddsMap() ? own + 1 : own;
}

const SceneTown* WorldMapCanvas::townAt(QPoint mapPixel) const
{
    // The last town drawn is the one on top.
    for (auto town = m_scene->towns.crbegin(); town != m_scene->towns.crend(); ++town) {
        const QRect circle = circleOf(town->worldPos, town->size);
        if (!circle.contains(mapPixel))
            continue;
        // Without known circle art, the bounding rectangle alone decides. With it, only non-zero
        // art pixels count, so the empty corners of one rectangle fall through to a town beneath
        // it. The bounds check covers art smaller than the rectangle.
        if (!m_scene->circlesKnown)
            return &*town;
        const FrmFrame& art = m_scene->circles[int(town->size)];
        const QPoint at = mapPixel - circle.topLeft();
        if (at.x() < art.width && at.y() < art.height && art.at(at.x(), at.y()) != 0)
            return &*town;
    }
    return nullptr;
}

QString WorldMapCanvas::townTitle(const SceneTown& town) const
{
    const int maps = mapCount(town);
    // A single map shows the bare label; a town of three shows 'Label · 3 maps'.
    if (maps == 1)
        return town.label;
    return town.label + QStringLiteral(" · ") + tr("%n maps", "how many maps a town has", maps);
}

QStringList WorldMapCanvas::townMapNames(const SceneTown& town) const
{
    QStringList names;
    for (const SceneMap& map : town.maps)
        names << map.lookupName;
    const SceneTown* joined = joinedTown();
    // The same test as in mapCount, so the list of names and the count always agree.
    if (joined && joined->area == town.area && joinAddsMap())
        names << tr("%1 (new)", "the new map's lookup name among a town's maps")
                   .arg(m_newMapLookupName.trimmed());
    return names;
}

QString WorldMapCanvas::townMapList(const SceneTown& town) const
{
    QStringList lines{ townTitle(town) };
    const QStringList names = townMapNames(town);
    // Own maps come first in townMapNames and in the same order, so index i lines up with
    // town.maps. Each gets its number padded to three digits (7 becomes '007 name'). The appended
    // new map has no number and stands alone.
    for (qsizetype i = 0; i < names.size(); ++i)
        lines << (i < town.maps.size() ? QStringLiteral("%1 %2")
                                           .arg(town.maps[i].number, 3, 10, QLatin1Char('0'))
                                           .arg(names[i])
                                       : names[i]);
    return lines.join(u'\n');
}

QList<SceneTown> WorldMapCanvas::overlapping() const
{
    QList<SceneTown> found;
    // Without a new-town position, or while the new map joins a town, there is nothing to test.
    if (!m_newTownPos || joinedTown())
        return found;
    const QRect mine = circleOf(*m_newTownPos, m_newTownSize);
    for (const SceneTown& town : m_scene->towns) {
        const QRect theirs = circleOf(town.worldPos, town.size);
        if (!mine.intersects(theirs))
            continue;
        // The rectangles cheaply rule out far towns. When the circle art is known, circlesOverlap
        // decides from the two sizes' art; otherwise any rectangle intersection counts as overlap.
        const bool overlaps = m_scene->circlesKnown
                                ? circlesOverlap(m_scene->circles[int(m_newTownSize)],
                                                 mine.topLeft(),
                                                 m_scene->circles[int(town.size)],
                                                 theirs.topLeft())
                                : true;
        if (overlaps)
            found.append(town);
    }
    return found;
}

void WorldMapCanvas::setZoom(double zoom)
{
    // Clamped first, so any value ends up between 0.25 and 4.0. An equal value returns before
    // resizing.
    zoom = std::clamp(zoom, zoomSteps[0], zoomSteps[std::size(zoomSteps) - 1]);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    updateSize();
    update();
}

double WorldMapCanvas::zoomStepped(int steps) const
{
    double zoom = m_zoom;
    // Each step moves to the next listed level strictly beyond the current one. The 1e-9 slack
    // stops a value equal to a level from counting as beyond it. At either end the zoom stays put,
    // and zero steps return the current zoom. From 1.0, two steps in give 1.5 and then 2.0; from
    // an unlisted 1.2, one step out gives 1.0.
    for (int i = 0; i < std::abs(steps); ++i) {
        if (steps > 0) {
            const auto next = std::find_if(std::begin(zoomSteps),
                                           std::end(zoomSteps),
                                           [zoom](double s) { return s > zoom + 1e-9; });
            if (next != std::end(zoomSteps))
                zoom = *next;
        } else {
            const auto next = std::find_if(std::rbegin(zoomSteps),
                                           std::rend(zoomSteps),
                                           [zoom](double s) { return s < zoom - 1e-9; });
            if (next != std::rend(zoomSteps))
                zoom = *next;
        }
    }
    return zoom;
}

QPoint WorldMapCanvas::mapToCanvas(QPoint mapPixel) const
{
    // floor rather than a cast keeps negative coordinates on the correct side; at zoom 0.75, map
    // pixel 5 lands on canvas pixel 3.
    return QPoint(int(std::floor(mapPixel.x() * m_zoom)), int(std::floor(mapPixel.y() * m_zoom)));
}

QPoint WorldMapCanvas::canvasToMap(QPoint canvasPoint) const
{
    // At zoom 0.75, canvas -1 gives map -2 (the floor of -1.33), where a cast would give 0, so
    // points left of the map stay off it.
    return QPoint(int(std::floor(canvasPoint.x() / m_zoom)),
                  int(std::floor(canvasPoint.y() / m_zoom)));
}

QRect WorldMapCanvas::circleOf(QPoint worldPos, TownSize size) const
{
    return circleRect(worldPos, m_scene->circleSize(size));
}

void WorldMapCanvas::updateSize()
{
    // ceil, so that a last, partly covered map pixel still fits: a 999-pixel-wide map at 0.75
    // gives 750.
    setFixedSize(int(std::ceil(m_scene->mapSize.width() * m_zoom)),
                 int(std::ceil(m_scene->mapSize.height() * m_zoom)));
}

void WorldMapCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.scale(m_zoom, m_zoom);
    // The dirty rectangle is mapped back into map pixels, so only its part of the picture or grid
    // is redrawn.
    const QRect area =
      painter.worldTransform().inverted().mapRect(QRectF(event->rect())).toAlignedRect();
    const QRect map(QPoint(0, 0), m_scene->mapSize);

    // The source and target rectangles are the same, because the painter's scale does the zooming.
    if (!m_picture.isNull())
        painter.drawPixmap(area.intersected(map), m_picture, area.intersected(map));
    else
        drawGrid(painter, area.intersected(map));

    painter.setFont(labelFont());
    // Computed once before the loop, since overlapping walks all the towns and the loop asks for
    // each one.
    const QList<SceneTown> overlaps = overlapping();
    const SceneTown* joined = joinedTown();
    for (const SceneTown& town : m_scene->towns) {
        const bool joins = joined && joined->area == town.area;
        // The game's picture has the towns' circles in it already.
        if (m_picture.isNull() && !joins)
            drawCircle(painter, town.worldPos, town.size, townGreen);
        const bool overlapped =
          std::any_of(overlaps.begin(), overlaps.end(), [&](const SceneTown& t) {
              return t.area == town.area;
          });
        const QRect circle = circleOf(town.worldPos, town.size);
        QRgb colour = townGreen;
        // Joining takes precedence over overlap, although overlapping returns nothing while a town
        // is joined, so the two never meet.
        if (joins) {
            // The town the new map joins, in the new town's colour.
            drawCircle(painter, town.worldPos, town.size, Skin::Colour::newTown);
            colour = Skin::Colour::newTown;
        } else if (overlapped) {
            colour = Skin::Colour::fails;
        }
        if (joins || overlapped) {
            // A pen of 1/m_zoom keeps the outline one screen pixel wide at any zoom.
            painter.setPen(QPen(QColor(colour), 1.0 / m_zoom));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(QRectF(circle));
        }
        const int maps = mapCount(town);
        drawLabel(painter,
                  circle,
                  town.label,
                  colour,
                  maps == 1
                    ? QString()
                    : QStringLiteral(" · ") + tr("%n maps", "how many maps a town has", maps));
    }

    // While joining, the new town has neither circle nor cross, matching mousePressEvent, which
    // then ignores clicks.
    if (m_newTownPos && !joined) {
        drawCircle(painter, *m_newTownPos, m_newTownSize, Skin::Colour::newTown);
        const QRect circle = circleOf(*m_newTownPos, m_newTownSize);
        // A fine dark cross on the centre, where a click puts it.
        const QPoint centre = circleCentre(*m_newTownPos, m_scene->circleSize(m_newTownSize));
        painter.setPen(QPen(QColor(Skin::Colour::socket), 1.0 / m_zoom));
        // The half-pixel offsets put the lines on pixel centres, so the thin pen covers one row
        // and one column, each spanning 7 pixels around the centre pixel.
        painter.drawLine(QPointF(centre.x() - 3, centre.y() + 0.5),
                         QPointF(centre.x() + 4, centre.y() + 0.5));
        painter.drawLine(QPointF(centre.x() + 0.5, centre.y() - 3),
                         QPointF(centre.x() + 0.5, centre.y() + 4));
        drawLabel(painter, circle, m_newTownLabel, Skin::Colour::newTown);
    }
}

void WorldMapCanvas::drawGrid(QPainter& painter, const QRect& area) const
{
    painter.fillRect(area, QColor(Skin::Colour::boxBackground));
    const QRect map(QPoint(0, 0), m_scene->mapSize);
    // Subtiles of 50 x 50 faintly, tiles of 350 x 300 plainly.
    const auto lines = [&](int stepX, int stepY, QRgb colour) {
        painter.setPen(QPen(QColor(colour), 1.0 / m_zoom));
        // Each loop starts at the multiple of the step at or before the area's edge; area.left()
        // 120 with step 50 starts at 100. The +1 is there because a QRect's right and bottom are
        // inclusive.
        for (int x = (area.left() / stepX) * stepX; x <= area.right() + 1; x += stepX)
            painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom() + 1));
        for (int y = (area.top() / stepY) * stepY; y <= area.bottom() + 1; y += stepY)
            painter.drawLine(QPointF(area.left(), y), QPointF(area.right() + 1, y));
    };
    lines(50, 50, Skin::Colour::rim);
    lines(tileWidth, tileHeight, Skin::Colour::edge);
    painter.setPen(QPen(QColor(Skin::Colour::frame), 1.0 / m_zoom));
    painter.setBrush(Qt::NoBrush);
    // Pulled in by one screen pixel on the right and bottom, so the 1/m_zoom pen stays inside the
    // map.
    painter.drawRect(QRectF(map).adjusted(0, 0, -1.0 / m_zoom, -1.0 / m_zoom));
}

void WorldMapCanvas::drawCircle(QPainter& painter,
                                QPoint worldPos,
                                TownSize size,
                                QRgb colour) const
{
    const QRect circle = circleOf(worldPos, size);
    // Only the new town's colour uses m_newTownShapes; any other colour gets the green set.
    const auto& shapes = colour == Skin::Colour::newTown ? m_newTownShapes : m_gridTownShapes;
    if (!shapes[int(size)].isNull()) {
        painter.drawImage(circle.topLeft(), shapes[int(size)]);
        return;
    }
    // The fallback when the scene gives no shape for the size: a 2-pixel outline with a fill of
    // alpha 90, inset by one pixel to keep the pen inside the rectangle.
    painter.setPen(QPen(QColor(colour), 2.0));
    QColor fill(colour);
    fill.setAlpha(90);
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(circle).adjusted(1, 1, -1, -1));
}

// Where the game puts a label: centred under the circle, 3 pixels below it,
// with a black shadow one pixel right and down.
void WorldMapCanvas::drawLabel(QPainter& painter,
                               const QRect& circle,
                               const QString& text,
                               QRgb colour,
                               const QString& count) const
{
    if (text.isEmpty() && count.isEmpty())
        return;
    const QFontMetrics metrics(painter.font());
    // labelTopLeft gets the width of the text alone. The ascent turns the top-left into the
    // baseline that drawText wants.
    const QPoint topLeft = labelTopLeft(circle, metrics.horizontalAdvance(text));
    const QPoint baseline = topLeft + QPoint(0, metrics.ascent());
    const QString line = text + count;
    // The shadow is drawn first, so the coloured text is painted over it.
    painter.setPen(QColor(shadow));
    painter.drawText(baseline + QPoint(1, 1), line);
    painter.setPen(QColor(colour));
    painter.drawText(baseline, line);
}

bool WorldMapCanvas::event(QEvent* event)
{
    // Handling every ToolTip event and returning true means a spot with no town hides the tip
    // instead of falling through to the default handling.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const SceneTown* town = townAt(canvasToMap(help->pos()));
        if (town)
            // Labels and map names are the game's text, never markup.
            QToolTip::showText(
              help->globalPos(), Qt::convertFromPlainText(townMapList(*town)), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void WorldMapCanvas::centreNewTownOn(QPoint mapPixel)
{
    // This only emits; the new town moves when setNewTown is called with the result.
    emit positionChosen(worldPosCentredOn(mapPixel, m_scene->circleSize(m_newTownSize)));
}

void WorldMapCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Focus is taken first, so the keys work even when the press is then ignored for a joined
    // town.
    setFocus(Qt::MouseFocusReason);
    // Joining a town, the new map has no circle to place.
    if (joinedTown())
        return;
    const QPoint mapPixel = canvasToMap(event->position().toPoint());
    const QSize circle = m_scene->circleSize(m_newTownSize);
    if (m_newTownPos && circleRect(*m_newTownPos, circle).contains(mapPixel)) {
        // A press on the new town picks it up where it was held.
        m_dragOffset = mapPixel - circleCentre(*m_newTownPos, circle);
        return;
    }
    // A press elsewhere puts the centre under the pointer and starts a drag with no offset.
    m_dragOffset = QPoint(0, 0);
    centreNewTownOn(mapPixel);
}

void WorldMapCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint mapPixel = canvasToMap(event->position().toPoint());
    const bool onMap = QRect(QPoint(0, 0), m_scene->mapSize).contains(mapPixel);
    emit hovered(onMap ? std::optional<QPoint>(mapPixel) : std::nullopt);
    // A drag needs both a press that set m_dragOffset and a left button still held; a press while
    // joined sets no offset, so nothing moves.
    if (m_dragOffset && (event->buttons() & Qt::LeftButton))
        centreNewTownOn(mapPixel - *m_dragOffset);
}

void WorldMapCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    // Clearing the offset ends the drag, so later moves only report hovering.
    if (event->button() == Qt::LeftButton)
        m_dragOffset.reset();
    QWidget::mouseReleaseEvent(event);
}

void WorldMapCanvas::leaveEvent(QEvent* event)
{
    emit hovered(std::nullopt);
    QWidget::leaveEvent(event);
}

void WorldMapCanvas::wheelEvent(QWheelEvent* event)
{
    // Ctrl and the wheel zoom about the pointer; the wheel alone scrolls,
    // which the scroll area does with the event passed on.
    if (!(event->modifiers() & Qt::ControlModifier)) {
        // An ignored event goes on to the parent, which scrolls.
        event->ignore();
        return;
    }
    // Each 120 units of angleDelta is one notch. Smaller deltas from fine-grained wheels divide to
    // 0, so zoomAsked carries the current zoom unchanged.
    emit zoomAsked(zoomStepped(event->angleDelta().y() / 120), event->position().toPoint());
    event->accept();
}

void WorldMapCanvas::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    QPoint step;
    switch (event->key()) {
        case Qt::Key_Left:
            step = QPoint(-1, 0);
            break;
        case Qt::Key_Right:
            step = QPoint(1, 0);
            break;
        case Qt::Key_Up:
            step = QPoint(0, -1);
            break;
        case Qt::Key_Down:
            step = QPoint(0, 1);
            break;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            // Keyboard zoom keeps the centre of the canvas's visible part in place.
            emit zoomAsked(zoomStepped(1), visibleRegion().boundingRect().center());
            return;
        case Qt::Key_Minus:
            emit zoomAsked(zoomStepped(-1), visibleRegion().boundingRect().center());
            return;
        case Qt::Key_0:
            // 0 resets to 1.0 rather than stepping.
            emit zoomAsked(1.0, visibleRegion().boundingRect().center());
            return;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    // Ctrl and an arrow scroll the view; the arrows alone move the new town.
    if (mods & Qt::ControlModifier || !m_newTownPos || joinedTown()) {
        event->ignore();
        return;
    }
    // Shift makes the step ten pixels; the result goes out through positionChosen, like a click.
    emit positionChosen(*m_newTownPos + step * (mods & Qt::ShiftModifier ? 10 : 1));
}
