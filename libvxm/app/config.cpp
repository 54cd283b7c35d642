#include "config.h"

#include "applogging_p.h"

#include <QtCore/qcoreapplication.h>
#include <QtCore/qfile.h>
#include <QtCore/qsavefile.h>
#include <QtCore/qset.h>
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

class ConfigPrivate
{
public:
    using Group = QMap<QString, QString>;
    // What this object changed in one group: all that a save applies to the
    // file as it is then, so that other objects' saves in between survive.
    struct Changes
    {
        bool cleared = false;
        QSet<QString> keys; // set or removed: the group map has the outcome
    };

    // Groups are checked line by line when read, but their entries are taken
    // apart only when the group is first used: most callers read one group.
    QMap<QString, Group> groups;
    QMap<QString, QStringView> unparsed; // group -> its entry lines in text
    QString text;                        // the file, while groups are unparsed
    QString currentGroup;
    bool hasCurrentGroup = false;
    QString fileName;
    bool changed = false;
    // The text from the first rejected line on, as read: written back unchanged.
    QByteArray unreadText;
    bool keepFile = false;
    // The file could not be read whole: its content is unknown, so never replaced.
    bool readFailed = false;
    // The file as last read or written: when it is still so, nobody else saved.
    QByteArray fileBytes;
    QMap<QString, Changes> changes;
};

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

Config::Config(const QString &name) : d(std::make_unique<ConfigPrivate>())
{
    // One level only, private to the user; a failure shows later as an unreadable file.
    ::mkdir(QFile::encodeName(SettingsFile::folder()).constData(), 0700);
    d->fileName = SettingsFile::path(name);
    read();
}

Config::~Config()
{
    if (d->changed)
        write();
}

bool Config::isValid() const
{
    return d->hasCurrentGroup;
}

bool Config::hasKey(const QString &key) const
{
    return d->hasCurrentGroup && entries(d->currentGroup).contains(key);
}

void Config::setGroup(const QString &group)
{
    // One the file holds already is written back as it was read.
    if (!SettingsFile::canHoldGroup(group) && !d->groups.contains(group)) {
        // Writes meant for it must not land in the group selected before.
        qCWarning(lcVxmApp).nospace()
                << "Config::setGroup: " << d->fileName << " cannot hold the group name " << group
                << " (a line break or ']'); no group is selected";
        d->hasCurrentGroup = false;
        d->currentGroup.clear();
        return;
    }
    if (!d->groups.contains(group)) {
        d->groups.insert(group, Group());
        d->changes[group]; // a save makes sure the group exists
        d->changed = true;
    }
    d->currentGroup = group;
    d->hasCurrentGroup = true;
}

QString Config::group() const
{
    return d->hasCurrentGroup ? d->currentGroup : QString();
}

void Config::setEntry(const QString &key, const QString &value)
{
    if (!d->hasCurrentGroup)
        return;
    Group &group = entries(d->currentGroup);
    const auto it = group.constFind(key);
    if (!SettingsFile::canHoldValue(value)
        || (it == group.cend() && !SettingsFile::canHoldKey(key))) {
        qCWarning(lcVxmApp).nospace()
                << "Config::writeEntry: " << d->fileName << " cannot hold the key " << key
                << " with the value " << value
                << " (a line break, or '=' or a leading '[' in the key); entry left as it was";
        return;
    }
    const QString stored = it == group.cend() ? QString() : *it;
    if (!differs(stored, value))
        return;
    group.insert(key, value);
    touch(key);
    d->changed = true;
}

void Config::touch(const QString &key)
{
    d->changes[d->currentGroup].keys.insert(key);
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
    if (!d->hasCurrentGroup)
        return;
    entries(d->currentGroup).remove(key);
    touch(key);
    d->changed = true;
}

void Config::clearGroup()
{
    if (!d->hasCurrentGroup)
        return;
    Group &group = entries(d->currentGroup);
    if (group.isEmpty())
        return;
    group.clear();
    ConfigPrivate::Changes &changes = d->changes[d->currentGroup];
    changes.cleared = true;
    changes.keys.clear();
    d->changed = true;
}

