/*
 * Reads the rows of the two file views by their text and makes symbolic links, so that tests can
 * compare names instead of positions.
 */
#pragma once

// What a file view shows, read back by name, and links made for its folders:
// shared by the file view tests.

#include <vxm/sfilelistbox.h>
#include <vxm/sfilelistview.h>

#include <QtCore/qfile.h>
#include <QtCore/qstringlist.h>

#include <unistd.h>

namespace ViewRows {

// Walks the top-level rows in the order the view holds them; children of a row are not visited.
inline QStringList namesOf(const SFileListView &view)
{
    QStringList names;
    for (VxListViewItem *row = view.firstChild(); row; row = row->nextSibling())
        names.append(row->text(0));
    return names;
}

inline QStringList namesOf(const SFileListBox &box)
{
    QStringList names;
    for (int i = 0; i < box.count(); ++i)
        names.append(box.text(i));
    return names;
}

// Returns the first match, or null when no row has that name, so callers must check before using
// it.
inline VxListViewItem *rowNamed(const SFileListView &view, const QString &name)
{
    for (VxListViewItem *row = view.firstChild(); row; row = row->nextSibling()) {
        if (row->text(0) == name)
            return row;
    }
    return nullptr;
}

inline int indexNamed(const SFileListBox &box, const QString &name)
{
    for (int i = 0; i < box.count(); ++i) {
        if (box.text(i) == name)
            return i;
    }
    return -1;
}

// The target need not exist, so this can also make a dangling link. It returns false when
// something already has the link's name.
inline bool makeLink(const QString &target, const QString &link)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData())
            == 0;
}

} // namespace ViewRows
