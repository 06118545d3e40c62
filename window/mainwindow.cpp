#include "mainwindow.h"

#include "aboutpanel.h"
#include "appendcityentry.h"
#include "cityentry.h"
#include "comboboxaccessible.h"
#include "connectionprobe.h"
#include "devicepixels.h"
#include "findingmarks.h"
#include "outlineshape.h"
#include "picturebutton.h"
#include "platform.h"
#include "singlelinevalidator.h"
#include "skin.h"
#include "skinpicture.h"
#include "skinstyle.h"
#include "updateprompt.h"

#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>

namespace {

// Colours of the boxes and their drop-down lists.
QPalette BoxPalette()
{
    QPalette palette;
    for (QPalette::ColorGroup group :
         { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::Base, QColor(Skin::Colour::BoxBackground));
        palette.setColor(group, QPalette::Window, QColor(Skin::Colour::BoxBackground));
        palette.setColor(group, QPalette::Text, QColor(Skin::Colour::BoxText));
        palette.setColor(group, QPalette::WindowText, QColor(Skin::Colour::BoxText));
        palette.setColor(group, QPalette::Button, QColor(Skin::Colour::FaceSmall));
        palette.setColor(group, QPalette::ButtonText, QColor(Skin::Colour::Ink));
        palette.setColor(group, QPalette::Highlight, QColor(Skin::Colour::Edge));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    return palette;
}

QString TextOf(const QWidget* box)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->currentText();
    return static_cast<const QLineEdit*>(box)->text();
}

} // namespace

MainWindow::MainWindow()
  : MainWindow(IsConnected)
{
}

MainWindow::MainWindow(std::function<bool()> isConnected, std::function<QString()> programDirectory)
  : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
  , programDirectory_(programDirectory ? std::move(programDirectory)
                                       : std::function<QString()>(Platform::GetProgramDirectory))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Skin::ProgramTitle());
    setFixedSize(Skin::WindowSize);
    CreateControls();
    ConnectButtons();
    new FindingMarks(this, [this] { return Entry(); });
    Load(isConnected);

    // Centred on the screen it first appears on.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow()
{
    delete Form2;
}

template<typename T>
T* MainWindow::Made(const char* name) const
{
    auto* control = qobject_cast<T*>(controls_.value(name));
    Q_ASSERT(control);
    return control;
}

void MainWindow::CreateControls()
{
    ComboBoxAccessible::Install();
    // The boxes are the window's only text: they take the window's font, set
    // here once before any of them exists, so none has to change its font.
    setFont(Skin::BoxFont());
    const QPalette palette = BoxPalette();
    skin_ = new SkinStyle;
    skin_->setParent(this);

    for (const Skin::Control& row : Skin::Controls()) {
        const QString name = QLatin1String(row.name);
        QWidget* control = nullptr;
        switch (row.kind) {
            case Skin::Kind::Outline:
                control = new OutlineShape(
                  OutlineShape::Kind::Rectangle, QColor(Skin::Colour::Frame), this);
                break;
            case Skin::Kind::Line:
                control =
                  new OutlineShape(OutlineShape::Kind::Line, QColor(Skin::Colour::Divider), this);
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
                control = box;
                break;
            }
            case Skin::Kind::ComboBox: {
                auto* box = new QComboBox(this);
                box->setStyle(skin_);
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
                control->setToolTip(Skin::VersionText());
                break;
            case Skin::Kind::ProgressBar: {
                auto* bar = new QProgressBar(this);
                bar->setRange(0, 100);
                bar->setValue(0);
                bar->setStyle(skin_);
                control = bar;
                break;
            }
        }
        control->setObjectName(name);
        control->setGeometry(row.rect);
        if (row.accessibleName)
            control->setAccessibleName(QLatin1String(row.accessibleName));
        controls_.insert(row.name, control);
    }

    Text1 = Made<QLineEdit>("Text1");
    Text2 = Made<QLineEdit>("Text2");
    Text3 = Made<QLineEdit>("Text3");
    Text4 = Made<QLineEdit>("Text4");
    Text5 = Made<QLineEdit>("Text5");
    Text6 = Made<QLineEdit>("Text6");
    Text7 = Made<QLineEdit>("Text7");
    Text8 = Made<QLineEdit>("Text8");
    Combo1 = Made<QComboBox>("Combo1");
    Combo2 = Made<QComboBox>("Combo2");
    Combo3 = Made<QComboBox>("Combo3");
    Combo4 = Made<QComboBox>("Combo4");
    Combo5 = Made<QComboBox>("Combo5");
    Image2 = Made<PictureButton>("Image2");
    Image4 = Made<PictureButton>("Image4");
    Image5 = Made<PictureButton>("Image5");
    Image6 = Made<PictureButton>("Image6");
    Image7 = Made<SkinPicture>("Image7");
    Label1 = Made<QWidget>("Label1");
    ProgressBar1 = Made<QProgressBar>("ProgressBar1");

    const auto order = Skin::TabOrder();
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(controls_.value(order[i - 1]), controls_.value(order[i]));
    controls_.value(order.front())->setFocus();
}

