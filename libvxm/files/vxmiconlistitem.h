#ifndef VXM_VXMICONLISTITEM_H
#define VXM_VXMICONLISTITEM_H

#include <vxm/vxm_export.h>
#include <vxm/vxlistbox.h>

#include <QtCore/qstring.h>

/*!
    An icon tile of the icon picker: the picture centred in a cell 8 pixels
    larger each way, without text, remembering the icon's name.
*/
class VXM_EXPORT VxmIconListItem : public VxListBoxPixmap
{
public:
    /*! Appends a tile showing \a pixmap, named \a name, to \a listBox. */
    VxmIconListItem(const QString &name, const QPixmap &pixmap, VxListBox *listBox);
    ~VxmIconListItem() override;

    /*! The icon's name. */
    QString icon() const;

    int height(const VxListBox *listBox) const override;
    int width(const VxListBox *listBox) const override;
    void paint(QPainter *painter) override;

private:
    QString m_name;
};

#endif
