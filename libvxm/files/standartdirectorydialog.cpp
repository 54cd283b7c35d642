/*
 * Edits an ordered list of folders whose only working copy is the list rows themselves: four
 * columns hold title, path, icon name and an order key. The constructor loads the rows and save()
 * writes them back. Making a row current copies it into the edit fields with signals blocked;
 * typing runs the other way, through textChanged and doUpdate(). Moving, adding and removing rows
 * works on the keys, followed by a sort, so the keys have to stay in step with the visible order.
 * A freshly added row is tracked separately, so that it can be dropped if it is left without a
 * title.
 */
#include "standartdirectorydialog.h"

#include "iconselector.h"
#include "sorteditem.h"
#include "vxfiledialog.h"
#include "vxmiconlistitem.h"

#include <qpe/qpeapplication.h>
#include <vxm/config.h>
#include <vxm/vxicon.h>
#include <vxmstyle/vxdesktop.h>

#include <QtCore/qdir.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qobject.h>
#include <QtCore/qstringlist.h>
#include <QtWidgets/qheaderview.h>
#include <QtWidgets/qlabel.h>
#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qmessagebox.h>

#include <utility>

namespace {

const QString settingsFile = QStringLiteral("vxmExplorer");
const QString settingsGroup = QStringLiteral("StandartFolders");
const QString fallbackIcon = QStringLiteral("folder2");

// The first column is made at least as wide as the desktop, so the other three act as storage that
// travels with the row. KeyColumn is the one the list sorts by.
enum Column { TitleColumn, PathColumn, IconColumn, KeyColumn };

// A row ordered by the number of its key, so that "1000" follows "999".
class FolderRow : public VxListViewItem
{
public:
    FolderRow(VxListView *list, const QString &title, const QString &folder, const QString &icon,
              int number)
        : VxListViewItem(list, title, folder, icon, SortedItem::orderKey(number))
    { }

    bool operator<(const QTreeWidgetItem &other) const override
    {
        const VxListView *view = listView();
        // The numeric comparison applies only when the list sorts by key and both rows are of this
        // type. A row outside a list has no view to ask and falls back to the inherited order.
        if (!view || view->sortColumn() != KeyColumn || !dynamic_cast<const FolderRow *>(&other))
            return VxListViewItem::operator<(other);
        return SortedItem::orderKeyLess(text(KeyColumn), other.text(KeyColumn));
    }
};

QPixmap stdPixmap(const QString &name)
{
    return VxIcon::pixmap(QStringLiteral("std/") + name);
}

// Each value is one line of the settings file, which has no escapes and
// trims both ends: a line break would cut the entry (and lose every entry
// after it), and a path with white space at an end would read back as
// another folder.
bool holdsLineBreak(const QString &value)
{
    return value.contains(u'\n') || value.contains(u'\r');
}

// Compares lengths before and after trimming: " /a" has three characters and trims to two, so it
// is refused. An empty path passes; save() skips those rows before it asks.
bool storablePath(const QString &path)
{
    return !holdsLineBreak(path) && path.trimmed().size() == path.size();
}

void warn(QWidget *parent, const QString &text)
{
    QMessageBox warning(QMessageBox::Warning, StandartDirectoryDialog::tr("Standard Directories"),
                        text, QMessageBox::NoButton, parent);
    warning.setDefaultButton(
            warning.addButton(StandartDirectoryDialog::tr("Ok"), QMessageBox::AcceptRole));
    warning.exec();
}

} // namespace

class StandartDirectoryDialogPrivate
{
public:
    // Name of the icon shown on the icon button. The button holds just a picture, so doUpdate()
    // needs the name from here to write it to the row.
    QString currentIcon;
    // The row doNew() added, until it gets a title or is dropped.
    VxListViewItem *newItem = nullptr;
};

