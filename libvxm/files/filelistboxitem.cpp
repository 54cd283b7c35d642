#include "filelistboxitem.h"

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
    const QPixmap picture = m_picture ? *m_picture : QPixmap();
    const int y = (h - picture.height()) / 2;
    painter->drawPixmap(PictureLeft, y, picture);
    const int pictureBottom = y + picture.height();
    if (m_link) {
        if (const QPixmap *mark = Mime::get()->link())
            painter->drawPixmap(PictureLeft, pictureBottom - mark->height(), *mark);
    }
    if (m_locked) {
        if (const QPixmap *mark = Mime::get()->lock())
            painter->drawPixmap(PictureLeft + picture.width() - mark->width(),
                                pictureBottom - mark->height(), *mark);
    }
    painter->drawText(QRect(picture.width() + TextGap, 0, w - TextGap - picture.width(), h),
                      Qt::AlignLeft | Qt::AlignVCenter, text());
}

bool FileListBoxItem::isDir() const
{
    return m_folder;
}
