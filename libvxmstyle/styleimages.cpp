#include "styleimages.h"

#include "vxstylelogging_p.h"

#include <QtCore/qdebug.h>

StyleImages::StyleImages() = default;

StyleImages::~StyleImages() = default;

const QImage &StyleImages::image(int slot) const
{
    if (slot < 0 || slot >= SlotCount) {
        qCWarning(lcVxmStyle, "StyleImages::image: no slot %d", slot);
        static const QImage none;
        return none;
    }
    return m_images[slot];
}

void StyleImages::setImage(int slot, const QImage &image)
{
    if (slot < 0 || slot >= SlotCount) {
        qCWarning(lcVxmStyle, "StyleImages::setImage: no slot %d", slot);
        return;
    }
    m_images[slot] = image;
}
