// Fuzz target for the settings files: the toolkit's Config and the platform's
// read-only Qtopia::Config read the same file.
//
// Besides not crashing, a file the toolkit's Config wrote back must read as it
// read before: every group and key the input names has the same value (or is
// absent) after a write and a new read.

#include "fuzzer.h"

#include <qpe/config.h>
#include <vxm/config.h>

#include <QtCore/qlist.h>
#include <QtCore/qstringtokenizer.h>

#include <utility>

namespace {

struct Entry
{
    QString group;
    QString key;
    bool present = false;
    QString value;
};

// Group names of header lines and keys of entry lines as the input spells
// them: what to ask the readers about. Bounded, so that a large input stays fast.
QList<Entry> namesIn(const QString &text)
{
    constexpr int maxNames = 256;
    QStringList groups;
    QStringList keys;
    for (const QStringView line : QStringTokenizer(text, u'\n')) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.startsWith(u'[')) {
            QStringView name = trimmed.sliced(1);
            if (name.endsWith(u']'))
                name.chop(1);
            if (groups.size() < maxNames)
                groups << name.toString();
        } else if (const qsizetype equals = trimmed.indexOf(u'='); equals >= 0) {
            if (keys.size() < maxNames)
                keys << trimmed.first(equals).trimmed().toString();
        }
    }
    groups << QStringLiteral("Fuzz");
    keys << QStringLiteral("key");
    QList<Entry> entries;
    for (const QString &group : std::as_const(groups)) {
        for (const QString &key : std::as_const(keys)) {
            if (entries.size() < maxNames * 4)
                entries.append({ group, key, false, QString() });
        }
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString settings = Fuzz::home() + QLatin1String("/Settings");
    const QString path = settings + QLatin1String("/fuzz.conf");
    const QByteArray input = Fuzz::bytes(data, size);
    Fuzz::writeFile(path, input);
    QList<Entry> entries = namesIn(QString::fromUtf8(input));

    {
        Qtopia::Config platform(path, Qtopia::Config::File);
        (void)platform.isValid();
        for (const Entry &entry : std::as_const(entries)) {
            platform.setGroup(entry.group);
            (void)platform.readEntry(entry.key);
            (void)platform.readNumEntry(entry.key, -1);
            (void)platform.readBoolEntry(entry.key, true);
        }
    }

    {
        Config config(QStringLiteral("fuzz"));
        (void)config.isValid();
        (void)config.readEntry(QStringLiteral("key"));
        for (Entry &entry : entries) {
            config.setGroup(entry.group);
            Fuzz::check(config.group() == entry.group, "setGroup did not make the group current");
            entry.present = config.hasKey(entry.key);
            entry.value = config.readEntry(entry.key, QStringLiteral("\x01 absent"));
            Fuzz::check(entry.present || entry.value == QStringLiteral("\x01 absent"),
                        "a key that is not there has a value");
            (void)config.readNumEntry(entry.key, -1);
            (void)config.readListEntry(entry.key, u',');
        }
        // setGroup() of a new group marked the file changed: it is written now.
        config.setGroup(QStringLiteral("Fuzz"));
    }

    {
        Config config(QStringLiteral("fuzz"));
        for (const Entry &entry : std::as_const(entries)) {
            config.setGroup(entry.group);
            Fuzz::check(config.hasKey(entry.key) == entry.present,
                        "a key came or went when the file was written back");
            Fuzz::check(config.readEntry(entry.key, QStringLiteral("\x01 absent")) == entry.value,
                        "a value changed when the file was written back");
        }
    }
    QFile::remove(path);
    return 0;
}
