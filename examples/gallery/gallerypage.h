#ifndef GALLERYPAGE_H
#define GALLERYPAGE_H

#include <QtCore/qlist.h>
#include <QtCore/qstring.h>

#include <functional>

class QWidget;

// One page of the gallery. Pages register themselves from their own source
// file with VXM_GALLERY_PAGE, so adding a page touches no other file.
struct GalleryPage
{
    int order;
    QString title;
    std::function<QWidget *(QWidget *parent)> create;

    static QList<GalleryPage> all(); // by order
    static bool add(int order, const QString &title,
                    std::function<QWidget *(QWidget *parent)> create);
};

#define VXM_GALLERY_PAGE_CONCAT2(a, b) a##b
#define VXM_GALLERY_PAGE_CONCAT(a, b) VXM_GALLERY_PAGE_CONCAT2(a, b)
#define VXM_GALLERY_PAGE(order, title, factory) \
    static const bool VXM_GALLERY_PAGE_CONCAT(galleryPageRegistered, __LINE__) = \
            GalleryPage::add(order, QStringLiteral(title), factory);

#endif
