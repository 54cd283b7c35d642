#ifndef VXM_STANDARTDIRECTORYDIALOGBASE_H
#define VXM_STANDARTDIRECTORYDIALOGBASE_H

#include <vxm/vxm_export.h>
#include <vxm/vxlistview.h>
#include <vxm/vxpushbutton.h>

#include <QtWidgets/qdialog.h>

#include <memory>

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class StandartDirectoryDialogBasePrivate;

/*!
    The standard folders editor's form: the list, the group that edits the
    current row's title, path and icon, and the list buttons. Its slots only
    report that they are not implemented; StandartDirectoryDialog completes it.
*/
class VXM_EXPORT StandartDirectoryDialogBase : public QDialog
{
    Q_OBJECT
public:
    /*! Builds the form; without \a name it is named "StandartDirectoryDialogBase". */
    explicit StandartDirectoryDialogBase(QWidget *parent = nullptr, const char *name = nullptr,
                                         bool modal = false, Qt::WindowFlags flags = {});
    ~StandartDirectoryDialogBase() override;

    VxListView *list = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLabel *ltitle = nullptr;
    QLineEdit *title = nullptr;
    VxPushButton *icon = nullptr;
    QLabel *lpath = nullptr;
    QLineEdit *path = nullptr;
    VxPushButton *find = nullptr;
    VxPushButton *btnUp = nullptr;
    VxPushButton *btnDown = nullptr;
    VxPushButton *btnRemove = nullptr;
    VxPushButton *btnNew = nullptr;

protected:
    QGridLayout *gridLayout = nullptr;
    QVBoxLayout *groupLayout = nullptr;
    QHBoxLayout *titleLayout = nullptr;
    QHBoxLayout *pathLayout = nullptr;

protected Q_SLOTS:
    virtual void currentChanged(VxListViewItem *item);
    virtual void doDown();
    virtual void doNew();
    virtual void doRemove();
    virtual void doUp();
    virtual void doUpdate();
    virtual void findIcon();
    virtual void findPath();
    virtual void updateButtons();

private:
    std::unique_ptr<StandartDirectoryDialogBasePrivate> const d;
    Q_DISABLE_COPY_MOVE(StandartDirectoryDialogBase)
};

#endif
