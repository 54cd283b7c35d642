#include "timestring.h"

#include <QtCore/qdatastream.h>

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
