#include "config.h"

#include <QtCore/qcoreapplication.h>
#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qsavefile.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qmessagebox.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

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
        qWarning("Config::write: %s", qPrintable(text.simplified()));
}

} // namespace

Config::Config(const QString &name)
{
    const QString folder = QDir::cleanPath(qEnvironmentVariable("HOME") + "/Settings"_L1);
    // One level only, private to the user; a failure shows later as an unreadable file.
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    m_fileName = folder + u'/' + name + ".conf"_L1;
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
    return m_hasCurrentGroup && m_groups.value(m_currentGroup).contains(key);
}

void Config::setGroup(const QString &group)
{
    if (!m_groups.contains(group)) {
        m_groups.insert(group, Group());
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
    Group &entries = m_groups[m_currentGroup];
    const auto it = entries.constFind(key);
    const QString stored = it == entries.cend() ? QString() : *it;
    if (!differs(stored, value))
        return;
    entries.insert(key, value);
    m_changed = true;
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
    m_groups[m_currentGroup].remove(key);
    m_changed = true;
}

void Config::clearGroup()
{
    if (!m_hasCurrentGroup)
        return;
    Group &entries = m_groups[m_currentGroup];
    if (entries.isEmpty())
        return;
    entries.clear();
    m_changed = true;
}

QString Config::readEntry(const QString &key, const QString &defaultValue) const
{
    if (!m_hasCurrentGroup)
        return defaultValue;
    const auto group = m_groups.constFind(m_currentGroup);
    if (group == m_groups.cend())
        return defaultValue;
    const auto entry = group->constFind(key);
    return entry == group->cend() ? defaultValue : *entry;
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

    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    file.close();

    qsizetype start = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        const QString line = QString::fromUtf8(text.constData() + start, end - start);
        if (!parse(line)) {
            // Nothing below a line we cannot read may be lost: keep it for write().
            m_unreadText = text.mid(start);
            m_hasCurrentGroup = false;
            m_currentGroup.clear();
            return;
        }
        start = end + 1;
    }
}

bool Config::parse(const QString &line)
{
    const QString text = line.trimmed();
    if (text.startsWith(u'[')) {
        QString name = text.mid(1);
        if (name.endsWith(u']'))
            name.chop(1);
        m_groups.insert(name, Group());
        m_currentGroup = name;
        m_hasCurrentGroup = true;
        return true;
    }
    if (text.isEmpty())
        return true;
    if (!m_hasCurrentGroup)
        return false;
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return false;
    m_groups[m_currentGroup].insert(text.left(equals).trimmed(), text.mid(equals + 1).trimmed());
    return true;
}

void Config::write()
{
    // A unique temporary file in the same folder, synced and renamed over the
    // old one: readers and a crash see the old file or the new one, whole.
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_hasCurrentGroup = false;
        m_currentGroup.clear();
        return;
    }

    QString text;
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

    if (file.write(bytes) != bytes.size()) {
        showOutOfSpace();
        file.cancelWriting();
        return;
    }
    // A failed commit removes the temporary file and leaves the old one alone.
    file.commit();
}
