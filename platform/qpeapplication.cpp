#include "qpeapplication.h"

#include "qcopchannel.h"

#include <QtCore/qdatastream.h>
#include <QtCore/qdir.h>
#include <QtCore/qfileinfo.h>
#include <QtGui/qevent.h>
#include <QtWidgets/qdialog.h>

#include <dlfcn.h>

namespace {

QString dataDirBesideLibrary()
{
    Dl_info info;
    if (dladdr(reinterpret_cast<void *>(&QPEApplication::qpeDir), &info) && info.dli_fname) {
        const QString libraryDir = QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
        const QString dir = QDir::cleanPath(libraryDir + u'/'
                                            + QLatin1String(QPE_DATA_RELATIVE_PATH));
        if (QFileInfo(dir).isDir())
            return dir;
    }
    return QLatin1String(QPE_DATA_INSTALL_PATH);
}

template<typename T>
T firstArgument(const QByteArray &data, T fallback)
{
    QDataStream stream(data);
    T value = fallback;
    stream >> value;
    return stream.status() == QDataStream::Ok ? value : fallback;
}

} // namespace

class QPEApplicationPrivate
{
public:
    QCopChannel *systemChannel = nullptr;
};

QPEApplication::QPEApplication(int &argc, char **argv)
    : QApplication(argc, argv), d(std::make_unique<QPEApplicationPrivate>())
{
    d->systemChannel = new QCopChannel("QPE/System", this);
    qRegisterMetaType<DateFormat>();
    connect(d->systemChannel, &QCopChannel::received, this, &QPEApplication::systemMessage);
    installEventFilter(this);
}

QPEApplication::~QPEApplication() = default;

QString QPEApplication::qpeDir()
{
    QString dir = qEnvironmentVariable("QPEDIR");
    if (!dir.isEmpty()) {
        while (dir.size() > 1 && dir.endsWith(u'/'))
            dir.chop(1);
        return dir;
    }
    static const QString found = dataDirBesideLibrary();
    return found;
}

bool QPEApplication::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool okKey = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                && key->modifiers().testFlag(Qt::ControlModifier);
        if (okKey) {
            if (auto *dialog = qobject_cast<QDialog *>(static_cast<QWidget *>(watched)->window())) {
                dialog->accept();
                return true;
            }
        }
    }
    return QApplication::eventFilter(watched, event);
}

void QPEApplication::systemMessage(const QByteArray &message, const QByteArray &data)
{
    if (message == "clockChange(bool)")
        Q_EMIT clockChanged(firstArgument(data, false));
    else if (message == "setDateFormat(DateFormat)")
        Q_EMIT dateFormatChanged(firstArgument(data, DateFormat()));
    else if (message == "weekChange(bool)")
        Q_EMIT weekChanged(firstArgument(data, false));
}
