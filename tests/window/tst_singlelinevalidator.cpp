#include "singlelinevalidator.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

// A single-line box holds no control character however text reaches it:
// pasted, typed on the keyboard or committed by an input method. Line breaks
// are dropped like the other controls, and the rest of what is pasted kept.
class TestSingleLineValidator : public QObject
{
    Q_OBJECT

  private slots:
    void pastedTextLosesControls_data();
    void pastedTextLosesControls();
    void typedControlsAreNotInserted_data();
    void typedControlsAreNotInserted();
};

namespace {

// Every C0 control character and DEL.
QString allControls()
{
    QString controls;
    for (char16_t c = 0; c < 0x20; ++c)
        controls += QChar(c);
    return controls + QChar(0x7F);
}

} // namespace

void TestSingleLineValidator::pastedTextLosesControls_data()
{
    QTest::addColumn<bool>("listBox"); // the editable box of a drop-down list
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");

    QTest::newRow("NUL") << false << "" << 0 << QStringLiteral("Map 12") + QChar(0) + "3"
                         << "Map 123" << 7;
    QTest::newRow("TAB between") << false << "ab" << 1 << "x\ty"
                                 << "axyb" << 3;
    QTest::newRow("VT and FF") << false << "" << 0 << "a\vb\fc"
                               << "abc" << 3;
    QTest::newRow("escape sequence") << false << "" << 0 << "\x1b[1mbold"
                                     << "[1mbold" << 7;
    QTest::newRow("DEL") << false << "" << 0 << "ab\x7f"
                         << "ab" << 2;
    QTest::newRow("first and last C0") << false << "" << 0
                                       << "\x01"
                                          "a\x1f"
                                       << "a" << 1;
    QTest::newRow("every control at once") << false << "ab" << 1 << "x" + allControls() + "y"
                                           << "axyb" << 3;
    QTest::newRow("controls only") << false << "abc" << 3 << "\t\x1b"
                                   << "abc" << 3;
    QTest::newRow("line break dropped, the lines after kept") << false << "ab" << 1 << "x\ty\nz"
                                                              << "axyzb" << 4;
    QTest::newRow("Den, line break, Klamath") << false << "" << 0 << "Den\r\nKlamath"
                                              << "DenKlamath" << 10;
    QTest::newRow("into a list box") << true << "" << 0 << "wind1\t"
                                     << "wind1" << 5;
}

void TestSingleLineValidator::pastedTextLosesControls()
{
    QFETCH(bool, listBox);
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);

    QLineEdit line;
    QComboBox list;
    list.setEditable(true);
    QLineEdit* edit = listBox ? list.lineEdit() : &line;
    edit->setValidator(new SingleLineValidator(edit));
    edit->setText(before);
    edit->setCursorPosition(cursor);

    QGuiApplication::clipboard()->setText(pasted);
    QCOMPARE(QGuiApplication::clipboard()->text(), pasted);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), after);
    QCOMPARE(edit->cursorPosition(), cursorAfter);
}

void TestSingleLineValidator::typedControlsAreNotInserted_data()
{
    QTest::addColumn<QChar>("control");
    const QString controls = allControls();
    for (QChar c : controls)
        QTest::newRow(qPrintable(QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'))))
          << c;
}

void TestSingleLineValidator::typedControlsAreNotInserted()
{
    QFETCH(QChar, control);

    QLineEdit edit;
    edit.setValidator(new SingleLineValidator(&edit));
    edit.setText("ab");
    edit.setCursorPosition(1);

    // A key whose text is the control character, as a terminal-style
    // keyboard layout or a key sender may deliver it.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(control));
    QApplication::sendEvent(&edit, &press);
    QCOMPARE(edit.text(), QString("ab"));

    // Text committed by an input method goes in as a whole, like a paste.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("x") + control + "y");
    QApplication::sendEvent(&edit, &commit);
    QCOMPARE(edit.text(), QString("axyb"));
}

QTEST_MAIN(TestSingleLineValidator)
#include "tst_singlelinevalidator.moc"
