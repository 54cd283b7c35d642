#include "vxstyle.h"

#include <QtWidgets/qstylefactory.h>

VxStyle::VxStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows")))
{
    setObjectName(QStringLiteral("xp"));
}

VxStyle::~VxStyle() = default;

void VxStyle::polish(QApplication *app)
{
    QProxyStyle::polish(app);
}

void VxStyle::unpolish(QApplication *app)
{
    QProxyStyle::unpolish(app);
}
