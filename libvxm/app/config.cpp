#include "config.h"

#include "applogging_p.h"

#include <QtCore/qcoreapplication.h>
#include <QtCore/qfile.h>
#include <QtCore/qsavefile.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qmessagebox.h>

#include <qpe/settingsfile.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
namespace SettingsFile = Qtopia::SettingsFile;

namespace {

bool differs(const QString &a, const QString &b)
{
    // QString() == QString("") is true, but a settings value tells them apart.
    return a.isNull() != b.isNull() || a != b;
}

void showOutOfSpace()
{
    const QString caption = QObject::tr("Out of Space");
    const QString text = QObject::tr("There was a problem creating\nConfiguration Information \n"
                                     "for this program.\n\nPlease free up some space and\n"
                                     "try again.");
    // A message box needs a widget application; without one, say it on the log.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QMessageBox::critical(nullptr, caption, text);
    else
        qCWarning(lcVxmApp, "Config::write: %s", qPrintable(text.simplified()));
}

} // namespace

Config::Config(const QString &name)
{
    // One level only, private to the user; a failure shows later as an unreadable file.
    ::mkdir(QFile::encodeName(SettingsFile::folder()).constData(), 0700);
    m_fileName = SettingsFile::path(name);
    read();
}

Config::~Config()
{
    if (m_changed)
        write();
}

bool Config::isValid() const
{
    return m_hasCurrentGroup;
}

bool Config::hasKey(const QString &key) const
{
    return m_hasCurrentGroup && entries(m_currentGroup).contains(key);
}

void Config::setGroup(const QString &group)
{
    if (!m_groups.contains(group)) {
        m_groups.insert(group, Group());
        m_changes[group]; // a save makes sure the group exists
        m_changed = true;
    }
    m_currentGroup = group;
    m_hasCurrentGroup = true;
}

QString Config::group() const
{
    return m_hasCurrentGroup ? m_currentGroup : QString();
}

void Config::setEntry(const QString &key, const QString &value)
{
    if (!m_hasCurrentGroup)
        return;
    Group &group = entries(m_currentGroup);
    const auto it = group.constFind(key);
    const QString stored = it == group.cend() ? QString() : *it;
    if (!differs(stored, value))
        return;
    group.insert(key, value);
    touch(key);
    m_changed = true;
}

void Config::touch(const QString &key)
{
    m_changes[m_currentGroup].keys.insert(key);
}

void Config::writeEntry(const QString &key, const QString &value)
{
    setEntry(key, value);
}

void Config::writeEntry(const QString &key, const char *value)
{
    setEntry(key, QString::fromUtf8(value));
}

void Config::writeEntry(const QString &key, int number)
{
    setEntry(key, QString::number(number));
}

void Config::writeEntry(const QString &key, bool flag)
{
    setEntry(key, flag ? u"1"_s : u"0"_s);
}

void Config::writeEntry(const QString &key, const QStringList &list, const QChar &separator)
{
    QString text;
    for (const QString &item : list) {
        text += item;
        text += separator;
    }
    setEntry(key, text);
}

void Config::removeEntry(const QString &key)
{
    if (!m_hasCurrentGroup)
        return;
    entries(m_currentGroup).remove(key);
    touch(key);
    m_changed = true;
}

void Config::clearGroup()
{
    if (!m_hasCurrentGroup)
        return;
    Group &group = entries(m_currentGroup);
    if (group.isEmpty())
        return;
    group.clear();
    Changes &changes = m_changes[m_currentGroup];
    changes.cleared = true;
    changes.keys.clear();
    m_changed = true;
}

QString Config::readEntry(const QString &key, const QString &defaultValue) const
{
    if (!m_hasCurrentGroup)
        return defaultValue;
    const Group &group = entries(m_currentGroup);
    const auto entry = group.constFind(key);
    return entry == group.cend() ? defaultValue : *entry;
}

int Config::readNumEntry(const QString &key, int defaultValue) const
{
    const QString value = readEntry(key);
    return value.isEmpty() ? defaultValue : value.toInt(nullptr, 10);
}

bool Config::readBoolEntry(const QString &key, bool defaultValue) const
{
    const QString value = readEntry(key);
    return value.isEmpty() ? defaultValue : value.toInt(nullptr, 10) != 0;
}

QStringList Config::readListEntry(const QString &key, const QChar &separator) const
{
    const QString value = readEntry(key);
    if (value.isEmpty())
        return QStringList();
    return value.split(separator, Qt::SkipEmptyParts);
}

