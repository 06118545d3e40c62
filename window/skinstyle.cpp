/*
 * Draws the window's drop-down boxes and progress bar in the skin's look on top of Fusion, and
 * leaves every other control to Fusion. subControlRect fixes where a drop-down box's arrow plate
 * and edit field sit, and drawComplexControl paints from that same arrow rectangle, so drawing and
 * hit-testing agree. A box's rim takes a colour the widget carries under rimColourProperty,
 * otherwise the focus or normal rim, and a disabled box is blended halfway into the panel. The
 * progress bar gets a flat trough and a flat fill, with no text.
 */
#include "skinstyle.h"

#include "devicepixels.h"
#include "skin.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionProgressBar>
#include <QVariant>
#include <QWidget>

namespace {

// Width in logical pixels of the drop-down plate at a box's right end; the edit field stops one
// pixel short of it.
const int arrowWidth = 14;
const QColor rimColour(Skin::Colour::edge);
const QColor focusRimColour(Skin::Colour::frame);
const QColor plateLight(Skin::Colour::plateLight);
const QColor plateShadow(Skin::Colour::plateShadow);

// A drop-down box set aside (greyed) is drawn halfway into the panel.
QColor faded(const QColor& colour, bool enabled)
{
    if (enabled)
        return colour;
    const QColor panel(Skin::Colour::panel);
    // Each channel is the integer mean of the colour and the panel. The normal rim 0x40,0x50,0x70
    // with panel 0x0F,0x18,0x30 gives 39,52,80; alpha is left at fully opaque.
    return QColor((colour.red() + panel.red()) / 2,
                  (colour.green() + panel.green()) / 2,
                  (colour.blue() + panel.blue()) / 2);
}

} // namespace

// The proxy is built on the style registered as "Fusion", so whatever this class does not override
// is drawn by Fusion.
SkinStyle::SkinStyle()
  : QProxyStyle(QStringLiteral("Fusion"))
{
}

