#include "mainwindow.h"

#include "aboutpanel.h"
#include "appendcityentry.h"
#include "cityentry.h"
#include "connectionprobe.h"
#include "outlineshape.h"
#include "picturebutton.h"
#include "platform.h"
#include "singlelinevalidator.h"
#include "skinstyle.h"
#include "updatecheck.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>

namespace {

// The skin's colours.
const QColor BoxBackground(15, 26, 57);
const QColor BoxText(202, 227, 251);
const QColor FrameColour(175, 209, 233);
const QColor DividerColour(135, 163, 199);

QFont BoxFont()
{
    // Verdana where it is installed, otherwise the nearest sans font.
    QFont font;
    font.setFamilies({ QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"),
                       QStringLiteral("Bitstream Vera Sans"), QStringLiteral("Liberation Sans") });
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}

// Colours of the boxes and their drop-down lists.
QPalette BoxPalette()
{
    QPalette palette;
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::Base, BoxBackground);
        palette.setColor(group, QPalette::Window, BoxBackground);
        palette.setColor(group, QPalette::Text, BoxText);
        palette.setColor(group, QPalette::WindowText, BoxText);
        palette.setColor(group, QPalette::Button, QColor(0xC0, 0xD0, 0xE0));
        palette.setColor(group, QPalette::ButtonText, QColor(0x27, 0x36, 0x53));
        palette.setColor(group, QPalette::Highlight, QColor(0x40, 0x50, 0x70));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    return palette;
}

} // namespace

MainWindow::MainWindow()
    : MainWindow(IsConnected)
{
}

MainWindow::MainWindow(std::function<bool()> isConnected)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Platform::ProgramTitle);
    setFixedSize(395, 301);
    CreateControls();
    Load(isConnected);

    // Centred on the screen it first appears on.
    if (const QScreen* screen = this->screen()) {
        QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
}

MainWindow::~MainWindow()
{
    delete Form2;
}

