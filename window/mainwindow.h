#pragma once

// Kestrelmark in one picture; every arrow points down, none up:
//
//   app/main.cpp ──> MainWindow (window/): built from the skin table (window/skin/):
//                      │  boxes, pictures, buttons, layout, palette, names
//                      ├──> FindingMarks (window/): the check's findings marked
//                      │    on the boxes after each change to a box
//                      ├──> GameReader (window/): a QFutureWatcher around the core
//                      │    on a worker thread; the model back on the GUI thread:
//                      │    placeholders, the game line, the world map
//                      ├──> AddToGameFlow (window/): the add's and the undo's
//                      │    questions and message boxes
//                      ├──> checkForUpdateAndTell (window/updateprompt): VER; asks
//                      │    UpdateCheck (net/), which only answers
//                      ├──> IsConnected (net/): the status light at start-up
//                      ├──> Platform:: (window/platform/): message boxes, the
//                      │    single-copy lock's folder, program directory, drag
//                      v
//                    core/ (Qt Core only; the window and the command line ask it)
//                      gamefacts: the check's facts of a read game
//                      addplan: check -> refusal or plan; add; undo
//                      gamesession: start folder, recovery then reading, code page
//                      singlecopyguard: run, run unguarded, or end
//                      sentences: every word of the results, translated
//                      │
//                      ├──> entry/: the entry, its fields, the check, the writer
//                      │    (MAKE NEW CITY beside the executable), the code pages
//                      └──> game/: the game as its engine reads it; adding to its
//                           files, the journal, the undo and the recovery (data,
//                           no words)
//
// The GUI thread runs everything one event at a time but these, each on a
// worker thread of Qt's pool: the recovery of an interrupted change and the
// reading of the modder's game after it, the check whether the game's files
// changed and its reading again, and the reading of the world map's art.

#include "entrycheck.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class AboutPanel;
class Announcer;
class FindingMarks;
class GameReader;
class QLabel;
class PictureButton;
class QProgressBar;
class SkinPicture;
class SkinStyle;
class WorldMapWindow;
struct AppendResult;
struct CityEntry;

// The skinned main window: a map in the left column, its world-map marker in
// the right one, MAKE NEW CITY at the bottom and the small buttons and the
// status light at the top right. Controls carry the names they had in the
// window designer of the first version as their object names.
class MainWindow : public QWidget
{
    Q_OBJECT

  public:
    // Runs the start-up sequence: the single-copy guard (a second copy says
    // so and ends), the progress bar's colours, then the status light from
    // `isConnected`. MAKE NEW CITY writes into `programDirectory()`.
    explicit MainWindow(std::function<bool()> isConnected,
                        std::function<QString()> programDirectory = {});
    MainWindow();
    ~MainWindow() override;

    // True when the start-up sequence found another copy running and ended
    // this one: the window is then never shown.
    bool endedAtStart() const { return m_endedAtStart; }

    // The boxes as they read now (a box showing the values of the town a
    // map joins reads as what was typed in it).
    CityEntry entry() const;

    // The modder's game: read in the background from the folder chosen with
    // Ctrl+O or a drop (remembered), or the game the program sits in.
    GameReader* gameReader() const { return m_gameReader; }
    // The code page the check and MAKE NEW CITY write in: the game's, where
    // a game is known and its language has one, otherwise the system's.
    int codePage() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void createControls();
    void connectButtons();
    void load(const std::function<bool()>& isConnected);
    void makeNewCity();
    void addToGame();
    void undoAddToGame();
    void tellAppendFailure(const AppendResult& result);
    void openAbout();
    void chooseGame();
    void useGame(const QString& path);
    void showGame();
    void setBoxHelp();
    void showAddition();
    bool takeSuggestion(QObject* box);
    void returnFromAbout();
    void toggleWorldMap();
    template<typename T>
    T* made(const char* name) const;

    // The controls the window acts on, named for their roles; beside each, its
    // designer name, which is its object name and its row of the skin table.
    PictureButton* m_makeNewCity = nullptr;    // Image2
    PictureButton* m_addToGame = nullptr;      // AddToGame
    PictureButton* m_checkForUpdate = nullptr; // Image4
    PictureButton* m_about = nullptr;          // Image5
    PictureButton* m_exit = nullptr;           // Image6
    PictureButton* m_worldMap = nullptr;       // WorldMap
    SkinPicture* m_statusLight = nullptr;      // Image7
    QProgressBar* m_progressBar = nullptr;     // ProgressBar1
    Announcer* m_announcer = nullptr; // tells screen readers what the window shows nothing of
    QLabel* m_gameLine = nullptr;     // GameLine
    // Over the idle progress bar: the town the map joins, and its entrance.
    QLabel* m_joinLine = nullptr;
    QString m_joinSentence; // what it says now
    // The game as the check knows it, while one is read.
    std::optional<GameFacts> m_facts;
    // The area the last add to the game in this window added or joined, and
    // the game's folder; offered again as the area NUMBER's placeholder.
    std::optional<int> m_addedArea;
    QString m_addedFolder;
    // What the Right arrow takes into each empty box: the value its
    // placeholder offers, where it offers one.
    QHash<QObject*, QString> m_suggestions;
    GameReader* m_gameReader = nullptr;
    bool m_gameReaderStarted = false;

    AboutPanel* m_aboutPanel = nullptr;         // Form2, made at its first showing
    QList<QKeySequence> m_shortcuts;            // the buttons' shortcuts, which no box may take
    WorldMapWindow* m_worldMapWindow = nullptr; // made at its first showing
    SkinStyle* m_skinStyle = nullptr;
    FindingMarks* m_findingMarks = nullptr; // reads the boxes into an entry, marks them
    QHash<QByteArray, QWidget*> m_controls; // every control of the skin table by name
    std::function<QString()> m_programDirectory;
    bool m_endedAtStart = false;
};
