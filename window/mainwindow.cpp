#include "mainwindow.h"

#include "aboutpanel.h"
#include "addtogameflow.h"
#include "announcer.h"
#include "appendcityentry.h"
#include "application.h"
#include "cityentry.h"
#include "codepage.h"
#include "comboboxaccessible.h"
#include "connectionprobe.h"
#include "devicepixels.h"
#include "dragmove.h"
#include "entryfields.h"
#include "findingmarks.h"
#include "gameaddition.h"
#include "gamefacts.h"
#include "gamelocation.h"
#include "gamereader.h"
#include "gamesession.h"
#include "messagebox.h"
#include "outlineshape.h"
#include "picturebutton.h"
#include "programdirectory.h"
#include "progressbarcolours.h"
#include "sentences.h"
#include "singlecopy.h"
#include "singlelinevalidator.h"
#include "skin.h"
#include "skinpicture.h"
#include "skinstyle.h"
#include "updateprompt.h"
#include "windowaccessible.h"
#include "worldmapwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <utility>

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
        // The next free numbers of the modder's game: grey, not a value.
        palette.setColor(group, QPalette::PlaceholderText, QColor(Skin::Colour::offline));
    }
    // A box set aside shows its text grey too.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(Skin::Colour::offline));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(Skin::Colour::offline));
    return palette;
}

// "map 150 (newmap.map)", as a screen reader says what MAKE NEW CITY added.
QString spokenMap(const QString& number, const QString& name)
{
    if (number.isEmpty())
        return name.isEmpty()
                 ? QCoreApplication::translate("MainWindow", "map without a number")
                 : QCoreApplication::translate("MainWindow", "map without a number (%1)").arg(name);
    return name.isEmpty()
             ? QCoreApplication::translate("MainWindow", "map %1").arg(number)
             : QCoreApplication::translate("MainWindow", "map %1 (%2)").arg(number, name);
}

// "area 49 (Kestrel Hill)".
QString spokenArea(const QString& number, const QString& name)
{
    if (number.isEmpty())
        return name.isEmpty()
                 ? QCoreApplication::translate("MainWindow", "area without a number")
                 : QCoreApplication::translate("MainWindow", "area without a number (%1)")
                     .arg(name);
    return name.isEmpty()
             ? QCoreApplication::translate("MainWindow", "area %1").arg(number)
             : QCoreApplication::translate("MainWindow", "area %1 (%2)").arg(number, name);
}

// The marker's boxes that describe a new area, which a map joining a town
// the game has leaves as the town has them.
constexpr QString CityEntry::*townFields[] = {
    &CityEntry::AreaName,   &CityEntry::WorldX, &CityEntry::WorldY,
    &CityEntry::StartState, &CityEntry::Size,   &CityEntry::Label,
};

// The values of area `area` of the game, in the order of townFields.
QStringList townValues(const GameFacts& facts, int area, int codePage)
{
    const GameFacts::Area town = facts.areas.value(area);
    auto text = [codePage](const QByteArray& bytes) { return decodeFromCodePage(bytes, codePage); };
    const qsizetype comma = town.worldPos.indexOf(',');
    const QByteArray x = comma < 0 ? town.worldPos : town.worldPos.left(comma);
    const QByteArray y = comma < 0 ? QByteArray() : town.worldPos.mid(comma + 1);
    return { text(facts.areaNames.value(area)),
             text(x.trimmed()),
             text(y.trimmed()),
             text(town.startState),
             text(town.size),
             text(facts.messages.value(EngineBuild::areaLabelMessage(area))) };
}