void MainWindow::CreateControls()
{
    const QFont font = BoxFont();
    const QPalette palette = BoxPalette();
    skin_ = new SkinStyle;
    skin_->setParent(this);

    // Controls are created back to front: outlines under the boxes they frame.
    struct Outline
    {
        const char* name;
        QRect rect;
    };
    const Outline outlines[] = {
        { "Shape1", { 22, 64, 77, 18 } },  { "Shape2", { 22, 86, 77, 18 } },
        { "Shape3", { 22, 108, 77, 18 } }, { "Shape4", { 211, 64, 77, 18 } },
        { "Shape5", { 211, 86, 77, 18 } }, { "Shape6", { 211, 108, 37, 18 } },
        { "Shape7", { 250, 108, 38, 18 } }, { "Shape8", { 211, 181, 77, 18 } },
    };
    for (const Outline& o : outlines) {
        auto* shape = new OutlineShape(OutlineShape::Kind::Rectangle, FrameColour, this);
        shape->setObjectName(QLatin1String(o.name));
        shape->setGeometry(o.rect);
    }
    auto* line = new OutlineShape(OutlineShape::Kind::Line, DividerColour, this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setGeometry(0, 53, 395, 1);

    struct Caption
    {
        const char* name;
        const char* picture;
        QRect rect;
    };
    const Caption captions[] = {
        { "Image24", "caption_map", { 83, 34, 29, 11 } },
        { "Image25", "caption_marker", { 271, 34, 50, 11 } },
        { "Image26", "caption_number", { 108, 67, 50, 11 } },
        { "Image28", "caption_mapfile", { 108, 89, 56, 11 } },
        { "Image29", "caption_name", { 108, 111, 36, 11 } },
        { "Image20", "caption_music", { 108, 135, 39, 11 } },
        { "Image21", "caption_saved", { 108, 160, 43, 11 } },
        { "Image1", "caption_bodiesoff", { 108, 185, 70, 11 } },
        { "Image27", "caption_number", { 297, 67, 50, 11 } },
        { "Image30", "caption_name", { 297, 89, 36, 11 } },
        { "Image31", "caption_worldmapxy", { 297, 112, 84, 11 } },
        { "Image23", "caption_visible", { 297, 135, 49, 11 } },
        { "Image22", "caption_size", { 297, 160, 32, 11 } },
        { "Image32", "caption_label", { 297, 184, 43, 11 } },
    };
    for (const Caption& c : captions) {
        auto* caption = new QLabel(this);
        caption->setObjectName(QLatin1String(c.name));
        caption->setGeometry(c.rect);
        Platform::SetPicture(caption, QLatin1String(c.picture));
    }

    struct TextBox
    {
        QLineEdit* MainWindow::*member;
        const char* name;
        QRect rect;
        const char* accessibleName;
    };
    const TextBox textBoxes[] = {
        { &MainWindow::Text1, "Text1", { 24, 66, 74, 15 }, "Map number" },
        { &MainWindow::Text2, "Text2", { 24, 88, 74, 15 }, "Map file" },
        { &MainWindow::Text3, "Text3", { 24, 110, 74, 15 }, "Map lookup name" },
        { &MainWindow::Text4, "Text4", { 213, 66, 74, 15 }, "Area number" },
        { &MainWindow::Text5, "Text5", { 213, 88, 74, 15 }, "Area name" },
        { &MainWindow::Text6, "Text6", { 212, 110, 35, 15 }, "World map X" },
        { &MainWindow::Text7, "Text7", { 251, 110, 36, 15 }, "World map Y" },
        { &MainWindow::Text8, "Text8", { 213, 183, 74, 15 }, "Label" },
    };
    for (const TextBox& t : textBoxes) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QLatin1String(t.name));
        box->setGeometry(t.rect);
        box->setFont(font);
        box->setPalette(palette);
        box->setFrame(false);
        box->setAlignment(Qt::AlignCenter);
        box->setValidator(new SingleLineValidator(box));
        box->setAccessibleName(QLatin1String(t.accessibleName));
        this->*t.member = box;
    }

    struct ComboBox
    {
        QComboBox* MainWindow::*member;
        const char* name;
        QRect rect;
        const QStringList& choices;
        QString initial;
        const char* accessibleName;
    };
    const CityEntry initial;
    const ComboBox comboBoxes[] = {
        { &MainWindow::Combo5, "Combo5", { 22, 130, 77, 21 }, Choices::Music(), initial.Music,
          "Music" },
        { &MainWindow::Combo1, "Combo1", { 22, 155, 77, 21 }, Choices::Saved(), initial.Saved,
          "Saved" },
        { &MainWindow::Combo2, "Combo2", { 22, 180, 77, 21 }, Choices::DeadBodies(),
          initial.DeadBodies, "Bodies off" },
        { &MainWindow::Combo3, "Combo3", { 211, 130, 77, 21 }, Choices::StartState(),
          initial.StartState, "Visible at start" },
        { &MainWindow::Combo4, "Combo4", { 211, 155, 77, 21 }, Choices::Size(), initial.Size,
          "Size" },
    };
    for (const ComboBox& c : comboBoxes) {
        auto* box = new QComboBox(this);
        box->setObjectName(QLatin1String(c.name));
        box->setGeometry(c.rect);
        box->setFont(font);
        box->setStyle(skin_);
        box->setPalette(palette);
        box->setEditable(true);
        // A plain editable drop-down: what is typed stays as typed, and typing
        // never adds to the list.
        box->setCompleter(nullptr);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMaxVisibleItems(12);
        box->addItems(c.choices);
        box->setCurrentText(c.initial);
        box->lineEdit()->setAlignment(Qt::AlignCenter);
        box->lineEdit()->setFont(font);
        box->setValidator(new SingleLineValidator(box));
        box->setAccessibleName(QLatin1String(c.accessibleName));
        this->*c.member = box;
    }

    struct Button
    {
        PictureButton* MainWindow::*member;
        const char* name;
        const char* picture;
        QRect rect;
        const char* accessibleName;
        void (MainWindow::*action)();
    };
    const Button buttons[] = {
        { &MainWindow::Image2, "Image2", "button_makenewcity", { 145, 226, 103, 18 },
          "Make new city", &MainWindow::MakeNewCity },
        { &MainWindow::Image4, "Image4", "button_ver", { 337, 3, 17, 15 }, "Check for update",
          nullptr },
        { &MainWindow::Image5, "Image5", "button_about", { 356, 3, 17, 15 }, "About",
          &MainWindow::OpenAbout },
        { &MainWindow::Image6, "Image6", "button_off", { 375, 3, 17, 15 }, "Exit", nullptr },
    };
    for (const Button& b : buttons) {
        const QString picture = QLatin1String(b.picture);
        auto* button = new PictureButton(picture + QStringLiteral("_normal"),
                                         picture + QStringLiteral("_pressed"), this);
        button->setObjectName(QLatin1String(b.name));
        button->setGeometry(b.rect);
        button->setAccessibleName(QLatin1String(b.accessibleName));
        if (b.action)
            connect(button, &PictureButton::clicked, this, b.action);
        this->*b.member = button;
    }
    Image4->setToolTip(QStringLiteral("Check for a newer version"));
    Image5->setToolTip(QStringLiteral("About"));
    Image6->setToolTip(QStringLiteral("Exit"));
    connect(Image4, &PictureButton::clicked, this, [] { CheckForUpdate(); });
    connect(Image6, &PictureButton::clicked, this, [] { Platform::EndProgram(); });

    StatusLight = new QLabel(this);
    StatusLight->setObjectName(QStringLiteral("Image7"));
    StatusLight->setGeometry(324, 6, 9, 9);
    Platform::SetPicture(StatusLight, QStringLiteral("light_offline"));

    Label1 = new QWidget(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(7, 3, 89, 16);
    Label1->setToolTip(QStringLiteral("v1.0b (2003)"));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(61, 256, 270, 13);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setStyle(skin_);

    setTabOrder(Text1, Combo1);
    setTabOrder(Combo1, Combo2);
    setTabOrder(Combo2, Combo3);
    setTabOrder(Combo3, Combo4);
    setTabOrder(Combo4, Combo5);
    setTabOrder(Combo5, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Text4);
    setTabOrder(Text4, Text5);
    setTabOrder(Text5, Text6);
    setTabOrder(Text6, Text7);
    setTabOrder(Text7, Text8);
    Text1->setFocus();
}

