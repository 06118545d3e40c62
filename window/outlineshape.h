#pragma once

#include <QColor>
#include <QWidget>

// A one-pixel outline or a one-pixel line of the skin, drawn on whole device
// pixels at every scale factor. Like the pictures of the background it takes
// no mouse input: a press on it drags the window.
class OutlineShape : public QWidget
{
  public:
    enum class Kind
    {
        Rectangle,
        Line
    };

    OutlineShape(Kind kind, QColor colour, QWidget* parent);

    QColor colour() const { return m_colour; }
    void setColour(QColor colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Kind m_kind;
    QColor m_colour;
};
