#include "qcopchannel.h"
#include "qcopchannel_p.h"

#include <QtCore/qcoreapplication.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qhash.h>
#include <QtCore/qpointer.h>
#include <QtDBus/qdbusconnection.h>
#include <QtDBus/qdbusconnectioninterface.h>
#include <QtDBus/qdbusmessage.h>

namespace {

const char busPath[] = "/qcop";
const char busInterface[] = "org.vxm.QCop";
const char busSignal[] = "message";

// Channel objects by name; all on the application's one thread.
QMultiHash<QByteArray, QCopChannel *> &registry()
{
    static QMultiHash<QByteArray, QCopChannel *> channels;
    return channels;
}

} // namespace

class QCopChannelPrivate
{
public:
    QByteArray channel;
};

QCopChannel::QCopChannel(const QByteArray &channel, QObject *parent)
    : QObject(parent), d(std::make_unique<QCopChannelPrivate>())
{
    d->channel = channel;
    registry().insert(channel, this);
    QCopBridge::instance()->listen();
}

QCopChannel::~QCopChannel()
{
    registry().remove(d->channel, this);
}

QByteArray QCopChannel::channel() const
{
    return d->channel;
}

bool QCopChannel::isRegistered(const QByteArray &channel)
{
    return registry().contains(channel);
}

bool QCopChannel::send(const QByteArray &channel, const QByteArray &message,
                       const QByteArray &data)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    // Queued, so that a receiver never runs inside the sender's call.
    QMetaObject::invokeMethod(app, [channel, message, data] {
        QCopBridge::deliverLocally(channel, message, data);
    }, Qt::QueuedConnection);
    QCopBridge::instance()->broadcast(channel, message, data);
    return true;
}

bool QCopChannel::flush()
{
    return QCopBridge::instance()->flush();
}

QCopBridge *QCopBridge::instance()
{
    static QPointer<QCopBridge> bridge;
    if (!bridge)
        bridge = new QCopBridge;
    return bridge;
}

QCopBridge::QCopBridge()
    : QObject(QCoreApplication::instance())
{
}

bool QCopBridge::busAvailable()
{
    if (!m_probed) {
        m_probed = true;
        // Only an announced bus: Qt would otherwise try to autolaunch one.
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        const bool announced = !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
                || (!runtime.isEmpty() && QFileInfo::exists(runtime + QLatin1String("/bus")));
        m_available = announced && QDBusConnection::sessionBus().isConnected();
    }
    return m_available;
}

void QCopBridge::listen()
{
    if (m_listening || !busAvailable())
        return;
    m_listening = QDBusConnection::sessionBus().connect(
            QString(), QLatin1String(busPath), QLatin1String(busInterface),
            QLatin1String(busSignal), this,
            SLOT(relay(QString,QByteArray,QByteArray)));
}

void QCopBridge::broadcast(const QByteArray &channel, const QByteArray &message,
                           const QByteArray &data)
{
    if (!busAvailable())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
            QLatin1String(busPath), QLatin1String(busInterface), QLatin1String(busSignal));
    signal << QString::fromUtf8(channel) << message << data;
    QDBusConnection::sessionBus().send(signal);
}

bool QCopBridge::flush()
{
    if (!busAvailable())
        return false;
    // Messages leave in order, so one answered call means all have gone.
    QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.DBus"));
    return true;
}

void QCopBridge::relay(const QString &channel, const QByteArray &message, const QByteArray &data)
{
    // Our own broadcasts come back from the bus; they were delivered already.
    if (calledFromDBus() && this->message().service() == connection().baseService())
        return;
    deliverLocally(channel.toUtf8(), message, data);
}

void QCopBridge::deliverLocally(const QByteArray &channel, const QByteArray &message,
                                const QByteArray &data)
{
    // A receiver may create or destroy channels, so work on guarded copies.
    const QList<QCopChannel *> targets = registry().values(channel);
    QList<QPointer<QCopChannel>> guarded;
    guarded.reserve(targets.size());
    for (QCopChannel *target : targets)
        guarded.prepend(target);
    for (const QPointer<QCopChannel> &target : std::as_const(guarded)) {
        if (target)
            Q_EMIT target->received(message, data);
    }
}
