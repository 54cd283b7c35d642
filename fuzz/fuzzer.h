// Shared by the fuzz targets. Each target defines LLVMFuzzerTestOneInput; it
// runs as a libFuzzer program (VXM_LIBFUZZER) or, linked with replay.cpp, as
// a plain program that feeds it every file of the folders on its command line.
//
// A target works in a private HOME with every XDG folder inside it, made on
// the first input and removed at exit, so no input reads or writes the real
// one. A broken promise aborts, so a fuzzer keeps the input and a replay fails.
#pragma once

#include <QtCore/qbytearray.h>
#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qstring.h>
#include <QtCore/qtemporarydir.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Fuzz {

inline void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

inline void quietMessages(QtMsgType, const QMessageLogContext &, const QString &) { }

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

inline void writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(contents) != contents.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
}

// The private HOME; the first call sets the environment up.
inline QString home()
{
    static QTemporaryDir dir;
    static const bool ready = [] {
        if (!dir.isValid())
            std::abort();
        qInstallMessageHandler(quietMessages);
        const QString base = dir.path();
        qputenv("HOME", QFile::encodeName(base));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(base + QLatin1String("/config")));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(base + QLatin1String("/sysconfig")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(base + QLatin1String("/data")));
        // The system's MIME database stays reachable, its applications do not.
        QString mime;
        for (const char *share : { "/usr/local/share", "/usr/share" }) {
            if (QFileInfo::exists(QLatin1String(share) + QLatin1String("/mime/mime.cache"))) {
                mime = QLatin1String(share) + QLatin1String("/mime");
                break;
            }
        }
        QDir().mkpath(base + QLatin1String("/mimedb"));
        if (!mime.isEmpty())
            QFile::link(mime, base + QLatin1String("/mimedb/mime"));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(base + QLatin1String("/mimedb")));
        return true;
    }();
    Q_UNUSED(ready);
    return dir.path();
}

} // namespace Fuzz
