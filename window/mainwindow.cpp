#include "mainwindow.h"

#include "aboutpanel.h"
#include "announcer.h"
#include "appendcityentry.h"
#include "application.h"
#include "cityentry.h"
#include "comboboxaccessible.h"
#include "connectionprobe.h"
#include "devicepixels.h"
#include "dragmove.h"
#include "findingmarks.h"
#include "messagebox.h"
#include "outlineshape.h"
#include "picturebutton.h"
#include "programdirectory.h"
#include "progressbarcolours.h"
#include "singlecopy.h"
#include "singlelinevalidator.h"
#include "skin.h"
#include "skinpicture.h"
#include "skinstyle.h"
#include "updateprompt.h"
#include "windowaccessible.h"
#include "worldmapwindow.h"

#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>

#include <limits>

namespace {

// Colours of the boxes and their drop-down lists.
QPalette boxPalette()
{
    QPalette palette;
    for (QPalette::ColorGroup group :
         { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::Base, QColor(Skin::Colour::boxBackground));
        palette.setColor(group, QPalette::Window, QColor(Skin::Colour::boxBackground));
        palette.setColor(group, QPalette::Text, QColor(Skin::Colour::boxText));
        palette.setColor(group, QPalette::WindowText, QColor(Skin::Colour::boxText));
        palette.setColor(group, QPalette::Button, QColor(Skin::Colour::faceSmall));
        palette.setColor(group, QPalette::ButtonText, QColor(Skin::Colour::ink));
        palette.setColor(group, QPalette::Highlight, QColor(Skin::Colour::edge));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    return palette;
}

// "map 150 (newmap.map)", as a screen reader says what MAKE NEW CITY added.
QString spoken(const QString& what, const QString& number, const QString& name)
{
    QString text =
      what + QLatin1Char(' ') + (number.isEmpty() ? QStringLiteral("without a number") : number);
    if (!name.isEmpty())
        text += QStringLiteral(" (%1)").arg(name);
    return text;
}

} // namespace

MainWindow::MainWindow()
  : MainWindow(IsConnected)
{
}

MainWindow::MainWindow(std::function<bool()> isConnected, std::function<QString()> programDirectory)
  : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
  , m_programDirectory(programDirectory ? std::move(programDirectory)
                                        : std::function<QString()>(Platform::GetProgramDirectory))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Skin::programTitle());
    setFixedSize(Skin::windowSize);
    createControls();
    connectButtons();
    m_findingMarks = new FindingMarks(this, m_announcer);
    load(isConnected);

    // Centred on the screen it first appears on.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow()
{
    delete m_aboutPanel;
}

template<typename T>
T* MainWindow::made(const char* name) const
{
    auto* control = qobject_cast<T*>(m_controls.value(name));
    Q_ASSERT(control);
    return control;
}