StandartDirectoryDialog::StandartDirectoryDialog(QWidget *parent, const char *name)
    : StandartDirectoryDialogBase(parent, name, true),
      d(std::make_unique<StandartDirectoryDialogPrivate>())
{
    // Both labels get the width of the wider one, so the two edit fields start at the same place
    // in any translation.
    const int labelWidth = qMax(ltitle->sizeHint().width(), lpath->sizeHint().width());
    ltitle->setFixedWidth(labelWidth);
    lpath->setFixedWidth(labelWidth);

    list->setHeaderHidden(true);
    // Wider than any screen: there is no horizontal scroll bar.
    const QSize desktop = vxDesktopSize();
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    list->setColumnWidth(0, qMax(desktop.width(), desktop.height()));
    list->setSorting(KeyColumn, true);

    btnUp->setIcon(VxIcon::icon(QStringLiteral("up")));
    btnDown->setIcon(VxIcon::icon(QStringLiteral("down")));
    btnRemove->setIcon(VxIcon::icon(QStringLiteral("remove")));
    btnNew->setIcon(VxIcon::icon(QStringLiteral("filenew")));
    find->setIcon(VxIcon::icon(QStringLiteral("fileopen")));

    load();

    // With no rows there is no current row to announce, so the fields are cleared and disabled by
    // a direct call.
    if (VxListViewItem *first = list->firstChild())
        list->setCurrentItem(first);
    else
        currentChanged(nullptr);
}

StandartDirectoryDialog::~StandartDirectoryDialog() = default;

// Reads the entries "0_path", "1_path" and so on, with their "_icon" and "_text" partners, and
// uses each number as the order key of its row.
void StandartDirectoryDialog::load()
{
    Config config(settingsFile);
    config.setGroup(settingsGroup);
    for (int number = 0;; ++number) {
        const QString prefix = QString::number(number);
        QString iconName = config.readEntry(prefix + QLatin1String("_icon"));
        const QString folder = config.readEntry(prefix + QLatin1String("_path"));
        const QString text = config.readEntry(prefix + QLatin1String("_text"));
        // The first number without a path ends the list: with 0, 1 and 3 stored, only 0 and 1 are
        // read. This is why save() must number without gaps.
        if (folder.isEmpty())
            break;
        QPixmap picture = stdPixmap(iconName);
        // An icon name without a picture is replaced in the row as well, so the next save() stores
        // the fallback name.
        if (picture.isNull()) {
            iconName = fallbackIcon;
            picture = stdPixmap(iconName);
        }
        auto *row = new FolderRow(list, text, folder, iconName, number);
        row->setPixmap(TitleColumn, picture);
    }
}

void StandartDirectoryDialog::save()
{
    QStringList refused;
    {
        Config config(settingsFile);
        config.setGroup(settingsGroup);
        // Without this, old entries with higher numbers would survive: after going from five rows
        // to three, entries 3 and 4 would be read back.
        config.clearGroup();
        int number = 0;
        for (VxListViewItem *row = list->firstChild(); row; row = row->nextSibling()) {
            if (row->text(PathColumn).isEmpty())
                continue;
            if (!storablePath(row->text(PathColumn)) || holdsLineBreak(row->text(TitleColumn))
                || holdsLineBreak(row->text(IconColumn))) {
                // An untitled row is named by its path in the warning; simplified() turns line
                // breaks into spaces, so each name stays on one line.
                const QString name = row->text(TitleColumn).isEmpty() ? row->text(PathColumn)
                                                                      : row->text(TitleColumn);
                refused.append(name.simplified());
                continue;
            }
            // The number advances only for rows that are written. If the second of three rows is
            // refused, the first and third become 0 and 1.
            const QString prefix = QString::number(number++);
            config.writeEntry(prefix + QLatin1String("_icon"), row->text(IconColumn));
            config.writeEntry(prefix + QLatin1String("_text"), row->text(TitleColumn));
            config.writeEntry(prefix + QLatin1String("_path"), row->text(PathColumn));
        }
    }
    // Told once the others are written.
    if (!refused.isEmpty()) {
        warn(this, tr("Not saved: %1\n\nA line break in a title or path, or a blank at "
                      "either end of a path, does not read back.")
                           .arg(refused.join(QLatin1String(", "))));
    }
}

