// qcop CHANNEL MESSAGE [ARGUMENT...]
//
// Sends one message on a channel to every process on the session bus. The
// arguments are encoded by the types in the message's signature: bool, int
// and QString ("setDateFormat(DateFormat)" and other signatures without
// arguments given are sent with empty data).

#include <qpe/qcopchannel.h>

#include <QtCore/qcoreapplication.h>
#include <QtCore/qdatastream.h>
#include <QtCore/qiodevice.h>

#include <cstdio>

static bool encodeArguments(const QByteArray &message, const QStringList &arguments,
                            QByteArray *data)
{
    const qsizetype open = message.indexOf('(');
    const qsizetype close = message.lastIndexOf(')');
    if (open < 0 || close < open)
        return arguments.isEmpty();
    const QByteArray signature = message.mid(open + 1, close - open - 1);
    const QList<QByteArray> types = signature.isEmpty() ? QList<QByteArray>()
                                                        : signature.split(',');
    if (arguments.isEmpty())
        return true;
    if (arguments.size() != types.size())
        return false;

    QDataStream stream(data, QIODevice::WriteOnly);
    for (qsizetype i = 0; i < types.size(); ++i) {
        const QByteArray type = types.at(i).trimmed();
        const QString &argument = arguments.at(i);
        bool ok = true;
        if (type == "bool")
            stream << (argument == QLatin1String("true") || argument.toInt(&ok) != 0);
        else if (type == "int")
            stream << qint32(argument.toInt(&ok));
        else if (type == "QString")
            stream << argument;
        else
            ok = false;
        if (!ok)
            return false;
    }
    return true;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: qcop CHANNEL MESSAGE [ARGUMENT...]\n");
        return 2;
    }
    const QByteArray channel = arguments.takeFirst().toUtf8();
    const QByteArray message = arguments.takeFirst().toUtf8();
    QByteArray data;
    if (!encodeArguments(message, arguments, &data)) {
        std::fprintf(stderr, "qcop: the arguments do not match %s\n", message.constData());
        return 2;
    }

    QCopChannel::send(channel, message, data);
    if (!QCopChannel::flush()) {
        std::fprintf(stderr, "qcop: no session bus; the message reached no other process\n");
        return 1;
    }
    return 0;
}
