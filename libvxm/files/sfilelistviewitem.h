#ifndef VXM_SFILELISTVIEWITEM_H
#define VXM_SFILELISTVIEWITEM_H

#include <vxm/vxlistview.h>
#include <vxm/vxm_export.h>

#include <QtCore/qdatetime.h>

#include <array>

class QFileInfo;
namespace VxFileListing {
struct Entry;
}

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
    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant &value) override;

private:
    friend class SFileListView;

    /*! The row for \a entry, inserted at the top of \a view unless it is null. */
    SFileListViewItem(VxListView *view, const VxFileListing::Entry &entry);

    static constexpr int MeasuredColumns = 8;

    qint64 secondsSince1980() const;
    void forgetWidths() const;

    qint64 m_size;
    // In UTC: only ever compared and counted from, never shown.
    QDateTime m_modified;
    QPixmap *m_picture;
    bool m_locked;
    bool m_link;
    // The cells' text widths in the view's font, -1 until measured; layouts
    // and sorts ask for them again and again.
    mutable std::array<qint16, MeasuredColumns> m_widths;
};

#endif
