/*
 * Keeps an integer inside a range and tells subclasses about changes through virtual hooks that do
 * nothing here. Each new value is bounded before it is stored, and the previous one is kept beside
 * it so that a change can be detected. The constructors call no hook, so a subclass must set up
 * its own display from the starting values. Copying duplicates the numbers and calls no hook
 * either.
 */
#include "q3rangecontrol.h"

#include "stdwidgetslogging_p.h"

#include <QtCore/qglobal.h>
#include <QtWidgets/qstyle.h>

class Q3RangeControlPrivate
{
public:
    // Both ends belong to the range; the constructor and setRange() keep minValue no greater than
    // maxValue, as qBound() requires.
    int minValue = 0;
    int maxValue = 99;
    int lineStep = 1;
    int pageStep = 10;
    int value = 0;
    // The value before the last store; setValue() compares the two to decide whether valueChange()
    // is due.
    int prevValue = -1;
};

Q3RangeControl::Q3RangeControl() : d(std::make_unique<Q3RangeControlPrivate>()) { }

Q3RangeControl::Q3RangeControl(int minValue, int maxValue, int lineStep, int pageStep, int value)
    : d(std::make_unique<Q3RangeControlPrivate>())
{
    d->minValue = minValue;
    d->maxValue = qMax(minValue, maxValue);
    d->lineStep = qAbs(lineStep);
    d->pageStep = qAbs(pageStep);
    d->value = bound(value);
    d->prevValue = d->value - 1;
}

Q3RangeControl::~Q3RangeControl() = default;

// Copies stay plain values, as they were before the state moved out of the header.
Q3RangeControl::Q3RangeControl(const Q3RangeControl &other)
    : d(std::make_unique<Q3RangeControlPrivate>(*other.d))
{ }

Q3RangeControl &Q3RangeControl::operator=(const Q3RangeControl &other)
{
    *d = *other.d;
    return *this;
}

int Q3RangeControl::value() const
{
    return d->value;
}

void Q3RangeControl::setValue(int value)
{
    directSetValue(value);
    if (d->prevValue != d->value)
        valueChange();
}

void Q3RangeControl::directSetValue(int value)
{
    d->prevValue = d->value;
    d->value = bound(value);
}

int Q3RangeControl::prevValue() const
{
    return d->prevValue;
}

// Steps are added in 64 bits so that a step past INT_MAX saturates.
static int steppedValue(int minValue, qint64 value, int maxValue)
{
    return int(qBound(qint64(minValue), value, qint64(maxValue)));
}

void Q3RangeControl::addPage()
{
    // With the range 0 to 99, a page of 10 takes 95 to 99 rather than 105.
    setValue(steppedValue(d->minValue, qint64(d->value) + d->pageStep, d->maxValue));
}

void Q3RangeControl::subtractPage()
{
    setValue(steppedValue(d->minValue, qint64(d->value) - d->pageStep, d->maxValue));
}

void Q3RangeControl::addLine()
{
    setValue(steppedValue(d->minValue, qint64(d->value) + d->lineStep, d->maxValue));
}

void Q3RangeControl::subtractLine()
{
    setValue(steppedValue(d->minValue, qint64(d->value) - d->lineStep, d->maxValue));
}

int Q3RangeControl::minValue() const
{
    return d->minValue;
}

int Q3RangeControl::maxValue() const
{
    return d->maxValue;
}

void Q3RangeControl::setRange(int minValue, int maxValue)
{
    if (minValue > maxValue) {
        qCWarning(lcVxmStdWidgets, "Q3RangeControl::setRange: minValue %d > maxValue %d", minValue, maxValue);
        maxValue = minValue;
    }
    if (minValue == d->minValue && maxValue == d->maxValue)
        return;
    d->minValue = minValue;
    d->maxValue = maxValue;
    const int bounded = bound(d->value);
    // The hook runs while the old value is still stored: when 0 to 99 shrinks to 0 to 20 with the
    // value 50, it sees the new range and 50, and valueChange() follows with 20 and a previous
    // value of 50.
    rangeChange();
    if (bounded != d->value) {
        d->prevValue = d->value;
        d->value = bounded;
        valueChange();
    }
}

void Q3RangeControl::setMinValue(int minValue)
{
    // A minimum above the maximum takes the maximum along, so 120 on the range 0 to 99 gives 120
    // to 120 without the warning.
    setRange(minValue, qMax(minValue, d->maxValue));
}

void Q3RangeControl::setMaxValue(int maxValue)
{
    setRange(qMin(d->minValue, maxValue), maxValue);
}

int Q3RangeControl::lineStep() const
{
    return d->lineStep;
}

int Q3RangeControl::pageStep() const
{
    return d->pageStep;
}

void Q3RangeControl::setSteps(int lineStep, int pageStep)
{
    if (lineStep == d->lineStep && pageStep == d->pageStep)
        return;
    d->lineStep = qAbs(lineStep);
    d->pageStep = qAbs(pageStep);
    stepChange();
}

int Q3RangeControl::bound(int value) const
{
    return qBound(d->minValue, value, d->maxValue);
}

int Q3RangeControl::positionFromValue(int value, int span) const
{
    return QStyle::sliderPositionFromValue(d->minValue, d->maxValue, value, span);
}

int Q3RangeControl::valueFromPosition(int position, int span) const
{
    return QStyle::sliderValueFromPosition(d->minValue, d->maxValue, position, span);
}

void Q3RangeControl::valueChange() { }

void Q3RangeControl::rangeChange() { }

void Q3RangeControl::stepChange() { }
