#pragma once

#include <QAbstractButton>
#include <QString>

// A button drawn as a picture: the pressed face while any mouse button is
// held on it (or while its shortcut presses it), the normal face once it is
// released or the mouse leaves it. Only a left-button press and release over
// it click it. It takes no keyboard focus: the boxes alone form the Tab chain,
// and the keyboard reaches the button through its shortcut.
class PictureButton : public QAbstractButton
{
    Q_OBJECT

  public:
    PictureButton(const QString& normalPicture, const QString& pressedPicture, QWidget* parent);

    // A picture for the button while it is disabled; without one it keeps
    // showing its normal face.
    void setDisabledPicture(const QString& picture);

    // The name of the picture the button shows now.
    QString currentPicture() const;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QString m_normalPicture;
    QString m_pressedPicture;
    QString m_disabledPicture;
    // Buttons other than the left one held down on this button; the left one
    // is QAbstractButton's own down state.
    Qt::MouseButtons m_otherButtonsDown;
    bool m_otherButtonsInside = false;
};
