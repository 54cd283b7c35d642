#ifndef VXM_FILELISTBOXITEM_H
#define VXM_FILELISTBOXITEM_H

#include <vxm/vxlistbox.h>
#include <vxm/vxm_export.h>

class QFileInfo;
class SFileListBox;
namespace VxFileListing {
struct Entry;
}

/*!
    One entry of a list-mode file view: the entry's type picture, with the
    link mark at its lower left for a symbolic link and the lock at its lower
    right for an entry the user may not read, and the file name beside it.
*/
class VXM_EXPORT FileListBoxItem : public VxListBoxItem
{
public:
    enum { Type = QListWidgetItem::UserType + 0x40 };

    /*! Appends the item for \a info to \a box. */
    FileListBoxItem(VxListBox *box, const QFileInfo *info);
    ~FileListBoxItem() override;

    int height(const VxListBox *box) const override;
    int width(const VxListBox *box) const override;
    void paint(QPainter *painter) override;

    bool isDir() const;

    void setData(int role, const QVariant &value) override;

private:
    friend class SFileListBox;

    /*! The item for \a entry, appended to \a box unless it is null. */
    FileListBoxItem(VxListBox *box, const VxFileListing::Entry &entry);

    int textWidth(const VxListBox *box) const;

    bool m_folder;
    QPixmap *m_picture;
    bool m_locked;
    bool m_link;
    // The name's width in its list box's font, -1 until measured: every
    // layout measures every item. Only a file view's list box, which
    // forgets it at a font change, keeps it.
    mutable int m_textWidth = -1;
};

#endif
