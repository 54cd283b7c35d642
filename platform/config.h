#ifndef QPE_CONFIG_H
#define QPE_CONFIG_H

#include <qpe/qpe_export.h>

#include <QtCore/qshareddata.h>
#include <QtCore/qstring.h>

namespace Qtopia {

class ConfigPrivate;

// Read-only view of one of the user's settings files. It reads them through
// the same reader as the toolkit's own settings class (settingsfile.h) and
// never writes. A file that cannot be read whole reads as a missing one.
class QPE_EXPORT Config
{
public:
    enum Domain { File, User };

    explicit Config(const QString &name, Domain domain = User);

    bool isValid() const;
    void setGroup(const QString &group);
    QString readEntry(const QString &key, const QString &defaultValue = QString()) const;
    int readNumEntry(const QString &key, int defaultValue = 0) const;
    bool readBoolEntry(const QString &key, bool defaultValue = false) const;

    static QString fileName(const QString &name, Domain domain);

    Config(const Config &other);
    Config &operator=(const Config &other);
    ~Config();

private:
    QSharedDataPointer<ConfigPrivate> d;
};

} // namespace Qtopia

#endif
