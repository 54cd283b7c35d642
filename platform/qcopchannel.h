#ifndef QPE_QCOPCHANNEL_H
#define QPE_QCOPCHANNEL_H

#include <qpe/qpe_export.h>

#include <QtCore/qbytearray.h>
#include <QtCore/qobject.h>

#include <memory>

class QCopChannelPrivate;

// A named message channel. Messages sent to a channel reach every channel
// object of that name in this process, through the event loop, and in other
// processes on the same D-Bus session bus when one is reachable.
class QPE_EXPORT QCopChannel : public QObject
{
    Q_OBJECT
public:
    explicit QCopChannel(const QByteArray &channel, QObject *parent = nullptr);
    ~QCopChannel() override;

    QByteArray channel() const;

    static bool isRegistered(const QByteArray &channel);
    static bool send(const QByteArray &channel, const QByteArray &message,
                     const QByteArray &data = QByteArray());

    // Whether messages reach other processes (a session bus is reachable).
    // Waits until everything sent so far has left this process.
    static bool flush();

Q_SIGNALS:
    void received(const QByteArray &message, const QByteArray &data);

private:
    std::unique_ptr<QCopChannelPrivate> const d;
};

#endif
