#include "categoryselect.h"

#include "widgetslogging_p.h"

#include <qpe/record.h>
#include <qpe/settingsfile.h>
#include <vxm/categorycombo.h>
#include <vxm/categorywidget.h>
#include <vxm/vxicon.h>
#include <vxm/vxpushbutton.h>

#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qhash.h>
#include <QtCore/qrandom.h>
#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qdialog.h>
#include <QtWidgets/qmessagebox.h>
#include <QtWidgets/qscrollarea.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The editing lock: the file's existence is the lock, for every program
// that edits categories. Ours also names its editor, "pid=... start=...
// boot=... host=...", and holds an flock() on it while the edit lasts, so
// that a file left by an editor of ours that ended during the edit can be
// told from a running edit and taken over. Any other file (empty, from
// another program or host, unreadable) is a running edit; anything at the
// path that is not a regular file blocks editing until someone removes it.
class CategoryEditLock
{
public:
    enum Result { Acquired, Busy, NotAFile, Failed };

    CategoryEditLock() = default;
    ~CategoryEditLock() { release(); }
    CategoryEditLock(const CategoryEditLock &) = delete;
    CategoryEditLock &operator=(const CategoryEditLock &) = delete;

    Result acquire(const QString &fileName)
    {
        const QByteArray path = QFile::encodeName(fileName);
        // Written, synced and locked before it appears at the path: neither
        // a power cut nor a look at the wrong moment finds an empty file of ours.
        QByteArray temporary;
        const int fd = makeLockFile(path, &temporary);
        if (fd < 0)
            return Failed;
        const Result result = place(path, temporary);
        ::unlink(temporary.constData());
        if (result == Acquired) {
            m_fd = fd;
            m_path = path;
        } else {
            ::close(fd);
        }
        return result;
    }

    // Removes the file only while it is still the one this editor made.
    void release()
    {
        if (m_fd < 0)
            return;
        if (isFileAt(m_fd, m_path))
            ::unlink(m_path.constData());
        ::close(m_fd);
        m_fd = -1;
    }

private:
    // Puts the new lock file at the path: as a new file, or over a file of
    // ours that nobody holds. A few rounds, for files that others remove or
    // replace meanwhile.
    static Result place(const QByteArray &path, const QByteArray &temporary)
    {
        for (int round = 0; round < 3; ++round) {
            if (::link(temporary.constData(), path.constData()) == 0)
                return Acquired;
            // A file system without hard links (FAT) may still rename without replacing.
            if ((errno == EPERM || errno == EOPNOTSUPP)
                && ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, path.constData(),
                               RENAME_NOREPLACE)
                        == 0)
                return Acquired;
            if (errno != EEXIST)
                return Failed;

            // Never blocks on a FIFO, never follows a link.
            const int existing = ::open(path.constData(),
                                        O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
            if (existing < 0) {
                if (errno == ENOENT)
                    continue;
                // ELOOP: a symbolic link; anything else we cannot check counts as a running edit.
                return errno == ELOOP ? NotAFile : Busy;
            }
            const Verdict verdict = takeOver(path, temporary, existing);
            ::close(existing);
            switch (verdict) {
            case Verdict::Taken:
                return Acquired;
            case Verdict::Running:
                return Busy;
            case Verdict::NotRegular:
                return NotAFile;
            case Verdict::Replaced:
                break;
            }
        }
        return Busy;
    }

    // What became of the file found at the path: taken over by ours, a
    // running edit, not a regular file, or no longer the one at the path.
    enum class Verdict { Taken, Running, NotRegular, Replaced };

    static Verdict takeOver(const QByteArray &path, const QByteArray &temporary, int existing)
    {
        struct stat info
        { };
        if (::fstat(existing, &info) != 0)
            return Verdict::Running;
        if (!S_ISREG(info.st_mode))
            return Verdict::NotRegular;
        // A holder is a running editor of ours, wherever its pid lives. Once
        // we hold the file, no other editor of ours can take it over.
        if (!tryLock(existing))
            return Verdict::Running;
        char buffer[512];
        const ssize_t length = ::read(existing, buffer, sizeof buffer);
        // Nobody holds it, but an editor that takes no lock (on a file system
        // without locks, or of an older build) may still run: the pids tell.
        if (length <= 0 || !isStale(QByteArray(buffer, int(length)), info.st_mtime))
            return Verdict::Running;
        if (!isFileAt(existing, path))
            return Verdict::Replaced;
        // One step from the left-over file to ours, which is locked already.
        if (::rename(temporary.constData(), path.constData()) != 0)
            return Verdict::Running;
        return Verdict::Taken;
    }

