// qcop CHANNEL MESSAGE [ARGUMENT...]
//
// Sends one message on a channel to every process on the session bus. The
// arguments are encoded by the types in the message's signature: bool, int
// and QString ("setDateFormat(DateFormat)" and other signatures without
// arguments given are sent with empty data).

#include "qcopcommand.h"

#include <qpe/qcopchannel.h>

#include <QtCore/qcoreapplication.h>

#include <cstdio>

static const char usage[] =
        "usage: qcop CHANNEL MESSAGE [ARGUMENT...]\n"
        "Sends MESSAGE, a signature such as 'weekChange(bool)', on CHANNEL to every\n"
        "toolkit application on the D-Bus session bus. Arguments of type bool\n"
        "(true, false or a number), int and QString are encoded by the signature.\n"
        "\n"
        "  -h, --help     show this text\n"
        "  -v, --version  show the version\n"
        "\n"
        "Exit status: 0 sent, 1 no session bus, 2 bad command line.\n";

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (!arguments.isEmpty()) {
        const QString &first = arguments.constFirst();
        if (first == QLatin1String("-h") || first == QLatin1String("--help")) {
            std::fputs(usage, stdout);
            return 0;
        }
        if (first == QLatin1String("-v") || first == QLatin1String("--version")) {
            std::printf("qcop %s\n", VXM_VERSION);
            return 0;
        }
        if (first == QLatin1String("--"))
            arguments.removeFirst();
    }

    QcopCommand command;
    const QString error = parseQcopCommand(arguments, &command);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "qcop: %s\n%s", qPrintable(error), usage);
        return 2;
    }

    QCopChannel::send(command.channel, command.message, command.data);
    if (!QCopChannel::flush()) {
        std::fprintf(stderr, "qcop: no session bus; the message reached no other process\n");
        return 1;
    }
    return 0;
}
