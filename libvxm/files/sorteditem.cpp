#include "sorteditem.h"

#include <QtCore/qregularexpression.h>

#include <utility>

namespace {

QString orderKey(int position)
{
    static const QRegularExpression blank(QStringLiteral("\\s"));
    return QStringLiteral("%1").arg(position, 3, 10).replace(blank, QStringLiteral("0"));
}

} // namespace

SortedItem::SortedItem(VxListView *parent, const QString &text)
    : VxListViewItem(parent, text), m_key(orderKey(parent ? parent->topLevelItemCount() - 1 : 0))
{
}

SortedItem::~SortedItem() = default;

QString SortedItem::key(int, bool) const
{
    return m_key;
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
