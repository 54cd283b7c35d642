#ifndef VXM_FILELISTING_P_H
#define VXM_FILELISTING_P_H

//  W A R N I N G: not part of the toolkit's API; may change without notice.
//  Shared by the two file views.

#include <QtCore/qdatetime.h>
#include <QtCore/qdir.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qhash.h>
#include <QtCore/qstring.h>

class QFont;
class QPainter;
class QPalette;
class QPixmap;
class VxFileView;
class VxListView;
class VxListViewItem;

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
    What the views show of one entry, read with one lstat (and a stat of
    the target for a link) instead of QFileInfo's call per attribute. Every
    field means what the QFileInfo function of that name gives: all but
    the link flag describe the link's target.
*/
struct Entry
{
    QString fileName;
    // Empty for an entry of the reader's folder: EntryReader::pathOf().
    QString filePath;
    qint64 size = 0;
    // Milliseconds since the epoch; only when hasModified.
    qint64 modified = 0;
    bool hasModified = false;
    bool isDir = false;
    bool isFile = false;
    bool isSymLink = false;
    bool isReadable = false;
    // Not looked up for folders, which never show it.
    bool isExecutable = false;
    // The nine permission bits of the mode, rwxrwxrwx.
    uint permissions = 0;
    uint ownerId = uint(-2);
    uint groupId = uint(-2);

    QDateTime lastModified() const;
};

/*!
    Reads the entries of one listing. Owner and group names are looked up
    once per listing and id.
*/
class EntryReader
{
public:
    /*! For entries of \a folder, read relative to it; any folder without one. */
    explicit EntryReader(const QString &folder = QString());
    ~EntryReader();

    /*! Describes \a info's file, which need not exist. */
    Entry read(const QFileInfo &info);
    /*! Describes the file at \a path. */
    Entry read(const QString &path);

    /*! The local date of \a entry's modification time, as lastModified() has it. */
    QDate modifiedDate(const Entry &entry) const;

    /*! The path of \a entry. */
    QString pathOf(const Entry &entry) const;

    /*! QFileInfo::owner() and group() of \a entry. */
    QString owner(const Entry &entry);
    QString group(const Entry &entry);

private:
    friend struct Listing;

    Entry read(const QString &path, int folder, const QByteArray &name);
    bool read(int folder, const char *name, Entry *entry);

    QString m_folder;
    QString m_folderSlash;
    // access() checks the real user, not the effective one.
    uint m_realUid;
    int m_folderFd = -1;
    QHash<uint, QString> m_owners;
    QHash<uint, QString> m_groups;

    Q_DISABLE_COPY_MOVE(EntryReader)
};

/*!
    One listing of a folder for the views: what folders() and files() give
    for the file view's options, in the same order, described by \a reader
    (made for the same folder).
*/
struct Listing
{
    Listing(const QString &folder, const VxFileView *view, QDir::SortFlags sort,
            bool withFolders, bool withFiles, EntryReader &reader);

    QList<Entry> folders;
    QList<Entry> files;

private:
    bool readDirectly(const QString &folder, const VxFileView *view, QDir::SortFlags sort,
                      bool withFolders, bool withFiles, EntryReader &reader);
};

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

/*!
    Fills \a item's cell in \a column, \a width wide, with the base colour,
    or the highlight when the row is selected and the column shows it, and
    sets the pen for the cell's text to match.
*/
void paintRowBackground(QPainter *painter, const QPalette &palette, const VxListViewItem *item,
                        int column, int width);

/*! The height of an entry's row in \a view: its picture or its text, the taller. */
int rowHeight(const VxListView *view);

/*! \a path from its first "/" on, so a relative path loses its first part; empty without one. */
QString fromFirstSlash(const QString &path);

} // namespace VxFileListing

#endif
