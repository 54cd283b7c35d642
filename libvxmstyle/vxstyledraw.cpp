// The style's Qt entry points: each switch picks the painter or metric of the
// theme and leaves everything else to the Windows base style.

#include "vxstyle.h"
#include "vxstyledraw_p.h"

#include <QtWidgets/qframe.h>
#include <QtWidgets/qgroupbox.h>
#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qmenu.h>
#include <QtWidgets/qprogressbar.h>
#include <QtWidgets/qscrollbar.h>
#include <QtWidgets/qslider.h>
#include <QtWidgets/qstyleoption.h>
#include <QtWidgets/qtabbar.h>

using namespace VxStyleDraw;

namespace {

// The meta-object's address identifies the class, so a subclass with its own Q_OBJECT is refused,
// while one without the macro still reports its base's meta-object and passes. A null widget gives
// false.
bool isExactly(const QWidget *widget, const QMetaObject &metaObject)
{
    return widget && widget->metaObject() == &metaObject;
}

// State_On counts as well as State_Sunken, so a checked button or a section marked as on keeps the
// pressed look after the mouse is released.
bool isSunken(const QStyleOption *option)
{
    return option->state & (QStyle::State_Sunken | QStyle::State_On);
}

// The weight is set both ways: a widget font that is already bold still becomes normal on the tabs
// that are not current. Drawing in drawControl() and measuring in sizeFromContents() both go
// through here, so the room reserved fits the font that is used.
QFont tabLabelFont(QFont font, bool selected)
{
    font.setWeight(selected ? QFont::Bold : QFont::Normal);
    return font;
}

// On west and east tabs the label runs along the tab's height, so sizeFromContents() has to add
// the extra room for bold text there instead of to the width.
bool isVertical(QTabBar::Shape shape)
{
    switch (shape) {
    case QTabBar::RoundedWest:
    case QTabBar::RoundedEast:
    case QTabBar::TriangularWest:
    case QTabBar::TriangularEast:
        return true;
    default:
        return false;
    }
}

// A stock combo box's label keeps this far inside the edit field: clear of
// the focus frame drawn on the field's edge, with one free pixel beside it.
constexpr int comboLabelInset = 2;

// The current item of a read-only combo box: its icon and text inside the
// edit field, in HighlightedText while the field shows selected.
void drawComboLabel(const QStyle *style, const QStyleOptionComboBox *combo, QPainter *painter,
                    const QWidget *widget)
{
    // Three pixels go from the left and right and two from the top and bottom: a 79 x 20 edit
    // field leaves 73 x 16 for the label. sizeFromContents() adds the same insets back, so the two
    // must change together.
    QRect area = style->subControlRect(QStyle::CC_ComboBox, combo, QStyle::SC_ComboBoxEditField,
                                       widget)
                         .adjusted(comboLabelInset + 1, comboLabelInset, -comboLabelInset - 1,
                                   -comboLabelInset);
    // The clip set next replaces the caller's clip instead of narrowing it, and the pen changes
    // too, so both have to be put back at the end.
    painter->save();
    painter->setClipRect(area);
    const bool enabled = combo->state & QStyle::State_Enabled;
    if (!combo->currentIcon.isNull()) {
        // An icon may supply a smaller pixmap than was asked for. Drawing it into a target of
        // iconSize stretches it to that size, so the text always starts at the same place.
        const QPixmap icon = combo->currentIcon.pixmap(combo->iconSize,
                                                       painter->device()->devicePixelRatio(),
                                                       enabled ? QIcon::Normal : QIcon::Disabled);
        QRect target(QPoint(0, 0), combo->iconSize);
        // An icon taller than the area gets a negative offset and is cut evenly by the clip: 20
        // pixels in an area of 16 start 2 above it.
        target.moveTop(area.top() + (area.height() - target.height()) / 2);
        target.moveLeft(area.left());
        painter->drawPixmap(target, icon);
        // QRect::right() is the last pixel inside the rectangle, so 1 leads to the first free
        // pixel and 4 is the gap before the text. A 16-pixel icon starting at x = 5 ends at 20,
        // and the text begins at 25.
        area.setLeft(target.right() + 1 + 4);
    }
    // This must stay the same condition as the one in drawComplexControl() that fills the field
    // with Highlight. If they differ, highlighted text lands on the plain Base colour, or plain
    // text on the highlight.
    const bool selected = (combo->state & QStyle::State_HasFocus) && !combo->editable;
    // The Inactive group is never chosen, so an enabled label keeps its Normal colours when its
    // window loses activation.
    const QPalette::ColorGroup group = enabled ? QPalette::Normal : QPalette::Disabled;
    painter->setPen(
            combo->palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      combo->currentText);
    painter->restore();
}

} // namespace

