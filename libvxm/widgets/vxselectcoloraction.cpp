/*
 * Shows a colour on an action's icon and lets the user pick another one from a panel in a popup
 * menu. A pick runs through panelColorSelected(), which stores the colour, repaints the icon and
 * emits activated(); triggering the action emits the stored colour without opening the panel. One
 * menu, built by init(), serves every button the action is attached to. Tool buttons follow the
 * action's icon by themselves, while push buttons are kept in a list and updated by
 * updatePixmap(). ColorMenuStyle passes the menu's style calls on to the application style and
 * answers three menu metrics itself.
 */
#include "vxselectcoloraction.h"
#include "vxselectcoloraction_p.h"
#include "vxpopuptoolbutton_p.h"
#include "widgetslogging_p.h"

#include "vxcolorpanel.h"

#include <vxm/vxicon.h>
#include <vxm/vxpushbutton.h>

#include <QtCore/qtimer.h>
#include <QtGui/qevent.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qmenu.h>
#include <QtWidgets/qtoolbar.h>

#include <iterator>

namespace {

// What each kind of colour starts with; CustomColor has none of it.
struct Kind
{
    const char *iconName;
    Qt::GlobalColor color;
    const char *text;
};

// The rows have to follow the order of the action's Type values, because kindOf() uses the value
// as the index; a row moved or inserted would give a type another one's icon, colour and text.
constexpr Kind kinds[] = {
    { "color_text", Qt::black, QT_TRANSLATE_NOOP("VxSelectColorAction", "Font Color") },
    { "color_line", Qt::black, QT_TRANSLATE_NOOP("VxSelectColorAction", "Line Color") },
    { "color_fill", Qt::white, QT_TRANSLATE_NOOP("VxSelectColorAction", "Fill Color") },
};

const Kind *kindOf(VxSelectColorAction::Type type)
{
    // A type outside the table gives null, and init() and updatePixmap() then leave icon, colour
    // and text alone.
    const int index = int(type);
    return index >= 0 && index < int(std::size(kinds)) ? &kinds[index] : nullptr;
}

// The corner that shows the colour: 6 x 4 pixels on a 16-pixel picture,
// 12 x 8 on any other.
QRect colorCorner(const QImage &picture)
{
    // QRect takes x, y, width and height: the first covers columns 10 to 15 and rows 12 to 15, the
    // second columns 20 to 31 and rows 24 to 31, the bottom right of a 32-pixel picture.
    return picture.width() == 16 ? QRect(10, 12, 6, 4) : QRect(20, 24, 12, 8);
}

} // namespace

// ColorMenuStyle

QStyle *ColorMenuStyle::base()
{
    // Looked up for each call, because QApplication::setStyle() deletes the previous style and a
    // stored pointer would dangle.
    return QApplication::style();
}

void ColorMenuStyle::polish(QWidget *widget)
{
    base()->polish(widget);
}

void ColorMenuStyle::unpolish(QWidget *widget)
{
    base()->unpolish(widget);
}

void ColorMenuStyle::polish(QPalette &palette)
{
    base()->polish(palette);
}

QRect ColorMenuStyle::itemTextRect(const QFontMetrics &fm, const QRect &r, int flags,
                                   bool enabled, const QString &text) const
{
    return base()->itemTextRect(fm, r, flags, enabled, text);
}

QRect ColorMenuStyle::itemPixmapRect(const QRect &r, int flags, const QPixmap &pixmap) const
{
    return base()->itemPixmapRect(r, flags, pixmap);
}

void ColorMenuStyle::drawItemText(QPainter *painter, const QRect &rect, int flags,
                                  const QPalette &pal, bool enabled, const QString &text,
                                  QPalette::ColorRole textRole) const
{
    base()->drawItemText(painter, rect, flags, pal, enabled, text, textRole);
}

void ColorMenuStyle::drawItemPixmap(QPainter *painter, const QRect &rect, int alignment,
                                    const QPixmap &pixmap) const
{
    base()->drawItemPixmap(painter, rect, alignment, pixmap);
}

QPalette ColorMenuStyle::standardPalette() const
{
    return base()->standardPalette();
}

void ColorMenuStyle::drawPrimitive(PrimitiveElement pe, const QStyleOption *opt, QPainter *p,
                                   const QWidget *w) const
{
    base()->drawPrimitive(pe, opt, p, w);
}

void ColorMenuStyle::drawControl(ControlElement element, const QStyleOption *opt, QPainter *p,
                                 const QWidget *w) const
{
    base()->drawControl(element, opt, p, w);
}

QRect ColorMenuStyle::subElementRect(SubElement subElement, const QStyleOption *option,
                                     const QWidget *widget) const
{
    return base()->subElementRect(subElement, option, widget);
}

void ColorMenuStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex *opt,
                                        QPainter *p, const QWidget *widget) const
{
    base()->drawComplexControl(cc, opt, p, widget);
}

