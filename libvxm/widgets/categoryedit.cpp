#include "categoryedit.h"

#include <qpe/categories.h>
#include <vxm/categoryselect.h>
#include <vxm/vxlistview.h>

#include <QtCore/qcoreapplication.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qhash.h>
#include <QtCore/qpointer.h>
#include <QtCore/qset.h>
#include <QtWidgets/qcheckbox.h>
#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qmessagebox.h>

#include <algorithm>
#include <utility>

namespace {

// Choosing a row puts its texts into the name field and the Global box,
// which give them back: the same text set again would only make the list
// sort and measure its rows once more.
void setRowText(VxListViewItem *item, int column, const QString &text)
{
    if (item->text(column) != text)
        item->setText(column, text);
}

} // namespace

class CategoryEditPrivate
{
public:
    ~CategoryEditPrivate()
    {
        // The store sits with the editor's parent but goes with the editor.
        delete store.data();
    }

    QPointer<Categories> store;
    VxListViewItem *editItem = nullptr;
    QString appName;
    QString visibleName;
    // The label the store knows each row's category by. It differs from the
    // row's text while a typed name is refused (empty, or another
    // category's), so that the next keystroke still reaches the category.
    QHash<const QTreeWidgetItem *, QString> storeLabels;
    // Each row's category id as the store last gave it, and the rows added
    // since the last save, whose ids a save may change.
    QHash<const QTreeWidgetItem *, int> storeIds;
    QSet<const QTreeWidgetItem *> added;
    // The record's categories as last given: what it keeps when a save fails.
    QList<int> recordIds;
    // The category file exists but could not be read: it is never written over.
    bool unreadable = false;
};

CategoryEdit::CategoryEdit(QWidget *parent, const char *name) : CategoryEditBase(parent, name)
{
    lvView->setMinimumHeight(1);
}

CategoryEdit::CategoryEdit(const QList<int> &categoryIds, const QString &appName,
                           const QString &visibleName, QWidget *parent, const char *name)
    : CategoryEdit(parent, name)
{
    setCategories(categoryIds, appName, visibleName);
}

CategoryEdit::~CategoryEdit() = default;

QString CategoryEdit::applicationColumnText(bool global) const
{
    if (global)
        return tr("All");
    return QCoreApplication::translate("CategoryEdit", d->visibleName.toUtf8().constData());
}

void CategoryEdit::setCategories(const QList<int> &categoryIds, const QString &appName,
                                 const QString &visibleName)
{
    if (!d) {
        d = std::make_unique<CategoryEditPrivate>();
        QWidget *const owner = parentWidget();
        d->store = new Categories(owner ? static_cast<QObject *>(owner) : this);
        const QString fileName = categoryFileName();
        if (!d->store->load(fileName)) {
            // A missing or empty file holds nothing; anything else would be lost.
            const QFileInfo file(fileName);
            d->unreadable = file.exists() && file.size() != 0;
            if (d->unreadable)
                QMessageBox::warning(this, tr("Error"),
                                     tr("The category file could not be read.\n"
                                        "It is kept as it is; changes made\n"
                                        "here cannot be saved."));
        }
    }
    d->recordIds = categoryIds;
    d->appName = appName;
    d->visibleName = visibleName;

    const QStringList labels = d->store->labels(appName, true, Categories::NoExtra);
    const QList<int> ids = d->store->ids(appName, labels);

    lvView->clear();
    d->editItem = nullptr;
    d->storeLabels.clear();
    d->storeIds.clear();
    d->added.clear();
    const QSet<int> ticked(categoryIds.cbegin(), categoryIds.cend());
    const QString global = applicationColumnText(true);
    const QString local = applicationColumnText(false);
    // Made apart and put in all at once: one insertion into the list instead
    // of one for each row. They go in already in the list's own order (its
    // stable sort of the rows as inserting each at the top left them), so
    // that the list's sort only checks them instead of moving them.
    QList<int> order(labels.size());
    for (int i = 0; i < labels.size(); ++i)
        order[i] = int(labels.size()) - 1 - i;
    std::stable_sort(order.begin(), order.end(),
                     [&labels](int a, int b) { return labels.at(a).compare(labels.at(b)) < 0; });
    QList<QTreeWidgetItem *> rows;
    rows.reserve(labels.size());
    d->storeLabels.reserve(labels.size());
    d->storeIds.reserve(labels.size());
    for (const int i : std::as_const(order)) {
        const QString &label = labels.at(i);
        auto *item = new VxCheckListItem(static_cast<VxListView *>(nullptr), label);
        item->setText(1, d->store->isGlobal(label) ? global : local);
        item->setOn(i < ids.size() && ticked.contains(ids.at(i)));
        d->storeLabels.insert(item, label);
        d->storeIds.insert(item, ids.value(i));
        rows.append(item);
    }
    lvView->addTopLevelItems(rows);
    lvView->setSorting(0, true);
    lvView->sort();

    // Making a row current selects it alone, as a tap does.
    if (VxListViewItem *first = lvView->firstChild())
        lvView->setCurrentItem(first);
    else
        txtCat->setEnabled(false);
}