QString Config::readEntry(const QString &key, const QString &defaultValue) const
{
    if (!d->hasCurrentGroup)
        return defaultValue;
    const Group &group = entries(d->currentGroup);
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
    d->changed = false;
    d->hasCurrentGroup = false;
    d->currentGroup.clear();
    d->unreadText.clear();
    d->keepFile = false;
    d->readFailed = false;
    d->fileBytes.clear();
    d->changes.clear();

    QByteArray bytes;
    switch (SettingsFile::readAll(d->fileName, &bytes)) {
        case SettingsFile::ReadResult::Missing:
            return;
        case SettingsFile::ReadResult::Failed:
            d->readFailed = true;
            return;
        case SettingsFile::ReadResult::Read:
            break;
    }

    SettingsFile::Parsed parsed = SettingsFile::parse(bytes);
    d->text = std::move(parsed.text);
    for (auto group = parsed.groups.cbegin(); group != parsed.groups.cend(); ++group) {
        d->groups.insert(d->groups.cend(), group.key(), Group());
        if (group->end > group->begin)
            d->unparsed.insert(d->unparsed.cend(), group.key(),
                              QStringView(d->text).sliced(group->begin, group->end - group->begin));
    }
    if (parsed.rejectedAt >= 0) {
        // Nothing below a line we cannot read may be lost: keep it for write().
        d->unreadText = bytes.mid(parsed.rejectedAt);
        // An entry before any header would be read back as one of the written
        // groups, and the groups below it would undo our writes: keep the file.
        d->keepFile = parsed.rejectedEntry;
    } else if (parsed.hasLastGroup) {
        d->currentGroup = parsed.lastGroup;
        d->hasCurrentGroup = true;
    }
    if (d->unparsed.isEmpty())
        d->text.clear();
    d->fileBytes = std::move(bytes);
}

Config::Group &Config::entries(const QString &group) const
{
    Group &entries = d->groups[group];
    if (d->unparsed.isEmpty())
        return entries;
    const auto pending = d->unparsed.constFind(group);
    if (pending == d->unparsed.cend())
        return entries;
    SettingsFile::parseEntries(*pending, entries);
    d->unparsed.erase(pending);
    if (d->unparsed.isEmpty())
        d->text.clear();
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
    for (auto changes = d->changes.cbegin(); changes != d->changes.cend(); ++changes) {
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
    d->groups = std::move(merged);
    d->unparsed.clear();
    d->text.clear();
    d->unreadText = fresh.rejectedAt >= 0 ? current.mid(fresh.rejectedAt) : QByteArray();
    d->fileBytes = current;
    return true;
}

void Config::refuseSave()
{
    // Whatever of the file this object could not read would be lost: the
    // file stays as it is, as when no temporary file can be made.
    qCWarning(lcVxmApp, "Config::write: %s could not be read whole; left unchanged",
              qPrintable(d->fileName));
    failSave();
}

void Config::failSave()
{
    d->hasCurrentGroup = false;
    d->currentGroup.clear();
}

void Config::write()
{
    if (d->keepFile)
        return;
    if (d->readFailed) {
        refuseSave();
        return;
    }

    // Saves of one file take turns: each reads the file again and applies its
    // own changes to it. Only where locks do not work at all does the save go
    // ahead without one: it still merges, and only a save in the same moment
    // can be lost. Any other lock failure (said by the lock) leaves the file.
    std::optional<SettingsFile::SaveLock> lock;
    lock.emplace(d->fileName);
    if (!lock->isLocked()) {
        if (!lock->locksUnsupported()) {
            failSave();
            return;
        }
        qCWarning(lcVxmApp, "Config::write: cannot lock %s (%s); saving without the lock",
                  qPrintable(d->fileName), std::strerror(lock->error()));
    }
    QByteArray current;
    if (SettingsFile::readAll(d->fileName, &current) == SettingsFile::ReadResult::Failed) {
        refuseSave();
        return;
    }
    if (current != d->fileBytes && !merge(current))
        return;

    // A unique temporary file in the same folder, synced and renamed over the
    // old one: readers and a crash see the old file or the new one, whole.
    QSaveFile file(d->fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // A read-only or missing folder: the change cannot be kept.
        qCWarning(lcVxmApp, "Config::write: cannot write %s (%s); left unchanged",
                  qPrintable(d->fileName), qPrintable(file.errorString()));
        failSave();
        return;
    }

    QString text;
    text.reserve(d->text.size() + 64);
    while (!d->unparsed.isEmpty())
        entries(d->unparsed.firstKey());
    for (auto group = d->groups.cbegin(); group != d->groups.cend(); ++group) {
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
    const QByteArray bytes = text.toUtf8() + d->unreadText;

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
    if (!file.commit()) {
        qCWarning(lcVxmApp, "Config::write: cannot replace %s (%s); left unchanged",
                  qPrintable(d->fileName), qPrintable(file.errorString()));
        return;
    }
    d->fileBytes = bytes;
    // Saved: a later save applies only what changes from now on, and must not
    // undo what other processes save in between.
    d->changes.clear();
}