QRect SkinStyle::subControlRect(ComplexControl control,
                                const QStyleOptionComplex* option,
                                SubControl subControl,
                                const QWidget* widget) const
{
    if (control != CC_ComboBox)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    const QRect r = option->rect;
    switch (subControl) {
        case SC_ComboBoxArrow:
            // For a box 77 pixels wide, its local rect runs from x 0 to 76, so the arrow spans x
            // 63 to 76, 14 pixels wide, over the full height.
            return QRect(r.right() - arrowWidth + 1, r.top(), arrowWidth, r.height());
        case SC_ComboBoxEditField:
            // With the same box, the edit field runs from x 2 to 61 and one pixel in from top and
            // bottom, leaving x 62 as a gap before the plate.
            return r.adjusted(2, 1, -arrowWidth - 1, -1);
        case SC_ComboBoxFrame:
            return r;
        default:
            return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

int SkinStyle::styleHint(StyleHint hint,
                         const QStyleOption* option,
                         const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    // Lists drop below their box, as on the old desktop, rather than
    // opening over it.
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void SkinStyle::drawComplexControl(ComplexControl control,
                                   const QStyleOptionComplex* option,
                                   QPainter* painter,
                                   const QWidget* widget) const
{
    // qstyleoption_cast gives null when the option is not a combo box option; such a call, like
    // every other control, goes to Fusion unchanged.
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || !combo) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QPalette& pal = option->palette;
    const QRect r = option->rect;
    const bool enabled = option->state & State_Enabled;
    // The outer save is undone by the restore at the end, so none of the pen, brush, render hint
    // or DevicePixels changes below reach the caller's painter.
    painter->save();
    {
        // The rim on whole device pixels, as the outlines of the text boxes.
        const QRect box = DevicePixels::snap(*painter, r);
        const int width = DevicePixels::lineWidth(*painter);
        // A colour set on the widget under rimColourProperty outranks focus; without it, a focused
        // box gets the frame colour and others the edge colour.
        const QVariant marked = widget ? widget->property(rimColourProperty) : QVariant();
        const QColor rim = marked.isValid()                 ? marked.value<QColor>()
                           : option->state & State_HasFocus ? focusRimColour
                                                            : rimColour;
        // The inner save and restore return the painter to the state the rim was snapped in, so
        // the plate below is snapped from that same state.
        painter->save();
        DevicePixels::begin(*painter);
        // The whole box is filled with the rim colour, and then its inside, inset by one line
        // width on each side, is filled with the Base colour, leaving a rim exactly that wide.
        painter->fillRect(box, faded(rim, enabled));
        painter->fillRect(box.adjusted(width, width, -width, -width), pal.color(QPalette::Base));
        painter->restore();
    }

    // The drop-down plate: bevelled like the picture buttons, sunk while held.
    const QRect arrow = subControlRect(CC_ComboBox, combo, SC_ComboBoxArrow, widget);
    // The plate sinks only while the arrow itself is the active subcontrol and pressed; holding
    // the edit field leaves it raised.
    const bool sunken =
      (combo->activeSubControls & SC_ComboBoxArrow) && (option->state & State_Sunken);
    // The plate sits one pixel inside the arrow area on every side, so the box's rim shows around
    // it. With the 14 by 21 arrow above, that is 12 by 19.
    const QRect plate = DevicePixels::snap(*painter, arrow.adjusted(1, 1, -1, -1));
    const int line = DevicePixels::lineWidth(*painter);
    // The horizontal scale of the device transform turns the arrow's sizes, given in logical
    // pixels, into device pixels below.
    const qreal scale = painter->deviceTransform().m11();
    DevicePixels::begin(*painter);
    // A held plate's face is the Button colour through darker(125), which divides its lightness by
    // 1.25.
    painter->fillRect(
      plate,
      faded(sunken ? pal.color(QPalette::Button).darker(125) : pal.color(QPalette::Button),
            enabled));
    // The lit and shaded colours swap while held, so the bevel reads as pressed in rather than
    // raised.
    const QColor lit = faded(sunken ? plateShadow : plateLight, enabled);
    const QColor shaded = faded(sunken ? plateLight : plateShadow, enabled);
    // Top and left edges are lit, bottom and right shaded. The shaded lines are drawn last, so the
    // top-right and bottom-left corner pixels end up shaded.
    painter->fillRect(plate.x(), plate.y(), plate.width(), line, lit);
    painter->fillRect(plate.x(), plate.y(), line, plate.height(), lit);
    painter->fillRect(plate.x(), plate.bottom() - line + 1, plate.width(), line, shaded);
    painter->fillRect(plate.right() - line + 1, plate.y(), line, plate.height(), shaded);

    // The arrow: a triangle 7 pixels wide and 4 high, one pixel lower and to
    // the right while sunk, in whole device pixels.
    const int shift = sunken ? qRound(scale) : 0;
    const int half = qRound(3 * scale);
    const int cx = plate.x() + plate.width() / 2 + shift;
    const int top = plate.y() + (plate.height() - qRound(3 * scale)) / 2 + shift;
    painter->setPen(Qt::NoPen);
    painter->setBrush(faded(pal.color(QPalette::ButtonText), enabled));
    // Antialiasing is off so the triangle's edges fall on whole device pixels rather than blending
    // into the plate.
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QPoint triangle[] = { { cx - half, top },
                                { cx + half + 1, top },
                                { cx, top + half + 1 } };
    painter->drawPolygon(triangle, 3);
    painter->restore();
}

void SkinStyle::drawControl(ControlElement element,
                            const QStyleOption* option,
                            QPainter* painter,
                            const QWidget* widget) const
{
    switch (element) {
        case CE_ProgressBarGroove:
            // The trough is a flat Base fill with no frame or bevel.
            painter->fillRect(option->rect, option->palette.color(QPalette::Base));
            return;
        case CE_ProgressBarContents:
            if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option)) {
                // The span is worked out in 64 bits so that maximum minus minimum cannot overflow
                // an int, even with a minimum near the int limit.
                const qint64 span = qint64(bar->maximum) - bar->minimum;
                // Nothing is filled when the span is zero or negative, which includes the busy
                // bar, where minimum and maximum are both 0, or when no progress has been made
                // yet.
                if (span <= 0 || bar->progress <= bar->minimum)
                    return;
                // The fill is the part of the width that progress covers, multiplied in 64 bits
                // and then truncated. For example, 270 pixels at progress 1 of 3 gives 90.
                const int width =
                  int(qint64(bar->rect.width()) * (bar->progress - bar->minimum) / span);
                painter->fillRect(QRect(bar->rect.topLeft(), QSize(width, bar->rect.height())),
                                  option->palette.color(QPalette::Highlight));
            }
            return;
        // No label is drawn, so any text the bar carries never appears.
        case CE_ProgressBarLabel:
            return;
        default:
            QProxyStyle::drawControl(element, option, painter, widget);
    }
}