// Closes the gap in the keys below \a row and deletes it.
void StandartDirectoryDialog::removeRow(VxListViewItem *row)
{
    // Each row below takes the key of its predecessor. Removing key 4 from 3, 4, 5, 6 hands 4 to
    // the row that had 5 and 5 to the row that had 6, which leaves 3, 4, 5.
    QString key = row->text(KeyColumn);
    for (VxListViewItem *below = row->itemBelow(); below; below = below->itemBelow()) {
        QString next = below->text(KeyColumn);
        below->setText(KeyColumn, key);
        key = std::move(next);
    }
    delete row;
    list->sort();
}

// A row added by doNew() that was never given a title goes again once the
// user moves on.
void StandartDirectoryDialog::discardNewItem(const VxListViewItem *keep)
{
    // The title is looked at now, not when it was typed, so a new row whose title was emptied
    // again is dropped too. The row in keep is spared even while it is untitled.
    if (!d->newItem || d->newItem == keep || !d->newItem->text(TitleColumn).isEmpty())
        return;
    // Cleared before the deletion, because removing the row can change the current row and lead
    // back here through currentChanged().
    VxListViewItem *row = std::exchange(d->newItem, nullptr);
    removeRow(row);
}

void StandartDirectoryDialog::currentChanged(VxListViewItem *item)
{
    // Comes first, since it may delete a neighbour of the item, and the Up and Down states below
    // depend on the neighbours. The item itself is never deleted here.
    discardNewItem(item);

    const bool enabled = item;
    title->setEnabled(enabled);
    icon->setEnabled(enabled);
    find->setEnabled(enabled);
    path->setEnabled(enabled);
    btnRemove->setEnabled(enabled);

    if (!item) {
        {
            // Unblocked, clearing the fields would run doUpdate() and could empty a row.
            const QSignalBlocker blockPath(path);
            const QSignalBlocker blockTitle(title);
            title->setText(QString());
            path->setText(QString());
        }
        btnUp->setEnabled(false);
        btnDown->setEnabled(false);
        icon->setPixmap(QPixmap());
        d->currentIcon = QString();
        btnNew->setEnabled(true);
        return;
    }

    list->setSelected(item, true);
    list->ensureItemVisible(item);
    {
        // doUpdate() copies title, path and icon together. Without the blockers, setting the title
        // would write the previous row's path and icon into the row now being shown.
        const QSignalBlocker blockPath(path);
        const QSignalBlocker blockTitle(title);
        title->setText(item->text(TitleColumn));
        path->setText(item->text(PathColumn));
        icon->setPixmap(item->pixmap(TitleColumn));
        d->currentIcon = item->text(IconColumn);
    }
    btnUp->setEnabled(item->itemAbove());
    btnDown->setEnabled(item->itemBelow());
    btnNew->setEnabled(true);
}

// Runs at every change of either edit field and writes title, path and icon in one go; the order
// key is left alone.
void StandartDirectoryDialog::doUpdate()
{
    VxListViewItem *row = list->currentItem();
    if (!row)
        return;
    row->setPixmap(TitleColumn, stdPixmap(d->currentIcon));
    row->setText(TitleColumn, title->text());
    row->setText(PathColumn, path->text());
    row->setText(IconColumn, d->currentIcon);
}

// Swaps the two keys and lets the sort move the rows. The current row stays the same item, so
// currentChanged() is called directly to renew the Up and Down buttons.
void StandartDirectoryDialog::exchangeKeys(VxListViewItem *row, VxListViewItem *neighbour)
{
    // The neighbour is null at either end of the list, and the row is null when nothing is
    // current.
    if (!row || !neighbour)
        return;
    const QString key = row->text(KeyColumn);
    row->setText(KeyColumn, neighbour->text(KeyColumn));
    neighbour->setText(KeyColumn, key);
    list->sort();
    currentChanged(row);
}

