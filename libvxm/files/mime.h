#ifndef VXM_MIME_H
#define VXM_MIME_H

#include <vxm/vxm_export.h>

#include <QtCore/qstring.h>

#include <memory>

class QFontMetrics;
class QPixmap;
class MimePrivate;

/*!
    The file views' registry of file-type pictures: the picture for a file
    from its name, the folder pictures, the tree root and the link and lock
    overlays, in one of three sizes chosen from the views' font height.

    There is one instance for the life of the library, reached through
    get(). The pixmaps belong to the registry; views keep plain pointers,
    which stay valid for the life of the application object and always hold
    the pictures of the current size.
*/
class VXM_EXPORT Mime
{
public:
    Mime();
    ~Mime();

    static Mime *get();

    /*! Edge length of the loaded pictures: 16, 24 or 32, or 0 before init(). */
    int iconSize() const;
    /*! Chooses the size for \a fm's height and loads the pictures when it changed. */
    void init(const QFontMetrics &fm);
    /*! As init(), for a font \a fontHeight pixels high. */
    void init(int fontHeight);

    /*! The picture for a file named \a fileName; null before init(). */
    QPixmap *icon(const QString &fileName, bool executable);
    QPixmap *root();
    QPixmap *link();
    QPixmap *lock();
    QPixmap *dir();
    QPixmap *dirOpen();

private:
    QPixmap *picture(int position);
    static void release();

    std::unique_ptr<MimePrivate> const d;

    Q_DISABLE_COPY_MOVE(Mime)
};

#endif
