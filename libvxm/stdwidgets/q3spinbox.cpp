/*
 * Shows a bounded integer in a line edit with step buttons and turns typed text back into a value.
 * Typing only marks the text as edited; interpretText() parses it on Tab, Return or a step, or
 * when the editor loses focus, is hidden or the pointer leaves it. An accepted value goes to
 * Q3RangeControl, whose valueChange() hook redraws the text and then emits the signals.
 * updateDisplay() is where this class writes the editor's text and the buttons' state, so a setter
 * that affects either ends there.
 */
#include "q3spinbox.h"

#include <QtCore/qcoreapplication.h>
#include <QtGui/qevent.h>
#include <QtGui/qvalidator.h>
#include <QtWidgets/qlineedit.h>

namespace {

// Lets the number be typed between the prefix and the suffix, and the
// special-value text as it is.
class SpinBoxValidator : public QIntValidator
{
public:
    SpinBoxValidator(Q3SpinBox *spinBox, int minimum, int maximum)
        : QIntValidator(minimum, maximum, spinBox), m_spinBox(spinBox)
    {
    }

    // Strips copies of the text and the cursor position, so the caller's own are left as they are.
    State validate(QString &input, int &position) const override
    {
        const QString special = m_spinBox->specialValueText();
        if (!special.isEmpty() && input.trimmed() == special.trimmed())
            return Acceptable;
        QString number = input;
        const QString prefix = m_spinBox->prefix();
        const QString suffix = m_spinBox->suffix();
        int offset = 0;
        if (!prefix.isEmpty() && number.startsWith(prefix)) {
            number.remove(0, prefix.length());
            offset = int(prefix.length());
        }
        if (!suffix.isEmpty() && number.endsWith(suffix))
            number.chop(suffix.length());
        // The cursor must follow the shortened text: with the prefix "$", position 3 in "$42"
        // becomes 2.
        int numberPosition = qBound(0, position - offset, int(number.length()));
        number = number.trimmed();
        return QIntValidator::validate(number, numberPosition);
    }

private:
    Q3SpinBox *m_spinBox;
};

} // namespace

class Q3SpinBoxPrivate
{
public:
    QSpinWidget *controls = nullptr;
    // Can be true only while valueChange() redraws, to have the new number selected.
    bool selectRequested = false;
    QLineEdit *editor = nullptr;
    // Stays in step with the range even while setValidator() has put another one in the editor.
    SpinBoxValidator *validator = nullptr;
    QString prefix;
    QString suffix;
    QString specialText;
    bool wrapping = false;
    // Text was typed and not yet interpreted; updateDisplay() clears it.
    bool edited = false;
};

Q3SpinBox::Q3SpinBox(QWidget *parent, const char *name)
    : QWidget(parent), d(std::make_unique<Q3SpinBoxPrivate>())
{
    if (name)
        setObjectName(QLatin1String(name));
    initSpinBox();
}

Q3SpinBox::Q3SpinBox(int minValue, int maxValue, int step, QWidget *parent, const char *name)
    : QWidget(parent), Q3RangeControl(minValue, maxValue, step, step, minValue),
      d(std::make_unique<Q3SpinBoxPrivate>())
{
    if (name)
        setObjectName(QLatin1String(name));
    initSpinBox();
}

Q3SpinBox::~Q3SpinBox()
{
    // A focused editor reports its focus loss, and asks the validator, which
    // reads the texts here: let it go while they are still there.
    d->editor->removeEventFilter(this);
    delete d->editor;
}

void Q3SpinBox::initSpinBox()
{
    d->controls = new QSpinWidget(this, "controls");
    connect(d->controls, &QSpinWidget::stepUpPressed, this, &Q3SpinBox::stepUp);
    connect(d->controls, &QSpinWidget::stepDownPressed, this, &Q3SpinBox::stepDown);
    d->wrapping = false;
    d->edited = false;
    d->selectRequested = false;

    d->validator = new SpinBoxValidator(this, minValue(), maxValue());
    d->validator->setObjectName(QStringLiteral("validator"));
    d->editor = new QLineEdit(this);
    d->editor->setObjectName(QStringLiteral("qt_spinbox_edit"));
    d->editor->setAlignment(Qt::AlignRight);
    d->controls->setEditWidget(d->editor);
    d->editor->setValidator(d->validator);
    d->editor->installEventFilter(this);
    d->editor->setFrame(false);
    setFocusProxy(d->editor);
    setFocusPolicy(Qt::StrongFocus);

    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Called from the constructors, this and the text mapping it uses run in this class's
    // versions, so a subclass that overrides them must refresh the display itself.
    updateDisplay();
    connect(d->editor, &QLineEdit::textChanged, this, &Q3SpinBox::textChanged);
}

