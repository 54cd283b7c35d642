// Fuzz target for the category file: Categories::load.
//
// Besides not crashing, the store keeps its promises: a failed load leaves it
// empty; every label listed for an application is unique there and has an
// id; and a save over the unchanged file keeps the store and loads back the
// same, including the ids that new categories get afterwards (or that none is
// left); removals touch nothing but what they remove.

#include "fuzzer.h"

#include <qpe/categories.h>

#include <QtCore/qset.h>
#include <QtCore/qxmlstream.h>

#include <algorithm>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The applications the input names, and the global categories' empty name.
QStringList applicationsIn(const QByteArray &input)
{
    constexpr int maxApplications = 32;
    QStringList applications { QString(), QStringLiteral("Fuzz") };
    QXmlStreamReader xml(input);
    while (!xml.atEnd() && applications.size() < maxApplications) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            const QString application = xml.attributes().value(QLatin1String("app")).toString();
            if (!applications.contains(application))
                applications << application;
        }
    }
    return applications;
}

// Whether an flock() on the file is held (the lock file itself stays).
bool lockHeld(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

struct View
{
    QStringList labels;
    QList<int> ids;

    bool operator==(const View &other) const
    {
        return labels == other.labels && ids == other.ids;
    }
};

View viewOf(const Categories &store, const QString &application)
{
    View view;
    view.labels = store.labels(application);
    view.ids = store.ids(application, view.labels);
    Fuzz::check(view.ids.size() == view.labels.size(), "a listed label has no id");
    Fuzz::check(QSet<QString>(view.labels.cbegin(), view.labels.cend()).size()
                        == view.labels.size(),
                "a label is listed twice for one application");
    for (qsizetype i = 0; i < view.labels.size(); ++i) {
        Fuzz::check(view.ids.at(i) > 0, "a category without a positive id");
        Fuzz::check(store.id(application, view.labels.at(i)) == view.ids.at(i),
                    "id() and ids() disagree");
    }
    return view;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::home() + QLatin1String("/categories.xml");
    const QByteArray input = Fuzz::bytes(data, size);
    Fuzz::writeFile(path, input);
    const QStringList applications = applicationsIn(input);

    Categories store;
    store.addGlobalCategory(QStringLiteral("left from before"));
    const bool loaded = store.load(path);
    QList<View> views;
    for (const QString &application : applications) {
        views << viewOf(store, application);
        if (!loaded)
            Fuzz::check(views.last().labels.isEmpty(), "a failed load left categories");
    }

    // Saved over the file it came from, which nobody changed meanwhile: the
    // merge must keep the store as it is. A file that could not be read is
    // never written over.
    const bool saved = store.save(path);
    Fuzz::check(!lockHeld(path + QLatin1String(".lock")), "save kept its lock");
    if (!saved) {
        Fuzz::check(!loaded, "save failed");
        QFile file(path);
        Fuzz::check(file.open(QIODevice::ReadOnly) && file.readAll() == input,
                    "a failed save changed the file");
        QFile::remove(path);
        return 0;
    }
    Categories again;
    Fuzz::check(again.load(path), "what save() wrote does not load");
    for (qsizetype i = 0; i < applications.size(); ++i) {
        Fuzz::check(viewOf(store, applications.at(i)) == views.at(i),
                    "a save changed the store");
        Fuzz::check(viewOf(again, applications.at(i)) == views.at(i),
                    "a saved store loads back different");
    }

    // Ids are never handed out twice, also across a save and a load.
    const QString label = QStringLiteral("\x01 new");
    Fuzz::check(again.canAddCategory() == store.canAddCategory(),
                "a loaded store has other ids left than the one it was saved from");
    const int added = store.addCategory(applications.last(), label);
    if (!store.canAddCategory() && added == 0) {
        Fuzz::check(again.addCategory(applications.last(), label) == 0,
                    "a loaded store found an id where the saved one had none");
    } else {
        Fuzz::check(added > 0, "a new label was refused");
        for (const View &view : std::as_const(views)) {
            Fuzz::check(std::all_of(view.ids.cbegin(), view.ids.cend(),
                                    [added](int id) { return id < added; }),
                        "a new category took an id in use");
        }
        Fuzz::check(again.addCategory(applications.last(), label) == added,
                    "a loaded store hands out another id than the one it was saved from");
    }

    // Removing one application's own categories, one at a time, leaves every
    // other application's as they were.
    const QString removed = applications.last();
    for (const QString &own : again.labels(removed, false)) {
        Fuzz::check(again.removeCategory(removed, own, false), "a listed category stays");
        Fuzz::check(again.id(removed, own) == 0, "a removed category still has an id");
    }
    Fuzz::check(again.labels(removed, false).isEmpty(), "a removed category is still listed");
    for (qsizetype i = 0; i + 1 < applications.size(); ++i) {
        Fuzz::check(viewOf(again, applications.at(i)) == views.at(i),
                    "a removal changed another application's categories");
    }

    QFile::remove(path);
    return 0;
}