    // Locks \a fd unless someone else holds it; a file system without locks
    // counts as nobody holding it.
    static bool tryLock(int fd)
    {
        int result = 0;
        do {
            result = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (result != 0 && errno == EINTR);
        return result == 0 || errno != EWOULDBLOCK;
    }

    // A new, locked file that names this editor, beside the lock's path;
    // -1 when it cannot be made.
    static int makeLockFile(const QByteArray &path, QByteArray *name)
    {
        const QByteArray owner = ownerText();
        for (int attempt = 0; attempt < 8; ++attempt) {
            *name = path + ".new." + QByteArray::number(::getpid()) + '.'
                    + QByteArray::number(QRandomGenerator::global()->generate(), 36);
            const int fd = ::open(name->constData(),
                                  O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                  S_IRUSR | S_IWUSR);
            if (fd < 0) {
                if (errno == EEXIST)
                    continue;
                return -1;
            }
            // Nobody else knows the new file: the lock is ours unless the
            // file system has none, and then the pids alone tell.
            tryLock(fd);
            const bool written = (owner.isEmpty()
                                  || ::write(fd, owner.constData(), size_t(owner.size()))
                                          == ssize_t(owner.size()))
                    && ::fsync(fd) == 0;
            if (written)
                return fd;
            // A file that does not name us would block editing for good.
            ::unlink(name->constData());
            ::close(fd);
            return -1;
        }
        return -1;
    }

    static QByteArray readSmallFile(const char *path)
    {
        QFile file(QString::fromLatin1(path));
        return file.open(QIODevice::ReadOnly) ? file.read(4096) : QByteArray();
    }

    static QByteArray bootId()
    {
        return readSmallFile("/proc/sys/kernel/random/boot_id").trimmed();
    }

    // When this machine booted, in seconds since the epoch; 0 when unknown.
    static qint64 bootTime()
    {
        const QList<QByteArray> lines = readSmallFile("/proc/stat").split('\n');
        for (const QByteArray &line : lines) {
            if (line.startsWith("btime "))
                return line.mid(6).trimmed().toLongLong();
        }
        return 0;
    }

    // A process's start, in clock ticks after boot (field 22 of its stat
    // file); empty when there is no such process.
    static QByteArray startTime(qint64 pid)
    {
        const QByteArray path = "/proc/" + QByteArray::number(pid) + "/stat";
        const QByteArray stat = readSmallFile(path.constData());
        const qsizetype end = stat.lastIndexOf(')');
        if (end < 0)
            return QByteArray();
        const QList<QByteArray> fields = stat.mid(end + 2).split(' ');
        return fields.size() > 19 ? fields.at(19) : QByteArray();
    }

    static QByteArray hostName()
    {
        char name[256] = {};
        if (::gethostname(name, sizeof name - 1) != 0)
            return QByteArray();
        return QByteArray(name);
    }

    static QByteArray ownerText()
    {
        const qint64 pid = ::getpid();
        const QByteArray start = startTime(pid);
        const QByteArray boot = bootId();
        const QByteArray host = hostName();
        if (start.isEmpty() || boot.isEmpty() || host.isEmpty())
            return QByteArray();
        return "pid=" + QByteArray::number(pid) + " start=" + start + " boot=" + boot
                + " host=" + host + '\n';
    }

    // Whether the file names an editor of ours on this host that no longer
    // runs: its process is gone or is another one now, or the file dates
    // from before this machine booted.
    static bool isStale(const QByteArray &content, qint64 modified)
    {
        if (!content.endsWith('\n'))
            return false;
        QHash<QByteArray, QByteArray> fields;
        for (const QByteArray &field : content.trimmed().split(' ')) {
            const qsizetype equals = field.indexOf('=');
            if (equals <= 0)
                return false;
            fields.insert(field.left(equals), field.mid(equals + 1));
        }
        bool ok = false;
        const qint64 pid = fields.value("pid").toLongLong(&ok);
        const QByteArray start = fields.value("start");
        const QByteArray boot = fields.value("boot");
        const QByteArray ourBoot = bootId();
        if (fields.size() != 4 || !ok || pid <= 0 || start.isEmpty() || boot.isEmpty()
            || ourBoot.isEmpty() || fields.value("host") != hostName())
            return false;
        if (boot != ourBoot) {
            const qint64 booted = bootTime();
            return booted > 0 && modified < booted;
        }
        const QByteArray running = startTime(pid);
        if (running.isEmpty())
            return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
        return running != start;
    }

    static bool isFileAt(int fd, const QByteArray &path)
    {
        struct stat opened {};
        struct stat named {};
        return ::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0
                && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
    }

    int m_fd = -1;
    QByteArray m_path;
};

} // namespace