// The picture buttons stay out of the Tab chain; each has a shortcut instead,
// which shows the button pressed while it acts and is named in its tooltip.
void MainWindow::ConnectButtons()
{
    struct Keys
    {
        PictureButton* button;
        QKeySequence shortcut;
        QKeySequence alsoShortcut;
    };
    const Keys keys[] = {
        { Image2, QKeySequence(Qt::CTRL | Qt::Key_Enter), QKeySequence(Qt::CTRL | Qt::Key_Return) },
        { Image4, QKeySequence(Qt::CTRL | Qt::Key_U), {} },
        { Image5, QKeySequence(Qt::Key_F1), {} },
        { Image6, QKeySequence(Qt::CTRL | Qt::Key_Q), {} },
    };
    for (const Keys& k : keys) {
        k.button->setShortcut(k.shortcut);
        if (!k.alsoShortcut.isEmpty()) {
            auto* also = new QShortcut(k.alsoShortcut, this);
            connect(also, &QShortcut::activated, k.button, [b = k.button] { b->animateClick(); });
        }
        k.button->setToolTip(QStringLiteral("%1 (%2)").arg(
          k.button->accessibleName(), k.shortcut.toString(QKeySequence::NativeText)));
    }

    connect(Image2, &PictureButton::clicked, this, &MainWindow::MakeNewCity);
    connect(Image4, &PictureButton::clicked, this, [this] { CheckForUpdateAndTell(this); });
    connect(Image5, &PictureButton::clicked, this, &MainWindow::OpenAbout);
    connect(Image6, &PictureButton::clicked, this, [] { Platform::EndProgram(); });
}

void MainWindow::Load(const std::function<bool()>& isConnected)
{
    if (Platform::IsAnotherCopyRunning()) {
        Platform::ShowMessage(QStringLiteral("Program is already working!"));
        Platform::EndProgram();
        endedAtStart_ = true;
        return;
    }
    Platform::SetProgressBarColours(
      ProgressBar1, QColor(Skin::Colour::Frame), QColor(Skin::Colour::BoxBackground));
    const bool online = isConnected();
    const QString light = QLatin1String(Skin::Find("Image7").picture);
    Image7->setPicture(light + (online ? QStringLiteral("_online") : QStringLiteral("_offline")));
    Image7->setToolTip(online ? QStringLiteral("Online") : QStringLiteral("Offline"));
    Image7->setAccessibleName(online ? QStringLiteral("Connection: online")
                                     : QStringLiteral("Connection: offline"));
}

CityEntry MainWindow::Entry() const
{
    CityEntry entry;
    for (const Skin::Control& row : Skin::Controls())
        if (row.field)
            entry.*row.field = TextOf(controls_.value(row.name));
    return entry;
}

void MainWindow::MakeNewCity()
{
    const AppendResult result = AppendCityEntry(Entry(), programDirectory_());
    if (!result.ok())
        TellAppendFailure(result);
}

// The writer's own sentence names the file and the reason. Where the folder
// is closed to writing, as after copying the program under a system folder,
// the user is also told the way out.
void MainWindow::TellAppendFailure(const AppendResult& result)
{
    QString text = result.message();
    if (result.notWritable)
        text += QStringLiteral("\n\nMove the %1 folder to a place you can write to, such as "
                               "your home folder, and start the program from there.")
                  .arg(Skin::ProgramName());
    Platform::ShowMessage(text, Platform::Buttons::Ok, {}, Platform::Icon::Warning);
}

void MainWindow::OpenAbout()
{
    if (!Form2) {
        Form2 = new AboutPanel;
        connect(Form2, &AboutPanel::returnRequested, this, &MainWindow::ReturnFromAbout);
    }
    hide();
    Form2->show();
    Form2->activateWindow();
}

void MainWindow::ReturnFromAbout()
{
    Form2->hide();
    show();
    raise();
    activateWindow();
}

void MainWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect target = DevicePixels::Snap(painter, rect());
    DevicePixels::Begin(painter);
    DevicePixels::DrawPicture(painter, target, QLatin1String(Skin::BackgroundPicture));
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    // Only the background drags: presses on captions, the logo label and
    // the other controls end here too, and stay put.
    if (event->button() != Qt::LeftButton || childAt(event->position().toPoint()))
        return;
    Platform::StartDragMove(this, event->globalPosition());
}
