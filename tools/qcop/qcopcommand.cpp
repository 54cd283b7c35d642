#include "qcopcommand.h"

#include <QtCore/qdatastream.h>
#include <QtCore/qiodevice.h>
#include <QtCore/qregularexpression.h>

using namespace Qt::StringLiterals;

namespace {

// NAME(TYPE,...): the form every receiver's dispatch compares against.
const QRegularExpression &messagePattern()
{
    static const QRegularExpression pattern(
            u"\\A[A-Za-z_][A-Za-z0-9_]*\\(([^()]*)\\)\\z"_s);
    return pattern;
}

const QRegularExpression &typePattern()
{
    static const QRegularExpression pattern(u"\\A[A-Za-z_][A-Za-z0-9_:<>]*\\z"_s);
    return pattern;
}

QString encode(const QByteArray &type, const QString &argument, QDataStream &stream)
{
    bool ok = true;
    if (type == "bool") {
        if (argument == "true"_L1)
            stream << true;
        else if (argument == "false"_L1)
            stream << false;
        else if (const int value = argument.toInt(&ok); ok)
            stream << (value != 0);
        else
            return u"'%1' is not a bool (true, false or a number)"_s.arg(argument);
    } else if (type == "int") {
        const int value = argument.toInt(&ok);
        if (!ok)
            return u"'%1' is not an int"_s.arg(argument);
        stream << qint32(value);
    } else if (type == "QString") {
        stream << argument;
    } else {
        return u"cannot encode an argument of type %1"_s.arg(QString::fromUtf8(type));
    }
    return {};
}

} // namespace

QString parseQcopCommand(const QStringList &arguments, QcopCommand *command)
{
    if (arguments.size() < 2)
        return u"a channel and a message are needed"_s;
    const QString &channel = arguments.at(0);
    const QString &message = arguments.at(1);
    if (channel.trimmed().isEmpty())
        return u"the channel is empty"_s;

    const QRegularExpressionMatch match = messagePattern().match(message);
    if (!match.hasMatch())
        return u"'%1' is not a message: NAME(TYPE,...) expected"_s.arg(message);
    QList<QByteArray> types;
    const QByteArray signature = match.captured(1).toUtf8();
    if (!signature.trimmed().isEmpty()) {
        for (const QByteArray &part : signature.split(',')) {
            const QByteArray type = part.trimmed();
            if (!typePattern().match(QString::fromUtf8(type)).hasMatch())
                return u"'%1' is not a message: a type is missing or malformed"_s.arg(message);
            types.append(type);
        }
    }

    const QStringList values = arguments.mid(2);
    QByteArray data;
    // A message given without its arguments goes out with empty data.
    if (!values.isEmpty()) {
        if (values.size() != types.size())
            return u"%1 takes %2 arguments, %3 given"_s.arg(message).arg(types.size())
                    .arg(values.size());
        QDataStream stream(&data, QIODevice::WriteOnly);
        for (qsizetype i = 0; i < types.size(); ++i) {
            const QString error = encode(types.at(i), values.at(i), stream);
            if (!error.isEmpty())
                return error;
        }
    }

    command->channel = channel.toUtf8();
    command->message = message.toUtf8();
    command->data = data;
    return {};
}
