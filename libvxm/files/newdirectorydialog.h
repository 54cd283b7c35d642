#ifndef VXM_NEWDIRECTORYDIALOG_H
#define VXM_NEWDIRECTORYDIALOG_H

#include <vxm/vxm_export.h>
#include <vxm/vxpushbutton.h>

#include <QtWidgets/qdialog.h>
#include <QtWidgets/qframe.h>
#include <QtWidgets/qlabel.h>
#include <QtWidgets/qlineedit.h>

#include <memory>

class QGridLayout;
class QHBoxLayout;
class NewDirectoryDialogPrivate;

/*!
    The form asking for the name of a new folder: a picture, the name, a
    line and Cancel and OK. OK and Return in the name accept, Cancel rejects.
    The caller sets its size and pictures and checks the name.
*/
class VXM_EXPORT NewDirectoryDialog : public QDialog
{
    Q_OBJECT
public:
    /*! Builds the form; without \a name it is named "NewDirectoryDialog". */
    explicit NewDirectoryDialog(QWidget *parent = nullptr, const char *name = nullptr,
                                bool modal = false, Qt::WindowFlags flags = {});
    ~NewDirectoryDialog() override;

    VxPushButton *btnCancel = nullptr;
    VxPushButton *btnOk = nullptr;
    QLineEdit *fname = nullptr;
    QFrame *Line9 = nullptr;
    QLabel *icon = nullptr;

protected:
    QGridLayout *gridLayout = nullptr;
    QHBoxLayout *buttonLayout = nullptr;

private:
    std::unique_ptr<NewDirectoryDialogPrivate> const d;
    Q_DISABLE_COPY_MOVE(NewDirectoryDialog)
};

#endif
