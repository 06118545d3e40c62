#pragma once

#include <QProxyStyle>

// Draws the drop-down boxes and the progress bar flat in the skin's colours,
// taken from each control's palette: Base and Text for the field, Button and
// ButtonText for the drop-down plate, Highlight for the bar's fill. Palettes
// rather than style sheets keep start-up light.
class SkinStyle : public QProxyStyle
{
  public:
    SkinStyle();

    // A drop-down box whose property of this name holds a QColor has its rim
    // drawn in that colour, focused or not, in place of the skin's own.
    static constexpr char rimColourProperty[] = "rimColour";

    QRect subControlRect(ComplexControl control,
                         const QStyleOptionComplex* option,
                         SubControl subControl,
                         const QWidget* widget) const override;
    int styleHint(StyleHint hint,
                  const QStyleOption* option,
                  const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    void drawComplexControl(ComplexControl control,
                            const QStyleOptionComplex* option,
                            QPainter* painter,
                            const QWidget* widget) const override;
    void drawControl(ControlElement element,
                     const QStyleOption* option,
                     QPainter* painter,
                     const QWidget* widget) const override;
};
