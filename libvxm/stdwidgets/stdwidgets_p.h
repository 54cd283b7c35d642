// Internal helpers shared by the adjusted standard widgets.
// Not part of the toolkit's API.
#ifndef VXM_STDWIDGETS_P_H
#define VXM_STDWIDGETS_P_H

#include <QtGui/qicon.h>
#include <QtGui/qpalette.h>
#include <QtGui/qpixmap.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qstyle.h>

namespace VxStdWidgets {

// The "small pixmap" of an icon: the first stored size for the mode, else the
// first stored normal size, else the style's small icon size. QIcon::pixmap()
// never scales up, so asking for the stored size keeps the picture's own size.
inline QPixmap smallPixmap(const QIcon &icon, QIcon::Mode mode)
{
    if (icon.isNull())
        return QPixmap();
    QList<QSize> sizes = icon.availableSizes(mode);
    if (sizes.isEmpty())
        sizes = icon.availableSizes(QIcon::Normal);
    QSize size;
    if (!sizes.isEmpty()) {
        size = sizes.first();
    } else {
        const int extent = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
        size = QSize(extent, extent);
    }
    return icon.pixmap(size, mode);
}

// The colour group a cell paints in, from its style option's state.
inline QPalette::ColorGroup colorGroupFor(QStyle::State state)
{
    if (!(state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return (state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
}

// Whether a style is the toolkit's own, which is known by its object name.
inline bool isToolkitStyle(const QStyle *style)
{
    return style && style->objectName() == QLatin1String("xp");
}

} // namespace VxStdWidgets

#endif
