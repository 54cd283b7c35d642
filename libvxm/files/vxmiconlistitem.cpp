/*
 * Paints a text-free list box tile whose cell size derives from its picture, and hands back the
 * name it was built with.
 */
#include "vxmiconlistitem.h"

#include <QtGui/qpainter.h>

VxmIconListItem::VxmIconListItem(const QString &name, const QPixmap &pixmap, VxListBox *listBox)
    : VxListBoxPixmap(listBox, pixmap), m_name(name)
{
}

VxmIconListItem::~VxmIconListItem() = default;

QString VxmIconListItem::icon() const
{
    return m_name;
}

int VxmIconListItem::height(const VxListBox *) const
{
    return pixmap().height() + 8;
}

int VxmIconListItem::width(const VxListBox *) const
{
    return pixmap().width() + 8;
}

void VxmIconListItem::paint(QPainter *painter)
{
    const QPixmap picture = pixmap();
    // The 8 extra pixels leave a margin of 4 on each side.
    painter->drawPixmap((width(listBox()) - picture.width()) / 2,
                        (height(listBox()) - picture.height()) / 2, picture);
}
