/*
 * Keeps rows in an order the user chooses by giving each a number as its key. Moving or removing a
 * row only passes keys between rows; the sort() that follows puts the rows in their new places.
 */
#include "sorteditem.h"

#include <QtCore/qregularexpression.h>

#include <algorithm>

#include <utility>

QString SortedItem::orderKey(int position)
{
    static const QRegularExpression blank(QStringLiteral("\\s"));
    // The number is padded with blanks, which then become zeros: 7 gives "  7" and then "007".
    return QStringLiteral("%1").arg(position, 3, 10).replace(blank, QStringLiteral("0"));
}

bool SortedItem::orderKeyLess(const QString &a, const QString &b)
{
    // Compared as text, "1000" would come between "100" and "101". Without
    // its leading zeros, a shorter number is the smaller one. Keys that are
    // no number come after all that are, in text order.
    auto isNumber = [](QStringView key) {
        return !key.isEmpty() && std::all_of(key.begin(), key.end(), [](QChar c) {
            return c >= u'0' && c <= u'9';
        });
    };
    auto significant = [](QStringView key) {
        qsizetype zeros = 0;
        // Stops before the last character, so "000" keeps one digit and becomes "0".
        while (zeros + 1 < key.size() && key.at(zeros) == u'0')
            ++zeros;
        return key.mid(zeros);
    };
    const bool aIsNumber = isNumber(a);
    if (aIsNumber != isNumber(b))
        return aIsNumber;
    if (aIsNumber) {
        const QStringView aDigits = significant(a);
        const QStringView bDigits = significant(b);
        // Without leading zeros the length decides first: "999" has three digits and precedes
        // "1000" with four.
        if (aDigits.size() != bDigits.size())
            return aDigits.size() < bDigits.size();
        if (const int order = aDigits.compare(bDigits))
            return order < 0;
    }
    // Also settles equal numbers written differently: "007" comes before "07".
    return a.compare(b) < 0;
}

// The base class has already inserted the row, so the count includes it: the fourth row gets 3,
// "003".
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
    // Fetched now, as the row is gone by the time the view is sorted.
    VxListView *view = listView();
    QString key = m_key;
    // Each row below takes the key of the one above it. Removing "001" from "000" to "003" turns
    // "002" into "001" and "003" into "002"; the last key is dropped.
    for (VxListViewItem *row = itemBelow(); row; row = row->itemBelow()) {
        if (auto *sorted = dynamic_cast<SortedItem *>(row))
            std::swap(key, sorted->m_key);
    }
    delete this;
    if (view)
        view->sort();
}
