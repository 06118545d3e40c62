#include "worldmapwindow.h"

#include "cityentry.h"
#include "entrycheck.h"
#include "skin.h"
#include "worldmapcanvas.h"
#include "worldmapscene.h"

#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// The space between the main window and this one.
constexpr int gap = 8;

QPalette skinPalette()
{
    QPalette palette;
    for (QPalette::ColorGroup group :
         { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::Window, QColor(Skin::Colour::panel));
        palette.setColor(group, QPalette::WindowText, QColor(Skin::Colour::caption));
        palette.setColor(group, QPalette::Base, QColor(Skin::Colour::boxBackground));
        palette.setColor(group, QPalette::Text, QColor(Skin::Colour::boxText));
        palette.setColor(group, QPalette::Button, QColor(Skin::Colour::rim));
        palette.setColor(group, QPalette::ButtonText, QColor(Skin::Colour::caption));
        palette.setColor(group, QPalette::Light, QColor(Skin::Colour::edge));
        palette.setColor(group, QPalette::Midlight, QColor(Skin::Colour::edge));
        palette.setColor(group, QPalette::Mid, QColor(Skin::Colour::rim));
        palette.setColor(group, QPalette::Dark, QColor(Skin::Colour::shade));
        palette.setColor(group, QPalette::Shadow, QColor(Skin::Colour::socket));
        palette.setColor(group, QPalette::Highlight, QColor(Skin::Colour::edge));
    }
    return palette;
}

// A whole number as the game reads world_pos: leading blanks, a sign, then
// digits up to the first other character; nothing without a digit.
std::optional<int> readCoordinate(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    const qsizetype digits = i;
    qint64 value = 0;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9' && value < 100000000)
        value = value * 10 + (text[i++].unicode() - u'0');
    if (i == digits)
        return std::nullopt;
    return int(negative ? -value : value);
}

// "A, B and C", with the joiners of the user's language.
QString listOf(const QStringList& names)
{
    if (names.isEmpty())
        return {};
    QString list = names.last();
    if (names.size() >= 2)
        list = WorldMapWindow::tr("%1 and %2", "the last two of a list of towns")
                 .arg(names[names.size() - 2], list);
    for (qsizetype i = names.size() - 3; i >= 0; --i)
        list = WorldMapWindow::tr("%1, %2", "a town and the rest of a list of towns")
                 .arg(names[i], list);
    return list;
}

} // namespace

WorldMapWindow::WorldMapWindow(QWidget* owner,
                               QLineEdit* worldX,
                               QLineEdit* worldY,
                               QComboBox* size,
                               QLineEdit* label,
                               QLineEdit* areaNumber,
                               QLineEdit* lookupName)
  : QWidget(owner, Qt::Window)
  , m_owner(owner)
  , m_worldX(worldX)
  , m_worldY(worldY)
  , m_size(size)
  , m_label(label)
  , m_areaNumber(areaNumber)
  , m_lookupName(lookupName)
{
    setObjectName(QStringLiteral("WorldMapWindow"));
    setWindowTitle(tr("World map - %1").arg(Skin::programTitle()));
    setPalette(skinPalette());
    setAutoFillBackground(true);
    setFont(Skin::boxFont());
    resize(Skin::worldMapSize);

    m_reason = new QLabel(this);
    m_reason->setObjectName(QStringLiteral("WorldMapReason"));
    m_reason->setTextFormat(Qt::PlainText);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("WorldMapStatus"));
    m_status->setTextFormat(Qt::PlainText);
    // A long list of maps wraps rather than widening the window.
    m_status->setWordWrap(true);
    m_canvas = new WorldMapCanvas;
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setBackgroundRole(QPalette::Dark);
    m_scrollArea->setWidget(m_canvas);
    m_scrollArea->setAlignment(Qt::AlignCenter);
    m_scrollArea->setFocusProxy(m_canvas);
    // Steps of the game's own scrolling.
    m_scrollArea->horizontalScrollBar()->setSingleStep(20);
    m_scrollArea->verticalScrollBar()->setSingleStep(20);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
    layout->addWidget(m_reason);
    layout->addWidget(m_scrollArea, 1);
    layout->addWidget(m_status);

    connect(m_canvas, &WorldMapCanvas::positionChosen, this, &WorldMapWindow::writePosition);
    connect(m_canvas, &WorldMapCanvas::hovered, this, [this](std::optional<QPoint> pixel) {
        m_hovered = pixel;
        updateLines();
    });
    connect(m_canvas, &WorldMapCanvas::zoomAsked, this, &WorldMapWindow::zoomAbout);
    connect(&m_reading,
            &QFutureWatcher<std::shared_ptr<const WorldMapScene>>::finished,
            this,
            &WorldMapWindow::showScene);

    for (QLineEdit* box : { m_worldX, m_worldY, m_label, m_areaNumber, m_lookupName })
        if (box)
            connect(box, &QLineEdit::textChanged, this, &WorldMapWindow::readBoxes);
    connect(m_size, &QComboBox::currentTextChanged, this, &WorldMapWindow::readBoxes);

    for (const QKeySequence& keys :
         { QKeySequence(Qt::CTRL | Qt::Key_M), QKeySequence(Qt::Key_Escape) })
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);

    if (m_owner)
        m_owner->installEventFilter(this);
    installEventFilter(this);
    readBoxes();
    updateLines();
}

