#pragma once

#include <QAccessibleWidget>

class QComboBox;

// What screen readers learn of a drop-down box: its name (what the box is
// for), its value (the text it shows), a way to open its list, and its two
// parts as children: the list it drops down, then the line it edits. Qt's
// own interface for combo boxes answers the name with the current value on
// Linux, so a reader would announce "01hub" rather than "Music"; and a plain
// widget's interface would leave the list out of the box's children while
// the list names the box as its parent.
class ComboBoxAccessible : public QAccessibleWidget
{
  public:
    explicit ComboBoxAccessible(QComboBox* box);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // Makes every QComboBox of the program use this interface; call once
    // before the first box is made.
    static void install();

    // Has the box's list, each time it opens, tell readers the item it opens
    // on: Qt tells them of the item before the list shows, then only that the
    // list as a whole has the focus.
    static void sayItemOnOpening(QComboBox* box);

  private:
    QComboBox* box() const;
};