void MainWindow::Load(const std::function<bool()>& isConnected)
{
    if (Platform::IsAnotherCopyRunning()) {
        Platform::ShowMessage(QStringLiteral("Program is already working!"));
        Platform::EndProgram();
    }
    Platform::SetProgressBarColours(ProgressBar1, FrameColour, BoxBackground);
    if (isConnected()) {
        Platform::SetPicture(StatusLight, QStringLiteral("light_online"));
        Platform::SetToolTip(StatusLight, QStringLiteral("Online"));
    } else {
        Platform::SetPicture(StatusLight, QStringLiteral("light_offline"));
        Platform::SetToolTip(StatusLight, QStringLiteral("Offline"));
    }
}

CityEntry MainWindow::Entry() const
{
    CityEntry entry;
    entry.MapNumber = Text1->text();
    entry.MapFile = Text2->text();
    entry.LookupName = Text3->text();
    entry.Music = Combo5->currentText();
    entry.Saved = Combo1->currentText();
    entry.DeadBodies = Combo2->currentText();
    entry.AreaNumber = Text4->text();
    entry.AreaName = Text5->text();
    entry.WorldX = Text6->text();
    entry.WorldY = Text7->text();
    entry.StartState = Combo3->currentText();
    entry.Size = Combo4->currentText();
    entry.Label = Text8->text();
    return entry;
}

void MainWindow::MakeNewCity()
{
    const AppendResult result = AppendCityEntry(Entry(), Platform::GetProgramDirectory());
    if (!result.ok())
        Platform::ShowMessage(result.message());
}

void MainWindow::OpenAbout()
{
    if (!Form2) {
        Form2 = new AboutPanel;
        connect(Form2, &AboutPanel::returnRequested, this, &MainWindow::ReturnFromAbout);
    }
    Platform::HideWindow(this);
    Platform::ShowWindow(Form2);
}

void MainWindow::ReturnFromAbout()
{
    Platform::HideWindow(Form2);
    Platform::SetVisible(this);
    Platform::SetFocus(this);
}

void MainWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, Platform::Picture(QStringLiteral("background"), devicePixelRatioF()));
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    // Only the background drags: presses on captions, the logo label and
    // the other controls end here too, and stay put.
    if (event->button() != Qt::LeftButton || childAt(event->position().toPoint()))
        return;
    Platform::StartDragMove(this, event->globalPosition());
}
