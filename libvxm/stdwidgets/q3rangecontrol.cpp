#include "q3rangecontrol.h"

#include "stdwidgetslogging_p.h"

#include <QtCore/qglobal.h>
#include <QtWidgets/qstyle.h>

Q3RangeControl::Q3RangeControl() = default;

Q3RangeControl::Q3RangeControl(int minValue, int maxValue, int lineStep, int pageStep,
                               int value)
    : m_minValue(minValue), m_maxValue(qMax(minValue, maxValue)), m_lineStep(qAbs(lineStep)),
      m_pageStep(qAbs(pageStep))
{
    m_value = bound(value);
    m_prevValue = m_value - 1;
}

Q3RangeControl::~Q3RangeControl() = default;

int Q3RangeControl::value() const
{
    return m_value;
}

void Q3RangeControl::setValue(int value)
{
    directSetValue(value);
    if (m_prevValue != m_value)
        valueChange();
}

void Q3RangeControl::directSetValue(int value)
{
    m_prevValue = m_value;
    m_value = bound(value);
}

int Q3RangeControl::prevValue() const
{
    return m_prevValue;
}

// Steps are added in 64 bits so that a step past INT_MAX saturates.
static int steppedValue(int minValue, qint64 value, int maxValue)
{
    return int(qBound(qint64(minValue), value, qint64(maxValue)));
}

void Q3RangeControl::addPage()
{
    setValue(steppedValue(m_minValue, qint64(m_value) + m_pageStep, m_maxValue));
}

void Q3RangeControl::subtractPage()
{
    setValue(steppedValue(m_minValue, qint64(m_value) - m_pageStep, m_maxValue));
}

void Q3RangeControl::addLine()
{
    setValue(steppedValue(m_minValue, qint64(m_value) + m_lineStep, m_maxValue));
}

void Q3RangeControl::subtractLine()
{
    setValue(steppedValue(m_minValue, qint64(m_value) - m_lineStep, m_maxValue));
}

int Q3RangeControl::minValue() const
{
    return m_minValue;
}

int Q3RangeControl::maxValue() const
{
    return m_maxValue;
}

void Q3RangeControl::setRange(int minValue, int maxValue)
{
    if (minValue > maxValue) {
        qCWarning(lcVxmStdWidgets, "Q3RangeControl::setRange: minValue %d > maxValue %d", minValue, maxValue);
        maxValue = minValue;
    }
    if (minValue == m_minValue && maxValue == m_maxValue)
        return;
    m_minValue = minValue;
    m_maxValue = maxValue;
    const int bounded = bound(m_value);
    rangeChange();
    if (bounded != m_value) {
        m_prevValue = m_value;
        m_value = bounded;
        valueChange();
    }
}

void Q3RangeControl::setMinValue(int minValue)
{
    setRange(minValue, qMax(minValue, m_maxValue));
}

void Q3RangeControl::setMaxValue(int maxValue)
{
    setRange(qMin(m_minValue, maxValue), maxValue);
}

int Q3RangeControl::lineStep() const
{
    return m_lineStep;
}

int Q3RangeControl::pageStep() const
{
    return m_pageStep;
}

void Q3RangeControl::setSteps(int lineStep, int pageStep)
{
    if (lineStep == m_lineStep && pageStep == m_pageStep)
        return;
    m_lineStep = qAbs(lineStep);
    m_pageStep = qAbs(pageStep);
    stepChange();
}

int Q3RangeControl::bound(int value) const
{
    return qBound(m_minValue, value, m_maxValue);
}

int Q3RangeControl::positionFromValue(int value, int span) const
{
    return QStyle::sliderPositionFromValue(m_minValue, m_maxValue, value, span);
}

int Q3RangeControl::valueFromPosition(int position, int span) const
{
    return QStyle::sliderValueFromPosition(m_minValue, m_maxValue, position, span);
}

void Q3RangeControl::valueChange() { }

void Q3RangeControl::rangeChange() { }

void Q3RangeControl::stepChange() { }
