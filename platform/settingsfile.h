#ifndef QPE_SETTINGSFILE_H
#define QPE_SETTINGSFILE_H

#include <qpe/qpe_export.h>

#include <QtCore/qbytearray.h>
#include <QtCore/qdeadlinetimer.h>
#include <QtCore/qmap.h>
#include <QtCore/qstring.h>

#include <sys/types.h>

// The user's settings files as both settings classes see them: where they
// live, how one is read and taken apart, and the lock that serialises saves.
// Shared so that the toolkit's Config and Qtopia::Config cannot read one file
// two ways; applications use those classes, not this.
namespace Qtopia::SettingsFile {

// $HOME in clean form; with HOME unset or empty, the user's home from the
// password database, "/" only when there is none either.
QPE_EXPORT QString homeFolder();
// $HOME/Settings in clean form. With HOME unset or empty, the user's home
// from the password database; "/Settings" only when there is none either.
QPE_EXPORT QString folder();
// folder(), "/", the name unchanged (it may hold folders) and ".conf".
QPE_EXPORT QString path(const QString &name);

enum class ReadResult {
    Read,    // the whole file is in the bytes
    Missing, // no such file (or folder): the bytes are empty
    Failed,  // the file exists but could not be opened or read to its end
};
QPE_EXPORT ReadResult readAll(const QString &fileName, QByteArray *bytes);

using Entries = QMap<QString, QString>;

// A file taken apart into groups. Entry lines are split into keys and values
// only when asked (parseEntries): most readers use one group of many.
struct Parsed
{
    struct Lines
    {
        qsizetype begin = 0; // into text
        qsizetype end = 0;
    };
    QString text; // the file decoded from UTF-8, without a byte-order mark
    // Every header read, each with the entry lines below its last occurrence:
    // a repeated header starts its group afresh.
    QMap<QString, Lines> groups;
    // The group of the last header, when the file was read to its end.
    QString lastGroup;
    bool hasLastGroup = false;
    // The first line that is neither a header, an entry nor blank: reading
    // stops there. Its byte offset in the file (-1 when there is none), and
    // whether it was an entry before any header.
    qsizetype rejectedAt = -1;
    bool rejectedEntry = false;

    QStringView lines(const Lines &range) const
    {
        return QStringView(text).sliced(range.begin, range.end - range.begin);
    }
};

// Lines end at a line feed; white space (a carriage return among it) is
// stripped from both ends of a line, a key and a value, and kept inside them.
// Bytes that are not UTF-8 read as U+FFFD.
QPE_EXPORT Parsed parse(const QByteArray &bytes);
// Adds the "key = value" lines of one group, the last of a key winning.
QPE_EXPORT void parseEntries(QStringView lines, Entries &entries);

// What the format can hold (parse() must read back what was written): no
// line break anywhere, no '=' in a key and no key that starts, after its
// blanks, with '[' (it would read as a header), no ']' in a group name.
QPE_EXPORT bool canHoldGroup(QStringView group);
QPE_EXPORT bool canHoldKey(QStringView key);
QPE_EXPORT bool canHoldValue(QStringView value);

// Opens \a path with \a flags (O_CREAT needs \a mode) for use as a lock
// file: never through a symbolic link, never blocking (a FIFO), and only a
// regular file. -1 with errno otherwise: ELOOP for a symbolic link, EISDIR
// for a directory, ENXIO for a FIFO or device, what open() says else. The
// descriptor is closed on exec and blocks as usual.
QPE_EXPORT int openLockFile(const QByteArray &path, int flags, mode_t mode = 0600);

// The process that holds an flock() on the file open at \a fd, from
// /proc/locks; 0 when that cannot be known (no /proc, another namespace).
QPE_EXPORT qint64 lockHolder(int fd);

// An advisory lock on "<file>.lock", held from construction to destruction.
// Waiters queue in the kernel and are served in turn. The lock file stays
// after release; a holder that dies releases the lock with its descriptor.
// Anything at the lock path that cannot serve as a lock file (a directory, a
// FIFO, a symbolic link, a file we may not open) is moved aside to a unique
// name beside it and a fresh file is locked. Every failure but locks that do
// not work at all is logged, naming the file.
class QPE_EXPORT SaveLock
{
public:
    // The longest a save waits: see settingsfile.cpp. Tests may shorten it
    // (never lengthen it) with VXM_SAVE_LOCK_WAIT_MS, read only here.
    static int waitBound();

    explicit SaveLock(const QString &fileName);
    ~SaveLock();

    bool isLocked() const { return m_fd >= 0; }
    // Locks do not work on this file system at all (ENOLCK, EOPNOTSUPP):
    // nobody can hold one, so a save without it is all there is. In any
    // other case without the lock the save must not go ahead.
    bool locksUnsupported() const { return m_unsupported; }
    // Why it is not locked: an errno value, ETIMEDOUT when a holder kept it
    // past waitBound().
    int error() const { return m_error; }

private:
    bool moveAside(int openError, const QDeadlineTimer &deadline);
    void fail(int error, const char *what);

    QString m_fileName;
    QByteArray m_path;
    int m_fd = -1;
    int m_error = 0;
    bool m_unsupported = false;

    Q_DISABLE_COPY_MOVE(SaveLock)
};

} // namespace Qtopia::SettingsFile

#endif
