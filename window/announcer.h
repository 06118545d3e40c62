#pragma once

#include <QString>
#include <QWidget>

class QAccessibleEvent;

// Tells screen readers a sentence without moving the focus: the outcome of an
// action the window shows nothing of, or a mark that appears on the box being
// typed in. Qt before 6.8 has no announcements of its own, and its change
// events for a name or a description reach Linux screen readers without the
// new text; what they do speak, whatever has the focus, is a notification
// that shows. So the announcer is an empty, unfocusable child of its window
// that screen readers know as a notification named by its last sentence, and
// each announcement tells them it shows. Where Qt has announcements, it makes a
// polite one instead.
class Announcer : public QWidget
{
    Q_OBJECT

  public:
    explicit Announcer(QWidget* window);

    // Has `sentence` spoken once, after what the reader is saying now.
    void announce(const QString& sentence);

    // The last sentence announced: the notification's name.
    QString lastSentence() const { return m_lastSentence; }

    // The sentence `event` announces, or an empty string where it announces
    // none.
    static QString announcedBy(QAccessibleEvent* event);

  private:
    QString m_lastSentence;
};