QString categoryFileName()
{
    const QString dir = Qtopia::SettingsFile::folder();
    if (!QFileInfo::exists(dir))
        QDir().mkdir(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return dir + "/"_L1 + "Categories"_L1 + ".xml"_L1;
}

QString categoryLockFileName()
{
    return QDir(Qtopia::SettingsFile::homeFolder()).filePath(u".cateditting"_s);
}

class CategorySelectPrivate
{
public:
    QString appName;
    CategoryCombo *combo = nullptr;
    VxPushButton *editButton = nullptr;
    QList<int> categories;
    QString visibleName;
};

CategorySelect::CategorySelect(QWidget *parent, const char *name)
    : QWidget(parent), d(std::make_unique<CategorySelectPrivate>())
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    init();
}

CategorySelect::CategorySelect(const QList<int> &categoryIds, const QString &appName,
                               QWidget *parent, const char *name)
    : CategorySelect(categoryIds, appName, appName, parent, name)
{
}

CategorySelect::CategorySelect(const QList<int> &categoryIds, const QString &appName,
                               const QString &visibleName, QWidget *parent, const char *name)
    : CategorySelect(parent, name)
{
    setCategories(categoryIds, appName, visibleName);
}

CategorySelect::~CategorySelect() = default;

void CategorySelect::init()
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    d->combo = new CategoryCombo(this);
    connect(d->combo, &CategoryCombo::sigCatChanged, this, &CategorySelect::slotNewCat);
    layout->addWidget(d->combo);

    d->editButton = new VxPushButton(this);
    const QIcon icon = VxIcon::icon(u"edit"_s, true);
    d->editButton->setIcon(icon);
    // Buttons scale icons to iconSize; the picture keeps its own size.
    d->editButton->setIconSize(icon.availableSizes().value(0, QSize(16, 16)));
    d->editButton->setFocusPolicy(Qt::TabFocus);
    connect(d->editButton, &VxPushButton::clicked, this, &CategorySelect::slotDialog);
    layout->addWidget(d->editButton);
}

QString CategorySelect::setCategories(const QList<int> &categoryIds, const QString &appName)
{
    return setCategories(categoryIds, appName, appName);
}

QString CategorySelect::setCategories(const QList<int> &categoryIds, const QString &appName,
                                      const QString &visibleName)
{
    d->visibleName = visibleName;
    d->appName = appName;
    d->categories = d->combo->initComboWithRefind(categoryIds, appName);
    return Qtopia::Record::idsToString(d->categories);
}

int CategorySelect::currentCategory() const
{
    return d->combo->currentCategory();
}

void CategorySelect::setCurrentCategory(int id)
{
    d->combo->setCurrentCategory(id);
}

const QList<int> &CategorySelect::currentCategories() const
{
    return d->categories;
}

void CategorySelect::setRemoveCategoryEdit(bool remove)
{
    d->editButton->setEnabled(!remove);
    d->editButton->setVisible(!remove);
}

void CategorySelect::setAllCategories(bool add)
{
    // The categories, the no-category entry, then "All" when it is there.
    const bool present = d->combo->count() == d->combo->categoryCount() + 2;
    if (add && !present) {
        d->combo->insertItem(tr("All"));
        d->combo->setCurrentItem(d->combo->count() - 1);
    } else if (!add && present) {
        d->combo->removeItem(d->combo->count() - 1);
    }
}

void CategorySelect::slotNewCat(int id)
{
    if (id == -1)
        d->categories.clear();
    else if (!d->categories.contains(id))
        d->categories = { id };
    Q_EMIT signalSelected(currentCategory());
}

void CategorySelect::slotDialog()
{
    CategoryEditLock lock;
    switch (lock.acquire(categoryLockFileName())) {
    case CategoryEditLock::Busy:
        QMessageBox::warning(this, tr("Error"),
                             tr("Sorry, another application is\nediting categories."));
        return;
    case CategoryEditLock::NotAFile:
        qCWarning(lcVxmWidgets,
                  "The category edit lock %s is not a regular file; "
                  "editing stays blocked until it is removed",
                  qPrintable(categoryLockFileName()));
        QMessageBox::warning(this, tr("Error"),
                             tr("The category edit lock\n%1\nis not a file. Remove it\n"
                                "to edit categories.")
                                     .arg(categoryLockFileName()));
        return;
    case CategoryEditLock::Failed:
        return;
    case CategoryEditLock::Acquired:
        break;
    }

    QDialog dialog(this);
    dialog.setModal(true);
    dialog.setWindowTitle(tr("Edit Categories"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *scrollArea = new QScrollArea(&dialog);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setWidgetResizable(true);
    auto *editor = new CategoryWidget(d->categories, d->appName, d->visibleName, scrollArea);
    scrollArea->setWidget(editor);
    layout->addWidget(scrollArea);

    dialog.showMaximized();
    if (dialog.exec() == QDialog::Accepted) {
        d->categories = editor->newCategories();
        d->combo->initCombo(d->categories, d->appName, d->visibleName);
    }
}
