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
class FindingMarks : public QObject
{
  public:
    // Takes the boxes of the skin table among `window`'s children, and checks
    // the entry they make after each change to one of them.
    FindingMarks(QWidget* window, Announcer* announcer);

    // The thirteen boxes as they read now.
    CityEntry entry() const;

    // From now on every box is judged, an untouched or empty one too.
    void judgeEveryBox();

    // Judges against the modder's game from now on (nothing: the unmodded
    // game, as without one), with text counted in `codePage` (0: the
    // system's), and marks the boxes again.
    void setGame(std::optional<GameFacts> game, int codePage);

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
        // What it shows now.
        std::optional<EntryFinding::Severity> severity;
        QList<EntryFinding> findings;
    };

    void check();
    void mark(Box& box,
              std::optional<EntryFinding::Severity> severity,
              QList<EntryFinding> findings);

    QList<Box> m_boxes;
    Announcer* m_announcer;
    std::optional<GameFacts> m_game;
    int m_codePage = 0;
};
