#ifndef VXM_FILELISTING_P_H
#define VXM_FILELISTING_P_H

//  W A R N I N G: not part of the toolkit's API; may change without notice.
//  Shared by the two file views.

#include <QtCore/qdir.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qstring.h>

class QFont;
class QPainter;
class QPixmap;
class VxFileView;

namespace VxFileListing {

/*!
    The folder that \a path lists: the path itself when it is a folder, else
    the folder holding it; always ends in "/".
*/
QString folderOf(const QString &path);

/*! Entries of \a folder: sub-folders without "." and "..", or files. */
QFileInfoList folders(const QString &folder, const VxFileView *view, QDir::SortFlags sort);
QFileInfoList files(const QString &folder, const VxFileView *view, QDir::SortFlags sort);

/*! The raw text of the symbolic link \a path, or empty when it is none. */
QString linkText(const QString &path);

/*!
    Draws an entry's \a picture (null draws nothing) with its top-left
    corner at (\a x, \a y), the link mark at its lower left when \a link and
    the lock at its lower right when \a locked. Returns the picture's width.
*/
int drawPicture(QPainter *painter, int x, int y, const QPixmap *picture, bool link, bool locked);

/*!
    Sizes the file-type pictures for \a font; true when their size changed,
    so the rows showing them must be set up again.
*/
bool refitPictures(const QFont &font);

} // namespace VxFileListing

#endif
