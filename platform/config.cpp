#include "config.h"

#include "settingsfile.h"

namespace Qtopia {

QString Config::fileName(const QString &name, Domain domain)
{
    return domain == File ? name : SettingsFile::path(name);
}

Config::Config(const QString &name, Domain domain)
{
    // The same reading as the toolkit's own settings class, which writes the files.
    QByteArray bytes;
    if (SettingsFile::readAll(fileName(name, domain), &bytes) != SettingsFile::ReadResult::Read)
        return;
    const SettingsFile::Parsed parsed = SettingsFile::parse(bytes);
    for (auto group = parsed.groups.cbegin(); group != parsed.groups.cend(); ++group)
        SettingsFile::parseEntries(parsed.lines(*group),
                                   *m_groups.insert(m_groups.cend(), group.key(), Group()));
    m_group = parsed.lastGroup;
    m_hasGroup = parsed.hasLastGroup;
}

bool Config::isValid() const
{
    return m_hasGroup;
}

void Config::setGroup(const QString &group)
{
    m_group = group;
    m_hasGroup = true;
}

QString Config::readEntry(const QString &key, const QString &defaultValue) const
{
    if (!m_hasGroup)
        return defaultValue;
    const auto group = m_groups.constFind(m_group);
    if (group == m_groups.cend())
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
