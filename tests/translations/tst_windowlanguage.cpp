// The window in the user's language. The test runs once for each translated
// language with LANGUAGE set to it (see CMakeLists.txt) and starts as the
// program does: the translations installed right after the application is
// made, from the system's UI languages. What the user sees is then checked
// word for word: a button's tooltip, a box's spoken name, the update check's
// message boxes with their buttons, the about card and the world-map window.

#include "aboutpanel.h"
#include "application.h"
#include "mainwindow.h"
#include "picturebutton.h"
#include "privateruntimedir.h"
#include "skin.h"
#include "translations.h"
#include "updatecheck.h"
#include "updateprompt.h"
#include "worldmapwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The words the test expects, in the language it runs in.
struct Words
{
    const char* updateButton;
    const char* mapNumberBox;
    const char* updatingTitle;
    const char* newVersion;
    const char* yes;
    const char* no;
    const char* noHost;
    const char* ok;
    const char* aboutWayBack;
    const char* worldMapTitle;
    const char* placeTheTown;
};

const Words russian = {
    .updateButton = "Проверить обновления",
    .mapNumberBox = "Номер карты",
    .updatingTitle = "Обновление...",
    .newVersion = "На сервере есть новая версия программы. Скачать её?",
    .yes = "&Да",
    .no = "&Нет",
    .noHost = "Не удалось найти сервер. Подключитесь к интернету или попробуйте позже.",
    .ok = "&ОК",
    .aboutWayBack = "Щёлкните, чтобы вернуться, или нажмите Enter, пробел или Esc.",
    .worldMapTitle = "Глобальная карта — %1",
    .placeTheTown = "щёлкните, чтобы поставить новую локацию",
};

const Words polish = {
    .updateButton = "Sprawdź aktualizacje",
    .mapNumberBox = "Numer mapy",
    .updatingTitle = "Aktualizacja...",
    .newVersion = "Na serwerze jest nowa wersja programu. Pobrać ją?",
    .yes = "&Tak",
    .no = "&Nie",
    .noHost = "Nie można odnaleźć serwera. Połącz się z internetem lub spróbuj później.",
    .ok = "&OK",
    .aboutWayBack = "Kliknij, aby wrócić, albo naciśnij Enter, spację lub Esc.",
    .worldMapTitle = "Mapa świata – %1",
    .placeTheTown = "kliknij, aby umieścić nową lokację",
};

// Answers the next message box with No or OK and keeps what it
// showed, the buttons' words in the order shown.
class MessageBoxReader : public QObject
{
  public:
    MessageBoxReader()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || seen)
                return;
            seen = true;
            title = box->windowTitle();
            text = box->text();
            for (QMessageBox::StandardButton b :
                 { QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok })
                if (QAbstractButton* button = box->button(b))
                    buttons << button->text();
            // No to the download, so that no browser is asked for.
            QAbstractButton* answer = box->button(QMessageBox::No);
            (answer ? answer : box->buttons().value(0))->click();
        });
        m_timer.start(10);
    }

    bool seen = false;
    QString title;
    QString text;
    QStringList buttons;

  private:
    QTimer m_timer;
};

} // namespace

class TestWindowLanguage : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void buttonTooltipAndBoxName();
    void updateMessageBoxes_data();
    void updateMessageBoxes();
    void aboutCard();
    void worldMapWindow();

  private:
    QString m_language;
    const Words* m_words = nullptr;
};

void TestWindowLanguage::initTestCase()
{
    QVERIFY(usePrivateRuntimeDir());
    // The language ctest gave this run, as the system reports it.
    const QStringList ui = QLocale::system().uiLanguages();
    QVERIFY2(!ui.isEmpty(), "no UI language");
    const QLocale::Language first = QLocale(ui.first()).language();
    QVERIFY2(first == QLocale::Russian || first == QLocale::Polish,
             qPrintable(ui.join(u' ') + QStringLiteral(": run with LANGUAGE=ru or pl")));
    m_words = first == QLocale::Russian ? &russian : &polish;

    m_language = Translations::installTranslations(*qApp);
    QCOMPARE(m_language, QString(first == QLocale::Russian ? "ru" : "pl"));
    Platform::prepareApplication();
}

void TestWindowLanguage::buttonTooltipAndBoxName()
{
    MainWindow window([] { return false; });
    QVERIFY(!window.endedAtStart());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto* update = window.findChild<PictureButton*>(QStringLiteral("Image4"));
    QVERIFY(update);
    const QString keys = QKeySequence(Qt::CTRL | Qt::Key_U).toString(QKeySequence::NativeText);
    QCOMPARE(update->toolTip(), QStringLiteral("%1 (%2)").arg(m_words->updateButton, keys));
    QCOMPARE(update->accessibleName(), QString(m_words->updateButton));

    auto* mapNumber = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
    QVERIFY(mapNumber);
    QCOMPARE(mapNumber->accessibleName(), QString(m_words->mapNumberBox));
}

void TestWindowLanguage::updateMessageBoxes_data()
{
    QTest::addColumn<UpdateCheck::Outcome>("outcome");
    QTest::addColumn<bool>("question");
    QTest::newRow("another build on the server") << UpdateCheck::Outcome::OtherBuild << true;
    QTest::newRow("server out of reach") << UpdateCheck::Outcome::Unreachable << false;
}

// The update check's boxes as the user gets them; the check is made to end
// with the outcome at once instead of asking a server.
void TestWindowLanguage::updateMessageBoxes()
{
    QFETCH(UpdateCheck::Outcome, outcome);
    QFETCH(bool, question);
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    MessageBoxReader reader;
    auto* check = new UpdateCheck(QStringLiteral("127.0.0.1:9"));
    checkForUpdateAndTell(&window, check);
    emit check->finished(outcome);
    QTRY_VERIFY(reader.seen);

    QCOMPARE(reader.title, QString(m_words->updatingTitle));
    if (question) {
        QCOMPARE(reader.text, QString(m_words->newVersion));
        QCOMPARE(reader.buttons, (QStringList{ m_words->yes, m_words->no }));
    } else {
        QCOMPARE(reader.text, QString(m_words->noHost));
        QCOMPARE(reader.buttons, QStringList{ m_words->ok });
    }
}

// The card is drawn in English; what a screen reader reads of it is not.
void TestWindowLanguage::aboutCard()
{
    AboutPanel panel;
    auto* card = panel.findChild<QWidget*>(QStringLiteral("Image1"));
    QVERIFY(card);
    QVERIFY2(card->accessibleDescription().endsWith(QString(m_words->aboutWayBack)),
             qPrintable(card->accessibleDescription()));
}

void TestWindowLanguage::worldMapWindow()
{
    QLineEdit x, y, label;
    QComboBox size;
    WorldMapWindow map(nullptr, &x, &y, &size, &label);
    QCOMPARE(map.windowTitle(), QString(m_words->worldMapTitle).arg(Skin::programTitle()));
    auto* status = map.findChild<QLabel*>(QStringLiteral("WorldMapStatus"));
    QVERIFY(status);
    QVERIFY2(status->text().endsWith(QString(m_words->placeTheTown)), qPrintable(status->text()));
}

QTEST_MAIN(TestWindowLanguage)
#include "tst_windowlanguage.moc"
