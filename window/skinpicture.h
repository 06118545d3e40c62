#pragma once

#include <QString>
#include <QWidget>

// A picture of the skin (a caption, the status light) shown at its control's
// place, sharp and whole at every scale factor.
class SkinPicture : public QWidget
{
    Q_OBJECT

  public:
    SkinPicture(const QString& picture, QWidget* parent);

    // The picture's name among the skin's pictures; the control shows the
    // new picture at once.
    QString picture() const { return m_picture; }
    void setPicture(const QString& picture);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_picture;
};
