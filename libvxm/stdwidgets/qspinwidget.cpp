/*
 * Runs two stacked step buttons beside an optional editor and holds no value itself: a step goes
 * out as a signal, and the owner does the counting. Press, move, release and timer handlers share
 * one record of which button is held and whether the pen is on it, and painting reads the same
 * record. A single-shot timer drives the repeat and is started again after a step, so a slot that
 * switches the button off also ends the repeat. Resizing and style changes lay the button
 * rectangles out again, and hit tests and painting both use them.
 */
#include "qspinwidget.h"

#include "stdwidgets_p.h"

#include <vxmstyle/styleimages.h>
#include <vxmstyle/vxstyle.h>

#include <QtCore/qpointer.h>
#include <QtCore/qtimer.h>
#include <QtGui/qevent.h>
#include <QtGui/qpainter.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qstyleoption.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// Held buttons repeat after a first pause, then faster; coming back onto
// the held button waits a little longer than the first pause.
constexpr auto FirstRepeat = 300ms;
constexpr auto NextRepeat = 100ms;
constexpr auto ReturnRepeat = 500ms;

constexpr int MinimumButtonHeight = 8;
// A glyph image is a vertical strip of this many frames of equal height; DisabledFrame and
// PressedFrame are indexes into it, and frame 0 is the normal look.
constexpr int GlyphFrames = 4;
constexpr int BackgroundBorder = 4;
constexpr int DisabledFrame = 3;
constexpr int PressedFrame = 2;

// The values are separate bits because updateDisplay() tests the held button with a mask.
enum Button { None = 0, Down = 1, Up = 2 };

// The toolkit style, which owns the images; null under any other style.
const VxStyle *toolkitStyle(const QWidget *widget)
{
    if (!VxStdWidgets::isToolkitStyle(widget->style()))
        return nullptr;
    // The application's style is tried first and the widget's own second. Both casts can give
    // null, so callers must check the result.
    if (const auto *style = qobject_cast<const VxStyle *>(QApplication::style()))
        return style;
    return qobject_cast<const VxStyle *>(widget->style());
}

} // namespace

class QSpinWidgetPrivate
{
public:
    bool upEnabled = true;
    bool downEnabled = true;
    // Either None or equal to held: it turns None while the pen is dragged off the held button and
    // goes back to held on return.
    int underPen = None;
    int held = None;
    QRect up;
    QRect down;
    // Created by the first press that hits an enabled button, so it exists whenever held is not
    // None. It is null before that, and code that may run earlier must check it.
    QTimer *repeatTimer = nullptr;
    QSpinWidget::ButtonSymbols symbols = QSpinWidget::UpDownArrows;
    QPointer<QWidget> editor; // the owner may delete it first
};

QSpinWidget::QSpinWidget(QWidget *parent, const char *name)
    : QWidget(parent), d(std::make_unique<QSpinWidgetPrivate>())
{
    if (name)
        setObjectName(QLatin1String(name));
    setFocusPolicy(Qt::StrongFocus);
    arrange();
    updateDisplay();
}

QSpinWidget::~QSpinWidget() = default;

void QSpinWidget::setEditWidget(QWidget *editor)
{
    if (editor) {
        editor->setParent(this);
        editor->move(0, 0);
        // setParent() hides a widget, so the editor has to be shown again.
        editor->show();
        setFocusProxy(editor);
    }
    d->editor = editor;
    arrange();
    updateDisplay();
}

QWidget *QSpinWidget::editWidget() const
{
    return d->editor;
}

QRect QSpinWidget::upRect() const
{
    return d->up;
}

QRect QSpinWidget::downRect() const
{
    return d->down;
}

void QSpinWidget::setUpEnabled(bool enabled)
{
    if (d->upEnabled == enabled)
        return;
    d->upEnabled = enabled;
    updateDisplay();
}

void QSpinWidget::setDownEnabled(bool enabled)
{
    if (d->downEnabled == enabled)
        return;
    d->downEnabled = enabled;
    updateDisplay();
}

bool QSpinWidget::isUpEnabled() const
{
    return d->upEnabled;
}

bool QSpinWidget::isDownEnabled() const
{
    return d->downEnabled;
}

