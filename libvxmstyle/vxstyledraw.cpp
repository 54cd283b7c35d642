#include "vxstyle.h"

void VxStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
}

void VxStyle::unpolish(QWidget *widget)
{
    QProxyStyle::unpolish(widget);
}

void VxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                            QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void VxStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                          const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
}

void VxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                 QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect VxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                              SubControl subControl, const QWidget *widget) const
{
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

QStyle::SubControl VxStyle::hitTestComplexControl(ComplexControl control,
                                                  const QStyleOptionComplex *option,
                                                  const QPoint &pos, const QWidget *widget) const
{
    return QProxyStyle::hitTestComplexControl(control, option, pos, widget);
}

QRect VxStyle::subElementRect(SubElement element, const QStyleOption *option,
                              const QWidget *widget) const
{
    return QProxyStyle::subElementRect(element, option, widget);
}

int VxStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                         const QWidget *widget) const
{
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize VxStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                const QSize &contentsSize, const QWidget *widget) const
{
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

int VxStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                       QStyleHintReturn *returnData) const
{
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
