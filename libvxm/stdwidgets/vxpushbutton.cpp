#include "vxpushbutton.h"

#include "stdwidgets_p.h"

#include <QtGui/qpainter.h>
#include <QtWidgets/qmenu.h>
#include <QtWidgets/qstyle.h>
#include <QtWidgets/qstyleoption.h>

class VxPushButtonPrivate
{
public:
    QPixmap pixmap;
};

VxPushButton::VxPushButton(QWidget *parent, const char *name)
    : QPushButton(parent), d(std::make_unique<VxPushButtonPrivate>())
{
    if (name)
        setObjectName(QLatin1String(name));
}

VxPushButton::VxPushButton(const QString &text, QWidget *parent, const char *name)
    : QPushButton(text, parent), d(std::make_unique<VxPushButtonPrivate>())
{
    if (name)
        setObjectName(QLatin1String(name));
}

VxPushButton::VxPushButton(const QIcon &icon, const QString &text, QWidget *parent,
                           const char *name)
    : QPushButton(icon, text, parent), d(std::make_unique<VxPushButtonPrivate>())
{
    if (name)
        setObjectName(QLatin1String(name));
}

VxPushButton::~VxPushButton() = default;

QPixmap VxPushButton::pixmap() const
{
    return d->pixmap;
}

void VxPushButton::setPixmap(const QPixmap &pixmap)
{
    d->pixmap = pixmap;
    updateGeometry();
    update();
}

void VxPushButton::setPopup(QMenu *popup)
{
    // Qt shows the menu on press by itself once it is set.
    setMenu(popup);
    // A popup button must not take Return from the dialog when focused.
    setAutoDefault(false);
    updateGeometry();
    update();
}

QMenu *VxPushButton::popup() const
{
    return menu();
}

int VxPushButton::menuIndicatorWidth(int height) const
{
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = QRect(0, 0, width(), height);
    option.features |= QStyleOptionButton::HasMenu;
    return style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, this);
}

QSize VxPushButton::sizeHint() const
{
    ensurePolished();
    int w = 0;
    int h = 0;
    if (!d->pixmap.isNull()) {
        w = d->pixmap.width() + 8;
        h = d->pixmap.height() + 8;
    } else if (!text().isEmpty()) {
        const QSize sz = fontMetrics().size(Qt::TextShowMnemonic, text());
        const int d = sz.height() / 8;
        w = sz.width() + 12 + d;
        h = sz.height() + d + 8;
    }
    const QPixmap iconPixmap = VxStdWidgets::smallPixmap(icon(), QIcon::Normal);
    if (!iconPixmap.isNull()) {
        w = w == 0 ? iconPixmap.width() + 8 : w + iconPixmap.width() + 4;
        h = qMax(h, iconPixmap.height() + 8);
    }
    if (menu())
        w += menuIndicatorWidth(h);
    return QSize(w, h);
}

void VxPushButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawButton(&painter);
}

void VxPushButton::drawButton(QPainter *painter)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // The arrow is ours (drawButtonLabel), the style draws only the bevel.
    option.features &= ~QStyleOptionButton::HasMenu;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, painter, this);

    drawButtonLabel(painter);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = QRect(2, 2, width() - 4, height() - 4);
        focus.backgroundColor = palette().button().color();
        // Shown whenever the button has the focus, not only after keyboard use.
        focus.state |= QStyle::State_KeyboardFocusChange;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, this);
    }
}

void VxPushButton::drawButtonLabel(QPainter *painter)
{
    int x = 0;
    int w = width();
    const int h = height();

    if (menu()) {
        const int dx = menuIndicatorWidth(h);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = QRect(w - dx, 2, dx - 4, h - 4);
        arrow.state &= ~QStyle::State_Sunken;
        if (isEnabled())
            arrow.state |= QStyle::State_Enabled;
        else
            arrow.state &= ~QStyle::State_Enabled;
        style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, this);
        w -= dx;
    }

    const QIcon::Mode mode =
            !isEnabled() ? QIcon::Disabled : (hasFocus() ? QIcon::Active : QIcon::Normal);
    const QPixmap iconPixmap = VxStdWidgets::smallPixmap(icon(), mode);
    if (!iconPixmap.isNull()) {
        painter->drawPixmap(4, (h - iconPixmap.height()) / 2, iconPixmap);
        x = iconPixmap.width() + 4;
        w -= iconPixmap.width() + 4;
    }

    const QRect labelRect(x, 0, w, h);
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!d->pixmap.isNull()) {
        style()->drawItemPixmap(painter, labelRect, flags, d->pixmap);
    } else {
        QStyleOption state;
        state.initFrom(this);
        style()->drawItemText(painter, labelRect, flags, state.palette, isEnabled(), text(),
                              QPalette::ButtonText);
    }
}
