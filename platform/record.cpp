/*
 * Turns a list of category ids into one text, so 3 and 7 become "3;7".
 */
#include "record.h"

#include <QtCore/qstringlist.h>

namespace Qtopia {

QString Record::idsToString(const QList<int> &ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (const int id : ids)
        parts.append(QString::number(id));
    return parts.join(QLatin1Char(';'));
}

} // namespace Qtopia