QString Q3SpinBox::text() const
{
    return d->editor->text();
}

QString Q3SpinBox::prefix() const
{
    return d->prefix;
}

QString Q3SpinBox::suffix() const
{
    return d->suffix;
}

QString Q3SpinBox::cleanText() const
{
    QString s = text().trimmed();
    // The text was trimmed, so the prefix and suffix are matched trimmed too: "$ " and " kg" turn
    // "$ 5 kg" into "5".
    if (!d->prefix.isEmpty() && s.startsWith(d->prefix.trimmed()))
        s.remove(0, d->prefix.trimmed().length());
    if (!d->suffix.isEmpty() && s.endsWith(d->suffix.trimmed()))
        s.chop(d->suffix.trimmed().length());
    return s.trimmed();
}

void Q3SpinBox::setSpecialValueText(const QString &text)
{
    d->specialText = text;
    updateDisplay();
}

QString Q3SpinBox::specialValueText() const
{
    return d->specialText;
}

void Q3SpinBox::setWrapping(bool on)
{
    d->wrapping = on;
    updateDisplay();
}

bool Q3SpinBox::wrapping() const
{
    return d->wrapping;
}

void Q3SpinBox::setButtonSymbols(ButtonSymbols symbols)
{
    d->controls->setButtonSymbols(QSpinWidget::ButtonSymbols(symbols));
}

Q3SpinBox::ButtonSymbols Q3SpinBox::buttonSymbols() const
{
    return ButtonSymbols(d->controls->buttonSymbols());
}

void Q3SpinBox::setValidator(const QValidator *validator)
{
    d->editor->setValidator(validator);
}

const QValidator *Q3SpinBox::validator() const
{
    return d->editor->validator();
}

void Q3SpinBox::setMinValue(int minValue)
{
    Q3RangeControl::setMinValue(minValue);
}

void Q3SpinBox::setMaxValue(int maxValue)
{
    Q3RangeControl::setMaxValue(maxValue);
}

void Q3SpinBox::setLineStep(int step)
{
    setSteps(step, pageStep());
}

QRect Q3SpinBox::upRect() const
{
    return d->controls->upRect();
}

QRect Q3SpinBox::downRect() const
{
    return d->controls->downRect();
}

QSize Q3SpinBox::sizeHint() const
{
    ensurePolished();
    const int h = d->editor->sizeHint().height() + 6;
    const QFontMetrics fm = fontMetrics();
    const int extra = 2 * fm.horizontalAdvance(QLatin1Char(' '));
    auto *self = const_cast<Q3SpinBox *>(this); // the mapping functions are not const
    // Only the texts of the two ends and the special text are measured; a mapValueToText() with
    // longer texts in between needs a wider hint.
    int w = 0;
    const QString texts[] = { d->prefix + self->mapValueToText(minValue()) + d->suffix,
                              d->prefix + self->mapValueToText(maxValue()) + d->suffix };
    for (const QString &s : texts)
        w = qMax(w, fm.horizontalAdvance(s) + extra);
    if (!d->specialText.isEmpty())
        w = qMax(w, fm.horizontalAdvance(d->specialText) + extra);
    return QSize(w + d->controls->downRect().width(), h);
}

QSize Q3SpinBox::minimumSizeHint() const
{
    const int w = d->editor->minimumSizeHint().width() + d->controls->downRect().width();
    const int h = qMax(d->editor->minimumSizeHint().height(),
                       d->controls->minimumSizeHint().height());
    return QSize(w, h);
}

// Installed on the editor: true stops an event there, false lets the editor handle it as well.
bool Q3SpinBox::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (d->edited)
                interpretText();
            // The spin box moves the focus on, as the editor would not.
            QCoreApplication::sendEvent(this, key);
            return true;
        case Qt::Key_Up:
            stepUp();
            return true;
        case Qt::Key_Down:
            stepDown();
            return true;
        case Qt::Key_Return:
            // Taken first so that receivers of returnPressed() read the new value.
            if (d->edited)
                interpretText();
            Q_EMIT returnPressed();
            return false;
        default:
            return false;
        }
    }
    case QEvent::FocusOut:
    case QEvent::Leave:
    case QEvent::Hide:
        // Leave counts too, so moving the pointer out of the editor takes the typed text.
        if (d->edited)
            interpretText();
        return false;
    default:
        return false;
    }
}

void Q3SpinBox::setValue(int value)
{
    d->edited = false; // whatever was typed and not taken is dropped
    Q3RangeControl::setValue(value);
    // The base class calls valueChange() only for a different value; this redraw replaces typed
    // text when the value stays the same.
    updateDisplay();
}