void WorldMapWindow::setGame(std::shared_ptr<const GameModel> game)
{
    if (game == m_game)
        return;
    m_game = std::move(game);
    m_readingWanted = true;
    if (isVisible())
        startReading();
}

void WorldMapWindow::startReading()
{
    m_readingWanted = false;
    m_reading.setFuture(QtConcurrent::run(makeWorldMapScene, m_game));
    updateLines();
}

void WorldMapWindow::toggle()
{
    if (isVisible()) {
        close();
        return;
    }
    placeBeside();
    show();
    if (m_readingWanted)
        startReading();
    raise();
    activateWindow();
    m_canvas->setFocus();
}

void WorldMapWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The frame placeBeside allowed for was a guess before the first show;
    // once the window system has framed the window, place it again.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && frameMarginsNow() != m_placedMargins)
            placeBeside();
    });
    if (!m_placed) {
        m_placed = true;
        if (m_canvas->joinedTown()) {
            followJoin();
        } else if (const std::optional<QPoint> pos = m_canvas->newTownPos()) {
            const QPoint centre = m_canvas->mapToCanvas(
              circleCentre(*pos, m_canvas->scene().circleSize(m_canvas->newTownSize())));
            m_scrollArea->ensureVisible(centre.x(), centre.y(), width() / 2, height() / 2);
        }
    }
}

void WorldMapWindow::readBoxes()
{
    const std::optional<int> x = readCoordinate(m_worldX->text());
    const std::optional<int> y = readCoordinate(m_worldY->text());
    m_canvas->setNewTown(x && y ? std::optional<QPoint>(QPoint(*x, *y)) : std::nullopt,
                         readTownSize(m_size->currentText()).value_or(TownSize::Small),
                         m_label->text());
    // A map whose area NUMBER the game has joins that town.
    CityEntry entry;
    if (m_areaNumber)
        entry.AreaNumber = m_areaNumber->text();
    m_canvas->setJoin(areaNumberRead(entry), m_lookupName ? m_lookupName->text() : QString());
    updateLines();
    followJoin();
}

// Brings the town the map joins into view when the map comes to join it,
// from the boxes or from the game's map arriving.
void WorldMapWindow::followJoin()
{
    if (!isVisible())
        return;
    const SceneTown* town = m_canvas->joinedTown();
    const std::optional<int> area = town ? std::optional<int>(town->area) : std::nullopt;
    if (area == m_followedJoin)
        return;
    m_followedJoin = area;
    if (!town)
        return;
    const QPoint centre =
      m_canvas->mapToCanvas(circleCentre(town->worldPos, m_canvas->scene().circleSize(town->size)));
    m_scrollArea->ensureVisible(centre.x(), centre.y(), width() / 3, height() / 3);
}

// The boxes get the numbers as if typed, so the box's own undo takes them
// back and the marks judge them.
void WorldMapWindow::writePosition(QPoint worldPos)
{
    // A map joining a town is not placed: the town stays where it is.
    if (m_canvas->joinedTown())
        return;
    // Never off the map, where the game reads tiles that are not there: near
    // an edge the circle then sits as close to the pointer as it may.
    const QSize map = m_canvas->scene().mapSize;
    worldPos = QPoint(std::clamp(worldPos.x(), 0, map.width() - 1),
                      std::clamp(worldPos.y(), 0, map.height() - 1));
    const auto write = [](QLineEdit* box, int value) {
        const QString text = QString::number(value);
        if (box->text() == text)
            return;
        box->selectAll();
        box->insert(text);
    };
    write(m_worldX, worldPos.x());
    write(m_worldY, worldPos.y());
    const QPoint centre = m_canvas->mapToCanvas(
      circleCentre(worldPos, m_canvas->scene().circleSize(m_canvas->newTownSize())));
    m_scrollArea->ensureVisible(centre.x(), centre.y(), 30, 30);
}

void WorldMapWindow::showScene()
{
    const std::shared_ptr<const WorldMapScene> scene = m_reading.result();
    if (!scene)
        return;
    m_canvas->setScene(scene);
    followJoin();
    setWindowTitle(scene->gameName.isEmpty()
                     ? tr("World map - %1").arg(Skin::programTitle())
                     : tr("World map of %1 - %2").arg(scene->gameName, Skin::programTitle()));
    updateLines();
    emit sceneShown();
}

