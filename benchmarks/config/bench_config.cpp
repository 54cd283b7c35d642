// Loading and saving a settings file of 1,000 entries in 20 groups, with the
// toolkit's Config against QSettings in IniFormat doing the same work: load
// and read one entry, load and read every entry, load, change one entry and
// save. A Config save takes a lock and reads the file again; when another
// process saved in between (LoadChangeSaveMerged) it applies its change to
// what that one wrote, as QSettings does when it syncs.
//
// QSettings keeps parsed files in a process-wide cache and parses again only
// when the file's time stamp changed, so each iteration gives both files a new
// time stamp first (outside the timing): both really read the file.

#include <vxm/config.h>

#include <QtCore/qcoreapplication.h>
#include <QtCore/qdatetime.h>
#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qsettings.h>
#include <QtCore/qtemporarydir.h>

#include <benchsupport.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int groupCount = 20;
constexpr int entriesPerGroup = 50;

QString groupName(int group)
{
    return "Group"_L1 + QString::number(group).rightJustified(2, u'0');
}

QString keyName(int key)
{
    return "key"_L1 + QString::number(key).rightJustified(3, u'0');
}

QString valueText(int group, int key)
{
    return u"value %1 of group %2, with some words"_s.arg(key).arg(group);
}

QStringList allKeys()
{
    QStringList keys;
    for (int key = 0; key < entriesPerGroup; ++key)
        keys.append(keyName(key));
    return keys;
}

struct Files
{
    QTemporaryDir home;
    QString configPath;
    QString iniPath;
    qint64 stamp = 0;
    // Each file as another process saves it: one entry of Group13 changed.
    QByteArray configVariants[2];
    QByteArray iniVariants[2];

    Files()
    {
        qputenv("HOME", QFile::encodeName(home.path()));
        {
            Config config(u"bench"_s);
            for (int group = 0; group < groupCount; ++group) {
                config.setGroup(groupName(group));
                for (int key = 0; key < entriesPerGroup; ++key)
                    config.writeEntry(keyName(key), valueText(group, key));
            }
        }
        configPath = home.path() + "/Settings/bench.conf"_L1;
        iniPath = home.path() + "/bench.ini"_L1;
        QSettings settings(iniPath, QSettings::IniFormat);
        for (int group = 0; group < groupCount; ++group) {
            settings.beginGroup(groupName(group));
            for (int key = 0; key < entriesPerGroup; ++key)
                settings.setValue(keyName(key), valueText(group, key));
            settings.endGroup();
        }
        settings.sync();
        const QByteArray entry = "value 40 of group 13,";
        for (int variant = 0; variant < 2; ++variant) {
            const QByteArray changed = "value 40 of group 13 in save " + QByteArray::number(variant)
                    + ',';
            configVariants[variant] = readAll(configPath).replace(entry, changed);
            iniVariants[variant] = readAll(iniPath).replace(entry, changed);
        }
    }

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Replaced as a save replaces it: a new file renamed over the old one.
    static void replace(const QString &path, const QByteArray &content)
    {
        const QString next = path + ".next"_L1;
        QFile file(next);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(content) == content.size()) {
            file.close();
            std::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData());
        }
    }

    // A new time stamp for both files, so that no reader can trust a cache.
    void touch()
    {
        const QDateTime time = QDateTime::fromSecsSinceEpoch(1'600'000'000 + ++stamp);
        for (const QString &path : { configPath, iniPath }) {
            QFile file(path);
            if (file.open(QIODevice::ReadWrite))
                file.setFileTime(time, QFileDevice::FileModificationTime);
        }
    }
};

Files &files()
{
    static Files instance;
    return instance;
}

void Config_Load(benchmark::State &state)
{
    Files &f = files();
    for (auto _ : state) {
        state.PauseTiming();
        f.touch();
        state.ResumeTiming();
        Config config(u"bench"_s);
        config.setGroup(u"Group07"_s);
        benchmark::DoNotOptimize(config.readEntry(u"key025"_s));
    }
}

