#include "config.h"

#include "applogging_p.h"

#include <QtCore/qcoreapplication.h>
#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qsavefile.h>
#include <QtCore/qstringtokenizer.h>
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
        qCWarning(lcVxmApp, "Config::write: %s", qPrintable(text.simplified()));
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
    return m_hasCurrentGroup && entries(m_currentGroup).contains(key);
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
    Group &group = entries(m_currentGroup);
    const auto it = group.constFind(key);
    const QString stored = it == group.cend() ? QString() : *it;
    if (!differs(stored, value))
        return;
    group.insert(key, value);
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
    entries(m_currentGroup).remove(key);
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

    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    file.close();

    // Decoded once; lines are views into it. A line feed decodes to itself,
    // so line numbers lead back to the bytes of a rejected line.
    const qsizetype bom = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    m_text = QString::fromUtf8(QByteArrayView(bytes).sliced(bom));
    const QChar *const begin = m_text.constData();
    const QChar *groupStart = nullptr;
    auto endGroup = [&](const QChar *end) {
        if (groupStart && end > groupStart)
            m_unparsed.insert(m_currentGroup, QStringView(groupStart, end));
    };

    qsizetype lineNumber = 0;
    for (const QStringView line : QStringTokenizer(m_text, u'\n')) {
        const bool header = line.trimmed().startsWith(u'[');
        if (header)
            endGroup(line.data());
        if (!parse(line)) {
            endGroup(line.data());
            qsizetype byte = bom;
            for (qsizetype n = 0; n < lineNumber; ++n)
                byte = bytes.indexOf('\n', byte) + 1;
            // Nothing below a line we cannot read may be lost: keep it for write().
            m_unreadText = bytes.mid(byte);
            // An entry before any header would be read back as one of the written
            // groups, and the groups below it would undo our writes: keep the file.
            m_keepFile = line.contains(u'=');
            m_hasCurrentGroup = false;
            m_currentGroup.clear();
            return;
        }
        if (header)
            groupStart = line.data() + line.size(); // parse() made it current
        ++lineNumber;
    }
    endGroup(begin + m_text.size());
    if (m_unparsed.isEmpty())
        m_text.clear();
}

bool Config::parse(QStringView line)
{
    const QStringView text = line.trimmed();
    if (text.startsWith(u'[')) {
        QStringView name = text.sliced(1);
        if (name.endsWith(u']'))
            name.chop(1);
        m_currentGroup = name.toString();
        m_hasCurrentGroup = true;
        // A repeated header starts the group afresh.
        m_groups.insert(m_currentGroup, Group());
        m_unparsed.remove(m_currentGroup);
        return true;
    }
    // The entry itself is taken apart by entries(), when its group is used.
    return text.isEmpty() || (m_hasCurrentGroup && text.contains(u'='));
}

Config::Group &Config::entries(const QString &group) const
{
    Group &entries = m_groups[group];
    if (m_unparsed.isEmpty())
        return entries;
    const auto pending = m_unparsed.constFind(group);
    if (pending == m_unparsed.cend())
        return entries;
    for (const QStringView line : QStringTokenizer(*pending, u'\n')) {
        const QStringView text = line.trimmed();
        const qsizetype equals = text.indexOf(u'=');
        if (equals < 0)
            continue; // a blank line
        // Written files are sorted: a hint at the end makes each insertion cheap.
        entries.insert(entries.cend(), text.first(equals).trimmed().toString(),
                       text.sliced(equals + 1).trimmed().toString());
    }
    m_unparsed.erase(pending);
    if (m_unparsed.isEmpty())
        m_text.clear();
    return entries;
}

void Config::write()
{
    if (m_keepFile)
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

    if (file.write(bytes) != bytes.size()) {
        showOutOfSpace();
        file.cancelWriting();
        return;
    }
    // A failed commit removes the temporary file and leaves the old one alone.
    file.commit();
}
