#include "sfilelistviewitem.h"

#include "filelisting_p.h"
#include "mime.h"

#include <QtCore/qfileinfo.h>
#include <QtGui/qpainter.h>

namespace {

constexpr int PictureLeft = 1;
constexpr int TextGap = 4;
constexpr int TextLeft = 1;
constexpr int SizeColumn = 1;
constexpr int ModifiedColumn = 2;
// The values behind the size and date keys, readable from any row.
constexpr int SizeRole = Qt::UserRole + 0x200;
constexpr int SecondsRole = Qt::UserRole + 0x201;

const QDateTime &keyEpoch()
{
    static const QDateTime epoch(QDate(1980, 1, 1), QTime(0, 0));
    return epoch;
}

} // namespace

SFileListViewItem::SFileListViewItem(VxListView *view, const QFileInfo *info)
    : VxListViewItem(view),
      m_size(info->size()),
      m_modified(info->lastModified()),
      m_picture(info->isDir() ? Mime::get()->dir()
                              : Mime::get()->icon(info->fileName(), info->isExecutable())),
      m_locked(!info->isReadable()),
      m_link(info->isSymLink())
{
    setText(0, info->fileName());
    QTreeWidgetItem::setData(0, SizeRole, m_size);
    QTreeWidgetItem::setData(0, SecondsRole, secondsSince1980());
}

SFileListViewItem::~SFileListViewItem() = default;

qint64 SFileListViewItem::secondsSince1980() const
{
    return keyEpoch().secsTo(m_modified);
}

int SFileListViewItem::width(const QFontMetrics &fm, const VxListView *, int column) const
{
    int w = fm.horizontalAdvance(text(column)) - fm.minLeftBearing() - fm.minRightBearing() + 2;
    if (column == 0)
        w += 3 + Mime::get()->iconSize();
    return w;
}

QString SFileListViewItem::key(int column, bool) const
{
    if (column == SizeColumn)
        return QString::asprintf("%08lld", static_cast<long long>(m_size));
    if (column == ModifiedColumn)
        return QString::asprintf("%08lld", static_cast<long long>(secondsSince1980()));
    return text(column);
}

// The text keys sort wrongly from nine digits on (100 MB, or dates before
// 1980); compare the values themselves.
bool SFileListViewItem::operator<(const QTreeWidgetItem &other) const
{
    const VxListView *view = listView();
    const int column = view ? view->sortColumn() : 0;
    const int role = column == SizeColumn ? SizeRole : column == ModifiedColumn ? SecondsRole : 0;
    if (role) {
        const QVariant mine = data(0, role);
        const QVariant theirs = other.data(0, role);
        if (mine.isValid() && theirs.isValid())
            return mine.toLongLong() < theirs.toLongLong();
    }
    return VxListViewItem::operator<(other);
}

void SFileListViewItem::setup()
{
    setHeight(VxFileListing::rowHeight(listView()));
}

void SFileListViewItem::paintCell(QPainter *painter, const QPalette &palette, int column,
                                  int width, int alignment)
{
    const int h = height();
    VxFileListing::paintRowBackground(painter, palette, this, column, width);
    int x = TextLeft;
    if (column == 0) {
        const int pictureHeight = m_picture ? m_picture->height() : 0;
        x = VxFileListing::drawPicture(painter, PictureLeft, (h - pictureHeight) / 2, m_picture,
                                       m_link, m_locked)
                + TextGap;
    }
    painter->drawText(x, 0, width - x - 1, h, alignment | Qt::AlignVCenter, text(column));
}
