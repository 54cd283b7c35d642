/*
 * Keeps one file's size, date, picture and marks and answers the view's calls for widths, sorting
 * and painting from them. Sorting goes through operator<, which compares the stored numbers and
 * leaves other columns to the base class. Text widths are cached per column; setData() drops one
 * when its text changes, setup() drops them all.
 */
#include "sfilelistviewitem.h"

#include "filelisting_p.h"
#include "mime.h"
#include "sfilelistview.h"

#include <QtCore/qfileinfo.h>
#include <QtGui/qpainter.h>

#include <limits>
#include <typeinfo>

namespace {

constexpr int PictureLeft = 1;
constexpr int TextGap = 4;
constexpr int TextLeft = 1;
// These two have to match the columns that SFileListView fills with sizes and dates.
constexpr int SizeColumn = 1;
constexpr int ModifiedColumn = 2;
// The values behind the size and date keys, readable from any row.
constexpr int SizeRole = Qt::UserRole + 0x200;
constexpr int SecondsRole = Qt::UserRole + 0x201;

// 1980-01-01 00:00 local time, in milliseconds since the epoch.
qint64 keyEpoch()
{
    // Worked out once, so all rows count from the same instant even if the time zone changes while
    // the program runs.
    static const qint64 epoch = QDateTime(QDate(1980, 1, 1), QTime(0, 0)).toMSecsSinceEpoch();
    return epoch;
}

QPixmap *pictureFor(bool folder, const QString &fileName, bool executable)
{
    return folder ? Mime::get()->dir() : Mime::get()->icon(fileName, executable);
}

} // namespace

SFileListViewItem::SFileListViewItem(VxListView *view, const QFileInfo *info)
    : VxListViewItem(view),
      m_size(info->size()),
      m_modified(info->lastModified().toUTC()),
      m_picture(pictureFor(info->isDir(), info->fileName(), info->isExecutable())),
      m_locked(!info->isReadable()),
      m_link(info->isSymLink())
{
    // The width array has no initial values, so it is filled before setText() or a layout touches
    // it.
    forgetWidths();
    setText(0, info->fileName());
}

SFileListViewItem::SFileListViewItem(VxListView *view, const VxFileListing::Entry &entry)
    : VxListViewItem(view),
      m_size(entry.size),
      m_modified(entry.hasModified ? QDateTime::fromMSecsSinceEpoch(entry.modified, Qt::UTC)
                                   : QDateTime()),
      m_picture(pictureFor(entry.isDir, entry.fileName, entry.isExecutable)),
      m_locked(!entry.isReadable),
      m_link(entry.isSymLink)
{
    forgetWidths();
    setText(0, entry.fileName);
}

SFileListViewItem::~SFileListViewItem() = default;

qint64 SFileListViewItem::secondsSince1980() const
{
    // As QDateTime::secsTo() counts, with nothing for an unknown date.
    if (!m_modified.isValid())
        return 0;
    // A file changed at 00:01:30 local time on that first day gives 90; earlier dates give
    // negative numbers.
    return (m_modified.toMSecsSinceEpoch() - keyEpoch()) / 1000;
}

void SFileListViewItem::forgetWidths() const
{
    m_widths.fill(-1);
}

int SFileListViewItem::width(const QFontMetrics &fm, const VxListView *view, int column) const
{
    // The cache holds widths in the view's own font only.
    const bool cached = column >= 0 && column < MeasuredColumns && view
            && view == listView() && fm == QFontMetrics(view->font());
    int w = cached ? m_widths[column] : -1;
    if (w < 0) {
        // File names hardly repeat; the other columns mostly do.
        const auto *fileView = column > 0 ? qobject_cast<const SFileListView *>(view) : nullptr;
        const QString cell = text(column);
        // Bearings are negative where glyphs reach past their advance, so subtracting them adds
        // room: an advance of 40 with bearings of -1 and -1 gives 40 + 1 + 1 + 2 = 44.
        w = (fileView ? fileView->textWidth(fm, cell) : fm.horizontalAdvance(cell))
                - fm.minLeftBearing() - fm.minRightBearing() + 2;
        // A width that does not fit in 16 bits, above 32767, is left out and measured again at the
        // next call.
        if (cached && w >= 0 && w <= std::numeric_limits<qint16>::max())
            m_widths[column] = qint16(w);
    }
    // Added after caching, so the cache holds the text alone and the picture size is read afresh.
    if (column == 0)
        w += 3 + Mime::get()->iconSize();
    return w;
}

QString SFileListViewItem::key(int column, bool) const
{
    // Padded to eight digits, 1234 becomes "00001234". As text, "100000000" would come before
    // "99999999", which is why operator< does not use these keys for two rows of this class.
    if (column == SizeColumn)
        return QString::asprintf("%08lld", static_cast<long long>(m_size));
    if (column == ModifiedColumn)
        return QString::asprintf("%08lld", static_cast<long long>(secondsSince1980()));
    return text(column);
}

QVariant SFileListViewItem::data(int column, int role) const
{
    if (column == 0 && role == SizeRole)
        return m_size;
    if (column == 0 && role == SecondsRole)
        return secondsSince1980();
    return VxListViewItem::data(column, role);
}

void SFileListViewItem::setData(int column, int role, const QVariant &value)
{
    // Only these roles change the text. The width goes first because the base class announces the
    // change, and the view may measure again at once.
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && column >= 0
        && column < MeasuredColumns) {
        m_widths[column] = -1;
    }
    VxListViewItem::setData(column, role, value);
}

// The text keys sort wrongly from nine digits on (100 MB, or dates before
// 1980); compare the values themselves.
bool SFileListViewItem::operator<(const QTreeWidgetItem &other) const
{
    const VxListView *view = listView();
    // A folder listing sorts by column 8 while its rows fill columns 0 to 6, so both counts are 7
    // and the rows compare as equal below.
    const int column = view ? view->sortColumn() : 0;
    const int role = column == SizeColumn ? SizeRole : column == ModifiedColumn ? SecondsRole : 0;
    if (role) {
        if (const auto *row = dynamic_cast<const SFileListViewItem *>(&other)) {
            // Equal values give false both ways, so a stable sort leaves such rows in their order.
            return role == SizeRole ? m_size < row->m_size
                                    : secondsSince1980() < row->secondsSince1980();
        }
        // A row of another class can still take part if it offers the number under this role;
        // otherwise the base class decides.
        const QVariant theirs = other.data(0, role);
        if (theirs.isValid())
            return data(0, role).toLongLong() < theirs.toLongLong();
    } else if (column >= columnCount() && column >= other.columnCount()
               && typeid(*this) == typeid(SFileListViewItem)
               && typeid(other) == typeid(SFileListViewItem)) {
        // Neither row has text there, so their keys are equal: the usual
        // sort of a folder, which keeps the listing's order.
        return false;
    }
    return VxListViewItem::operator<(other);
}

void SFileListViewItem::setup()
{
    // The font may have changed since the last layout, so no old width may survive.
    forgetWidths();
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
        // Centred in the row: a picture 14 high in a row of 20 starts at 3. The text follows
        // TextGap pixels after the position returned.
        x = VxFileListing::drawPicture(painter, PictureLeft, (h - pictureHeight) / 2, m_picture,
                                       m_link, m_locked)
                + TextGap;
    }
    painter->drawText(x, 0, width - x - 1, h, alignment | Qt::AlignVCenter, text(column));
}
