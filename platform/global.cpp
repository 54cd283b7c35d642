#include "global.h"

#include "launcher.h"
#include "qpeapplication.h"

#include <QtCore/qdir.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qprocess.h>
#include <QtCore/qstandardpaths.h>

QString Global::applicationFileName(const QString &appName, const QString &fileName)
{
    QString home = qEnvironmentVariable("HOME");
    // A home of "/" or one given with a trailing "/" must not give "//":
    // callers compare the result as text with cleaned folder paths.
    while (home.endsWith(u'/'))
        home.chop(1);
    QString path = home + QLatin1String("/Applications/") + appName + u'/';
    if (!fileName.isNull())
        path += fileName;
    return path;
}

bool Global::execute(const QString &command, const QString &document)
{
    QStringList arguments = QProcess::splitCommand(command.trimmed());
    if (arguments.isEmpty() || arguments.first().isEmpty())
        return false;
    QString program = arguments.takeFirst();
    if (program.contains(u'/')) {
        // Started from the home folder: a relative path must keep meaning
        // the program checked here.
        const QFileInfo info(program);
        if (!info.isFile() || !info.isExecutable())
            return false;
        program = info.absoluteFilePath();
    } else {
        const QString name = program;
        program = QStandardPaths::findExecutable(name,
                                                 { QPEApplication::qpeDir() + QLatin1String("/bin") });
        if (program.isEmpty())
            program = QStandardPaths::findExecutable(name);
        if (program.isEmpty())
            return false;
    }
    if (!document.isNull())
        arguments.append(document);
    return Launcher::instance()->startDetached(program, arguments, QDir::homePath());
}
