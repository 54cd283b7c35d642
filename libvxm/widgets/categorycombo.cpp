#include "categorycombo.h"

#include <qpe/categories.h>
#include <vxm/categoryselect.h>

#include <QtCore/qset.h>

class CategoryComboPrivate
{
public:
    QList<int> ids;
    QString appName;
    QString visibleName;
    Categories *store = nullptr;
};

CategoryCombo::CategoryCombo(QWidget *parent, const char *name)
    : VxComboBox(parent, name), d(std::make_unique<CategoryComboPrivate>())
{
    d->store = new Categories(this);
}

CategoryCombo::~CategoryCombo() = default;

void CategoryCombo::initCombo(const QList<int> &categoryIds, const QString &appName)
{
    initCombo(categoryIds, appName, appName);
}

void CategoryCombo::initCombo(const QList<int> &categoryIds, const QString &appName,
                              const QString &visibleName)
{
    fill(categoryIds, appName, visibleName, false);
}

QList<int> CategoryCombo::initComboWithRefind(const QList<int> &categoryIds,
                                              const QString &appName)
{
    return fill(categoryIds, appName, appName, true);
}

QList<int> CategoryCombo::fill(const QList<int> &categoryIds, const QString &appName,
                               const QString &visibleName, bool refind)
{
    d->appName = appName;
    d->visibleName = visibleName;
    clear();

    const auto activatedIndex = qOverload<int>(&VxComboBox::activated);
    if (refind)
        disconnect(this, activatedIndex, this, &CategoryCombo::slotValueChanged);
    // However often the combo is filled, one choice gives one signal.
    connect(this, activatedIndex, this, &CategoryCombo::slotValueChanged, Qt::UniqueConnection);

    const bool loaded = d->store->load(categoryFileName());
    const QStringList labels = d->store->labels(appName, true, Categories::UnfiledLabel);
    // The last label is the extra one for no category, whatever it reads.
    d->ids = d->store->ids(appName, labels.mid(0, labels.size() - 1));

    QList<int> record = categoryIds;
    if (refind && loaded) {
        // One pass over the categories, whatever the number of either.
        const QSet<int> wanted(categoryIds.cbegin(), categoryIds.cend());
        QSet<int> known;
        for (const int id : std::as_const(d->ids)) {
            if (wanted.contains(id))
                known.insert(id);
        }
        record.clear();
        for (const int id : categoryIds) {
            if (known.contains(id))
                record.append(id);
        }
    }

    if (record.size() > 1 && loaded) {
        const QString mark = tr(" (Multi.)");
        const QSet<int> marked(record.cbegin(), record.cend());
        for (int i = 0; i < labels.size() - 1; ++i) {
            if (i < d->ids.size() && marked.contains(d->ids.at(i)))
                insertItem(labels.at(i) + mark);
            else
                insertItem(labels.at(i));
        }
        insertItem(labels.constLast());
    } else {
        insertStringList(labels);
    }

    if (!record.isEmpty() && loaded) {
        const int index = d->ids.indexOf(record.constFirst());
        if (index >= 0)
            setCurrentItem(index);
    } else if (count() > 0) {
        setCurrentItem(count() - 1);
    }
    return record;
}

int CategoryCombo::categoryCount() const
{
    return d->ids.size();
}

int CategoryCombo::currentCategory() const
{
    const int index = currentItem();
    const int n = d->ids.size();
    // An empty combo has no entry at all: that reads as no category.
    if (index < 0 || index == n)
        return -1;
    if (index > n)
        return -2;
    return d->ids.at(index);
}

void CategoryCombo::setCurrentCategory(int id)
{
    const int n = d->ids.size();
    int index = -1;
    if (id == -1)
        index = n;
    else if (id == -2)
        index = n + 1;
    else
        index = d->ids.indexOf(id);
    if (index >= 0 && index < count())
        setCurrentItem(index);
}

void CategoryCombo::setCurrentText(const QString &text)
{
    for (int i = 0; i < count(); ++i) {
        if (this->text(i) == text) {
            setCurrentItem(i);
            return;
        }
    }
}

void CategoryCombo::slotValueChanged(int)
{
    Q_EMIT sigCatChanged(currentCategory());
}