void Config::read()
{
    m_changed = false;
    m_hasCurrentGroup = false;
    m_currentGroup.clear();
    m_unreadText.clear();
    m_keepFile = false;
    m_readFailed = false;
    m_fileBytes.clear();
    m_changes.clear();

    QByteArray bytes;
    switch (SettingsFile::readAll(m_fileName, &bytes)) {
        case SettingsFile::ReadResult::Missing:
            return;
        case SettingsFile::ReadResult::Failed:
            m_readFailed = true;
            return;
        case SettingsFile::ReadResult::Read:
            break;
    }

    SettingsFile::Parsed parsed = SettingsFile::parse(bytes);
    m_text = std::move(parsed.text);
    for (auto group = parsed.groups.cbegin(); group != parsed.groups.cend(); ++group) {
        m_groups.insert(m_groups.cend(), group.key(), Group());
        if (group->end > group->begin)
            m_unparsed.insert(m_unparsed.cend(), group.key(),
                              QStringView(m_text).sliced(group->begin, group->end - group->begin));
    }
    if (parsed.rejectedAt >= 0) {
        // Nothing below a line we cannot read may be lost: keep it for write().
        m_unreadText = bytes.mid(parsed.rejectedAt);
        // An entry before any header would be read back as one of the written
        // groups, and the groups below it would undo our writes: keep the file.
        m_keepFile = parsed.rejectedEntry;
    } else if (parsed.hasLastGroup) {
        m_currentGroup = parsed.lastGroup;
        m_hasCurrentGroup = true;
    }
    if (m_unparsed.isEmpty())
        m_text.clear();
    m_fileBytes = std::move(bytes);
}

Config::Group &Config::entries(const QString &group) const
{
    Group &entries = m_groups[group];
    if (m_unparsed.isEmpty())
        return entries;
    const auto pending = m_unparsed.constFind(group);
    if (pending == m_unparsed.cend())
        return entries;
    SettingsFile::parseEntries(*pending, entries);
    m_unparsed.erase(pending);
    if (m_unparsed.isEmpty())
        m_text.clear();
    return entries;
}

bool Config::merge(const QByteArray &current)
{
    SettingsFile::Parsed fresh = SettingsFile::parse(current);
    // Another save made it a file we leave alone (see read()).
    if (fresh.rejectedEntry)
        return false;
    QMap<QString, Group> merged;
    for (auto group = fresh.groups.cbegin(); group != fresh.groups.cend(); ++group) {
        Group &target = *merged.insert(merged.cend(), group.key(), Group());
        SettingsFile::parseEntries(fresh.lines(*group), target);
    }
    for (auto changes = m_changes.cbegin(); changes != m_changes.cend(); ++changes) {
        Group &target = merged[changes.key()];
        if (changes->cleared)
            target.clear();
        const Group &ours = entries(changes.key());
        for (const QString &key : changes->keys) {
            const auto entry = ours.constFind(key);
            if (entry == ours.cend())
                target.remove(key);
            else
                target.insert(key, *entry);
        }
    }
    // From now on the object holds the file as it will be written.
    m_groups = std::move(merged);
    m_unparsed.clear();
    m_text.clear();
    m_unreadText = fresh.rejectedAt >= 0 ? current.mid(fresh.rejectedAt) : QByteArray();
    m_fileBytes = current;
    return true;
}

void Config::refuseSave()
{
    // Whatever of the file this object could not read would be lost: the
    // file stays as it is, as when no temporary file can be made.
    qCWarning(lcVxmApp, "Config::write: %s could not be read whole; left unchanged",
              qPrintable(m_fileName));
    m_hasCurrentGroup = false;
    m_currentGroup.clear();
}

void Config::write()
{
    if (m_keepFile)
        return;
    if (m_readFailed) {
        refuseSave();
        return;
    }

    // Saves of one file take turns: each reads the file again and applies its
    // own changes to it. Without the lock (a file system without locks, or a
    // holder that does not let go) the save still merges, and only a save in
    // the same moment can be lost, as it could before locking.
    std::optional<SettingsFile::SaveLock> lock;
    lock.emplace(m_fileName);
    if (lock->lockingFailed())
        qCWarning(lcVxmApp, "Config::write: cannot lock %s (%s); saving without the lock",
                  qPrintable(m_fileName), std::strerror(lock->error()));
    QByteArray current;
    if (SettingsFile::readAll(m_fileName, &current) == SettingsFile::ReadResult::Failed) {
        refuseSave();
        return;
    }
    if (current != m_fileBytes && !merge(current))
        return;

    // A unique temporary file in the same folder, synced and renamed over the
    // old one: readers and a crash see the old file or the new one, whole.
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_hasCurrentGroup = false;
        m_currentGroup.clear();
        return;
    }

    QString text;
    text.reserve(m_text.size() + 64);
    while (!m_unparsed.isEmpty())
        entries(m_unparsed.firstKey());
    for (auto group = m_groups.cbegin(); group != m_groups.cend(); ++group) {
        text += u'[';
        text += group.key();
        text += "]\n"_L1;
        for (auto entry = group->cbegin(); entry != group->cend(); ++entry) {
            text += entry.key();
            text += " = "_L1;
            text += entry.value();
            text += u'\n';
        }
    }
    const QByteArray bytes = text.toUtf8() + m_unreadText;

    // commit() syncs too but does not look at the outcome: a file that did
    // not reach the disk must not replace one that did.
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        // Not held while the message waits: other saves of the file go on.
        lock.reset();
        showOutOfSpace();
        return;
    }
    // A failed commit removes the temporary file and leaves the old one alone.
    if (file.commit())
        m_fileBytes = bytes;
}