void QSettings_Load(benchmark::State &state)
{
    Files &f = files();
    for (auto _ : state) {
        state.PauseTiming();
        f.touch();
        state.ResumeTiming();
        QSettings settings(f.iniPath, QSettings::IniFormat);
        benchmark::DoNotOptimize(settings.value(u"Group07/key025"_s).toString());
    }
}

// Every entry read back by name: QSettings parses a group only when it is
// first used, so this is the load that makes both do all the work.
void Config_LoadAll(benchmark::State &state)
{
    Files &f = files();
    const QStringList keys = allKeys();
    for (auto _ : state) {
        state.PauseTiming();
        f.touch();
        state.ResumeTiming();
        Config config(u"bench"_s);
        for (int group = 0; group < groupCount; ++group) {
            config.setGroup(groupName(group));
            for (const QString &key : keys)
                benchmark::DoNotOptimize(config.readEntry(key));
        }
    }
}

void QSettings_LoadAll(benchmark::State &state)
{
    Files &f = files();
    const QStringList keys = allKeys();
    for (auto _ : state) {
        state.PauseTiming();
        f.touch();
        state.ResumeTiming();
        QSettings settings(f.iniPath, QSettings::IniFormat);
        for (int group = 0; group < groupCount; ++group) {
            settings.beginGroup(groupName(group));
            for (const QString &key : keys)
                benchmark::DoNotOptimize(settings.value(key).toString());
            settings.endGroup();
        }
    }
}

void Config_LoadChangeSave(benchmark::State &state)
{
    Files &f = files();
    int counter = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.touch();
        state.ResumeTiming();
        Config config(u"bench"_s);
        config.setGroup(u"Group07"_s);
        config.writeEntry(u"key025"_s, ++counter);
    }
}

// Another process saves a different entry while ours is open: its file is
// put in place outside the timing, and the save must apply its own change to
// that file.
void Config_LoadChangeSaveMerged(benchmark::State &state)
{
    Files &f = files();
    int counter = 0;
    for (auto _ : state) {
        Config config(u"bench"_s);
        config.setGroup(u"Group07"_s);
        config.writeEntry(u"key025"_s, ++counter);
        state.PauseTiming();
        f.replace(f.configPath, f.configVariants[counter % 2]);
        state.ResumeTiming();
    }
}

void QSettings_LoadChangeSaveMerged(benchmark::State &state)
{
    Files &f = files();
    int counter = 0;
    for (auto _ : state) {
        QSettings settings(f.iniPath, QSettings::IniFormat);
        settings.setValue(u"Group07/key025"_s, ++counter);
        state.PauseTiming();
        f.replace(f.iniPath, f.iniVariants[counter % 2]);
        f.touch();
        state.ResumeTiming();
        settings.sync();
    }
}

void QSettings_LoadChangeSave(benchmark::State &state)
{
    Files &f = files();
    int counter = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.touch();
        state.ResumeTiming();
        QSettings settings(f.iniPath, QSettings::IniFormat);
        settings.setValue(u"Group07/key025"_s, ++counter);
        settings.sync();
    }
}

BENCHMARK(Config_Load)->Unit(benchmark::kMicrosecond);
BENCHMARK(QSettings_Load)->Unit(benchmark::kMicrosecond);
BENCHMARK(Config_LoadAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(QSettings_LoadAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(Config_LoadChangeSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(QSettings_LoadChangeSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(Config_LoadChangeSaveMerged)->Unit(benchmark::kMicrosecond);
BENCHMARK(QSettings_LoadChangeSaveMerged)->Unit(benchmark::kMicrosecond);

// Prints each toolkit benchmark's time as a ratio of its QSettings reference.
class RatioReporter : public VxmBench::MedianReporter
{
public:
    void Finalize() override
    {
        MedianReporter::Finalize();
        for (const char *name : { "Load", "LoadAll", "LoadChangeSave" }) {
            const std::string ours = std::string("Config_") + name;
            const std::string reference = std::string("QSettings_") + name;
            if (!has(ours) || !has(reference))
                continue;
            std::printf("%-16s Config / QSettings = %.3f (below 1: Config is faster)\n", name,
                        median(ours) / median(reference));
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