// Only exact progress bars and scroll bars are promised to be opaque, because a subclass may paint
// in its own way and leave pixels uncovered. The branches exclude one another, but every widget
// goes on to the base polish at the end. Attributes and connections made here are taken back in
// unpolish(QWidget *).
void VxStyle::polish(QWidget *widget)
{
    if (isExactly(widget, QProgressBar::staticMetaObject)) {
        // The style paints every pixel. Qt repaints a bar only for steps it
        // thinks visible, which the theme's chunk does not follow.
        widget->setAttribute(Qt::WA_OpaquePaintEvent);
        // The overload without arguments repaints the whole bar on each change of value. The
        // unique connection keeps repeated polishing from stacking up several repaints for one
        // change.
        connect(static_cast<QProgressBar *>(widget), &QProgressBar::valueChanged, widget,
                qOverload<>(&QWidget::update), Qt::UniqueConnection);
    } else if (qobject_cast<QGroupBox *>(widget)) {
        // Painted through the group-box control; nothing to set up.
    } else if (auto *frame = qobject_cast<QFrame *>(widget)) {
        // Qt draws a WinPanel frame with its own fixed code, whereas a StyledPanel is requested
        // from the style as PE_Frame and so reaches drawPanel(). The shadow is kept, so a sunken
        // frame stays sunken.
        if (frame->frameShape() == QFrame::WinPanel) {
            frame->setLineWidth(1);
            frame->setFrameStyle(QFrame::StyledPanel | frame->frameShadow());
        }
        // This takes in every QFrame subclass except those caught by an earlier branch, labels and
        // scroll areas included, not only frames that had their shape changed above.
        addFlatWidget(widget);
    } else if (qobject_cast<QLineEdit *>(widget)) {
        addFlatWidget(widget);
    } else if (isExactly(widget, QScrollBar::staticMetaObject)) {
        // Qt no longer clears the background of an opaque widget, so the scroll-bar painter has to
        // cover the whole rectangle or old pixels remain visible.
        widget->setAttribute(Qt::WA_OpaquePaintEvent);
    } else if (qobject_cast<QMenu *>(widget)) {
        polishPopupMenu(widget);
    }
    QProxyStyle::polish(widget);
}

