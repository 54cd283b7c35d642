#include "launcher.h"

#include <QtCore/qprocess.h>

namespace {

Launcher *currentLauncher = nullptr;

Launcher &defaultLauncher()
{
    static Launcher launcher;
    return launcher;
}

} // namespace

Launcher::Launcher() = default;

Launcher::~Launcher()
{
    if (currentLauncher == this)
        currentLauncher = nullptr;
}

bool Launcher::startDetached(const QString &program, const QStringList &arguments,
                             const QString &workingDirectory)
{
    return QProcess::startDetached(program, arguments, workingDirectory);
}

Launcher *Launcher::instance()
{
    return currentLauncher ? currentLauncher : &defaultLauncher();
}

Launcher *Launcher::setInstance(Launcher *launcher)
{
    Launcher *previous = instance();
    currentLauncher = launcher;
    return previous;
}
