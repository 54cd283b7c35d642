// Child processes that run as the user nobody, for the tests of folders and
// files that a user may not write: root may write them all.
#pragma once

#include <QtCore/qfile.h>
#include <QtCore/qprocess.h>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace VxmTest {

inline uid_t nobodyUid()
{
    const struct passwd *nobody = ::getpwnam("nobody");
    return nobody ? nobody->pw_uid : uid_t(-1);
}

inline gid_t nobodyGid()
{
    const struct passwd *nobody = ::getpwnam("nobody");
    return nobody ? nobody->pw_gid : gid_t(-1);
}

// Makes \a process run as nobody, without root's groups; one that cannot
// drop root ends at once with status 126.
inline void runAsNobody(QProcess &process)
{
    const uid_t uid = nobodyUid();
    const gid_t gid = nobodyGid();
    process.setChildProcessModifier([uid, gid] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(126);
    });
}

// Gives \a path to nobody; false when that failed.
inline bool giveToNobody(const QString &path)
{
    return ::chown(QFile::encodeName(path).constData(), nobodyUid(), nobodyGid()) == 0;
}

} // namespace VxmTest
