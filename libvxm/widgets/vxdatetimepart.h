#ifndef VXM_VXDATETIMEPART_H
#define VXM_VXDATETIMEPART_H

#include <vxm/vxm_export.h>

#include <QtCore/qdatetime.h>
#include <QtCore/qstring.h>

#include <memory>

class VxDateTimeEdit;
class VxDateTimePartPrivate;

/*!
    One field of a VxDateTimeEdit: a year, month or day, an hour, minute or
    AM/PM mark, or the day count of a duration.

    The part works on its own copy of the edit's date and time: stepping or
    typing changes that copy, and the edit takes it back as its value. Steps
    stop at the part's limits and never wrap. Digits typed into a part add
    up until the part is complete; a digit that would leave the limits is
    ignored. A plain value class.
*/
class VXM_EXPORT VxDateTimePart
{
public:
    enum Type {
        Hour, ///< 0 to 23
        Minute, ///< 0 to 59
        Second, ///< 0 to 59
        Year, ///< four digits
        Month, ///< 1 to 12, or the month's name when the edit shows month names
        Day, ///< day of the month
        Days, ///< day count of a duration, held as the day of the month minus one
        Hour12, ///< 1 to 12 on a 12-hour clock
        AmPm ///< "AM" or "PM"
    };

    /*! A part of \a owner, which may be null (the edit's flags then count as off). */
    VxDateTimePart(Type type, VxDateTimeEdit *owner);
    ~VxDateTimePart();
    VxDateTimePart(const VxDateTimePart &other);
    VxDateTimePart &operator=(const VxDateTimePart &other);

    Type type() const;
    /*! The working date; null until set() is called. */
    QDate date() const;
    /*! The working time; 00:00 until set() is called. */
    QTime time() const;

    /*! The part's text as the edit shows it: zero-filled digits, a month name or AM/PM. */
    QString text() const;

    /*!
        Types the digit \a ch ('0' to '9'); returns true when the part is now
        complete and the typing should go on in the next part. Any other
        character is ignored.
    */
    bool insert(int ch);

    /*!
        Takes the date and time of \a dateTime as the working value and \a day
        as the day of the month to keep when the year or month changes. The
        digits typed so far are kept.
    */
    void set(const QDateTime &dateTime, int day);

    void stepUp();
    void stepDown();
    /*! Starts the typing afresh; the next digit begins a new number. */
    void init();

    int minValue() const;
    int maxValue() const;

    /*! Writes the part's number into the working date and time. */
    void updateValue();

    /*! The hour 0 to 23 for \a hour12 (1 to 12) before noon when \a am, else from noon. */
    static int am_pmHour(int hour12, bool am);

private:
    bool isDurationAllDay() const;
    int shownValue() const;

    std::unique_ptr<VxDateTimePartPrivate> const d;
};

#endif
