#include "filelistboxitem.h"

#include "filelisting_p.h"
#include "mime.h"
#include "sfilelistbox.h"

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

FileListBoxItem::FileListBoxItem(VxListBox *box, const VxFileListing::Entry &entry)
    : VxListBoxItem(nullptr, Type),
      m_folder(entry.isDir),
      m_picture(m_folder ? Mime::get()->dir()
                         : Mime::get()->icon(entry.fileName, entry.isExecutable)),
      m_locked(!entry.isReadable),
      m_link(entry.isSymLink)
{
    setText(entry.fileName);
    if (box)
        box->insertItem(this);
}

FileListBoxItem::~FileListBoxItem() = default;

void FileListBoxItem::setData(int role, const QVariant &value)
{
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        m_textWidth = -1;
    VxListBoxItem::setData(role, value);
}

int FileListBoxItem::textWidth(const VxListBox *box) const
{
    const bool cached = box == listBox() && qobject_cast<const SFileListBox *>(box);
    if (cached && m_textWidth >= 0)
        return m_textWidth;
    const QFontMetrics fm(box->font());
    const int w = fm.horizontalAdvance(text()) - fm.minLeftBearing() - fm.minRightBearing();
    if (cached)
        m_textWidth = w;
    return w;
}

int FileListBoxItem::height(const VxListBox *box) const
{
    const int fontHeight = box ? QFontMetrics(box->font()).height() : 0;
    return qMax(Mime::get()->iconSize() + 1, fontHeight + 2);
}

int FileListBoxItem::width(const VxListBox *box) const
{
    if (!box)
        return 0;
    return textWidth(box) + 2 + TextGap + Mime::get()->iconSize();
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
