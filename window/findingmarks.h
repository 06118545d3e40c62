#pragma once

#include "cityentry.h"
#include "entrycheck.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class OutlineShape;
class QWidget;

// Shows on the boxes themselves, as the user types or picks, what the game
// will do with their texts: a box with a finding takes a warning colour on its
// frame (the outline around a text box, the drop-down box's own rim), the
// stronger colour where the game fails, and the findings' sentences as its
// tooltip and accessible description. A box with none looks as the skin draws
// it. Nothing is checked before the first change, so a fresh window carries
// no mark and costs nothing at start-up.
class FindingMarks : public QObject
{
  public:
    // Watches the boxes of the skin table among `window`'s children and
    // checks `entry()` after each change to one of them.
    FindingMarks(QWidget* window, std::function<CityEntry()> entry);

    // Marks the boxes for `findings`, clearing the marks of boxes it omits.
    void Show(const QList<EntryFinding>& findings);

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
        // What it shows now.
        std::optional<EntryFinding::Severity> severity;
        QStringList sentences;
    };

    void Mark(Box& box, std::optional<EntryFinding::Severity> severity, QStringList sentences);

    QList<Box> boxes_;
    std::function<CityEntry()> entry_;
};
