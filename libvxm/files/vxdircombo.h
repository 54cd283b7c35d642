#ifndef VXM_VXDIRCOMBO_H
#define VXM_VXDIRCOMBO_H

#include <vxm/vxcombobox.h>
#include <vxm/vxm_export.h>

#include <QtCore/qstring.h>

/*!
    A read-only combo box listing a folder and its existing ancestors, the
    root first and the folder itself last and current. Paths never end
    with "/", except "/" itself.
*/
class VXM_EXPORT VxDirCombo : public VxComboBox
{
    Q_OBJECT
public:
    explicit VxDirCombo(QWidget *parent = nullptr, const char *name = nullptr);
    ~VxDirCombo() override;

    /*! The current entry's path. */
    QString currentDir() const;

public Q_SLOTS:
    /*!
        Lists \a path and its ancestors; a missing path lists the existing
        ancestors, the deepest one current, or "/" alone when none is reached.
    */
    void setDir(const QString &path);
    /*! Lists the current entry again. */
    void reload();

Q_SIGNALS:
    /*! The user picked the folder \a path. */
    void folderSelected(const QString &path);
};

#endif
