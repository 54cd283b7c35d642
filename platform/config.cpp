#include "config.h"

#include "settingsfile.h"

#include <QtCore/qmap.h>

namespace Qtopia {

// Copies of a reader share what it read: it never changes after construction
// but for the current group, which a copy gets its own of on first change.
class ConfigPrivate : public QSharedData
{
public:
    using Group = QMap<QString, QString>;
    QMap<QString, Group> groups;
    QString group;
    bool hasGroup = false;
};

QString Config::fileName(const QString &name, Domain domain)
{
    return domain == File ? name : SettingsFile::path(name);
}

Config::Config(const QString &name, Domain domain) : d(new ConfigPrivate)
{
    // The same reading as the toolkit's own settings class, which writes the files.
    QByteArray bytes;
    if (SettingsFile::readAll(fileName(name, domain), &bytes) != SettingsFile::ReadResult::Read)
        return;
    const SettingsFile::Parsed parsed = SettingsFile::parse(bytes);
    for (auto group = parsed.groups.cbegin(); group != parsed.groups.cend(); ++group)
        SettingsFile::parseEntries(parsed.lines(*group),
                                   *d->groups.insert(d->groups.cend(), group.key(), ConfigPrivate::Group()));
    d->group = parsed.lastGroup;
    d->hasGroup = parsed.hasLastGroup;
}

Config::Config(const Config &other) = default;
Config &Config::operator=(const Config &other) = default;
Config::~Config() = default;

bool Config::isValid() const
{
    return d->hasGroup;
}

void Config::setGroup(const QString &group)
{
    d->group = group;
    d->hasGroup = true;
}

QString Config::readEntry(const QString &key, const QString &defaultValue) const
{
    if (!d->hasGroup)
        return defaultValue;
    const auto group = d->groups.constFind(d->group);
    if (group == d->groups.cend())
        return defaultValue;
    const auto entry = group->constFind(key);
    return entry == group->cend() ? defaultValue : *entry;
}

int Config::readNumEntry(const QString &key, int defaultValue) const
{
    const QString value = readEntry(key);
    return value.isEmpty() ? defaultValue : value.toInt();
}

bool Config::readBoolEntry(const QString &key, bool defaultValue) const
{
    const QString value = readEntry(key);
    return value.isEmpty() ? defaultValue : value.toInt() != 0;
}

} // namespace Qtopia
