#ifndef QPE_TIMESTRING_H
#define QPE_TIMESTRING_H

#include <qpe/qpe_export.h>

#include <QtCore/qchar.h>
#include <QtCore/qmetatype.h>
#include <QtCore/qshareddata.h>
#include <QtCore/qstring.h>

class QDataStream;
class QTime;

class DateFormatPrivate;

// The user's date format as the platform hands it around: a separator and the
// short and long orders, coded as the settings file stores them.
class QPE_EXPORT DateFormat
{
public:
    enum Order {
        DayMonthYear = 0x0111,
        MonthDayYear = 0x010A,
        YearMonthDay = 0x0054
    };

    explicit DateFormat(QChar separator = u'/', Order shortOrder = MonthDayYear,
                        Order longOrder = DayMonthYear);
    DateFormat(const DateFormat &other);
    DateFormat &operator=(const DateFormat &other);
    ~DateFormat();

    QChar separator() const;
    Order shortOrder() const;
    Order longOrder() const;

    friend QPE_EXPORT bool operator==(const DateFormat &a, const DateFormat &b);
    friend bool operator!=(const DateFormat &a, const DateFormat &b) { return !(a == b); }

private:
    QSharedDataPointer<DateFormatPrivate> d;
};

QPE_EXPORT QDataStream &operator<<(QDataStream &stream, const DateFormat &format);
QPE_EXPORT QDataStream &operator>>(QDataStream &stream, DateFormat &format);

Q_DECLARE_METATYPE(DateFormat)

// The platform's text for a time of day.
class QPE_EXPORT TimeString
{
public:
    /*!
        \a time as "hh:mm" on a 24-hour clock, or as "hh:mm AM" / "hh:mm PM"
        on a 12-hour clock when \a ampm is set, with ":ss" after the minutes
        when \a seconds is set. The AM and PM marks are not translated. An
        invalid time gives an empty text.
    */
    static QString timeString(const QTime &time, bool ampm, bool seconds);
};

#endif
