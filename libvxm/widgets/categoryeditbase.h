#ifndef VXM_CATEGORYEDITBASE_H
#define VXM_CATEGORYEDITBASE_H

#include <vxm/vxm_export.h>

#include <QtWidgets/qwidget.h>

#include <memory>

class QCheckBox;
class QLineEdit;
class QToolButton;
class QVBoxLayout;
class QHBoxLayout;
class VxListView;
class VxListViewItem;
class CategoryEditBasePrivate;

/*!
    The category editor's form: the list of categories, the name field, the
    Add and delete buttons and the Global box. Its slots only report that
    they are not implemented; CategoryEdit completes it.
*/
class VXM_EXPORT CategoryEditBase : public QWidget
{
    Q_OBJECT
public:
    /*! Builds the form; without \a name it is named "CategoryEditBase". */
    explicit CategoryEditBase(QWidget *parent = nullptr, const char *name = nullptr,
                              Qt::WindowFlags flags = {});
    ~CategoryEditBase() override;

    VxListView *lvView = nullptr;
    QLineEdit *txtCat = nullptr;
    QToolButton *cmdAdd = nullptr;
    QToolButton *cmdDel = nullptr;
    QCheckBox *chkGlobal = nullptr;

public Q_SLOTS:
    virtual void slotSetGlobal(bool on);
    virtual void slotAdd();
    virtual void slotRemove();
    virtual void slotSetText(VxListViewItem *item);
    virtual void slotTextChanged(const QString &text);

protected:
    QVBoxLayout *vboxLayout = nullptr;
    QHBoxLayout *hboxLayout = nullptr;

private:
    std::unique_ptr<CategoryEditBasePrivate> const d;
    Q_DISABLE_COPY_MOVE(CategoryEditBase)
};

#endif
