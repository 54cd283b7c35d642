#ifndef VXM_RENAMEDIALOG_H
#define VXM_RENAMEDIALOG_H

#include <vxm/renamedialogbase.h>

#include <QtCore/qstring.h>

/*!
    A modal strip asking for a new name: exec(name) shows \a name, lets the
    user edit it and returns the new name, or the null string when the dialog
    was cancelled. Its width is the desktop's less 70 pixels.
*/
class VXM_EXPORT RenameDialog : public RenameDialogBase
{
    Q_OBJECT
public:
    explicit RenameDialog(QWidget *parent = nullptr, const char *name = nullptr);
    ~RenameDialog() override;

    using RenameDialogBase::exec;
    /*!
        Runs the dialog on \a name; returns the edited text when accepted
        (possibly empty, never null), the null string when rejected.
    */
    QString exec(const QString &name);
};

#endif
