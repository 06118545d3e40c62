#pragma once

#include <QLabel>
#include <QString>

// A button drawn as a picture: the pressed face while any mouse button is
// held on it, the normal face once it is released (wherever the mouse then
// is), and clicked() when a left-button press and its release both happen
// over it.
class PictureButton : public QLabel
{
    Q_OBJECT

public:
    PictureButton(const QString& normalPicture, const QString& pressedPicture, QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString normalPicture_;
    QString pressedPicture_;
    Qt::MouseButtons held_;
};
