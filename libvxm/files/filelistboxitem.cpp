#include "filelistboxitem.h"

#include "filelisting_p.h"
#include "mime.h"

#include <QtCore/qfileinfo.h>
#include <QtGui/qpainter.h>

namespace {

constexpr int PictureLeft = 1;
constexpr int TextGap = 3;

} // namespace

FileListBoxItem::FileListBoxItem(VxListBox *box, const QFileInfo *info)
    : VxListBoxItem(nullptr, Type),
      m_folder(info->isDir()),
      m_picture(m_folder ? Mime::get()->dir()
                         : Mime::get()->icon(info->fileName(), info->isExecutable())),
      m_locked(!info->isReadable()),
      m_link(info->isSymLink())
{
    setText(info->fileName());
    // Appended once the members are set: the list box measures the item at once.
    if (box)
        box->insertItem(this);
}

FileListBoxItem::~FileListBoxItem() = default;

int FileListBoxItem::height(const VxListBox *box) const
{
    const int fontHeight = box ? QFontMetrics(box->font()).height() : 0;
    return qMax(Mime::get()->iconSize() + 1, fontHeight + 2);
}

int FileListBoxItem::width(const VxListBox *box) const
{
    if (!box)
        return 0;
    const QFontMetrics fm(box->font());
    return fm.horizontalAdvance(text()) - fm.minLeftBearing() - fm.minRightBearing() + 2
            + TextGap + Mime::get()->iconSize();
}

void FileListBoxItem::paint(QPainter *painter)
{
    const VxListBox *box = listBox();
    const int h = height(box);
    const int w = width(box);
    const int pictureHeight = m_picture ? m_picture->height() : 0;
    const int pictureWidth = VxFileListing::drawPicture(
            painter, PictureLeft, (h - pictureHeight) / 2, m_picture, m_link, m_locked);
    painter->drawText(QRect(pictureWidth + TextGap, 0, w - TextGap - pictureWidth, h),
                      Qt::AlignLeft | Qt::AlignVCenter, text());
}

bool FileListBoxItem::isDir() const
{
    return m_folder;
}
