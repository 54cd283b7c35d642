#include "categoryselect.h"

#include <qpe/record.h>
#include <vxm/categorycombo.h>
#include <vxm/categorywidget.h>
#include <vxm/vxicon.h>
#include <vxm/vxpushbutton.h>

#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qdialog.h>
#include <QtWidgets/qmessagebox.h>
#include <QtWidgets/qscrollarea.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The editing lock. The file's existence is the lock that every application
// sees; its editor also holds an flock() on it for as long as the edit runs.
// The kernel drops that when the editor's process ends, however it ends, so
// a file that nobody holds was left by an editor that died mid-edit and may
// be taken over instead of blocking editing until someone deletes it.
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
        // A few rounds, for a holder that removes its file while we look at it.
        for (int round = 0; round < 3; ++round) {
            int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                            S_IRUSR | S_IWUSR);
            if (fd >= 0) {
                // Someone may have taken our new file over in between: then it is theirs.
                if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                    ::close(fd);
                    return Busy;
                }
                keep(fd, path);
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
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                ::close(fd);
                return Busy;
            }
            // Nobody holds it. Make sure it is still the file at that path,
            // not one its editor removed just before letting it go.
            if (!isFileAt(fd, path)) {
                ::close(fd);
                continue;
            }
            keep(fd, path);
            return Acquired;
        }
        return Busy;
    }

    // Removes the file while still holding it, so that nobody can take an
    // unlinked file for a left-over one.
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
    void keep(int fd, const QByteArray &path)
    {
        m_fd = fd;
        m_path = path;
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
    const QString dir = qEnvironmentVariable("HOME") + "/Settings"_L1;
    if (!QFileInfo::exists(dir))
        QDir().mkdir(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return dir + "/"_L1 + "Categories"_L1 + ".xml"_L1;
}

QString categoryLockFileName()
{
    return qEnvironmentVariable("HOME") + "/.cateditting"_L1;
}

class CategorySelectPrivate
{
public:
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

    m_combo = new CategoryCombo(this);
    connect(m_combo, &CategoryCombo::sigCatChanged, this, &CategorySelect::slotNewCat);
    layout->addWidget(m_combo);

    m_editButton = new VxPushButton(this);
    const QIcon icon = VxIcon::icon(u"edit"_s, true);
    m_editButton->setIcon(icon);
    // Buttons scale icons to iconSize; the picture keeps its own size.
    m_editButton->setIconSize(icon.availableSizes().value(0, QSize(16, 16)));
    m_editButton->setFocusPolicy(Qt::TabFocus);
    connect(m_editButton, &VxPushButton::clicked, this, &CategorySelect::slotDialog);
    layout->addWidget(m_editButton);
}

QString CategorySelect::setCategories(const QList<int> &categoryIds, const QString &appName)
{
    return setCategories(categoryIds, appName, appName);
}

QString CategorySelect::setCategories(const QList<int> &categoryIds, const QString &appName,
                                      const QString &visibleName)
{
    d->visibleName = visibleName;
    m_appName = appName;
    d->categories = m_combo->initComboWithRefind(categoryIds, appName);
    return Qtopia::Record::idsToString(d->categories);
}

int CategorySelect::currentCategory() const
{
    return m_combo->currentCategory();
}

void CategorySelect::setCurrentCategory(int id)
{
    m_combo->setCurrentCategory(id);
}

const QList<int> &CategorySelect::currentCategories() const
{
    return d->categories;
}

void CategorySelect::setRemoveCategoryEdit(bool remove)
{
    m_editButton->setEnabled(!remove);
    m_editButton->setVisible(!remove);
}

void CategorySelect::setAllCategories(bool add)
{
    // The categories, the no-category entry, then "All" when it is there.
    const bool present = m_combo->count() == m_combo->categoryCount() + 2;
    if (add && !present) {
        m_combo->insertItem(tr("All"));
        m_combo->setCurrentItem(m_combo->count() - 1);
    } else if (!add && present) {
        m_combo->removeItem(m_combo->count() - 1);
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
    auto *editor = new CategoryWidget(d->categories, m_appName, d->visibleName, scrollArea);
    scrollArea->setWidget(editor);
    layout->addWidget(scrollArea);

    dialog.showMaximized();
    if (dialog.exec() == QDialog::Accepted) {
        d->categories = editor->newCategories();
        m_combo->initCombo(d->categories, m_appName, d->visibleName);
    }
}