void WorldMapWindow::updateLines()
{
    const WorldMapScene& scene = m_canvas->scene();
    m_reason->setText(m_reading.isRunning() ? tr("Reading the game's world map...") : scene.reason);
    m_reason->setVisible(!m_reason->text().isEmpty());

    QStringList parts;
    parts << tr("Map %1 x %2").arg(scene.mapSize.width()).arg(scene.mapSize.height());
    if (m_hovered)
        parts << tr("pointer at %1, %2").arg(m_hovered->x()).arg(m_hovered->y());
    if (m_hovered) {
        if (const SceneTown* town = m_canvas->townAt(*m_hovered)) {
            const QStringList maps = m_canvas->townMapNames(*town);
            parts << (maps.isEmpty() ? m_canvas->townTitle(*town)
                                     : tr("%1: %2", "a town and the list of its maps")
                                         .arg(m_canvas->townTitle(*town), listOf(maps)));
        }
    }
    QString joining;
    if (const SceneTown* town = m_canvas->joinedTown()) {
        joining = tr("the map joins %1").arg(m_canvas->townTitle(*town));
        parts << joining;
    } else if (const std::optional<QPoint> pos = m_canvas->newTownPos()) {
        if (!isOnMap(*pos, scene.mapSize))
            parts << tr("WORLDMAP X, Y %1, %2 is off the map").arg(pos->x()).arg(pos->y());
        QStringList names;
        for (const SceneTown& town : m_canvas->overlapping())
            names << town.label;
        if (!names.isEmpty())
            parts << tr("the new town overlaps %1").arg(listOf(names));
    } else {
        parts << tr("click to place the new town");
    }
    // Said to screen readers with the map itself, not only on hovering.
    m_canvas->setAccessibleDescription(joining);
    m_status->setText(parts.join(QStringLiteral(" · ")));
    m_canvas->update();
}

// Beside the main window, on the right where there is room, else on the
// left; with room on neither side, against the edge of the screen on the
// roomier side, over the main window. Wholly on the screen's free area
// either way, frame and all, made smaller if the screen is.
void WorldMapWindow::placeBeside()
{
    if (!m_owner)
        return;
    const QMargins margins = frameMarginsNow();
    m_placedMargins = margins;
    const QRect main = m_owner->frameGeometry();
    const QScreen* screen = m_owner->screen();
    if (!screen) {
        move(main.right() + 1 + gap, main.top());
        return;
    }
    const QRect free = screen->availableGeometry();
    const QSize room = free.size().shrunkBy(margins);
    if (width() > room.width() || height() > room.height())
        resize(size().boundedTo(room).expandedTo(minimumSize()));
    const QSize outer = size().grownBy(margins);

    const int rightRoom = free.right() - main.right() - gap;
    const int leftRoom = main.left() - gap - free.left();
    int x = 0;
    if (rightRoom >= outer.width())
        x = main.right() + 1 + gap;
    else if (leftRoom >= outer.width())
        x = main.left() - gap - outer.width();
    else
        x = rightRoom >= leftRoom ? free.right() + 1 - outer.width() : free.left();
    x = std::clamp(x, free.left(), std::max(free.left(), free.right() + 1 - outer.width()));
    const int y =
      std::clamp(main.top(), free.top(), std::max(free.top(), free.bottom() + 1 - outer.height()));
    move(x, y);
}

// The frame around the window as the window system reports it now: nothing
// before the window is first shown, the real frame some time after.
QMargins WorldMapWindow::frameMarginsNow() const
{
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return { inner.left() - outer.left(),
             inner.top() - outer.top(),
             outer.right() - inner.right(),
             outer.bottom() - inner.bottom() };
}

bool WorldMapWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_owner && event->type() == QEvent::Move && isVisible())
        placeBeside();
    // The window manager framed the window after it was placed: again,
    // allowing for the frame it has.
    if (watched == this && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        isVisible() && frameMarginsNow() != m_placedMargins)
        placeBeside();
    return QWidget::eventFilter(watched, event);
}

void WorldMapWindow::zoomAbout(double zoom, QPoint canvasPoint)
{
    QScrollBar* h = m_scrollArea->horizontalScrollBar();
    QScrollBar* v = m_scrollArea->verticalScrollBar();
    // Where the point is in the viewport, and which map pixel it shows.
    const QPoint inViewport = canvasPoint - QPoint(h->value(), v->value());
    const QPointF mapPoint(canvasPoint.x() / m_canvas->zoom(), canvasPoint.y() / m_canvas->zoom());
    m_canvas->setZoom(zoom);
    h->setValue(int(mapPoint.x() * m_canvas->zoom()) - inViewport.x());
    v->setValue(int(mapPoint.y() * m_canvas->zoom()) - inViewport.y());
}
