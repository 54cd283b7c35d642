#ifndef QPE_QCOPCHANNEL_P_H
#define QPE_QCOPCHANNEL_P_H

#include <QtCore/qbytearray.h>
#include <QtCore/qobject.h>
#include <QtDBus/qdbuscontext.h>

// Carries channel messages between processes as D-Bus signals on the session
// bus. Without a reachable bus it stays idle and messages stay in-process.
class QCopBridge : public QObject, protected QDBusContext
{
    Q_OBJECT
public:
    static QCopBridge *instance();

    void listen();
    void broadcast(const QByteArray &channel, const QByteArray &message, const QByteArray &data);

    bool flush();

    static void deliverLocally(const QByteArray &channel, const QByteArray &message,
                               const QByteArray &data);

public Q_SLOTS:
    void relay(const QString &channel, const QByteArray &message, const QByteArray &data);

private:
    QCopBridge();
    bool busAvailable();

    bool m_probed = false;
    bool m_available = false;
    bool m_listening = false;
};

#endif