void StandartDirectoryDialog::doUp()
{
    VxListViewItem *row = list->currentItem();
    exchangeKeys(row, row ? row->itemAbove() : nullptr);
}

void StandartDirectoryDialog::doDown()
{
    VxListViewItem *row = list->currentItem();
    exchangeKeys(row, row ? row->itemBelow() : nullptr);
}

void StandartDirectoryDialog::doNew()
{
    // Passing null drops an untitled new row even if it is the current one, so such rows do not
    // pile up.
    discardNewItem(nullptr);

    // The rows are in key order, so the last one has the highest key: after 0 to 4 the new row
    // gets 5, and in an empty list 0.
    int number = 0;
    for (VxListViewItem *row = list->firstChild(); row; row = row->nextSibling()) {
        if (!row->nextSibling())
            number = row->text(KeyColumn).toInt() + 1;
    }

    d->currentIcon = fallbackIcon;
    d->newItem = new FolderRow(list, QString(), QString(), d->currentIcon, number);
    d->newItem->setPixmap(TitleColumn, stdPixmap(d->currentIcon));
    list->setCurrentItem(d->newItem);

    // These changes are not blocked: textChanged runs doUpdate(), which fills the new row with the
    // proposed title and the home folder.
    title->setText(tr("Directory"));
    title->setFocus();
    title->selectAll();
    path->setText(QDir::homePath());
}

void StandartDirectoryDialog::doRemove()
{
    VxListViewItem *row = list->currentItem();
    if (!row)
        return;
    // Must not outlive the row, or the next discardNewItem() would read a deleted item.
    d->newItem = nullptr;
    removeRow(row);
}

void StandartDirectoryDialog::findIcon()
{
    IconSelector selector(this, nullptr, true);

    const QString folder = QPEApplication::qpeDir()
            + (vxIs640x480Mode() ? QLatin1String("/pics144/vxm/") : QLatin1String("/pics/vxm/"))
            + QLatin1String("std/");
    const QDir dir(folder, QString(), QDir::Name | QDir::IgnoreCase, QDir::AllEntries);
    VxmIconListItem *chosen = nullptr;
    for (const QFileInfo &entry : dir.entryInfoList()) {
        // The name up to the first dot, so "folder2.png" gives "folder2", the form stored in the
        // icon column.
        const QString name = entry.baseName();
        const QPixmap picture = stdPixmap(name);
        // The listing takes in every kind of entry; whatever yields no picture gets no tile.
        if (picture.isNull())
            continue;
        auto *tile = new VxmIconListItem(name, picture, selector.list);
        if (name == d->currentIcon)
            chosen = tile;
    }

    selector.btnOk->setIcon(VxIcon::icon(QStringLiteral("button_ok")));
    selector.btnCancel->setIcon(VxIcon::icon(QStringLiteral("button_cancel")));
    if (chosen)
        selector.list->setCurrentItem(chosen);

    selector.showMaximized();
    if (selector.exec() != QDialog::Accepted)
        return;
    const int current = selector.list->currentItem();
    auto *tile =
            current >= 0 ? dynamic_cast<VxmIconListItem *>(selector.list->item(current)) : nullptr;
    if (!tile)
        return;
    icon->setPixmap(stdPixmap(tile->icon()));
    d->currentIcon = tile->icon();
    // Changing the button's picture emits no textChanged, so the row is updated by hand.
    doUpdate();
}

void StandartDirectoryDialog::findPath()
{
    const QString folder =
            VxFileDialog::getExistingDirectory(path->text(), this, nullptr, QString());
    // An empty result means the folder dialog was cancelled; the old path stays.
    if (folder.isEmpty())
        return;
    // Checked at once, so the user hears of it while choosing and not first when save() leaves the
    // row out.
    if (!storablePath(folder)) {
        warn(this, tr("This folder cannot be a standard directory: a line break in its path, "
                      "or a blank at either end, does not read back."));
        return;
    }
    path->setText(folder);
    doUpdate();
}