QStyle::SubControl ColorMenuStyle::hitTestComplexControl(ComplexControl cc,
                                                         const QStyleOptionComplex *opt,
                                                         const QPoint &pt,
                                                         const QWidget *widget) const
{
    return base()->hitTestComplexControl(cc, opt, pt, widget);
}

QRect ColorMenuStyle::subControlRect(ComplexControl cc, const QStyleOptionComplex *opt,
                                     SubControl sc, const QWidget *widget) const
{
    return base()->subControlRect(cc, opt, sc, widget);
}

int ColorMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                const QWidget *widget) const
{
    switch (metric) {
    case PM_MenuPanelWidth:
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        // QMenu asks its own style for these when it places its items, so with zeros the panel
        // fills the menu up to its edges.
        return 0;
    default:
        return base()->pixelMetric(metric, option, widget);
    }
}

QSize ColorMenuStyle::sizeFromContents(ContentsType ct, const QStyleOption *opt,
                                       const QSize &contentsSize, const QWidget *w) const
{
    return base()->sizeFromContents(ct, opt, contentsSize, w);
}

int ColorMenuStyle::styleHint(StyleHint stylehint, const QStyleOption *opt,
                              const QWidget *widget, QStyleHintReturn *returnData) const
{
    return base()->styleHint(stylehint, opt, widget, returnData);
}

QPixmap ColorMenuStyle::standardPixmap(StandardPixmap standardPixmap, const QStyleOption *opt,
                                       const QWidget *widget) const
{
    return base()->standardPixmap(standardPixmap, opt, widget);
}

QIcon ColorMenuStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                   const QWidget *widget) const
{
    return base()->standardIcon(standardIcon, option, widget);
}

QPixmap ColorMenuStyle::generatedIconPixmap(QIcon::Mode iconMode, const QPixmap &pixmap,
                                            const QStyleOption *opt) const
{
    return base()->generatedIconPixmap(iconMode, pixmap, opt);
}

int ColorMenuStyle::layoutSpacing(QSizePolicy::ControlType control1,
                                  QSizePolicy::ControlType control2,
                                  Qt::Orientation orientation, const QStyleOption *option,
                                  const QWidget *widget) const
{
    return base()->layoutSpacing(control1, control2, orientation, option, widget);
}

// VxSelectColorAction

class VxSelectColorActionPrivate
{
public:
    explicit VxSelectColorActionPrivate(VxSelectColorAction::Type type) : type(type) { }

    VxSelectColorAction::Type type;
    std::unique_ptr<QMenu> popup;
    VxColorPanel *panel = nullptr;
    QColor color;
    // Not owned. A button leaves the list when it is destroyed, so updatePixmap() does not reach a
    // dead one.
    QList<QPushButton *> pushButtons;
};

VxSelectColorAction::VxSelectColorAction(Type type, QObject *parent, const char *name)
    : QWidgetAction(parent), d(std::make_unique<VxSelectColorActionPrivate>(type))
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    init();
}

// Push buttons outlive the action and only lose their menu with it; tool
// buttons it made go with it.
VxSelectColorAction::~VxSelectColorAction() = default;

void VxSelectColorAction::init()
{
    d->popup = std::make_unique<QMenu>();
    auto *menuStyle = new ColorMenuStyle;
    // QWidget::setStyle() does not take ownership; as a child of the menu the style is deleted
    // with it.
    menuStyle->setParent(d->popup.get());
    d->popup->setStyle(menuStyle);
    d->panel = new VxColorPanel(d->popup.get());

    connect(this, &QAction::triggered, this, &VxSelectColorAction::slotActivated);
    connect(d->panel, &VxColorPanel::selected, this, &VxSelectColorAction::panelColorSelected);
    connect(d->panel, &VxColorPanel::reject, this, &VxSelectColorAction::panelReject);

    if (const Kind *kind = kindOf(d->type)) {
        setIcon(VxIcon::icon(QString::fromLatin1(kind->iconName)));
        setCurrentColor(kind->color);
        const QString text = tr(kind->text);
        setToolTip(text);
        setIconText(text);
        setText(text);
    }

    // The item action, a child of the menu, owns the panel from here on and
    // deletes it when the menu goes.
    auto *panelItem = new QWidgetAction(d->popup.get());
    panelItem->setDefaultWidget(d->panel);
    d->popup->addAction(panelItem);
}

const QColor &VxSelectColorAction::color() const
{
    // The reference points into the action: it follows later colour changes and ends with the
    // action. Copy it to keep a value.
    return d->color;
}

QMenu *VxSelectColorAction::menu() const
{
    return d->popup.get();
}

void VxSelectColorAction::setCurrentColor(const QColor &color)
{
    // Emits no activated(), so code can set the colour without listeners taking it for a pick. The
    // colour is stored first because updatePixmap() reads it.
    d->color = color;
    updatePixmap();
}