void QSpinWidget::setButtonSymbols(ButtonSymbols symbols)
{
    d->symbols = symbols;
    update();
}

QSpinWidget::ButtonSymbols QSpinWidget::buttonSymbols() const
{
    return d->symbols;
}

void QSpinWidget::arrange()
{
    const int w = width();
    const int h = height();
    // For a 100 x 24 widget bh is 11, bw is 88 / 5 = 17 and x is 82. The up button takes rows 1 to
    // 11 and the down button rows 12 to 22, which leaves rows 0 and 23 to the frame; the editor
    // gets columns 1 to 81.
    const int bh = qMax(MinimumButtonHeight, h / 2 - 1);
    const int bw = bh * 8 / 5;
    const int x = w - 1 - bw;
    d->up = QRect(x, 1, bw, bh);
    d->down = QRect(x, bh + 1, bw, bh);
    if (d->editor)
        d->editor->setGeometry(1, 1, x - 1, h - 2);
}

void QSpinWidget::stepUp()
{
    // The enabled flag is not looked at here; the mouse and wheel handlers test it before they
    // call.
    Q_EMIT stepUpPressed();
}

void QSpinWidget::stepDown()
{
    Q_EMIT stepDownPressed();
}

void QSpinWidget::updateDisplay()
{
    // A button switched off while held stops repeating.
    if (!d->downEnabled && (d->held & Down)) {
        d->held = None;
        d->underPen = None;
    }
    if (!d->upEnabled && (d->held & Up)) {
        d->held = None;
        d->underPen = None;
    }
    if (d->held == None && d->repeatTimer)
        d->repeatTimer->stop();
    update();
}

void QSpinWidget::repeat()
{
    // A timeout steps only while the pen is on the held button.
    if (d->held == None || d->underPen != d->held)
        return;
    if (d->held == Up)
        stepUp();
    else
        stepDown();
    // The slot behind the step may have disabled the button, for instance at the end of a range.
    // updateDisplay() has then cleared held, and the timer must stay stopped.
    if (d->held != None && d->repeatTimer)
        d->repeatTimer->start(NextRepeat);
}

void QSpinWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // A press of another mouse button cancels a running hold without a further step.
        if (d->repeatTimer)
            d->repeatTimer->stop();
        d->held = None;
        d->underPen = None;
        update(d->up | d->down);
        return;
    }
    const QPoint pos = event->position().toPoint();
    const int before = d->held;
    if (d->down.contains(pos) && d->downEnabled)
        d->held = Down;
    else if (d->up.contains(pos) && d->upEnabled)
        d->held = Up;
    else
        d->held = None;
    d->underPen = d->held;
    // Nothing changed: either the press missed both buttons with none held, or the same button was
    // already held and its repeat goes on without an extra step.
    if (before == d->held)
        return;
    if (d->held == None) {
        update(d->up | d->down);
        return;
    }
    if (!d->repeatTimer) {
        d->repeatTimer = new QTimer(this);
        d->repeatTimer->setSingleShot(true);
        // Single-shot, so that repeat() can follow the longer first pause with shorter ones.
        connect(d->repeatTimer, &QTimer::timeout, this, &QSpinWidget::repeat);
    }
    update(d->held == Down ? d->down : d->up);
    if (d->held == Down)
        stepDown();
    else
        stepUp();
    // The step above may have disabled the button and cleared held, so the repeat starts only if
    // it is still held.
    if (d->held != None)
        d->repeatTimer->start(FirstRepeat);
}

void QSpinWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || d->held == None)
        return;
    const QRect &held = d->held == Down ? d->down : d->up;
    const bool inside = held.contains(event->position().toPoint());
    if (d->underPen != None && !inside) {
        // held stays set when the pen leaves, so that coming back can resume the repeat. No null
        // check is needed, as a held button implies a timer.
        d->repeatTimer->stop();
        d->underPen = None;
        update(held);
    } else if (d->underPen == None && inside) {
        d->underPen = d->held;
        // Coming back does not step at once; the next step waits for this pause.
        d->repeatTimer->start(ReturnRepeat);
        update(held);
    }
}

void QSpinWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The rectangle is chosen from underPen, so this must come before the reset. update() only
    // schedules the paint, which then sees the button released.
    if (d->underPen != None)
        update(d->underPen == Down ? d->down : d->up);
    d->underPen = None;
    d->held = None;
    if (d->repeatTimer)
        d->repeatTimer->stop();
}

void QSpinWidget::wheelEvent(QWheelEvent *event)
{
    // One event gives one step at most, however large the delta. A purely horizontal turn has a
    // delta of 0 and steps nothing, but is still accepted and does not scroll a parent.
    const int delta = event->angleDelta().y();
    if (delta > 0 && d->upEnabled)
        stepUp();
    else if (delta < 0 && d->downEnabled)
        stepDown();
    event->accept();
}

void QSpinWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void QSpinWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange) {
        arrange();
        update();
    } else if (event->type() == QEvent::EnabledChange) {
        // A disabled widget gets no mouse release, so the hold has to end here.
        if (!isEnabled()) {
            d->held = None;
            d->underPen = None;
            if (d->repeatTimer)
                d->repeatTimer->stop();
        }
        update();
    }
}

void QSpinWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPalette palette = this->palette();
    // Inactive windows draw as active ones.
    palette.setCurrentColorGroup(isEnabled() ? QPalette::Active : QPalette::Disabled);

    if (const VxStyle *style = toolkitStyle(this); style && style->images()) {
        const StyleImages *images = style->images();
        painter.setPen(style->colors().value(0));
        painter.setBrush(palette.brush(QPalette::Base));
        painter.drawRect(0, 0, width() - 1, height() - 1); // a Qt 6 outline is one pixel larger
        auto drawButton = [&](const QRect &rect, bool enabled, int button, int background,
                              int glyph) {
            int state = 0;
            if (!isEnabled() || !enabled)
                state = DisabledFrame;
            else if (d->underPen == button)
                state = PressedFrame;
            const QPixmap face = VxStyle::generateButton(
                    rect.size(), images->image(background), state, GlyphFrames,
                    BackgroundBorder, BackgroundBorder, BackgroundBorder, BackgroundBorder,
                    nullptr);
            painter.drawPixmap(rect.topLeft(), face);
            const QImage &strip = images->image(glyph);
            // A strip 32 pixels high has frames of 8 pixels, and a pressed button takes rows 16 to
            // 23 of it. The frame is then centred on the button.
            const int frameHeight = strip.height() / GlyphFrames;
            const int cx = (rect.left() + rect.right()) / 2;
            const int cy = (rect.top() + rect.bottom()) / 2;
            painter.drawImage(QPoint(cx - strip.width() / 2, cy - frameHeight / 2), strip,
                              QRect(0, frameHeight * state, strip.width(), frameHeight));
        };
        drawButton(d->up, d->upEnabled, Up, StyleImages::SpinButtonBackgroundUp,
                   StyleImages::SpinUpGlyph);
        drawButton(d->down, d->downEnabled, Down, StyleImages::SpinButtonBackgroundDown,
                   StyleImages::SpinDownGlyph);
        return;
    }

    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.palette = palette;
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);

    auto drawButton = [&](const QRect &rect, int button, QStyle::PrimitiveElement arrow) {
        QStyleOption option;
        option.initFrom(this);
        option.palette = palette;
        option.rect = rect;
        const bool pressed = d->underPen == button;
        // initFrom() copies the state of the whole widget. Focus, hover and relief are cleared so
        // that the two buttons differ by their own press alone.
        option.state &= ~(QStyle::State_Sunken | QStyle::State_Raised | QStyle::State_HasFocus
                          | QStyle::State_MouseOver);
        option.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);
        // The symbol choice matters on this path; the image path above takes its glyphs from the
        // theme.
        if (d->symbols == PlusMinus)
            arrow = arrow == QStyle::PE_IndicatorSpinUp ? QStyle::PE_IndicatorSpinPlus
                                                        : QStyle::PE_IndicatorSpinMinus;
        style()->drawPrimitive(arrow, &option, &painter, this);
    };
    drawButton(d->up, Up, QStyle::PE_IndicatorSpinUp);
    drawButton(d->down, Down, QStyle::PE_IndicatorSpinDown);
}
