#include "sfilelistview.h"

#include "filelisting_p.h"
#include "vxfileview.h"

#include <qpe/global.h>

#include <QtCore/qcoreapplication.h>
#include <QtCore/qfileinfo.h>

#include <algorithm>
#include <array>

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

QString sizeText(qint64 size)
{
    return u' ' + QString::number(size) + u' ';
}

// The Modified cell of \a entry; rows of one day share one text.
QString dateText(const VxFileListing::Entry &entry, VxFileListing::EntryReader &reader,
                 QHash<qint64, QString> &days)
{
    if (!entry.hasModified)
        return QStringLiteral("  ");
    const QDate date = reader.modifiedDate(entry);
    QString &text = days[date.toJulianDay()];
    if (text.isNull()) {
        text = u' ' + QString::asprintf("%4d-%02d-%02d", date.year(), date.month(), date.day())
                + u' ';
    }
    return text;
}

QString permissionText(uint permissions)
{
    static const char letters[] = "rwxrwxrwx";
    QString text = QStringLiteral("  ");
    for (int i = 0; i < 9; ++i)
        text += permissions & (0400 >> i) ? QLatin1Char(letters[i]) : QLatin1Char('-');
    return text + QLatin1String("  ");
}

QString padded(const QString &text)
{
    return QLatin1String("  ") + text + QLatin1String("  ");
}

} // namespace

class SFileListViewPrivate
{
public:
    SFileListViewPrivate(VxFileView *view, const QFont &font) : view(view), widthMetrics(font) { }

    VxFileView *view;
    QString dir;
    QString listed;
    bool results = false;
    // Most columns repeat a few texts (dates, permissions, owners): their
    // widths in the metrics they were measured in, for the listing.
    QFontMetrics widthMetrics;
    QHash<QString, int> textWidths;
};

SFileListView::SFileListView(VxFileView *view, QWidget *parent, const char *name)
    : VxListView(parent, name), d(std::make_unique<SFileListViewPrivate>(view, font()))
{
    setAllColumnsShowFocus(true);
    setUniformRowHeights(true);
    setDragEnabled(false);
    connect(this, &VxListView::expanded, this, &SFileListView::dirClicked);
}

SFileListView::~SFileListView() = default;

int SFileListView::textWidth(const QFontMetrics &fm, const QString &text) const
{
    if (!(fm == d->widthMetrics)) {
        d->widthMetrics = fm;
        d->textWidths.clear();
    }
    auto it = d->textWidths.constFind(text);
    if (it == d->textWidths.constEnd())
        it = d->textWidths.insert(text, fm.horizontalAdvance(text));
    return *it;
}