void MainWindow::createControls()
{
    ComboBoxAccessible::install();
    WindowAccessible::install();
    // The boxes are the window's only text: they take the window's font, set
    // here once before any of them exists, so none has to change its font.
    setFont(Skin::boxFont());
    const QPalette palette = boxPalette();
    m_skinStyle = new SkinStyle;
    m_skinStyle->setParent(this);

    for (const Skin::Control& row : Skin::controls()) {
        const QString name = QLatin1String(row.name);
        QWidget* control = nullptr;
        switch (row.kind) {
            case Skin::Kind::Outline:
                control = new OutlineShape(
                  OutlineShape::Kind::Rectangle, QColor(Skin::Colour::frame), this);
                break;
            case Skin::Kind::Line:
                control =
                  new OutlineShape(OutlineShape::Kind::Line, QColor(Skin::Colour::divider), this);
                break;
            case Skin::Kind::Caption:
                control = new SkinPicture(QLatin1String(row.picture), this);
                break;
            case Skin::Kind::TextBox: {
                auto* box = new QLineEdit(this);
                box->setPalette(palette);
                box->setFrame(false);
                box->setAlignment(Qt::AlignCenter);
                box->setValidator(new SingleLineValidator(box));
                // What is pasted is taken whole; the finding marks say what
                // the game makes of a long text.
                box->setMaxLength(std::numeric_limits<int>::max());
                box->installEventFilter(this);
                control = box;
                break;
            }
            case Skin::Kind::ComboBox: {
                auto* box = new QComboBox(this);
                box->setStyle(m_skinStyle);
                box->setPalette(palette);
                box->setEditable(true);
                // A plain editable drop-down: what is typed stays as typed, and
                // typing never adds to the list.
                box->setCompleter(nullptr);
                box->setInsertPolicy(QComboBox::NoInsert);
                box->setMaxVisibleItems(12);
                box->addItems(row.choices());
                box->setCurrentText(CityEntry().*row.field);
                box->lineEdit()->setAlignment(Qt::AlignCenter);
                box->setValidator(new SingleLineValidator(box));
                box->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
                box->lineEdit()->installEventFilter(this);
                box->installEventFilter(this);
                ComboBoxAccessible::sayItemOnOpening(box);
                control = box;
                break;
            }
            case Skin::Kind::Button: {
                const QString picture = QLatin1String(row.picture);
                control = new PictureButton(
                  picture + QStringLiteral("_normal"), picture + QStringLiteral("_pressed"), this);
                break;
            }
            case Skin::Kind::StatusLight:
                control =
                  new SkinPicture(QLatin1String(row.picture) + QStringLiteral("_offline"), this);
                break;
            case Skin::Kind::LogoTip:
                control = new QWidget(this);
                control->setToolTip(Skin::versionText());
                break;
            case Skin::Kind::ProgressBar: {
                auto* bar = new QProgressBar(this);
                bar->setRange(0, 100);
                bar->setValue(0);
                bar->setStyle(m_skinStyle);
                control = bar;
                break;
            }
        }
        control->setObjectName(name);
        control->setGeometry(row.rect);
        if (row.accessibleName)
            control->setAccessibleName(QLatin1String(row.accessibleName));
        m_controls.insert(row.name, control);
    }

    m_makeNewCity = made<PictureButton>("Image2");
    m_checkForUpdate = made<PictureButton>("Image4");
    m_about = made<PictureButton>("Image5");
    m_exit = made<PictureButton>("Image6");
    m_worldMap = made<PictureButton>("WorldMap");
    m_statusLight = made<SkinPicture>("Image7");
    m_progressBar = made<QProgressBar>("ProgressBar1");

    const auto order = Skin::tabOrder();
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(m_controls.value(order[i - 1]), m_controls.value(order[i]));
    m_controls.value(order.front())->setFocus();

    m_announcer = new Announcer(this);
}

// The picture buttons stay out of the Tab chain; each has a shortcut instead,
// which shows the button pressed while it acts and is named in its tooltip.
void MainWindow::connectButtons()
{
    struct Keys
    {
        PictureButton* button;
        QKeySequence shortcut;
        QKeySequence alsoShortcut;
    };
    const Keys keys[] = {
        { m_makeNewCity,
          QKeySequence(Qt::CTRL | Qt::Key_Enter),
          QKeySequence(Qt::CTRL | Qt::Key_Return) },
        { m_checkForUpdate, QKeySequence(Qt::CTRL | Qt::Key_U), {} },
        { m_about, QKeySequence(Qt::Key_F1), {} },
        { m_exit, QKeySequence(Qt::CTRL | Qt::Key_Q), {} },
        { m_worldMap, QKeySequence(Qt::CTRL | Qt::Key_M), {} },
    };
    for (const Keys& k : keys) {
        m_shortcuts << k.shortcut;
        if (!k.alsoShortcut.isEmpty())
            m_shortcuts << k.alsoShortcut;
        k.button->setShortcut(k.shortcut);
        if (!k.alsoShortcut.isEmpty()) {
            auto* also = new QShortcut(k.alsoShortcut, this);
            connect(also, &QShortcut::activated, k.button, [b = k.button] { b->animateClick(); });
        }
        k.button->setToolTip(QStringLiteral("%1 (%2)").arg(
          k.button->accessibleName(), k.shortcut.toString(QKeySequence::NativeText)));
    }

    connect(m_makeNewCity, &PictureButton::clicked, this, &MainWindow::makeNewCity);
    connect(
      m_checkForUpdate, &PictureButton::clicked, this, [this] { checkForUpdateAndTell(this); });
    connect(m_about, &PictureButton::clicked, this, &MainWindow::openAbout);
    connect(m_exit, &PictureButton::clicked, this, [] { Platform::endProgram(); });
    connect(m_worldMap, &PictureButton::clicked, this, &MainWindow::openWorldMap);
}

