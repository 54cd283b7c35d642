#ifndef VXM_CONFIG_H
#define VXM_CONFIG_H

#include <vxm/vxm_export.h>

#include <QtCore/qbytearray.h>
#include <QtCore/qmap.h>
#include <QtCore/qstring.h>
#include <QtCore/qstringlist.h>

#include <memory>

/*!
    One settings file of the current user, $HOME/Settings/<name>.conf, held in
    memory as groups of key/value texts.

    The constructor reads the whole file; the destructor writes it back when
    anything changed. Use one object within one function: create it, select a
    group, read and write entries, and let it go.

    The file is plain UTF-8: "[group]" header lines and "key = value" entry
    lines, groups and keys sorted, no comments, quoting or escapes. Reading
    stops at the first line that is neither; that line and everything after it
    is kept as it stands and written back after the groups. A file that starts
    with an entry before any header is never written, since that entry would
    join the last written group.

    Keys and values are trimmed: blanks (white space) at either end of a key
    or a value do not survive writing and reading back, a limit of the format.
    What the format cannot hold is refused with a warning on the log and never
    reaches the file: a line feed or carriage return anywhere, an '=' in a
    key, a key that starts (after its blanks) with '[', and a ']' in a group
    name (groups and keys the file already holds are written back as read).
    writeEntry() then leaves the stored entry as it was; setGroup() leaves no
    group selected, so that the writes that follow change nothing. No escape
    is used: files written before would read differently.

    Saves merge: under a lock on the file, a save reads the file again and
    applies only what this object changed since it was read or last saved,
    so that objects in other processes saving the same file in between lose
    nothing. A file that exists but could not be read whole is never replaced
    by the object that failed to read it.

    The lock is waited for in turn with other saves, for up to a minute. A
    save that cannot take it (held past that, or its lock file unusable and
    not movable aside), or that cannot write the file (a read-only folder),
    leaves the file unchanged, says so on the log naming the file, and leaves
    the object without a current group, as a temporary file that cannot be
    made does. Only where locks do not work at all does a save go ahead
    without one.
*/
class ConfigPrivate;

class VXM_EXPORT Config
{
public:
    /*! Reads $HOME/Settings/\a name.conf, creating the Settings folder if need be. */
    explicit Config(const QString &name);
    /*! Writes the file when anything changed since it was read. */
    ~Config();

    /*! Whether a current group exists; reads and writes need one. */
    bool isValid() const;
    bool hasKey(const QString &key) const;

    /*! Makes \a group current, creating it (and marking the file changed) when absent. */
    void setGroup(const QString &group);
    /*! The current group's name; a null string when there is none. */
    QString group() const;

    /*!
        Stores \a value under \a key in the current group when it differs from
        the stored one. An absent key counts as a null string, so an empty but
        non-null value is stored while a null one is not.
    */
    void writeEntry(const QString &key, const QString &value);
    void writeEntry(const QString &key, const char *value);
    void writeEntry(const QString &key, int number);
    void writeEntry(const QString &key, bool flag);
    /*! Stores every item followed by \a separator; an empty list is the null string. */
    void writeEntry(const QString &key, const QStringList &list, const QChar &separator);
    /*! Removes \a key from the current group; marks the file changed even when it was absent. */
    void removeEntry(const QString &key);
    /*! Empties the current group, which stays. */
    void clearGroup();

    /*! The stored value, also when empty; \a defaultValue without a group or key. */
    QString readEntry(const QString &key, const QString &defaultValue = QString()) const;
    /*! The value as a decimal number: \a defaultValue when empty, 0 when not a number. */
    int readNumEntry(const QString &key, int defaultValue = 0) const;
    /*! True when the value is a number other than 0; \a defaultValue when empty. */
    bool readBoolEntry(const QString &key, bool defaultValue = false) const;
    /*! The value split at every \a separator, empty items dropped. */
    QStringList readListEntry(const QString &key, const QChar &separator) const;

    /*!
        Writes the file now: the file as it is, with this object's changes
        applied, through a temporary file in the same folder that is synced
        and replaces the old one only when complete. Does not clear the
        changed state, so the destructor writes again, but a later save
        applies only the changes made after this one. Does nothing for a file
        whose reading stopped at an entry before any header, nor for one that
        this object could not read whole.
    */
    void write();

private:
    using Group = QMap<QString, QString>;

    void read();
    bool merge(const QByteArray &current);
    Group &entries(const QString &group) const;
    void setEntry(const QString &key, const QString &value);
    void touch(const QString &key);
    void refuseSave();
    void failSave();

    std::unique_ptr<ConfigPrivate> d;

    Q_DISABLE_COPY_MOVE(Config)
};

#endif
