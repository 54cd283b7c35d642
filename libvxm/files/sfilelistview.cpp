#include "sfilelistview.h"

#include "filelisting_p.h"
#include "vxfileview.h"

#include <qpe/global.h>

#include <QtCore/qcoreapplication.h>
#include <QtCore/qfileinfo.h>

namespace {

// Posted to itself so that a folder is entered only after its expansion.
constexpr QEvent::Type EnterFolderEvent = QEvent::Type(1001);

enum Column {
    NameColumn,
    SizeColumn,
    ModifiedColumn,
    PermissionsColumn,
    PathColumn = PermissionsColumn,
    OwnerColumn,
    GroupColumn,
    LinkColumn,
};

// A column beyond the last: no row has text there, so a stable sort keeps
// the order in which the rows were listed.
constexpr int ListingOrderColumn = 8;

QString sizeText(const QFileInfo &info)
{
    return u' ' + QString::number(info.size()) + u' ';
}

QString dateText(const QFileInfo &info)
{
    const QDateTime modified = info.lastModified();
    if (!modified.isValid())
        return QStringLiteral("  ");
    const QDate date = modified.date();
    return u' ' + QString::asprintf("%4d-%02d-%02d", date.year(), date.month(), date.day()) + u' ';
}

QString permissionText(const QFileInfo &info)
{
    static const QFileDevice::Permission bits[] = {
        QFileDevice::ReadOwner, QFileDevice::WriteOwner, QFileDevice::ExeOwner,
        QFileDevice::ReadGroup, QFileDevice::WriteGroup, QFileDevice::ExeGroup,
        QFileDevice::ReadOther, QFileDevice::WriteOther, QFileDevice::ExeOther,
    };
    static const char letters[] = "rwxrwxrwx";
    QString text = QStringLiteral("  ");
    for (int i = 0; i < 9; ++i)
        text += info.permission(bits[i]) ? QLatin1Char(letters[i]) : QLatin1Char('-');
    return text + QLatin1String("  ");
}

QString padded(const QString &text)
{
    return QLatin1String("  ") + text + QLatin1String("  ");
}

} // namespace

SFileListView::SFileListView(VxFileView *view, QWidget *parent, const char *name)
    : VxListView(parent, name), m_view(view)
{
    setAllColumnsShowFocus(true);
    setUniformRowHeights(true);
    setDragEnabled(false);
    connect(this, &VxListView::expanded, this, &SFileListView::dirClicked);
}

SFileListView::~SFileListView() = default;

bool SFileListView::setDir(const QString &path)
{
    clear();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    m_dir = path;
    while (columns() > 0)
        removeColumn(columns() - 1);
    addColumn(tr("Name"));
    addColumn(tr("Size"));
    addColumn(tr("Modified"));
    if (!m_dir.endsWith(u'/'))
        m_dir += u'/';
    // Rows are named after the folder actually listed, which differs from
    // the stored path when a file's path was set.
    m_listed = VxFileListing::folderOf(m_dir);
    const QString finder = Global::applicationFileName(QStringLiteral("vxmFindFile"), QString());
    m_results = !finder.isNull() && m_dir.startsWith(finder);
    if (m_results) {
        addColumn(tr("Path"));
        setHeaderHidden(false);
        setSorting(PathColumn, true);
    } else {
        addColumn(tr("Permissions"));
        addColumn(tr("Owner"));
        addColumn(tr("Group"));
        addColumn(tr("Link"));
        setHeaderHidden(true);
        setSorting(ListingOrderColumn, true);
    }
    setColumnAlignment(SizeColumn, Qt::AlignRight);
    list();
    return true;
}

