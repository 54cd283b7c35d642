#include "styleimages.h"

#include <QtCore/qdebug.h>

StyleImages::StyleImages() = default;

StyleImages::~StyleImages() = default;

const QImage &StyleImages::image(int slot) const
{
    if (slot < 0 || slot >= SlotCount) {
        qWarning("StyleImages::image: no slot %d", slot);
        static const QImage none;
        return none;
    }
    return m_images[slot];
}

void StyleImages::setImage(int slot, const QImage &image)
{
    if (slot < 0 || slot >= SlotCount) {
        qWarning("StyleImages::setImage: no slot %d", slot);
        return;
    }
    m_images[slot] = image;
}
