#pragma once

// Kestrelmark in one picture:
//
//   app/main.cpp ──> MainWindow (window/) ──────────────> AppendCityEntry (entry/)
//                      │  thirteen boxes -> CityEntry        Maps.txt, City.txt, Map.msg
//                      │  picture buttons, drag, about       beside the executable
//                      ├──> IsConnected, CheckForUpdate (net/)
//                      └──> Platform:: (window/platform/): message boxes, single copy,
//                           program directory, pictures, drag, browser
//
// Everything runs on the one GUI thread, one event at a time. Only the
// platform layer calls the window system's services directly.

#include <QWidget>

#include <functional>

class AboutPanel;
class PictureButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class SkinStyle;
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
    // `isConnected`.
    explicit MainWindow(std::function<bool()> isConnected);
    MainWindow();
    ~MainWindow() override;

    // The thirteen boxes as they read now.
    CityEntry Entry() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void CreateControls();
    void Load(const std::function<bool()>& isConnected);
    void MakeNewCity();
    void OpenAbout();
    void ReturnFromAbout();

    QLineEdit* Text1 = nullptr; // MapNumber
    QLineEdit* Text2 = nullptr; // MapFile
    QLineEdit* Text3 = nullptr; // LookupName
    QLineEdit* Text4 = nullptr; // AreaNumber
    QLineEdit* Text5 = nullptr; // AreaName
    QLineEdit* Text6 = nullptr; // WorldX
    QLineEdit* Text7 = nullptr; // WorldY
    QLineEdit* Text8 = nullptr; // Label
    QComboBox* Combo1 = nullptr; // Saved
    QComboBox* Combo2 = nullptr; // DeadBodies
    QComboBox* Combo3 = nullptr; // StartState
    QComboBox* Combo4 = nullptr; // Size
    QComboBox* Combo5 = nullptr; // Music
    PictureButton* Image2 = nullptr; // MAKE NEW CITY
    PictureButton* Image4 = nullptr; // update check
    PictureButton* Image5 = nullptr; // about panel
    PictureButton* Image6 = nullptr; // exit
    QLabel* StatusLight = nullptr; // Image7
    QWidget* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    AboutPanel* Form2 = nullptr; // made at its first showing
    SkinStyle* skin_ = nullptr;
};
