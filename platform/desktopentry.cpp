#include "desktopentry_p.h"

#include <QtCore/qfile.h>

namespace {

// Blanks and tabs around a line and around its "=" are layout, and a
// carriage return ends a line of a CRLF file. Any other white space
// (U+00A0, \v, U+2028 ...) is part of the value: written as it stands, it
// must read back.
bool isLayout(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r';
}

QString trimmedLayout(QStringView text)
{
    while (!text.isEmpty() && isLayout(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isLayout(text.back()))
        text.chop(1);
    return text.toString();
}

} // namespace

bool DesktopEntry::read(const QString &path)
{
    m_groups.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    parse(file.readAll());
    return true;
}

void DesktopEntry::parse(const QByteArray &text)
{
    m_groups.clear();
    QHash<QString, QString> *group = nullptr;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &rawLine : lines) {
        const QString line = trimmedLayout(QString::fromUtf8(rawLine));
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']'))
                continue;
            // A repeated group is merged into the first, as readers commonly do.
            group = &m_groups[line.mid(1, line.size() - 2)];
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!group || equals <= 0)
            continue;
        const QString key = trimmedLayout(QStringView(line).left(equals));
        if (!group->contains(key))
            group->insert(key, trimmedLayout(QStringView(line).sliced(equals + 1)));
    }
}

bool DesktopEntry::hasGroup(const QString &group) const
{
    return m_groups.contains(group);
}

QString DesktopEntry::rawValue(const QString &group, const QString &key) const
{
    const auto it = m_groups.constFind(group);
    if (it == m_groups.constEnd())
        return QString();
    return it->value(key);
}

QString DesktopEntry::value(const QString &group, const QString &key) const
{
    const QString raw = rawValue(group, key);
    if (raw.isNull())
        return raw;
    return unescape(raw, true);
}

QString DesktopEntry::localizedValue(const QString &group, const QString &key) const
{
    QString languageCountry;
    QString language;
    localeNames(&languageCountry, &language);
    for (const QString &locale : { languageCountry, language }) {
        if (locale.isEmpty())
            continue;
        const QString found = value(group, key + u'[' + locale + u']');
        if (!found.isNull())
            return found;
    }
    return value(group, key);
}

QStringList DesktopEntry::listValue(const QString &group, const QString &key) const
{
    const QString raw = rawValue(group, key);
    QStringList list;
    if (raw.isEmpty())
        return list;
    QString element;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c == u'\\' && i + 1 < raw.size()) {
            // Keep the escape for unescape(); only "\;" is resolved here.
            if (raw.at(i + 1) == u';') {
                element += u';';
            } else {
                element += c;
                element += raw.at(i + 1);
            }
            ++i;
        } else if (c == u';') {
            list.append(unescape(element));
            element.clear();
        } else {
            element += c;
        }
    }
    if (!element.isEmpty())
        list.append(unescape(element));
    return list;
}

bool DesktopEntry::boolValue(const QString &group, const QString &key) const
{
    return value(group, key) == QLatin1String("true");
}

QString DesktopEntry::unescape(const QString &value, bool semicolon)
{
    QString result;
    result.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != u'\\' || i + 1 == value.size()) {
            result += c;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's': result += u' '; break;
        case 'n': result += u'\n'; break;
        case 't': result += u'\t'; break;
        case 'r': result += u'\r'; break;
        case '\\': result += u'\\'; break;
        case ';':
            if (semicolon) {
                result += u';';
                break;
            }
            Q_FALLTHROUGH();
        default:
            // Not one of ours (for example "\;" of a list): left as written.
            result += c;
            result += next;
            break;
        }
    }
    return result;
}

QString DesktopEntry::escape(const QString &value)
{
    QString result;
    result.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        switch (c.unicode()) {
        case '\\': result += QLatin1String("\\\\"); break;
        case '\n': result += QLatin1String("\\n"); break;
        case '\t': result += QLatin1String("\\t"); break;
        case '\r': result += QLatin1String("\\r"); break;
        case ' ':
            // Readers trim blanks around the value: one at either end is escaped.
            result += i == 0 ? QStringLiteral("\\s") : QStringLiteral(" ");
            break;
        default: result += c; break;
        }
    }
    if (result.endsWith(u' '))
        result.replace(result.size() - 1, 1, QStringLiteral("\\s"));
    return result;
}

QByteArray DesktopEntry::line(const QString &key, const QString &value)
{
    return (key + u'=' + escape(value) + u'\n').toUtf8();
}

bool DesktopEntry::splitExec(const QString &exec, QList<ExecArgument> *arguments)
{
    arguments->clear();
    ExecArgument current;
    bool inArgument = false;
    bool inQuotes = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (inQuotes) {
            if (c == u'"') {
                inQuotes = false;
            } else if (c == u'\\' && i + 1 < exec.size()
                       && QStringView(u"\"`$\\").contains(exec.at(i + 1))) {
                current.text += exec.at(++i);
            } else {
                current.text += c;
            }
        } else if (c == u' ' || c == u'\t' || c == u'\n') {
            if (inArgument) {
                arguments->append(current);
                current = ExecArgument();
                inArgument = false;
            }
        } else if (c == u'"') {
            inQuotes = true;
            inArgument = true;
            current.quoted = true;
        } else {
            current.text += c;
            inArgument = true;
        }
    }
    if (inQuotes) {
        arguments->clear();
        return false;
    }
    if (inArgument)
        arguments->append(current);
    return true;
}

void DesktopEntry::localeNames(QString *languageCountry, QString *language)
{
    QString lang = qEnvironmentVariable("LANG");
    // "ll_CC.encoding@modifier": the encoding and modifier take no part.
    const qsizetype at = lang.indexOf(u'@');
    if (at >= 0)
        lang.truncate(at);
    const qsizetype dot = lang.indexOf(u'.');
    if (dot >= 0)
        lang.truncate(dot);
    if (lang == QLatin1String("C") || lang == QLatin1String("POSIX"))
        lang.clear();
    const qsizetype underscore = lang.indexOf(u'_');
    *languageCountry = underscore > 0 ? lang : QString();
    *language = underscore > 0 ? lang.left(underscore) : lang;
}
