#ifndef QPE_SETTINGSFILE_H
#define QPE_SETTINGSFILE_H

#include <qpe/qpe_export.h>

#include <QtCore/qbytearray.h>
#include <QtCore/qmap.h>
#include <QtCore/qstring.h>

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

// An advisory lock on "<file>.lock", held from construction to destruction.
// The lock file is removed on release; a holder that dies releases it with
// its descriptor, so no stale lock remains.
class QPE_EXPORT SaveLock
{
public:
    explicit SaveLock(const QString &fileName);
    ~SaveLock();

    bool isLocked() const { return m_fd >= 0; }
    // Why it is not locked: an errno value, ETIMEDOUT when another holder
    // kept it for too long.
    int error() const { return m_error; }
    // Whether the failure lies in taking the lock rather than in making the
    // lock file (a missing or read-only folder, where no save can succeed).
    bool lockingFailed() const { return m_lockingFailed; }

private:
    QByteArray m_path;
    int m_fd = -1;
    int m_error = 0;
    bool m_lockingFailed = false;

    Q_DISABLE_COPY_MOVE(SaveLock)
};

} // namespace Qtopia::SettingsFile

#endif
