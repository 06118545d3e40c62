#pragma once

#include <QAccessibleWidget>

class QComboBox;

// What screen readers learn of a drop-down box: its name (what the box is
// for), its value (the text it shows) and a way to open its list. Qt's own
// interface for combo boxes answers the name with the current value on
// Linux, so a reader would announce "01hub" rather than "Music".
class ComboBoxAccessible : public QAccessibleWidget
{
  public:
    explicit ComboBoxAccessible(QComboBox* box);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // Makes every QComboBox of the program use this interface; call once
    // before the first box is made.
    static void install();

  private:
    QComboBox* box() const;
};
