#pragma once

// A private desktop for tests of application lookup and program starts:
// every XDG folder points into $HOME/xdg (set up before the application
// object exists), the system's MIME database stays reachable, test programs
// live in $HOME/qpe/bin, and a recording launcher stands in for starting
// processes.

#include <recordinglauncher.h>
#include <vxmtest.h>

#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qlist.h>
#include <QtCore/qstringlist.h>

namespace XdgFixture {

inline QString root()
{
    return qEnvironmentVariable("HOME") + QLatin1String("/xdg");
}

inline QString userApplications()
{
    return root() + QLatin1String("/data/applications");
}

inline QString systemApplications()
{
    return root() + QLatin1String("/sysdata/applications");
}

inline QString userConfig()
{
    return root() + QLatin1String("/config");
}

inline QString programs()
{
    return qEnvironmentVariable("HOME") + QLatin1String("/qpe/bin");
}

using VxmTest::writeFile;

inline bool writeProgram(const QString &path)
{
    if (!writeFile(path, "#!/bin/sh\n"))
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Must run before the application object is built (QMimeDatabase and
// QStandardPaths read the variables then).
inline void setUp()
{
    QString systemMime;
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty())
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString &dir : dataDirs.split(u':', Qt::SkipEmptyParts)) {
        if (QFileInfo::exists(dir + QLatin1String("/mime/mime.cache"))) {
            systemMime = dir + QLatin1String("/mime");
            break;
        }
    }
    const QString base = root();
    for (const char *sub : { "/data/applications", "/sysdata/applications", "/config",
                             "/sysconfig", "/mimedb" })
        QDir().mkpath(base + QLatin1String(sub));
    QDir().mkpath(programs());
    if (!systemMime.isEmpty())
        QFile::link(systemMime, base + QLatin1String("/mimedb/mime"));
    qputenv("XDG_DATA_HOME", (base + QLatin1String("/data")).toLocal8Bit());
    qputenv("XDG_DATA_DIRS",
            (base + QLatin1String("/sysdata:") + base + QLatin1String("/mimedb")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (base + QLatin1String("/config")).toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", (base + QLatin1String("/sysconfig")).toLocal8Bit());
}

// Programs in programs() are found first: as the platform's own, or along PATH.
inline void programsInQpeDir()
{
    qputenv("QPEDIR", (qEnvironmentVariable("HOME") + QLatin1String("/qpe")).toLocal8Bit());
}

inline void programsOnPath()
{
    qputenv("PATH", (programs() + u':' + qEnvironmentVariable("PATH")).toLocal8Bit());
}

using VxmTest::RecordingLauncher;
using VxmTest::Start;

} // namespace XdgFixture
