/*
 * Keeps the registered pages in a function-local static, built on first use, so that add() works
 * during static initialization; all() returns a sorted copy where equal orders keep their
 * registration order.
 */
#include "gallerypage.h"

#include <algorithm>

static QList<GalleryPage> &registry()
{
    static QList<GalleryPage> pages;
    return pages;
}

QList<GalleryPage> GalleryPage::all()
{
    QList<GalleryPage> pages = registry();
    std::stable_sort(pages.begin(), pages.end(),
                     [](const GalleryPage &a, const GalleryPage &b) { return a.order < b.order; });
    return pages;
}

bool GalleryPage::add(int order, const QString &title,
                      std::function<QWidget *(QWidget *parent)> create)
{
    registry().append({ order, title, std::move(create) });
    return true;
}
