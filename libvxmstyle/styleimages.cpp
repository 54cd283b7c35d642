#include "styleimages.h"

#include "vxstylelogging_p.h"

#include <QtCore/qdebug.h>

// The images sit in one block behind the pointer: the drawing code reads a
// slot with a single extra load.
class StyleImagesPrivate
{
public:
    QImage images[StyleImages::SlotCount];
};

StyleImages::StyleImages() : d(std::make_unique<StyleImagesPrivate>()) { }

StyleImages::StyleImages(const StyleImages &other)
    : d(std::make_unique<StyleImagesPrivate>(*other.d))
{ }

// The source is left with null images, as a moved-from array of images was.
StyleImages::StyleImages(StyleImages &&other) noexcept
    : d(std::make_unique<StyleImagesPrivate>(std::move(*other.d)))
{ }

StyleImages &StyleImages::operator=(const StyleImages &other)
{
    *d = *other.d;
    return *this;
}

StyleImages &StyleImages::operator=(StyleImages &&other) noexcept
{
    *d = std::move(*other.d);
    return *this;
}

StyleImages::~StyleImages() = default;

const QImage &StyleImages::image(int slot) const
{
    if (slot < 0 || slot >= SlotCount) {
        qCWarning(lcVxmStyle, "StyleImages::image: no slot %d", slot);
        static const QImage none;
        return none;
    }
    return d->images[slot];
}

void StyleImages::setImage(int slot, const QImage &image)
{
    if (slot < 0 || slot >= SlotCount) {
        qCWarning(lcVxmStyle, "StyleImages::setImage: no slot %d", slot);
        return;
    }
    d->images[slot] = image;
}
