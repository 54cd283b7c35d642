#ifndef VXM_SORTEDITEM_H
#define VXM_SORTEDITEM_H

#include <vxm/vxm_export.h>
#include <vxm/vxlistview.h>

#include <QtCore/qstring.h>

/*!
    A list view row that keeps a user-chosen place through a hidden order
    key ("000", "001" ...). Moving a row exchanges keys with its neighbour,
    removing one hands the keys below it one row up, so the keys of a list
    run without a gap in display order.
*/
class VXM_EXPORT SortedItem : public VxListViewItem
{
public:
    /*! A row showing \a text, numbered after every row already in \a parent. */
    SortedItem(VxListView *parent, const QString &text);
    ~SortedItem() override;

    /*! The order key, whatever the column and direction. */
    QString key(int column, bool ascending) const override;
    /*! Orders by the number of the keys, so that "1000" follows "999". */
    bool operator<(const QTreeWidgetItem &other) const override;

    /*!
        The key of \a position: three digits with zeros in front ("007"),
        all the digits from 1000 on.
    */
    static QString orderKey(int position);
    /*! Whether key \a a comes before key \a b: by number, then as text. */
    static bool orderKeyLess(const QString &a, const QString &b);

    /*! Exchanges keys with the row above; nothing at the top. */
    void up();
    /*! Exchanges keys with the row below; nothing at the bottom. */
    void down();
    /*! Closes the gap in the keys and deletes this row; do not use it afterwards. */
    void remove();

private:
    void exchangeKeys(VxListViewItem *neighbour);

    QString m_key;
};

#endif