// "Den (area 05, “The Den”)": the town as the join line names it.
QString townCalled(int area, const QString& name, const QString& label)
{
    const QString number = QString::asprintf("%02d", area);
    if (name.isEmpty())
        return QCoreApplication::translate("MainWindow", "area %1").arg(number);
    if (label.isEmpty())
        return QCoreApplication::translate("MainWindow", "%1 (area %2)").arg(name, number);
    return QCoreApplication::translate("MainWindow", "%1 (area %2, \u201C%3\u201D)")
      .arg(name, number, label);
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
    // The single-copy lock is taken while the controls are made; load()
    // waits for the answer, which decides whether the window is shown.
    Platform::startClaimingSingleCopy();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Skin::programTitle());
    setFixedSize(Skin::windowSize);
    createControls();
    connectButtons();
    m_findingMarks = new FindingMarks(this, m_announcer);
    setBoxHelp();
    // The map's number, file and name decide the levels' names; the area
    // number, the town the map joins.
    for (const char* name : { "Text1", "Text2", "Text3", "Text4" })
        connect(made<QLineEdit>(name), &QLineEdit::textChanged, this, &MainWindow::showAddition);
    showAddition();
    load(isConnected);
    if (!m_endedAtStart) {
        m_gameReader = new GameReader(m_programDirectory(), this);
        connect(m_gameReader, &GameReader::gameRead, this, &MainWindow::showGame);
        // An add or an undo that a crash interrupted was finished before the
        // game was read; the modder is told what became of it.
        connect(m_gameReader, &GameReader::recovered, this, &AddToGameFlow::tellRecovery);
        setAcceptDrops(true);
    }

    Platform::useProgramIcon();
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
                box->setText(CityEntry().*row.field);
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
                auto* button = new PictureButton(
                  picture + QStringLiteral("_normal"), picture + QStringLiteral("_pressed"), this);
                if (row.disabledFace)
                    button->setDisabledPicture(picture + QStringLiteral("_disabled"));
                control = button;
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
            case Skin::Kind::GameLine: {
                auto* line = new QLabel(this);
                line->setTextFormat(Qt::PlainText);
                QFont small = Skin::boxFont(); // the title bar's room is short
                small.setPointSizeF(small.pointSizeF() - 1.25);
                line->setFont(small);
                line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                QPalette quiet = line->palette();
                quiet.setColor(QPalette::WindowText, QColor(Skin::Colour::offline));
                line->setPalette(quiet);
                control = line;
                break;
            }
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
            control->setAccessibleName(Skin::accessibleName(row));
        m_controls.insert(row.name, control);
    }

    m_makeNewCity = made<PictureButton>("Image2");
    m_addToGame = made<PictureButton>("AddToGame");
    m_addToGame->setEnabled(false); // until a game is known
    m_checkForUpdate = made<PictureButton>("Image4");
    m_about = made<PictureButton>("Image5");
    m_exit = made<PictureButton>("Image6");
    m_worldMap = made<PictureButton>("WorldMap");
    m_statusLight = made<SkinPicture>("Image7");
    m_progressBar = made<QProgressBar>("ProgressBar1");
    m_gameLine = made<QLabel>("GameLine");

    // The trough of the idle progress bar carries the join line.
    m_joinLine = new QLabel(m_progressBar);
    m_joinLine->setObjectName(QStringLiteral("JoinLine"));
    m_joinLine->setGeometry(m_progressBar->rect());
    m_joinLine->setTextFormat(Qt::PlainText);
    m_joinLine->setAlignment(Qt::AlignCenter);
    QFont joinFont = Skin::boxFont();
    joinFont.setPointSizeF(joinFont.pointSizeF() - 1.25);
    m_joinLine->setFont(joinFont);
    QPalette joinPalette = m_joinLine->palette();
    joinPalette.setColor(QPalette::WindowText, QColor(Skin::Colour::boxText));
    m_joinLine->setPalette(joinPalette);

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
        { m_addToGame,
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Enter),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return) },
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

    // The game: Ctrl+O points at its folder, Ctrl+Shift+O forgets it.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this),
            &QShortcut::activated,
            this,
            &MainWindow::chooseGame);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), this),
            &QShortcut::activated,
            this,
            [this] {
                if (m_gameReader)
                    m_gameReader->forget();
            });

    // The last add to the game taken back.
    const QKeySequence undo(AddToGameFlow::undoShortcut());
    m_shortcuts << undo;
    connect(new QShortcut(undo, this), &QShortcut::activated, this, &MainWindow::undoAddToGame);

    connect(m_makeNewCity, &PictureButton::clicked, this, &MainWindow::makeNewCity);
    connect(m_addToGame, &PictureButton::clicked, this, &MainWindow::addToGame);
    connect(
      m_checkForUpdate, &PictureButton::clicked, this, [this] { checkForUpdateAndTell(this); });
    connect(m_about, &PictureButton::clicked, this, &MainWindow::openAbout);
    connect(m_exit, &PictureButton::clicked, this, [] { Platform::endProgram(); });
    connect(m_worldMap, &PictureButton::clicked, this, &MainWindow::toggleWorldMap);
}

