#include "skinstyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionProgressBar>

namespace {

const int ArrowWidth = 14;
const QColor Rim(0x40, 0x50, 0x70);
const QColor FocusRim(175, 209, 233);
const QColor PlateLight(0xE8, 0xF0, 0xF8);
const QColor PlateShadow(0x6F, 0x84, 0x9C);

} // namespace

SkinStyle::SkinStyle()
    : QProxyStyle(QStringLiteral("Fusion"))
{
}

QRect SkinStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl subControl, const QWidget* widget) const
{
    if (control != CC_ComboBox)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    const QRect r = option->rect;
    switch (subControl) {
        case SC_ComboBoxArrow:
            return QRect(r.right() - ArrowWidth + 1, r.top(), ArrowWidth, r.height());
        case SC_ComboBoxEditField:
            return r.adjusted(2, 1, -ArrowWidth - 1, -1);
        case SC_ComboBoxFrame:
            return r;
        default:
            return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

int SkinStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    // Lists drop below their box, as on the old desktop, rather than
    // opening over it.
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void SkinStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const
{
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || !combo) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QPalette& pal = option->palette;
    const QRect r = option->rect;
    painter->save();
    painter->fillRect(r, pal.color(QPalette::Base));
    painter->setPen(option->state & State_HasFocus ? FocusRim : Rim);
    painter->drawRect(r.adjusted(0, 0, -1, -1));

    // The drop-down plate: bevelled like the picture buttons, sunk while held.
    const QRect arrow = subControlRect(CC_ComboBox, combo, SC_ComboBoxArrow, widget);
    const bool sunken = (combo->activeSubControls & SC_ComboBoxArrow) && (option->state & State_Sunken);
    const QRect plate = arrow.adjusted(1, 1, -1, -1);
    painter->fillRect(plate, sunken ? pal.color(QPalette::Button).darker(125) : pal.color(QPalette::Button));
    painter->setPen(sunken ? PlateShadow : PlateLight);
    painter->drawLine(plate.topLeft(), plate.topRight());
    painter->drawLine(plate.topLeft(), plate.bottomLeft());
    painter->setPen(sunken ? PlateLight : PlateShadow);
    painter->drawLine(plate.bottomLeft(), plate.bottomRight());
    painter->drawLine(plate.topRight(), plate.bottomRight());

    const int cx = plate.center().x() + (sunken ? 1 : 0);
    const int cy = plate.center().y() + (sunken ? 1 : 0);
    painter->setPen(Qt::NoPen);
    painter->setBrush(pal.color(QPalette::ButtonText));
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QPoint triangle[] = { { cx - 3, cy - 1 }, { cx + 3, cy - 1 }, { cx, cy + 2 } };
    painter->drawPolygon(triangle, 3);
    painter->restore();
}

void SkinStyle::drawControl(ControlElement element, const QStyleOption* option,
                            QPainter* painter, const QWidget* widget) const
{
    switch (element) {
        case CE_ProgressBarGroove:
            painter->fillRect(option->rect, option->palette.color(QPalette::Base));
            return;
        case CE_ProgressBarContents:
            if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option)) {
                const qint64 span = qint64(bar->maximum) - bar->minimum;
                if (span <= 0 || bar->progress <= bar->minimum)
                    return;
                const int width =
                    int(qint64(bar->rect.width()) * (bar->progress - bar->minimum) / span);
                painter->fillRect(QRect(bar->rect.topLeft(), QSize(width, bar->rect.height())),
                                  option->palette.color(QPalette::Highlight));
            }
            return;
        case CE_ProgressBarLabel:
            return;
        default:
            QProxyStyle::drawControl(element, option, painter, widget);
    }
}
