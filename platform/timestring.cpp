#include "timestring.h"

#include <QtCore/qdatastream.h>
#include <QtCore/qdatetime.h>
#include <QtCore/qlocale.h>

using namespace Qt::StringLiterals;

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