bool CategoryEdit::save()
{
    if (!d->unreadable && d->store->save(categoryFileName())) {
        // The store now holds the merged file. An added category may have
        // another id (its label stays); a rename that clashed with another
        // category was undone (its id stays); a category removed elsewhere
        // is gone.
        const QStringList labels = d->store->labels(d->appName, true, Categories::NoExtra);
        const QList<int> ids = d->store->ids(d->appName, labels);
        QHash<int, QString> labelOf;
        for (int i = 0; i < ids.size(); ++i)
            labelOf.insert(ids.at(i), labels.at(i));
        for (auto it = d->storeLabels.begin(); it != d->storeLabels.end(); ++it) {
            int &id = d->storeIds[it.key()];
            if (d->added.contains(it.key()))
                id = d->store->id(d->appName, it.value());
            else if (!labelOf.contains(id))
                id = 0;
            if (id != 0)
                it.value() = labelOf.value(id);
        }
        d->added.clear();
        return true;
    }
    QMessageBox::warning(this, tr("Error"),
                         tr("The categories could not be saved.\n"
                            "The category file is kept as it was."));
    return false;
}

QList<int> CategoryEdit::newCategories()
{
    QList<int> result;
    if (!d)
        return result;
    // The record must not name categories that are not stored.
    if (!save())
        return d->recordIds;
    // firstChild() settles the order; the rows are then read by position,
    // which does not search for each one as nextSibling() does.
    lvView->firstChild();
    for (int row = 0; row < lvView->topLevelItemCount(); ++row) {
        QTreeWidgetItem *const item = lvView->topLevelItem(row);
        auto *check = static_cast<VxCheckListItem *>(item);
        // A category removed elsewhere meanwhile is not stored any more.
        const int id = d->storeIds.value(item);
        if (check->isOn() && id != 0)
            result.append(id);
    }
    return result;
}

void CategoryEdit::accept()
{
    if (d)
        save();
}

void CategoryEdit::kludge()
{
    lvView->setMaximumHeight(130);
}

void CategoryEdit::slotSetGlobal(bool on)
{
    if (!d || !d->editItem)
        return;
    setRowText(d->editItem, 1, applicationColumnText(on));
    d->store->setGlobal(d->appName, d->storeLabels.value(d->editItem), on);
}

void CategoryEdit::slotAdd()
{
    if (!d)
        return;
    if (!d->store->canAddCategory()) {
        QMessageBox::warning(this, tr("Error"), tr("No more categories can be added."));
        return;
    }
    const bool global = chkGlobal->isChecked();
    QString label;
    int id = 0;
    // Goes on until a name is free; the store has only so many categories.
    for (int attempt = 0;; ++attempt) {
        label = tr("New Category");
        if (attempt > 0)
            label += QLatin1Char(' ') + QString::number(attempt + 1);
        id = global ? d->store->addGlobalCategory(label) : d->store->addCategory(d->appName, label);
        if (id != 0)
            break;
    }
    auto *item = new VxCheckListItem(lvView, label);
    item->setText(1, applicationColumnText(global));
    d->storeLabels.insert(item, label);
    d->storeIds.insert(item, id);
    d->added.insert(item);

    lvView->setCurrentItem(item);
    txtCat->selectAll();
    txtCat->setFocus();
}

void CategoryEdit::slotRemove()
{
    if (!d)
        return;
    d->editItem = lvView->selectedItem();
    if (d->editItem) {
        VxListViewItem *const next = d->editItem->nextSibling();
        d->store->removeCategory(d->appName, d->storeLabels.take(d->editItem), true);
        d->storeIds.remove(d->editItem);
        d->added.remove(d->editItem);
        VxListViewItem *const doomed = d->editItem;
        d->editItem = nullptr;
        {
            // Qt moves the selection to a neighbour while the row goes; the
            // editor selects only the row that followed, if there was one.
            const QSignalBlocker blocker(lvView);
            delete doomed;
            lvView->clearSelection();
        }
        if (next)
            lvView->setCurrentItem(next);
    }
    if (lvView->topLevelItemCount() == 0) {
        txtCat->clear();
        txtCat->setEnabled(false);
    }
}

void CategoryEdit::slotSetText(VxListViewItem *item)
{
    if (!d)
        return;
    d->editItem = item;
    if (!item)
        return;
    txtCat->setText(item->text(0));
    txtCat->setEnabled(true);
    chkGlobal->setChecked(item->text(1) == tr("All"));
}

void CategoryEdit::slotTextChanged(const QString &text)
{
    if (!d || !d->editItem)
        return;
    const QString stored = d->storeLabels.value(d->editItem);
    // The store knows whether the category is global, also when a move was refused.
    const bool renamed = d->store->isGlobal(stored)
            ? d->store->renameGlobalCategory(stored, text)
            : d->store->renameCategory(d->appName, stored, text);
    if (renamed)
        d->storeLabels.insert(d->editItem, text);
    setRowText(d->editItem, 0, text);
}
