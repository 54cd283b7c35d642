// The qcop tool's command line: what it sends, or why it cannot.
#pragma once

#include <QtCore/qbytearray.h>
#include <QtCore/qstringlist.h>

struct QcopCommand
{
    QByteArray channel;
    QByteArray message;
    QByteArray data; // the arguments as QDataStream writes them
};

// Reads CHANNEL MESSAGE [ARGUMENT...]. Returns an empty string and fills
// \a command when they make a message, else what is wrong with them.
QString parseQcopCommand(const QStringList &arguments, QcopCommand *command);