// A box claims some Ctrl keys for its own editing before any shortcut sees
// them: on Linux a line edit takes Ctrl+U to erase up to the start of the
// line. The buttons' shortcuts come first, from every box, and leave its
// text alone.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Right && !(key->modifiers() & ~Qt::KeypadModifier) &&
            takeSuggestion(watched))
            return true;
    }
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
    switch (Core::startVerdict(claim)) {
        case Core::StartVerdict::End:
            Platform::showMessage(Sentences::anotherCopyRunning());
            Platform::endProgram();
            m_endedAtStart = true;
            return;
        case Core::StartVerdict::RunUnguarded:
            Platform::showMessage(Sentences::startsUnguarded(claim),
                                  Platform::Buttons::Ok,
                                  {},
                                  Platform::Icon::Warning);
            break;
        case Core::StartVerdict::Run:
            break;
    }
    Platform::setProgressBarColours(
      m_progressBar, QColor(Skin::Colour::frame), QColor(Skin::Colour::boxBackground));
    const bool online = isConnected();
    const QString light = QLatin1String(Skin::find("Image7").picture);
    m_statusLight->setPicture(light +
                              (online ? QStringLiteral("_online") : QStringLiteral("_offline")));
    m_statusLight->setToolTip(online ? tr("Online") : tr("Offline"));
    // The light is a picture outside the Tab chain; screen readers find the
    // state in the window's description too, read as the window opens.
    const QString state = online ? tr("Connection: online") : tr("Connection: offline");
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
    const AppendResult result = AppendCityEntry(written, m_programDirectory(), codePage());
    if (!result.ok()) {
        tellAppendFailure(result);
        return;
    }
    // The window shows nothing after a click that worked; a screen reader
    // says what was added where.
    m_announcer->announce(tr("Added %1 and %2 to Maps.txt, City.txt and Map.msg.")
                            .arg(spokenMap(written.MapNumber, written.MapFile),
                                 spokenArea(written.AreaNumber, written.AreaName)));
}

// The game's own files, after a question; the game is then read again, and
// the boxes keep what they hold.
void MainWindow::addToGame()
{
    auto model = m_gameReader ? m_gameReader->model() : nullptr;
    if (!model || !model->isGame)
        return;
    m_findingMarks->judgeEveryBox();
    // Files changed since the game was read would make the add go by an
    // older chain: the game is read afresh first.
    if (gameFilesChanged(*model)) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        model = std::make_shared<const GameModel>(loadGame(model->folder));
        QApplication::restoreOverrideCursor();
    }
    const CityEntry added = entry();
    if (AddToGameFlow::add(*model, added, codePage())) {
        // The next map can go to the same town with one key (the area
        // NUMBER's placeholder), once the game has been read again.
        m_addedArea = areaNumberRead(added);
        m_addedFolder = model->folder;
    }
    // Read again whenever the files differ from the model the window shows.
    m_gameReader->refreshIfChanged();
}

void MainWindow::undoAddToGame()
{
    const auto model = m_gameReader ? m_gameReader->model() : nullptr;
    if (!model || !model->isGame)
        return;
    AddToGameFlow::undo(*model);
    m_gameReader->refreshIfChanged();
}