bool SFileListView::setDir(const QString &path)
{
    clear();
    d->textWidths.clear();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    d->dir = path;
    while (columns() > 0)
        removeColumn(columns() - 1);
    addColumn(tr("Name"));
    addColumn(tr("Size"));
    addColumn(tr("Modified"));
    if (!d->dir.endsWith(u'/'))
        d->dir += u'/';
    // Rows are named after the folder actually listed, which differs from
    // the stored path when a file's path was set.
    d->listed = VxFileListing::folderOf(d->dir);
    const QString finder = Global::applicationFileName(QStringLiteral("vxmFindFile"), QString());
    d->results = !finder.isNull() && d->dir.startsWith(finder);
    if (d->results) {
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
    QString path = d->dir;
    if (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return setDir(path);
}

QString SFileListView::dir() const
{
    return d->dir;
}

QString SFileListView::pathOf(const VxListViewItem *item) const
{
    if (d->results) {
        // A found file in "/" has the folder "/" and needs no second one.
        const QString folder = item->text(PathColumn);
        return (folder.endsWith(u'/') ? folder : folder + u'/') + item->text(NameColumn);
    }
    return d->listed + item->text(NameColumn);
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
    ensureSorted();
    // By index: walking siblings looks each row up in the whole list.
    const int count = topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        const VxListViewItem *row = dynamic_cast<const VxListViewItem *>(topLevelItem(i));
        if (!row)
            break;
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
    ensureSorted();
    const int count = topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        auto *row = dynamic_cast<VxListViewItem *>(topLevelItem(i));
        if (!row)
            break;
        row->setup();
    }
    doItemsLayout();
}

void SFileListView::list()
{
    if (d->results)
        listResults();
    else
        listFolder();
    sort();
}

void SFileListView::listResults()
{
    const QDir folder(d->listed, QString(), QDir::IgnoreCase, QDir::AllEntries);
    // System keeps links whose file is gone: they still get a row.
    const QFileInfoList entries =
            folder.entryInfoList(QDir::Dirs | QDir::Files | QDir::System, QDir::Name | QDir::IgnoreCase);
    VxFileListing::EntryReader reader;
    QHash<qint64, QString> days;
    QList<QTreeWidgetItem *> rows;
    rows.reserve(entries.size());
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        VxFileListing::Entry found;
        if (entry.isSymLink()) {
            const QString target = VxFileListing::linkText(entry.filePath());
            // A relative link points from the folder that holds it.
            found = reader.read(QDir::cleanPath(QDir(entry.path()).filePath(target)));
        } else if (entry.isFile() || entry.isDir()) {
            found = reader.read(entry);
        } else {
            continue; // devices, sockets and pipes are no search results
        }
        auto *row = new SFileListViewItem(nullptr, found);
        row->setText(SizeColumn, sizeText(found.size));
        row->setText(ModifiedColumn, dateText(found, reader, days));
        row->setText(PathColumn, QFileInfo(found.filePath).path());
        rows.append(row);
    }
    // As if each row went to the top in turn: the sort by path keeps that
    // order within a folder.
    std::reverse(rows.begin(), rows.end());
    insertTopLevelItems(0, rows);
    setRootIsDecorated(false);
}

void SFileListView::listFolder()
{
    // Each group is read in reverse and its rows taken from the back, as if
    // each row went to the top in turn: ties in the sort keep that order.
    const QDir::SortFlags sort(d->view->sortMode() ^ QDir::Reversed);
    VxFileListing::EntryReader reader(d->listed);
    QHash<qint64, QString> days;
    QHash<uint, QString> owners;
    QHash<uint, QString> groups;
    std::array<QString, 512> permissions;
    const QString noLink = padded(QString());
    QList<QTreeWidgetItem *> rows;
    auto addRows = [&](const QList<VxFileListing::Entry> &entries, bool folders) {
        rows.reserve(rows.size() + entries.size());
        for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
            const VxFileListing::Entry &entry = *it;
            auto *row = new SFileListViewItem(nullptr, entry);
            row->setText(SizeColumn, sizeText(entry.size));
            row->setText(ModifiedColumn, dateText(entry, reader, days));
            QString &permission = permissions[entry.permissions & 0777];
            if (permission.isNull())
                permission = permissionText(entry.permissions);
            row->setText(PermissionsColumn, permission);
            QString &owner = owners[entry.ownerId];
            if (owner.isNull())
                owner = padded(reader.owner(entry));
            row->setText(OwnerColumn, owner);
            QString &group = groups[entry.groupId];
            if (group.isNull())
                group = padded(reader.group(entry));
            row->setText(GroupColumn, group);
            row->setText(LinkColumn, entry.isSymLink
                                 ? padded(VxFileListing::linkText(reader.pathOf(entry)))
                                 : noLink);
            if (folders)
                row->setExpandable(true);
            rows.append(row);
        }
    };
    const VxFileListing::Listing listing(d->listed, d->view, sort, d->view->showDirs(),
                                         !d->view->onlyDirs(), reader);
    addRows(listing.folders, true);
    const bool anyFolder = !rows.isEmpty();
    addRows(listing.files, false);
    insertTopLevelItems(0, rows);
    setRootIsDecorated(anyFolder);
}
