#include "config.h"

#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qtextstream.h>

namespace Qtopia {

QString Config::fileName(const QString &name, Domain domain)
{
    if (domain == File)
        return name;
    const QString home = qEnvironmentVariable("HOME");
    return QDir::cleanPath(home + QLatin1String("/Settings")) + u'/' + name
            + QLatin1String(".conf");
}

Config::Config(const QString &name, Domain domain)
{
    QFile file(fileName(name, domain));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;

    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    Group *current = nullptr;
    QString line;
    while (stream.readLineInto(&line)) {
        line = line.trimmed();
        if (line.startsWith(u'[')) {
            QString group = line.mid(1);
            if (group.endsWith(u']'))
                group.chop(1);
            m_groups.insert(group, Group());
            current = &m_groups[group];
            m_group = group;
            m_hasGroup = true;
            continue;
        }
        if (line.isEmpty())
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (!current || equals < 0) {
            // Reading stops at the first line the format rejects.
            m_hasGroup = false;
            m_group.clear();
            return;
        }
        current->insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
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
