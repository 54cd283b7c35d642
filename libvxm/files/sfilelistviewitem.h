#ifndef VXM_SFILELISTVIEWITEM_H
#define VXM_SFILELISTVIEWITEM_H

#include <vxm/vxlistview.h>
#include <vxm/vxm_export.h>

#include <QtCore/qdatetime.h>

class QFileInfo;

/*!
    One row of a detail-mode file view. Column 0 holds the file name with
    the entry's type picture and its link and lock marks; the view fills
    the other columns. Sizes and dates sort by their value.
*/
class VXM_EXPORT SFileListViewItem : public VxListViewItem
{
public:
    /*! Inserts the row for \a info at the top of \a view. */
    SFileListViewItem(VxListView *view, const QFileInfo *info);
    ~SFileListViewItem() override;

    int width(const QFontMetrics &fm, const VxListView *view, int column) const override;
    /*! Column 1: the size, column 2: seconds since 1980, as "%08d" text; else the cell text. */
    QString key(int column, bool ascending) const override;
    void setup() override;
    void paintCell(QPainter *painter, const QPalette &palette, int column, int width,
                   int alignment) override;

    bool operator<(const QTreeWidgetItem &other) const override;

private:
    qint64 secondsSince1980() const;

    qint64 m_size;
    QDateTime m_modified;
    QPixmap *m_picture;
    bool m_locked;
    bool m_link;
};

#endif
