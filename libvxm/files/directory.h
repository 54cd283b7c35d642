#ifndef VXM_DIRECTORY_H
#define VXM_DIRECTORY_H

#include <vxm/vxlistview.h>
#include <vxm/vxm_export.h>

#include <QtCore/qstring.h>

class QPixmap;

/*!
    A node of the folder tree. The root stands for "/"; every other node
    for one sub-folder of its parent, read from the disk the first time the
    node is opened. Unreadable folders carry a lock mark, symbolic links a
    link mark.
*/
class VXM_EXPORT Directory : public VxListViewItem
{
public:
    /*! The root node of \a parent, open, labelled "My PDA". */
    explicit Directory(VxListView *parent);
    /*! The node of the sub-folder \a name of \a parent; closed, expandable. */
    Directory(Directory *parent, const QString &name);
    ~Directory() override;

    int width(const QFontMetrics &fm, const VxListView *view, int column) const override;
    /*!
        Opens or closes the node; the first opening reads its sub-folders. An
        unreadable folder loses its expander and stays closed; the root
        never closes.
    */
    void setOpen(bool open) override;
    void setup() override;
    void paintCell(QPainter *painter, const QPalette &palette, int column, int width,
                   int alignment) override;

    /*! Shows the open or the closed folder picture (the root keeps its own). */
    void updateIcon(bool open);
    /*! "/" for the root, else the parent's full name, the node's name and "/". */
    QString fullName() const;

    /*! The folder's own name; "/" for the root. */
    QString name() const { return m_name; }
    bool isUnreadable() const { return m_unreadable; }
    bool isSymLink() const { return m_symLink; }

private:
    QString m_name;
    Directory *m_parent;
    QPixmap *m_icon;
    bool m_unreadable = false;
    bool m_symLink = false;
};

#endif
