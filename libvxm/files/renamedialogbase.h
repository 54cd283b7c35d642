#ifndef VXM_RENAMEDIALOGBASE_H
#define VXM_RENAMEDIALOGBASE_H

#include <vxm/vxm_export.h>
#include <vxm/vxpushbutton.h>

#include <QtWidgets/qdialog.h>
#include <QtWidgets/qframe.h>
#include <QtWidgets/qlabel.h>
#include <QtWidgets/qlineedit.h>

#include <memory>

class QGridLayout;
class QHBoxLayout;
class RenameDialogBasePrivate;

/*!
    The rename dialog's form: a picture, the old name (disabled) above the
    new one, a line and Cancel and OK. OK and Return in the new name accept,
    Cancel rejects. RenameDialog completes it.
*/
class VXM_EXPORT RenameDialogBase : public QDialog
{
    Q_OBJECT
public:
    /*! Builds the form; without \a name it is named "RenameDialogBase". */
    explicit RenameDialogBase(QWidget *parent = nullptr, const char *name = nullptr,
                              bool modal = false, Qt::WindowFlags flags = {});
    ~RenameDialogBase() override;

    QLabel *icon = nullptr;
    QLineEdit *fname = nullptr;
    QLineEdit *fname1 = nullptr;
    QFrame *Line9 = nullptr;
    VxPushButton *btnCancel = nullptr;
    VxPushButton *btnOk = nullptr;

protected:
    QGridLayout *gridLayout = nullptr;
    QHBoxLayout *buttonLayout = nullptr;

private:
    std::unique_ptr<RenameDialogBasePrivate> const d;
    Q_DISABLE_COPY_MOVE(RenameDialogBase)
};

#endif
