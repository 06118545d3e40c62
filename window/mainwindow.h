#pragma once

// Kestrelmark in one picture:
//
//   app/main.cpp ──> MainWindow (window/) ──────────────> AppendCityEntry (entry/)
//                      │  built from the skin table         Maps.txt, City.txt, Map.msg
//                      │  (window/skin/): boxes, pictures,  beside the executable
//                      │  buttons, layout, palette, names
//                      ├──> FindingMarks (window/): CheckCityEntry (entry/) after
//                      │    each change to a box, its findings marked on the boxes
//                      ├──> IsConnected (net/): the status light at start-up
//                      ├──> CheckForUpdateAndTell (window/updateprompt): VER; asks
//                      │    UpdateCheck (net/), which only answers, then tells the user
//                      └──> Platform:: (window/platform/): message boxes, single
//                           copy, program directory, pictures, drag
//
// Everything runs on the one GUI thread, one event at a time.

#include <QHash>
#include <QWidget>

#include <functional>

class AboutPanel;
class PictureButton;
class QComboBox;
class QLineEdit;
class QProgressBar;
class SkinPicture;
class SkinStyle;
struct AppendResult;
struct CityEntry;

// The skinned main window: a map in the left column, its world-map marker in
// the right one, MAKE NEW CITY at the bottom and the small buttons and the
// status light at the top right. Controls carry the names they had in the
// window designer of the first version, as object names too.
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
    bool EndedAtStart() const { return endedAtStart_; }

    // The thirteen boxes as they read now.
    CityEntry Entry() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void CreateControls();
    void ConnectButtons();
    void Load(const std::function<bool()>& isConnected);
    void MakeNewCity();
    void TellAppendFailure(const AppendResult& result);
    void OpenAbout();
    void ReturnFromAbout();
    template<typename T>
    T* Made(const char* name) const;

    QLineEdit* Text1 = nullptr;      // MapNumber
    QLineEdit* Text2 = nullptr;      // MapFile
    QLineEdit* Text3 = nullptr;      // LookupName
    QLineEdit* Text4 = nullptr;      // AreaNumber
    QLineEdit* Text5 = nullptr;      // AreaName
    QLineEdit* Text6 = nullptr;      // WorldX
    QLineEdit* Text7 = nullptr;      // WorldY
    QLineEdit* Text8 = nullptr;      // Label
    QComboBox* Combo1 = nullptr;     // Saved
    QComboBox* Combo2 = nullptr;     // DeadBodies
    QComboBox* Combo3 = nullptr;     // StartState
    QComboBox* Combo4 = nullptr;     // Size
    QComboBox* Combo5 = nullptr;     // Music
    PictureButton* Image2 = nullptr; // MAKE NEW CITY
    PictureButton* Image4 = nullptr; // update check
    PictureButton* Image5 = nullptr; // about panel
    PictureButton* Image6 = nullptr; // exit
    SkinPicture* Image7 = nullptr;   // the status light
    QWidget* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    AboutPanel* Form2 = nullptr; // made at its first showing
    SkinStyle* skin_ = nullptr;
    QHash<QByteArray, QWidget*> controls_; // every control of the skin table by name
    std::function<QString()> programDirectory_;
    bool endedAtStart_ = false;
};