void VxStyle::unpolish(QWidget *widget)
{
    // remove() reports whether the widget was listed, so the disconnect runs only for widgets that
    // addFlatWidget() registered.
    if (flatWidgets.remove(widget))
        disconnect(widget, &QObject::destroyed, this, &VxStyle::lineEditDestroyed);
    if (isExactly(widget, QProgressBar::staticMetaObject)) {
        widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
        // The signal, receiver and slot must match the connect in polish(QWidget *) exactly, or
        // the repaint connection would outlive the style.
        disconnect(static_cast<QProgressBar *>(widget), &QProgressBar::valueChanged, widget,
                   qOverload<>(&QWidget::update));
    } else if (isExactly(widget, QScrollBar::staticMetaObject)) {
        widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    QProxyStyle::unpolish(widget);
}

void VxStyle::addFlatWidget(QWidget *widget)
{
    // A widget polished again (a new palette, a style sheet) is listed once.
    flatWidgets.insert(widget);
    // Without this, a deleted widget's address would stay in the set, and a new widget allocated
    // at the same address would be taken for a flat one.
    connect(widget, &QObject::destroyed, this, &VxStyle::lineEditDestroyed, Qt::UniqueConnection);
}

// sender() is only meaningful while the slot runs because of a signal; calling this directly
// removes nothing.
void VxStyle::lineEditDestroyed()
{
    // Only the identity is compared: the sender is no longer a widget here.
    flatWidgets.remove(sender());
}

// The option is dereferenced before the switch, so it must not be null even for elements that are
// left to the base style. A case returns once it has painted; an option of the wrong type breaks
// out to the base style instead.
void VxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    const QRect &r = option->rect;
    switch (element) {
    case PE_Frame:
    case PE_FrameLineEdit:
        if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option)) {
            // The widget is passed on because drawPanel() looks it up in flatWidgets to choose the
            // frame's look. With no widget, the line width decides.
            drawPanel(painter, r.x(), r.y(), r.width(), r.height(), frame->palette,
                      frame->state & State_Sunken, frame->lineWidth, nullptr, widget);
            return;
        }
        break;
    case PE_FrameDefaultButton:
        // The default look is a frame of the button strip itself.
        return;
    case PE_FrameMenu:
        drawPopupPanel(painter, r.x(), r.y(), r.width(), r.height(), option->palette);
        return;
    case PE_PanelButtonCommand: {
        QStyleOptionButton button;
        if (const auto *given = qstyleoption_cast<const QStyleOptionButton *>(option))
            button = *given;
        else
            static_cast<QStyleOption &>(button) = *option;
        // Whoever asks for this panel wants a bevel, and a flat button would get only its Button
        // colour. CE_PushButtonBevel, in contrast, passes the flag on unchanged. Clearing it on a
        // copy leaves the caller's option alone.
        button.features &= ~QStyleOptionButton::Flat;
        drawPushButton(&button, painter);
        return;
    }
    case PE_PanelButtonBevel:
        drawButton(painter, r.x(), r.y(), r.width(), r.height(), option->palette, isSunken(option));
        return;
    case PE_PanelButtonTool: {
        // Qt passes no fill brush: a raised button is drawn as if filled
        // with its Button brush.
        const QBrush &button = option->palette.brush(QPalette::Button);
        // With neither a sunken nor a raised state the fill is null, which tells drawToolButton()
        // that the button is at rest.
        drawToolButton(painter, r.x(), r.y(), r.width(), r.height(), option->palette,
                       isSunken(option), (option->state & State_Raised) ? &button : nullptr);
        return;
    }
    case PE_PanelLineEdit:
        if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option)) {
            // The fill stops at the inner edge of the frame: a 100 x 24 field with a line width of
            // 1 gets 98 x 22 of Base. A width of 0 fills everything and draws no frame, as for a
            // line edit that sits inside another control.
            const int lw = frame->lineWidth;
            painter->fillRect(r.adjusted(lw, lw, -lw, -lw), frame->palette.brush(QPalette::Base));
            if (lw > 0)
                proxy()->drawPrimitive(PE_FrameLineEdit, frame, painter, widget);
            return;
        }
        break;
    case PE_IndicatorCheckBox: {
        // State_NoChange is tested first, so it wins if State_On is set as well.
        Qt::CheckState state = Qt::Unchecked;
        if (option->state & State_NoChange)
            state = Qt::PartiallyChecked;
        else if (option->state & State_On)
            state = Qt::Checked;
        drawIndicator(painter, r.x(), r.y(), r.width(), r.height(), option->palette, state,
                      option->state & State_Sunken, option->state & State_Enabled);
        return;
    }
    case PE_IndicatorRadioButton:
        drawExclusiveIndicator(painter, r.x(), r.y(), r.width(), r.height(), option->palette,
                               option->state & State_On, option->state & State_Sunken,
                               option->state & State_Enabled);
        return;
    case PE_PanelMenu:
        painter->fillRect(r, option->palette.brush(QPalette::Button));
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void VxStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                          const QWidget *widget) const
{
    switch (element) {
    case CE_PushButtonBevel:
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            drawPushButton(button, painter);
            return;
        }
        break;
    case CE_TabBarTab:
        if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option)) {
            // The label is drawn with the painter's font: bold on the current tab.
            painter->save();
            // The font is set after save(), so the bold weight does not carry over to the next
            // tab. Without a widget, the painter's current font is the starting point.
            painter->setFont(tabLabelFont(widget ? widget->font() : painter->font(),
                                          tab->state & State_Selected));
            // The shape must come first, since it would otherwise cover the label. Both calls go
            // through proxy(), so an outer style can replace either part; the shape normally comes
            // back to the next case.
            proxy()->drawControl(CE_TabBarTabShape, tab, painter, widget);
            proxy()->drawControl(CE_TabBarTabLabel, tab, painter, widget);
            painter->restore();
            return;
        }
        break;
    case CE_TabBarTabShape:
        if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option)) {
            drawTab(painter, tab, widget);
            return;
        }
        break;
    case CE_ProgressBar:
        if (const auto *bar = qstyleoption_cast<const QStyleOptionProgressBar *>(option)) {
            // Subclasses paint as the base style does, with their text.
            const bool exact = !widget || isExactly(widget, QProgressBar::staticMetaObject);
            // Vertical bars also go to the base style, as the theme's painter handles only
            // horizontal ones.
            if (exact && (bar->state & State_Horizontal)) {
                // polish(QWidget *) marks exact bars as opaque, so pixels that drawProgressBar()
                // leaves out need this fill to hide the previous frame.
                painter->fillRect(bar->rect, bar->palette.brush(QPalette::Window));
                drawProgressBar(bar, painter);
                return;
            }
        }
        break;
    case CE_MenuItem:
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            // The item was measured in its action's font, so it is drawn in it too.
            painter->save();
            painter->setFont(item->font);
            const QRect &r = item->rect;
            // The check-column flag and the icon width are values for the whole menu, and
            // sizeFromContents() measures with the same two. Passing different ones here would
            // shift the text out of the room reserved for it.
            drawPopupMenuItem(painter, item->menuHasCheckableItems, item->maxIconWidth,
                              item->reservedShortcutWidth, item, item->palette,
                              item->state & State_Selected, item->state & State_Enabled, r.x(),
                              r.y(), r.width(), r.height());
            painter->restore();
            return;
        }
        break;
    case CE_ComboBoxLabel:
        if (const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
            // An editable box shows its text in a line edit of its own, so drawing the text here
            // would paint it twice; the base style handles what remains.
            if (!combo->editable) {
                drawComboLabel(this, combo, painter, widget);
                return;
            }
        }
        break;
    case CE_MenuEmptyArea:
        // This is the same brush as PE_PanelMenu uses, so the area without items does not stand
        // out from the rest of the menu.
        painter->fillRect(option->rect, option->palette.brush(QPalette::Button));
        return;
    case CE_HeaderSection: {
        // Header sections are bevel buttons, as everywhere else in the theme.
        QStyleOption bevel = *option;
        // The rectangle, state and palette carry over to the bevel, so a section with State_Sunken
        // or State_On comes out pressed through isSunken().
        proxy()->drawPrimitive(PE_PanelButtonBevel, &bevel, painter, widget);
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void VxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                 QPainter *painter, const QWidget *widget) const
{
    switch (control) {
    case CC_ComboBox:
        if (const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
            const QRect &r = combo->rect;
            // Both conditions are needed: State_Sunken alone does not say which part of the box is
            // pressed, and only the arrow button has a pressed look.
            const bool pressed =
                    (combo->activeSubControls & SC_ComboBoxArrow) && (combo->state & State_Sunken);
            drawComboButton(painter, r.x(), r.y(), r.width(), r.height(), combo->palette, pressed,
                            combo->editable, combo->state & State_Enabled);
            // A focused list-only combo box shows its text selected, which the
            // combo box draws in HighlightedText.
            if ((combo->state & State_HasFocus) && !combo->editable) {
                QStyleOptionFocusRect focus;
                focus.QStyleOption::operator=(*combo);
                focus.rect = proxy()->subElementRect(SE_ComboBoxFocusRect, combo, widget);
                focus.backgroundColor = combo->palette.color(QPalette::Highlight);
                // The fill comes before the focus frame, which would otherwise be painted over.
                // The text follows later, when Qt requests CE_ComboBoxLabel.
                painter->fillRect(focus.rect, combo->palette.brush(QPalette::Highlight));
                proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
            }
            return;
        }
        break;
    case CC_ScrollBar:
        if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            // The slider start is worked out from the option each time. subControlRect() and
            // hitTestComplexControl() use the same function, so geometry and mouse handling agree
            // with what is painted.
            drawScrollBarControls(painter, bar, scrollBarSliderStart(bar), bar->subControls,
                                  bar->activeSubControls);
            return;
        }
        break;
    case CC_Slider:
        if (const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            // The handle and groove rectangles stay the base style's.
            if (slider->subControls & SC_SliderGroove) {
                // Groove, tick marks and handle are painted in this order so that the handle ends
                // up on top.
                const QRect groove =
                        proxy()->subControlRect(CC_Slider, slider, SC_SliderGroove, widget);
                drawSliderGroove(painter, groove.x(), groove.y(), groove.width(), groove.height(),
                                 slider->palette, 0, slider->orientation);
            }
            if (slider->subControls & SC_SliderTickmarks) {
                // Restricting the copy to the tick marks keeps the base style from painting its
                // own groove and handle over the themed ones, and clearing State_HasFocus keeps
                // focus out of this partial call.
                QStyleOptionSlider ticks = *slider;
                ticks.subControls = SC_SliderTickmarks;
                ticks.state &= ~State_HasFocus;
                // The base class is called directly on purpose: going through proxy() would lead
                // back into this case, which would ask for the tick marks again without end.
                QProxyStyle::drawComplexControl(CC_Slider, &ticks, painter, widget);
            }
            if (slider->subControls & SC_SliderHandle) {
                const QRect handle =
                        proxy()->subControlRect(CC_Slider, slider, SC_SliderHandle, widget);
                // The tick position is a set of bits, so TicksBothSides makes both arguments true
                // and NoTicks makes both false.
                drawSlider(painter, handle.x(), handle.y(), handle.width(), handle.height(),
                           slider->palette, slider->orientation,
                           slider->tickPosition & QSlider::TicksAbove,
                           slider->tickPosition & QSlider::TicksBelow);
            }
            return;
        }
        break;
    case CC_GroupBox:
        if (const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option)) {
            // Checkable group boxes have no themed look of their own.
            if (!(box->subControls & SC_GroupBoxCheckBox)) {
                drawGroupBox(box, painter, widget);
                return;
            }
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect VxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                              SubControl subControl, const QWidget *widget) const
{
    switch (control) {
    case CC_ComboBox: {
        const QRect &r = option->rect;
        switch (subControl) {
        case SC_ComboBoxFrame:
            return r;
        case SC_ComboBoxArrow:
            return comboArrowRect(r.x(), r.y(), r.width(), r.height());
        case SC_ComboBoxEditField:
            return comboButtonRect(r.x(), r.y(), r.width(), r.height());
        default:
            break;
        }
        break;
    }
    case CC_ScrollBar:
        if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            // The helper's rectangle is moved by the bar's top-left corner, so a bar whose option
            // does not start at (0, 0) still gets positions in the option's coordinates.
            return scrollBarControlRect(this, bar, scrollBarSliderStart(bar), subControl)
                    .translated(bar->rect.topLeft());
        }
        break;
    case CC_GroupBox:
        if (const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option)) {
            // The test mirrors the one in drawComplexControl(), so a checkable box takes both its
            // geometry and its painting from the base style and the two cannot disagree.
            if (subControl == SC_GroupBoxFrame && !(box->subControls & SC_GroupBoxCheckBox)) {
                // The frame starts halfway down a visible title.
                QRect frame = box->rect;
                // Only the top edge moves; the bottom stays. With a font height of 16 and a box
                // starting at 0, the frame starts at 8, level with the middle of the title.
                if (!box->text.isEmpty())
                    frame.setTop(frame.top() + box->fontMetrics.height() / 2);
                return frame;
            }
        }
        break;
    default:
        break;
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