// The writer's own sentence names the file and the reason. Where the folder
// is closed to writing, as after copying the program under a system folder,
// the user is also told the way out.
void MainWindow::tellAppendFailure(const AppendResult& result)
{
    QString text = result.message();
    if (result.notWritable && result.folderNotWritable)
        text += QStringLiteral("\n\n") +
                tr("Move the %1 folder to a place you can write to, such as your home folder, "
                   "and start the program from there.")
                  .arg(Skin::programName());
    else if (result.notWritable)
        text += QStringLiteral("\n\n") +
                tr("%1 is read-only. Make it writable (or delete it, if its entries are in the "
                   "game already), then click MAKE NEW CITY again.")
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
void MainWindow::toggleWorldMap()
{
    if (!m_worldMapWindow)
        m_worldMapWindow = new WorldMapWindow(this,
                                              made<QLineEdit>("Text6"),
                                              made<QLineEdit>("Text7"),
                                              made<QComboBox>("Combo4"),
                                              made<QLineEdit>("Text8"),
                                              made<QLineEdit>("Text4"),
                                              made<QLineEdit>("Text3"));
    if (const auto model = m_gameReader ? m_gameReader->model() : nullptr; model && model->isGame)
        m_worldMapWindow->setGame(model);
    m_worldMapWindow->toggle();
}

int MainWindow::codePage() const
{
    const auto model = m_gameReader ? m_gameReader->model() : nullptr;
    return Core::codePageToWrite(model.get());
}

void MainWindow::chooseGame()
{
    if (!m_gameReader)
        return;
    const QString start =
      m_gameReader->folder().isEmpty() ? m_programDirectory() : m_gameReader->folder();
    const QString folder = QFileDialog::getExistingDirectory(this, tr("The game's folder"), start);
    if (!folder.isEmpty())
        useGame(folder);
}

void MainWindow::useGame(const QString& path)
{
    if (m_gameReader->choose(path))
        return;
    Platform::showMessage(Sentences::gameProblem(GameProblem::of(GameProblem::Kind::NotAGame,
                                                                 QDir::toNativeSeparators(path))),
                          Platform::Buttons::Ok,
                          {},
                          Platform::Icon::Warning);
}

// The game as read: the next numbers the engine reads as the number boxes'
// placeholders, the check judging against the game in its code page, and one
// line in the title bar. Without a game all of it is as before.
void MainWindow::showGame()
{
    const auto model = m_gameReader ? m_gameReader->model() : nullptr;
    auto boxOf = [this](QString CityEntry::*field) {
        for (const Skin::Control& row : Skin::controls())
            if (row.field == field)
                return qobject_cast<QLineEdit*>(m_controls.value(row.name));
        return static_cast<QLineEdit*>(nullptr);
    };
    QLineEdit* mapNumber = boxOf(&CityEntry::MapNumber);
    QLineEdit* areaNumber = boxOf(&CityEntry::AreaNumber);
    QString mapPlaceholder;
    QString areaPlaceholder;
    QString line;
    // Shorter forms of the line, longest first, for when it does not fit:
    // the problems, the build and the code page stay, the counts go first.
    QStringList shorter;
    QStringList details;
    bool troubled = false;
    if (model && model->isGame) {
        mapPlaceholder = QString::asprintf("%03d", model->nextMapNumber());
        const bool takesArea = model->canAddArea() ||
                               model->nextAreaNumber() < model->build.exactAreaCount().value_or(0);
        areaPlaceholder =
          takesArea ? QString::asprintf("%02d", model->nextAreaNumber()) : tr("no new area");
        m_suggestions.insert(mapNumber, mapPlaceholder);
        m_suggestions.insert(areaNumber, takesArea ? areaPlaceholder : QString());
        troubled = !model->problems.isEmpty();
        line = Sentences::gameLine(*model, codePage(), true);
        shorter << Sentences::gameLine(*model, codePage(), false);
        details << QDir::toNativeSeparators(model->folder)
                << Sentences::gameProblems(model->problems);
    } else if (model) {
        // Why no game was read: said once, not again among the details.
        details = Sentences::gameProblems(model->problems);
        line = details.value(0);
        details = details.mid(1);
        troubled = true;
    }
    if (!(model && model->isGame)) {
        m_suggestions.remove(mapNumber);
        m_suggestions.remove(areaNumber);
    }
    m_facts = model && model->isGame ? std::optional(gameFactsOf(*model)) : std::nullopt;
    // The town of the last add, while this game still has it.
    if (m_facts && m_addedArea && model->folder == m_addedFolder &&
        m_facts->areas.contains(*m_addedArea)) {
        areaPlaceholder = QString::asprintf("%02d", *m_addedArea);
        m_suggestions.insert(areaNumber, areaPlaceholder);
    }
    mapNumber->setPlaceholderText(mapPlaceholder);
    areaNumber->setPlaceholderText(areaPlaceholder);

    QPalette palette = m_gameLine->palette();
    palette.setColor(QPalette::WindowText,
                     QColor(troubled ? Skin::Colour::differs : Skin::Colour::offline));
    m_gameLine->setPalette(palette);
    QString shown = line;
    for (const QString& form : std::as_const(shorter)) {
        if (m_gameLine->fontMetrics().horizontalAdvance(shown) <= m_gameLine->width())
            break;
        shown = form;
    }
    m_gameLine->setText(
      m_gameLine->fontMetrics().elidedText(shown, Qt::ElideRight, m_gameLine->width()));
    QString tip;
    for (const QString& detail : std::as_const(details))
        tip += QStringLiteral("<p>") + detail.toHtmlEscaped() + QStringLiteral("</p>");
    m_gameLine->setToolTip(model ? QStringLiteral("<p>") + line.toHtmlEscaped() +
                                     QStringLiteral("</p>") + tip
                                 : QString());
    m_gameLine->setAccessibleDescription(model ? (QStringList{ line } + details).join(u'\n')
                                               : QString());
    m_findingMarks->setGame(m_facts, model && model->isGame ? model->codePage : 0);
    showAddition();
    m_addToGame->setEnabled(model && model->isGame);
    if (m_worldMapWindow)
        m_worldMapWindow->setGame(model && model->isGame ? model : nullptr);
}

// What the boxes ADD TO GAME alone writes take, and the Right arrow's
// suggestion, told where the box is reached. The area NUMBER's help follows
// the game (showAddition).
void MainWindow::setBoxHelp()
{
    m_findingMarks->setHelp(
      &CityEntry::MapNumber,
      {},
      tr("In the empty box, the Right arrow key takes the number shown in grey."));
    m_findingMarks->setHelp(
      &CityEntry::LevelNames,
      tr("<p>The names of the map's levels 0, 1 and 2, separated by %1. A level left empty is "
         "named after the map's NAME.</p><p>Written by ADD TO GAME only.</p>")
        .arg(QChar(levelNameSeparator)),
      tr("Up to three names, one for each level of the map, separated by a vertical bar. A "
         "level left empty is named after the map lookup name. In the empty box, the Right arrow "
         "key takes the names shown in grey. Written by Add to game only."));
    m_findingMarks->setHelp(
      &CityEntry::Entrance,
      tr("<p>The entrance a map joining a town of the game becomes: Off,-1,-1 when it is "
         "reached through an exit grid, or On,X,Y for a place on the town map.</p><p>Written by "
         "ADD TO GAME only, when the area NUMBER names an area the game has.</p>"),
      tr("The entrance a map joining a town of the game becomes: Off,-1,-1 when it is reached "
         "through an exit grid, or On,X,Y for a place on the town map. Written by Add to game "
         "only, when the area number names an area the game has."));
}

// What ADD TO GAME would add beyond MAKE NEW CITY's lines, as the boxes now
// read: the default names of the levels as LEVELS's placeholder, and for a
// map joining a town the game has, the town's own values in the marker's
// boxes that describe a new area, ENTRANCE open, and the join line. Without
// a game LEVELS and ENTRANCE are greyed.
void MainWindow::showAddition()
{
    if (!m_findingMarks)
        return;
    const CityEntry e = entry();
    const int page = codePage();
    std::optional<GameAddition> addition;
    if (m_facts)
        addition = gameAdditionOf(e, *m_facts, page);

    auto* levels = made<QLineEdit>("LevelNames");
    m_findingMarks->setAvailable(&CityEntry::LevelNames, m_facts.has_value());
    QStringList defaults;
    if (addition)
        for (const LevelName& level : std::as_const(addition->levels))
            defaults.append(level.text);
    // The names written when the box is left empty, each the lookup name;
    // nothing to show while that is empty too.
    const QString levelPlaceholder =
      std::all_of(defaults.begin(), defaults.end(), [](const QString& d) { return d.isEmpty(); })
        ? QString()
        : defaults.join(levelNameSeparator);
    levels->setPlaceholderText(levelPlaceholder);
    m_suggestions.insert(levels, levelPlaceholder);

    const std::optional<int> joined = addition ? addition->joinedArea : std::nullopt;
    const QStringList town = joined ? townValues(*m_facts, *joined, page) : QStringList();
    for (qsizetype i = 0; i < std::ssize(townFields); ++i) {
        m_findingMarks->showInstead(townFields[i], joined ? std::optional(town[i]) : std::nullopt);
        m_findingMarks->setAvailable(townFields[i], !joined);
    }
    m_findingMarks->setAvailable(&CityEntry::Entrance, joined.has_value());

    QString sentence;
    if (joined) {
        const QString called = townCalled(*joined, town[0], town[5]);
        sentence = addition->entranceIndex < 0
                     ? tr("Cannot join %1: it has no entrance left").arg(called)
                     : tr("Joins %1 as entrance_%2").arg(called).arg(addition->entranceIndex);
    }
    m_joinLine->setText(
      m_joinLine->fontMetrics().elidedText(sentence, Qt::ElideRight, m_joinLine->width() - 6));
    // The town's name and label are the game's text: shown as it is, never
    // read as markup.
    m_joinLine->setToolTip(sentence.isEmpty() ? QString() : Qt::convertFromPlainText(sentence));
    m_joinLine->setAccessibleName(sentence);

    auto* areaNumber = made<QLineEdit>("Text4");
    const QString takes = tr("In the empty box, the Right arrow key takes the number shown in "
                             "grey: the next free area, or the area last added to.");
    const QString help = sentence.isEmpty() ? takes : sentence + QStringLiteral(". ") + takes;
    m_findingMarks->setHelp(&CityEntry::AreaNumber, {}, help);
    // Told to whoever types the number, as the join begins, changes or ends.
    if (sentence != std::exchange(m_joinSentence, sentence) && areaNumber->hasFocus())
        m_announcer->announce(sentence.isEmpty() ? tr("A new area.") : sentence + u'.');
}

// The Right arrow in an empty box takes what its placeholder offers.
bool MainWindow::takeSuggestion(QObject* box)
{
    auto* edit = qobject_cast<QLineEdit*>(box);
    const QString suggestion = m_suggestions.value(box);
    if (!edit || !edit->text().isEmpty() || suggestion.isEmpty() || !edit->isEnabled())
        return false;
    edit->setText(suggestion);
    edit->end(false);
    return true;
}

void MainWindow::changeEvent(QEvent* event)
{
    // Coming back to the window after working on the game's files.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_gameReader)
        m_gameReader->refreshIfChanged();
    QWidget::changeEvent(event);
}

namespace {

QString droppedPath(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1)
        return {};
    return mime->urls().first().toLocalFile();
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_gameReader && !droppedPath(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString path = droppedPath(event->mimeData());
    if (!m_gameReader || path.isEmpty())
        return;
    event->acceptProposedAction();
    useGame(path);
}

void MainWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect target = DevicePixels::snap(painter, rect());
    DevicePixels::begin(painter);
    DevicePixels::drawPicture(painter, target, QLatin1String(Skin::backgroundPicture));
    // The game is read once the window has been drawn: on a busy machine its
    // reading, though on another thread, would otherwise delay the first paint.
    if (m_gameReader && !std::exchange(m_gameReaderStarted, true))
        QTimer::singleShot(0, m_gameReader, &GameReader::start);
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    // Only the background drags: presses on captions, the logo label and
    // the other controls end here too, and stay put.
    if (event->button() != Qt::LeftButton || childAt(event->position().toPoint()))
        return;
    Platform::startDragMove(this, event->globalPosition());
}
