#ifndef VXM_Q3RANGECONTROL_H
#define VXM_Q3RANGECONTROL_H

#include <vxm/vxm_export.h>

#include <memory>

class Q3RangeControlPrivate;

/*!
    An integer range with a line step and a page step and a value kept
    inside the range; by default 0 to 99, steps 1 and 10, value 0.
    Subclasses hear of changes through the virtual *Change() functions.
*/
class VXM_EXPORT Q3RangeControl
{
public:
    Q3RangeControl();
    Q3RangeControl(int minValue, int maxValue, int lineStep, int pageStep, int value);
    virtual ~Q3RangeControl();
    Q3RangeControl(const Q3RangeControl &other);
    Q3RangeControl &operator=(const Q3RangeControl &other);

    int value() const;
    /*! Sets the value, bounded to the range; valueChange() follows a change. */
    void setValue(int value);
    void addPage();
    void subtractPage();
    void addLine();
    void subtractLine();

    int minValue() const;
    int maxValue() const;
    /*! A minimum above the maximum gives a warning and an empty range at the minimum. */
    void setRange(int minValue, int maxValue);
    void setMinValue(int minValue);
    void setMaxValue(int maxValue);

    int lineStep() const;
    int pageStep() const;
    void setSteps(int lineStep, int pageStep);

    /*! \a value moved into the range. */
    int bound(int value) const;

protected:
    /*! The pixel position of \a value in \a span pixels. */
    int positionFromValue(int value, int span) const;
    int valueFromPosition(int position, int span) const;
    /*! Sets the value without calling valueChange(). */
    void directSetValue(int value);
    int prevValue() const;

    virtual void valueChange();
    virtual void rangeChange();
    virtual void stepChange();

private:
    std::unique_ptr<Q3RangeControlPrivate> const d;
};

#endif