void Q3SpinBox::setPrefix(const QString &text)
{
    d->prefix = text;
    updateDisplay();
}

void Q3SpinBox::setSuffix(const QString &text)
{
    d->suffix = text;
    updateDisplay();
}

void Q3SpinBox::stepUp()
{
    if (d->edited)
        interpretText();
    // With the range 0 to 10, a step of 3 and the value 9, wrapping goes to 0, while addLine()
    // stops at 10. The sum is made in 64 bits so that it cannot overflow near INT_MAX.
    if (d->wrapping && qint64(value()) + lineStep() > maxValue())
        setValue(minValue());
    else
        addLine();
}

void Q3SpinBox::stepDown()
{
    if (d->edited)
        interpretText();
    if (d->wrapping && qint64(value()) - lineStep() < minValue())
        setValue(maxValue());
    else
        subtractLine();
}

void Q3SpinBox::selectAll()
{
    // With the prefix "$" and the suffix " kg", "$42 kg" has an overhead of 4, so 2 characters
    // from position 1 are selected.
    const int overhead = int(d->prefix.length() + d->suffix.length());
    if (!overhead || currentValueText() == d->specialText)
        d->editor->selectAll();
    else
        d->editor->setSelection(int(d->prefix.length()), int(d->editor->text().length()) - overhead);
}

// An override needs a matching mapTextToValue(), or text shown here cannot be read back when
// edited.
QString Q3SpinBox::mapValueToText(int value)
{
    return QString::number(value);
}

int Q3SpinBox::mapTextToValue(bool *ok)
{
    return cleanText().toInt(ok);
}

QString Q3SpinBox::currentValueText()
{
    if (value() == minValue() && !d->specialText.isEmpty())
        return d->specialText;
    return d->prefix + mapValueToText(value()) + d->suffix;
}

void Q3SpinBox::updateDisplay()
{
    {
        // Blocked so that a redraw does not look like typing to whoever listens to the editor.
        const QSignalBlocker blocker(d->editor);
        d->editor->setText(currentValueText());
    }
    if (d->selectRequested && isVisible() && (hasFocus() || d->editor->hasFocus())) {
        selectAll();
    } else if (!d->suffix.isEmpty() && d->editor->text().endsWith(d->suffix)) {
        d->editor->setCursorPosition(int(d->editor->text().length() - d->suffix.length()));
    }
    d->edited = false;
    const bool enabled = isEnabled();
    d->controls->setUpEnabled(enabled && (d->wrapping || value() < maxValue()));
    d->controls->setDownEnabled(enabled && (d->wrapping || value() > minValue()));
    d->editor->setEnabled(enabled);
    update();
}

void Q3SpinBox::interpretText()
{
    bool ok = true;
    bool done = false;
    int newValue = 0;
    if (!d->specialText.isEmpty() && text().trimmed() == d->specialText.trimmed()) {
        newValue = minValue();
        done = true;
    }
    if (!done)
        newValue = mapTextToValue(&ok);
    // Text that does not parse leaves the value alone, and the redraw below restores the old text;
    // a number outside the range is bounded.
    if (ok)
        Q3RangeControl::setValue(newValue);
    updateDisplay();
}

QLineEdit *Q3SpinBox::editor() const
{
    return d->editor;
}

void Q3SpinBox::valueChange()
{
    // hasFocus() follows the focus proxy, so this is true while the editor has the focus. The
    // display is updated before the signals, so receivers find text() already current.
    d->selectRequested = hasFocus();
    updateDisplay();
    d->selectRequested = false;
    Q_EMIT valueChanged(value());
    Q_EMIT valueChanged(currentValueText());
}

void Q3SpinBox::rangeChange()
{
    // setRange() calls this before it bounds the value, so the old value may be drawn once more;
    // valueChange() then redraws it.
    d->validator->setRange(minValue(), maxValue());
    updateDisplay();
}

// Nothing shown depends on the steps; stepUp() and stepDown() read them when needed.
void Q3SpinBox::stepChange() { }

void Q3SpinBox::textChanged()
{
    d->edited = true;
}

void Q3SpinBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->controls->resize(size());
}

void Q3SpinBox::wheelEvent(QWheelEvent *event)
{
    // One step for each event, however large the turn; a purely horizontal one changes nothing but
    // is still accepted.
    const int delta = event->angleDelta().y();
    if (delta > 0)
        stepUp();
    else if (delta < 0)
        stepDown();
    event->accept();
}

void Q3SpinBox::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The buttons and the editor get their enabled state from updateDisplay().
    if (event->type() == QEvent::EnabledChange)
        updateDisplay();
}
