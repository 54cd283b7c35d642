#ifndef QPE_APPLNK_P_H
#define QPE_APPLNK_P_H

#include <QtCore/qshareddata.h>
#include <QtCore/qstring.h>
#include <QtCore/qstringlist.h>

// The fields of an AppLnk, shared between copies until one of them changes.
// MimeType reads the keys that decide whether an application may be offered.
class AppLnkPrivate : public QSharedData
{
public:
    QString name;
    QString icon;
    QString exec;
    QString linkFile;
    QStringList mimeTypes;
    QString type;
    QString tryExec;
    bool hidden = false;
};

#endif