// A box claims some Ctrl keys for its own editing before any shortcut sees
// them: on Linux a line edit takes Ctrl+U to erase up to the start of the
// line. The buttons' shortcuts come first, from every box, and leave its
// text alone.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(
          QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
        if (m_shortcuts.contains(pressed)) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::load(const std::function<bool()>& isConnected)
{
    const Platform::SingleCopyClaim claim = Platform::claimSingleCopy();
    if (claim.state == Platform::SingleCopyClaim::State::AnotherCopyRunning) {
        Platform::showMessage(QStringLiteral("Program is already working!"));
        Platform::endProgram();
        m_endedAtStart = true;
        return;
    }
    if (claim.state == Platform::SingleCopyClaim::State::Unguarded)
        Platform::showMessage(
          QStringLiteral("%1 starts without its guard against a second copy, because %2. "
                         "Do not start it twice: two copies could mix their entries in the "
                         "same files.")
            .arg(Skin::programName(), claim.reason),
          Platform::Buttons::Ok,
          {},
          Platform::Icon::Warning);
    Platform::setProgressBarColours(
      m_progressBar, QColor(Skin::Colour::frame), QColor(Skin::Colour::boxBackground));
    const bool online = isConnected();
    const QString light = QLatin1String(Skin::find("Image7").picture);
    m_statusLight->setPicture(light +
                              (online ? QStringLiteral("_online") : QStringLiteral("_offline")));
    m_statusLight->setToolTip(online ? QStringLiteral("Online") : QStringLiteral("Offline"));
    // The light is a picture outside the Tab chain; screen readers find the
    // state in the window's description too, read as the window opens.
    const QString state =
      online ? QStringLiteral("Connection: online") : QStringLiteral("Connection: offline");
    m_statusLight->setAccessibleName(state);
    setAccessibleDescription(state);
}

CityEntry MainWindow::entry() const
{
    return m_findingMarks->entry();
}

void MainWindow::makeNewCity()
{
    m_findingMarks->judgeEveryBox();
    const CityEntry written = entry();
    const AppendResult result = AppendCityEntry(written, m_programDirectory());
    if (!result.ok()) {
        tellAppendFailure(result);
        return;
    }
    // The window shows nothing after a click that worked; a screen reader
    // says what was added where.
    m_announcer->announce(
      QStringLiteral("Added %1 and %2 to Maps.txt, City.txt and Map.msg.")
        .arg(spoken(QStringLiteral("map"), written.MapNumber, written.MapFile),
             spoken(QStringLiteral("area"), written.AreaNumber, written.AreaName)));
}

// The writer's own sentence names the file and the reason. Where the folder
// is closed to writing, as after copying the program under a system folder,
// the user is also told the way out.
void MainWindow::tellAppendFailure(const AppendResult& result)
{
    QString text = result.message();
    if (result.notWritable && result.folderNotWritable)
        text += QStringLiteral("\n\nMove the %1 folder to a place you can write to, such as "
                               "your home folder, and start the program from there.")
                  .arg(Skin::programName());
    else if (result.notWritable)
        text += QStringLiteral("\n\n%1 is read-only. Make it writable (or delete it, if its "
                               "entries are in the game already), then click MAKE NEW CITY again.")
                  .arg(QFileInfo(result.path).fileName());
    Platform::showMessage(text, Platform::Buttons::Ok, {}, Platform::Icon::Warning);
}

void MainWindow::openAbout()
{
    if (!m_aboutPanel) {
        m_aboutPanel = new AboutPanel;
        connect(m_aboutPanel, &AboutPanel::returnRequested, this, &MainWindow::returnFromAbout);
        // OFF's shortcut ends the program from the card too.
        auto* exit = new QShortcut(m_exit->shortcut(), m_aboutPanel);
        connect(exit, &QShortcut::activated, m_exit, [this] { m_exit->animateClick(); });
    }
    hide();
    m_aboutPanel->show();
    m_aboutPanel->activateWindow();
}

void MainWindow::returnFromAbout()
{
    m_aboutPanel->hide();
    show();
    raise();
    activateWindow();
}

// Opens the world map beside the window, or closes it when open.
void MainWindow::openWorldMap()
{
    if (!m_worldMapWindow)
        m_worldMapWindow = new WorldMapWindow(this,
                                              made<QLineEdit>("Text6"),
                                              made<QLineEdit>("Text7"),
                                              made<QComboBox>("Combo4"),
                                              made<QLineEdit>("Text8"));
    m_worldMapWindow->toggle();
}

void MainWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect target = DevicePixels::snap(painter, rect());
    DevicePixels::begin(painter);
    DevicePixels::drawPicture(painter, target, QLatin1String(Skin::backgroundPicture));
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    // Only the background drags: presses on captions, the logo label and
    // the other controls end here too, and stay put.
    if (event->button() != Qt::LeftButton || childAt(event->position().toPoint()))
        return;
    Platform::startDragMove(this, event->globalPosition());
}
