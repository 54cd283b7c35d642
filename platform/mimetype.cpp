#include "mimetype.h"

#include "applnk.h"
#include "applnk_p.h"
#include "desktopentry_p.h"

#include <QtCore/qdiriterator.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qhash.h>
#include <QtCore/qmimedatabase.h>
#include <QtCore/qset.h>
#include <QtCore/qstandardpaths.h>

#include <memory>

namespace {

struct DesktopFile
{
    QString id;
    QString path;
};

// Parsed applications, kept for the process's life so that the pointers
// handed out by application() stay valid.
const AppLnk *cachedApplication(const QString &path)
{
    static QHash<QString, std::shared_ptr<AppLnk>> cache;
    auto it = cache.find(path);
    if (it == cache.end())
        it = cache.insert(path, std::make_shared<AppLnk>(path));
    return it->get();
}

// Every desktop file of the applications folders by desktop id ("a/b.desktop"
// is "a-b.desktop"); an earlier folder hides a later one's file of that id.
QList<DesktopFile> desktopFiles()
{
    QList<DesktopFile> files;
    QSet<QString> seen;
    const QStringList folders =
            QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString &folder : folders) {
        QStringList found;
        QDirIterator it(folder, { QStringLiteral("*.desktop") }, QDir::Files,
                        QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext())
            found.append(it.next());
        found.sort();
        for (const QString &path : std::as_const(found)) {
            QString id = path.mid(folder.size() + 1);
            id.replace(u'/', u'-');
            if (seen.contains(id))
                continue;
            seen.insert(id);
            files.append({ id, path });
        }
    }
    return files;
}

QList<DesktopEntry> mimeAppsLists()
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    folders += QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    QList<DesktopEntry> lists;
    for (const QString &folder : std::as_const(folders)) {
        DesktopEntry entry;
        if (entry.read(folder + QLatin1String("/mimeapps.list")))
            lists.append(entry);
    }
    return lists;
}

} // namespace

class MimeTypePrivate : public QSharedData
{
public:
    QString id;
    QStringList ancestors;
};

MimeType::MimeType(const QString &path) : d(new MimeTypePrivate)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    d->id = type.name();
    d->ancestors = type.allAncestors();
}

MimeType::MimeType(const MimeType &other) = default;

MimeType &MimeType::operator=(const MimeType &other) = default;

MimeType::~MimeType() = default;

QString MimeType::id() const
{
    return d->id;
}

QStringList MimeType::ancestors() const
{
    return d->ancestors;
}

bool MimeType::usable(const AppLnk *application)
{
    if (!application->isValid() || application->d->hidden)
        return false;
    if (!application->d->type.isEmpty() && application->d->type != QLatin1String("Application"))
        return false;
    if (application->d->tryExec.isEmpty())
        return true;
    const QString tryExec = application->d->tryExec;
    if (tryExec.contains(u'/')) {
        const QFileInfo info(tryExec);
        return info.isFile() && info.isExecutable();
    }
    return !QStandardPaths::findExecutable(tryExec).isEmpty();
}

const AppLnk *MimeType::application() const
{
    if (d->id.isEmpty())
        return nullptr;
    QStringList types = d->ancestors;
    types.prepend(d->id);

    const QList<DesktopFile> files = desktopFiles();
    auto find = [&files](const QString &id) -> const AppLnk * {
        for (const DesktopFile &file : files) {
            if (file.id == id) {
                const AppLnk *application = cachedApplication(file.path);
                return usable(application) ? application : nullptr;
            }
        }
        return nullptr;
    };

    const QList<DesktopEntry> lists = mimeAppsLists();
    const QString defaults = QStringLiteral("Default Applications");
    for (const QString &type : std::as_const(types)) {
        for (const DesktopEntry &list : lists) {
            const QStringList ids = list.listValue(defaults, type);
            for (const QString &id : ids) {
                if (const AppLnk *application = find(id))
                    return application;
            }
        }
    }

    const QString removedGroup = QStringLiteral("Removed Associations");
    for (const QString &type : std::as_const(types)) {
        QSet<QString> removed;
        for (const DesktopEntry &list : lists) {
            const QStringList ids = list.listValue(removedGroup, type);
            for (const QString &id : ids)
                removed.insert(id);
        }
        for (const DesktopFile &file : files) {
            if (removed.contains(file.id))
                continue;
            const AppLnk *application = cachedApplication(file.path);
            if (application->mimeTypes().contains(type) && usable(application))
                return application;
        }
    }
    return nullptr;
}