void VxSelectColorAction::setActiveColor(const QColor &color)
{
    // Goes to the panel only; color() and the icon stay as they are.
    d->panel->setActiveColor(color);
}

void VxSelectColorAction::activate()
{
    Q_EMIT activated(d->color);
}

void VxSelectColorAction::removeButton()
{
    // The sender is being destroyed: compare its address only.
    const QObject *gone = sender();
    // The list holds no null, so a direct call, where sender() is null, removes nothing.
    d->pushButtons.removeIf([gone](QPushButton *button) { return button == gone; });
}

void VxSelectColorAction::selectColorDialog() { }

void VxSelectColorAction::panelColorSelected(const QColor &color)
{
    // The menu is hidden before listeners of activated() run, and the colour is stored before
    // activate(), which sends the stored one.
    d->popup->hide();
    setCurrentColor(color);
    activate();
}

void VxSelectColorAction::panelReject()
{
    d->popup->hide();
}

void VxSelectColorAction::slotActivated()
{
    activate();
}

bool VxSelectColorAction::addTo(QWidget *widget)
{
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        if (!d->pushButtons.contains(button)) {
            d->pushButtons.append(button);
            connect(button, &QObject::destroyed, this, &VxSelectColorAction::removeButton);
        }
        // This test comes first because a VxPushButton is also a QPushButton and would otherwise
        // be given its menu through setMenu().
        if (auto *toolkitButton = qobject_cast<VxPushButton *>(button)) {
            toolkitButton->setPopup(d->popup.get());
        } else {
            button->setMenu(d->popup.get());
            button->setAutoDefault(false);
        }
        button->setIcon(icon());
        return true;
    }
    if (qobject_cast<QToolBar *>(widget) || qobject_cast<QMenu *>(widget)) {
        // A tool bar then calls createWidget() for a button; a menu gets null from it and shows a
        // plain item.
        widget->addAction(this);
        return true;
    }
    qCWarning(lcVxmWidgets, "VxSelectColorAction::addTo: %s is neither a push button, a tool bar nor a menu",
             widget ? widget->metaObject()->className() : "a null widget");
    return false;
}

QWidget *VxSelectColorAction::createWidget(QWidget *parent)
{
    auto *toolBar = qobject_cast<QToolBar *>(parent);
    if (!toolBar)
        return nullptr;
    auto *button = new VxPopupToolButton(toolBar);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(toolBar->toolButtonStyle());
    // Qt updates the style only on the tool buttons the bar makes itself, so a widget supplied by
    // an action has to follow the signal.
    connect(toolBar, &QToolBar::toolButtonStyleChanged, button,
            &QToolButton::setToolButtonStyle);
    // Takes icon, text and tool tip from the action and keeps following them; a click on the
    // button triggers the action.
    button->setDefaultAction(this);
    initToolButton(button);
    return button;
}

void VxSelectColorAction::initToolButton(QToolButton *button)
{
    // The cast is unchecked: the caller must pass a VxPopupToolButton, as createWidget() does.
    static_cast<VxPopupToolButton *>(button)->setPopup(d->popup.get(), 0);
    // Toolkit pictures are shown at their own size, not the tool bar's.
    const QList<QSize> sizes = icon().availableSizes();
    if (!sizes.isEmpty())
        button->setIconSize(sizes.first());
}

void VxSelectColorAction::updatePixmap()
{
    const Kind *kind = kindOf(d->type);
    // Without a table row there is no picture to repaint, and an icon set from outside stays.
    if (!kind)
        return;
    QImage picture = VxIcon::image(QString::fromLatin1(kind->iconName));
    if (!picture.isNull()) {
        // Pictures may come indexed; setPixel needs true colour here.
        picture.convertTo(QImage::Format_ARGB32);
        // Alpha is dropped so that the corner is opaque: half-transparent red paints as full red,
        // while color() keeps the alpha. An invalid colour paints black.
        const QRgb pixel = d->color.isValid()
                ? qRgba(d->color.red(), d->color.green(), d->color.blue(), 255)
                : qRgba(0, 0, 0, 255);
        // Clipping keeps setPixel() inside the picture. A 22 x 22 one misses the corner
        // altogether, so the loops do not run; a 24 x 28 one gets columns 20 to 23 and rows 24 to
        // 27.
        const QRect corner = colorCorner(picture) & picture.rect();
        for (int y = corner.top(); y <= corner.bottom(); ++y) {
            for (int x = corner.left(); x <= corner.right(); ++x)
                picture.setPixel(x, y, pixel);
        }
    }
    setIcon(VxIcon(picture));
    const QIcon current = icon();
    for (QPushButton *button : std::as_const(d->pushButtons))
        button->setIcon(current);
}
