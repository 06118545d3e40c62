#pragma once

#include "cityentry.h"
#include "entrycheck.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class Announcer;
class OutlineShape;
class QWidget;

// Shows on the boxes themselves, as the user types or picks, what the game
// will do with their texts: a box with a finding takes a warning colour on its
// frame (the outline around a text box, the drop-down box's own rim), the
// stronger colour where the game fails, and the findings' sentences as its
// tooltip and accessible description. A box with none looks as the skin draws
// it. The description names the boxes as screen readers do ("Map lookup
// name" where the sentence says NAME), and when the box being typed in gains,
// changes or loses its mark, the announcer says so once. A box is judged once it has been edited,
// and every box once MAKE NEW CITY has been clicked, so a fresh window carries no mark and costs
// nothing at start-up.
//
// A box can also be set aside: greyed, out of reach, its outline dimmed. One
// set aside may show a value other than its own (the town a map joins has
// its name, position and label already); what was typed in it stays the
// box's text for the entry and comes back when the box is given back.
class FindingMarks : public QObject
{
  public:
    // Takes the boxes of the skin table among `window`'s children, and checks
    // the entry they make after each change to one of them.
    FindingMarks(QWidget* window, Announcer* announcer);

    // The boxes as they read now; a box showing another value reads as
    // what was typed in it.
    CityEntry entry() const;

    // From now on every box is judged, an untouched or empty one too.
    void judgeEveryBox();

    // Judges against the modder's game from now on (nothing: the unmodded
    // game, as without one), with text counted in `codePage` (0: the
    // system's), and marks the boxes again.
    void setGame(std::optional<GameFacts> game, int codePage);

    // Greys the box of `field` and takes it out of reach, or gives it back.
    void setAvailable(QString CityEntry::*field, bool available);
    // Shows `value` in the box of `field` instead of what was typed there,
    // which it keeps; nothing shows the typed text again.
    void showInstead(QString CityEntry::*field, const std::optional<QString>& value);
    // What the box of `field` says without a mark: its tooltip and the
    // description screen readers read, which then follows the findings'
    // sentences in the description of a marked box.
    void setHelp(QString CityEntry::*field, const QString& toolTip, const QString& description);

  private:
    struct Box
    {
        QString CityEntry::*field;
        QWidget* box;
        OutlineShape* outline; // text boxes only
        // What the box carries without a mark.
        QColor frame;
        QString toolTip;
        QString description;
        bool judged = false;
        bool available = true;
        bool helpStays = false; // set by setHelp

        // What was typed in the box while it shows another value.
        std::optional<QString> typed;
        // What it shows now.
        std::optional<EntryFinding::Severity> severity;
        QList<EntryFinding> findings;
    };

    Box& boxOf(QString CityEntry::*field);
    QColor restingFrame(const Box& box) const;
    QString descriptionOf(const Box& box,
                          std::optional<EntryFinding::Severity> severity,
                          const QList<EntryFinding>& findings) const;
    void check();
    void mark(Box& box,
              std::optional<EntryFinding::Severity> severity,
              QList<EntryFinding> findings);

    QList<Box> m_boxes;
    Announcer* m_announcer;
    std::optional<GameFacts> m_game;
    int m_codePage = 0;
};
