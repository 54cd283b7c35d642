/*
 * Holds the date format value that is handed between objects and data streams, and turns a time of
 * day into text. The three fields of a format live in one shared private object, so a copy shares
 * it and only counts a reference. There is no setter: a changed format is a new DateFormat
 * assigned over the old one, which is also how the stream operator replaces its target.
 */
#include "timestring.h"

#include <QtCore/qdatastream.h>
#include <QtCore/qdatetime.h>
#include <QtCore/qlocale.h>

using namespace Qt::StringLiterals;

class DateFormatPrivate : public QSharedData
{
public:
    DateFormatPrivate(QChar separator, DateFormat::Order shortOrder, DateFormat::Order longOrder)
        : separator(separator), shortOrder(shortOrder), longOrder(longOrder)
    {
    }

    QChar separator;
    DateFormat::Order shortOrder;
    DateFormat::Order longOrder;
};

DateFormat::DateFormat(QChar separator, Order shortOrder, Order longOrder)
    : d(new DateFormatPrivate(separator, shortOrder, longOrder))
{
}

// Defaulted here and not in the header, where DateFormatPrivate is only declared: copying or
// releasing the shared pointer needs the complete type.
DateFormat::DateFormat(const DateFormat &other) = default;

DateFormat &DateFormat::operator=(const DateFormat &other) = default;

DateFormat::~DateFormat() = default;

QChar DateFormat::separator() const
{
    return d->separator;
}

DateFormat::Order DateFormat::shortOrder() const
{
    return d->shortOrder;
}

DateFormat::Order DateFormat::longOrder() const
{
    return d->longOrder;
}

bool operator==(const DateFormat &a, const DateFormat &b)
{
    return a.d->separator == b.d->separator && a.d->shortOrder == b.d->shortOrder
            && a.d->longOrder == b.d->longOrder;
}

QDataStream &operator<<(QDataStream &stream, const DateFormat &format)
{
    return stream << format.separator() << qint32(format.shortOrder())
                  << qint32(format.longOrder());
}

QDataStream &operator>>(QDataStream &stream, DateFormat &format)
{
    QChar separator;
    qint32 shortOrder = 0;
    qint32 longOrder = 0;
    // Read into locals first, so a stream that ends early leaves the caller's format as it was.
    stream >> separator >> shortOrder >> longOrder;
    if (stream.status() == QDataStream::Ok)
        format = DateFormat(separator, DateFormat::Order(shortOrder), DateFormat::Order(longOrder));
    return stream;
}

QString TimeString::timeString(const QTime &time, bool ampm, bool seconds)
{
    // The C locale keeps the marks "AM" and "PM" whatever the user's language.
    const QString format = ampm ? (seconds ? u"hh:mm:ss AP"_s : u"hh:mm AP"_s)
                                : (seconds ? u"HH:mm:ss"_s : u"HH:mm"_s);
    return QLocale::c().toString(time, format);
}
