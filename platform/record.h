#ifndef QPE_RECORD_H
#define QPE_RECORD_H

#include <qpe/qpe_export.h>

#include <QtCore/qlist.h>
#include <QtCore/qstring.h>

namespace Qtopia {

/*!
    Helpers for the records applications file under categories.
*/
class QPE_EXPORT Record
{
public:
    /*! The text form of a list of category ids: the decimal ids joined with ";", "" for none. */
    static QString idsToString(const QList<int> &ids);

private:
    Record() = delete;
};

} // namespace Qtopia

#endif
