#ifndef QPE_MIMETYPE_H
#define QPE_MIMETYPE_H

#include <qpe/qpe_export.h>

#include <QtCore/qshareddata.h>
#include <QtCore/qstring.h>
#include <QtCore/qstringlist.h>

class AppLnk;
class MimeTypePrivate;

/*!
    The type of a file and the application registered for it, from the
    desktop's shared MIME database and its mimeapps.list and desktop entry
    files.
*/
class QPE_EXPORT MimeType
{
public:
    /*! The type of the file \a path, from its contents and its name. */
    explicit MimeType(const QString &path);
    MimeType(const MimeType &other);
    MimeType &operator=(const MimeType &other);
    ~MimeType();

    /*! The type's name, for example "text/plain". */
    QString id() const;
    /*! The types it derives from, nearest first. */
    QStringList ancestors() const;

    /*!
        The application that opens files of this type: the default in
        mimeapps.list for the type and then each ancestor, else the first
        application whose desktop entry lists the type or an ancestor.
        Null when none does. The link lives as long as the process.
    */
    const AppLnk *application() const;

private:
    static bool usable(const AppLnk *application);

    QSharedDataPointer<MimeTypePrivate> d;
};

#endif