QStyle::SubControl VxStyle::hitTestComplexControl(ComplexControl control,
                                                  const QStyleOptionComplex *option,
                                                  const QPoint &pos, const QWidget *widget) const
{
    switch (control) {
    case CC_ScrollBar:
        if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option))
            return scrollBarPointOver(bar, scrollBarSliderStart(bar), pos);
        break;
    default:
        break;
    }
    return QProxyStyle::hitTestComplexControl(control, option, pos, widget);
}

QRect VxStyle::subElementRect(SubElement element, const QStyleOption *option,
                              const QWidget *widget) const
{
    switch (element) {
    case SE_ComboBoxFocusRect: {
        const QRect &r = option->rect;
        // drawComplexControl() fills this rectangle with Highlight, so it sets the size of the
        // selected area as well as of the focus frame.
        return comboButtonFocusRect(r.x(), r.y(), r.width(), r.height());
    }
    default:
        break;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

int VxStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                         const QWidget *widget) const
{
    // The theme's metrics are pixels of its pictures, so none is scaled.
    switch (metric) {
    case PM_ButtonMargin:
        return 4;
    case PM_ButtonDefaultIndicator:
        // This goes with PE_FrameDefaultButton drawing nothing: any other value would reserve an
        // empty border around default buttons.
        return 0;
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
        return 0;
    case PM_DefaultFrameWidth:
        return defaultFrameWidth();
    case PM_ScrollBarExtent:
        return scrollButtonSize;
    case PM_ScrollBarSliderMin:
        // The shortest slider is as long as the bar is thick, since both metrics return the same
        // constant.
        return scrollButtonSize;
    case PM_SliderThickness:
        return 26;
    case PM_SliderLength:
        return sliderLength();
    case PM_MenuPanelWidth:
        // One pixel is what the outline of drawPopupPanel() takes; with the margins at 0, the
        // items begin directly inside it.
        return 1;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        return 0;
    case PM_IndicatorWidth:
        // The indicator metrics come from the same functions that describe the pictures, so
        // layouts reserve exactly the size they report.
        return indicatorSize().width();
    case PM_IndicatorHeight:
        return indicatorSize().height();
    case PM_ExclusiveIndicatorWidth:
        return exclusiveIndicatorSize().width();
    case PM_ExclusiveIndicatorHeight:
        return exclusiveIndicatorSize().height();
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize VxStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                const QSize &contentsSize, const QWidget *widget) const
{
    switch (type) {
    case CT_MenuItem:
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            // A separator has no text of its own; Qt passes a token width for it.
            const bool separator = item->menuItemType == QStyleOptionMenuItem::Separator;
            const int text = separator ? 0 : contentsSize.width();
            const int extra = extraPopupMenuItemWidth(item->menuHasCheckableItems,
                                                      item->maxIconWidth, item, item->fontMetrics);
            // The height passed in is ignored and comes from popupMenuItemHeight() alone. A
            // separator's width is just the extra part, so it never widens a menu.
            return QSize(text + extra,
                         popupMenuItemHeight(item->menuHasCheckableItems, item, item->fontMetrics));
        }
        break;
    case CT_ComboBox:
        if (qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
            // Room for the label inside the edit field, clear of the focus
            // frame, and for the arrow button.
            const QSize base = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
            // A 100 x 100 box serves as a probe: whatever the field lacks of 100 is the border,
            // which works because the border does not depend on the box's size. If the field is 79
            // wide, 21 is added, and contents of 60 need 60 + 6 + 21 = 87.
            const QRect field = comboButtonRect(0, 0, 100, 100);
            const int width = contentsSize.width() + 2 * (comboLabelInset + 1)
                    + (100 - field.width());
            // The label is never lower than one line of the font. With a font height of 16 and
            // contents of 18, both sides give 16; the insets add 4, and a field 96 high in the
            // probe adds another 4, for a total of 24.
            const int label = qMax(option->fontMetrics.height(), contentsSize.height() - 2);
            const int height = label + 2 * comboLabelInset + (100 - field.height());
            // The result can only grow beyond the base style's size, never shrink below it, in
            // either direction.
            return base.expandedTo(QSize(width, height));
        }
        break;
    case CT_TabBarTab:
        if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option)) {
            // The tab bar measures its labels in the normal weight, but any tab
            // may become the current one and show its label in bold.
            QSize size = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
            const QFont font = widget ? widget->font() : QFont();
            // The difference between the bold and normal widths is the missing room: 44 against 40
            // adds 4 pixels. Mnemonic marks are not counted, as they are not shown. In a font
            // whose bold is no wider, qMax() below keeps the tab from shrinking.
            const int room = QFontMetrics(tabLabelFont(font, true))
                                     .size(Qt::TextShowMnemonic, tab->text)
                                     .width()
                    - QFontMetrics(tabLabelFont(font, false))
                              .size(Qt::TextShowMnemonic, tab->text)
                              .width();
            if (isVertical(tab->shape))
                size.rheight() += qMax(room, 0);
            else
                size.rwidth() += qMax(room, 0);
            return size;
        }
        break;
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

int VxStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                       QStyleHintReturn *returnData) const
{
    switch (hint) {
    case SH_UnderlineShortcut:
        // '&' is always shown as an underline, not only while Alt is held.
        return 1;
    case SH_ComboBox_Popup:
        // With 0 the list opens as a drop-down beside the box instead of as a menu-like popup over
        // it.
        return 0;
    case SH_Menu_MouseTracking:
        // The menu follows the pointer without a pressed button, which matches what
        // polishPopupMenu() sets up on the widget.
        return 1;
    default:
        break;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
