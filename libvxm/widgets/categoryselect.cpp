#include "categoryselect.h"

#include <qpe/record.h>
#include <qpe/settingsfile.h>
#include <vxm/categorycombo.h>
#include <vxm/categorywidget.h>
#include <vxm/vxicon.h>
#include <vxm/vxpushbutton.h>

#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qhash.h>
#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qdialog.h>
#include <QtWidgets/qmessagebox.h>
#include <QtWidgets/qscrollarea.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The editing lock: the file's existence is the lock, for every program
// that edits categories. Ours also names its editor, "pid=... start=...
// boot=... host=...", so that a file left by an editor of ours that ended
// during the edit can be told from a running edit and taken over. Any other
// file (empty, from another program or host, unreadable) is a running edit.
class CategoryEditLock
{
public:
    enum Result { Acquired, Busy, Failed };

    CategoryEditLock() = default;
    ~CategoryEditLock() { release(); }
    CategoryEditLock(const CategoryEditLock &) = delete;
    CategoryEditLock &operator=(const CategoryEditLock &) = delete;

    Result acquire(const QString &fileName)
    {
        const QByteArray path = QFile::encodeName(fileName);
        const QByteArray owner = ownerText();
        // A few rounds, for a left-over file that someone else clears meanwhile.
        for (int round = 0; round < 3; ++round) {
            int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                            S_IRUSR | S_IWUSR);
            if (fd >= 0) {
                if (!owner.isEmpty() && ::write(fd, owner.constData(), size_t(owner.size()))
                            != ssize_t(owner.size())) {
                    // A file that does not name us would block editing for good.
                    ::unlink(path.constData());
                    ::close(fd);
                    return Failed;
                }
                m_fd = fd;
                m_path = path;
                return Acquired;
            }
            if (errno != EEXIST)
                return Failed;

            fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                if (errno == ENOENT)
                    continue;
                return Busy; // an existing file we cannot check counts as a running edit
            }
            char buffer[512];
            const ssize_t length = ::read(fd, buffer, sizeof buffer);
            struct stat info {};
            const bool stale = length > 0 && ::fstat(fd, &info) == 0
                    && isStale(QByteArray(buffer, int(length)), info.st_mtime);
            if (!stale) {
                ::close(fd);
                return Busy;
            }
            // Moved aside first, so that a file someone made meanwhile is not
            // removed in its place; such a one is put back.
            const QByteArray aside = path + ".stale." + QByteArray::number(::getpid());
            if (::rename(path.constData(), aside.constData()) != 0) {
                ::close(fd);
                if (errno == ENOENT)
                    continue;
                return Busy;
            }
            const bool judged = isFileAt(fd, aside);
            ::close(fd);
            if (!judged) {
                ::link(aside.constData(), path.constData());
                ::unlink(aside.constData());
                return Busy;
            }
            ::unlink(aside.constData());
        }
        return Busy;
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
