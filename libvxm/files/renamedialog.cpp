#include "renamedialog.h"

#include <vxm/vxicon.h>
#include <vxm/vxpushbutton.h>
#include <vxmstyle/vxdesktop.h>

#include <QtWidgets/qlabel.h>
#include <QtWidgets/qlineedit.h>

RenameDialog::RenameDialog(QWidget *parent, const char *name)
    : RenameDialogBase(parent, name, true)
{
    btnCancel->setIcon(VxIcon::icon(QStringLiteral("button_cancel")));
    btnOk->setIcon(VxIcon::icon(QStringLiteral("button_ok")));
    icon->setPixmap(VxIcon::pixmap(QStringLiteral("rename2")));
    // Measured after the pictures are in, which may make the rows taller.
    setFixedSize(vxDesktopSize().width() - 70, sizeHint().height());
}

RenameDialog::~RenameDialog() = default;

QString RenameDialog::exec(const QString &name)
{
    fname1->setText(name);
    fname->setText(name);
    fname->setFocus();
    fname->selectAll();
    if (QDialog::exec() != QDialog::Accepted)
        return QString();
    // QLineEdit::text() is never null, so an accepted empty name stays
    // distinguishable from a cancel.
    return fname->text();
}
