#include "galleryhelpers.h"

#include <QtCore/qbytearray.h>
#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtWidgets/qgridlayout.h>
#include <QtWidgets/qlabel.h>

#include <vxm/vxpushbutton.h>

namespace Gallery {

void writeSampleFile(const QDir &root, const QString &name, int size,
                     QFileDevice::Permissions permissions)
{
    QFile file(root.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QByteArray(size, '.'));
    file.close();
    if (permissions)
        file.setPermissions(permissions);
}

void addAnswerButtons(QWidget *page, QGridLayout *grid, QLabel *answer,
                      const QList<AnswerCall> &calls)
{
    int index = 0;
    for (const auto &[title, call] : calls) {
        auto *button = new VxPushButton(title, page);
        QObject::connect(button, &QPushButton::clicked, answer,
                         [answer, call = call] { answer->setText(call()); });
        grid->addWidget(button, index / 2, index % 2);
        ++index;
    }
}

} // namespace Gallery