bool SFileListView::reload()
{
    // The stored path always ends in "/", which no longer names a file
    // when a file's path was set: relist it without the slash.
    QString path = m_dir;
    if (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return setDir(path);
}

QString SFileListView::dir() const
{
    return m_dir;
}

QString SFileListView::pathOf(const VxListViewItem *item) const
{
    if (m_results) {
        // A found file in "/" has the folder "/" and needs no second one.
        const QString folder = item->text(PathColumn);
        return (folder.endsWith(u'/') ? folder : folder + u'/') + item->text(NameColumn);
    }
    return m_listed + item->text(NameColumn);
}

QString SFileListView::currentPath() const
{
    const VxListViewItem *current = currentItem();
    if (!current || !current->isSelected())
        return QString();
    return pathOf(current);
}

QStringList SFileListView::selectedPaths() const
{
    QStringList paths;
    for (VxListViewItem *row = firstChild(); row; row = row->nextSibling()) {
        if (row->isSelected())
            paths.append(pathOf(row));
    }
    return paths;
}

void SFileListView::dirClicked(VxListViewItem *item)
{
    setCurrentItem(item);
    QCoreApplication::postEvent(this, new QEvent(EnterFolderEvent));
}

bool SFileListView::event(QEvent *event)
{
    if (event->type() == EnterFolderEvent) {
        enterCurrentFolder();
        return true;
    }
    return VxListView::event(event);
}

void SFileListView::enterCurrentFolder()
{
    if (!currentItem())
        return;
    QCoreApplication::processEvents();
    // The events just processed may have relisted the view.
    const VxListViewItem *current = currentItem();
    if (!current)
        return;
    const QString path = QFileInfo(pathOf(current)).absoluteFilePath();
    setDir(path);
    Q_EMIT dirChanged(path);
}

void SFileListView::changeEvent(QEvent *event)
{
    VxListView::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    if (!VxFileListing::refitPictures(font()))
        return;
    // The rows' pictures already have the new size; their heights follow.
    for (VxListViewItem *row = firstChild(); row; row = row->nextSibling())
        row->setup();
    doItemsLayout();
}

void SFileListView::list()
{
    if (m_results)
        listResults();
    else
        listFolder();
    sort();
}

void SFileListView::listResults()
{
    const QDir folder(m_listed, QString(), QDir::IgnoreCase, QDir::AllEntries);
    // System keeps links whose file is gone: they still get a row.
    const QFileInfoList entries =
            folder.entryInfoList(QDir::Dirs | QDir::Files | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        QFileInfo found = entry;
        if (entry.isSymLink()) {
            const QString target = VxFileListing::linkText(entry.filePath());
            // A relative link points from the folder that holds it.
            found = QFileInfo(QDir::cleanPath(QDir(entry.path()).filePath(target)));
        } else if (!entry.isFile() && !entry.isDir()) {
            continue; // devices, sockets and pipes are no search results
        }
        auto *row = new SFileListViewItem(this, &found);
        row->setText(SizeColumn, sizeText(found));
        row->setText(ModifiedColumn, dateText(found));
        row->setText(PathColumn, found.path());
    }
    setRootIsDecorated(false);
}

void SFileListView::listFolder()
{
    // Rows go to the top: read each group in reverse to show it in order.
    const QDir::SortFlags sort(m_view->sortMode() ^ QDir::Reversed);
    auto addRow = [this](const QFileInfo &info) {
        auto *row = new SFileListViewItem(this, &info);
        row->setText(SizeColumn, sizeText(info));
        row->setText(ModifiedColumn, dateText(info));
        row->setText(PermissionsColumn, permissionText(info));
        row->setText(OwnerColumn, padded(info.owner()));
        row->setText(GroupColumn, padded(info.group()));
        row->setText(LinkColumn, padded(info.isSymLink() ? VxFileListing::linkText(info.filePath())
                                                         : QString()));
        return row;
    };
    if (!m_view->onlyDirs()) {
        const QFileInfoList entries = VxFileListing::files(m_listed, m_view, sort);
        for (const QFileInfo &info : entries)
            addRow(info);
    }
    bool anyFolder = false;
    if (m_view->showDirs()) {
        const QFileInfoList entries = VxFileListing::folders(m_listed, m_view, sort);
        for (const QFileInfo &info : entries) {
            addRow(info)->setExpandable(true);
            anyFolder = true;
        }
    }
    setRootIsDecorated(anyFolder);
}
