#include "sorteditem.h"

#include <QtCore/qregularexpression.h>

#include <utility>

QString SortedItem::orderKey(int position)
{
    static const QRegularExpression blank(QStringLiteral("\\s"));
    return QStringLiteral("%1").arg(position, 3, 10).replace(blank, QStringLiteral("0"));
}

bool SortedItem::orderKeyLess(const QString &a, const QString &b)
{
    // Compared as text, "1000" would come between "100" and "101". Keys
    // that are no number come after all that are, in text order.
    bool aIsNumber = false;
    bool bIsNumber = false;
    const qulonglong aNumber = a.toULongLong(&aIsNumber);
    const qulonglong bNumber = b.toULongLong(&bIsNumber);
    if (aIsNumber != bIsNumber)
        return aIsNumber;
    if (aIsNumber && aNumber != bNumber)
        return aNumber < bNumber;
    return a.compare(b) < 0;
}

SortedItem::SortedItem(VxListView *parent, const QString &text)
    : VxListViewItem(parent, text), m_key(orderKey(parent ? parent->topLevelItemCount() - 1 : 0))
{
}

SortedItem::~SortedItem() = default;

QString SortedItem::key(int, bool) const
{
    return m_key;
}

bool SortedItem::operator<(const QTreeWidgetItem &other) const
{
    if (const auto *sorted = dynamic_cast<const SortedItem *>(&other))
        return orderKeyLess(m_key, sorted->m_key);
    return VxListViewItem::operator<(other);
}

void SortedItem::up()
{
    exchangeKeys(itemAbove());
}

void SortedItem::down()
{
    exchangeKeys(itemBelow());
}

void SortedItem::exchangeKeys(VxListViewItem *neighbour)
{
    auto *other = dynamic_cast<SortedItem *>(neighbour);
    if (!other)
        return;
    std::swap(m_key, other->m_key);
    listView()->sort();
}

void SortedItem::remove()
{
    VxListView *view = listView();
    QString key = m_key;
    for (VxListViewItem *row = itemBelow(); row; row = row->itemBelow()) {
        if (auto *sorted = dynamic_cast<SortedItem *>(row))
            std::swap(key, sorted->m_key);
    }
    delete this;
    if (view)
        view->sort();
}
