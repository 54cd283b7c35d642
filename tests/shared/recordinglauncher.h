#ifndef RECORDINGLAUNCHER_H
#define RECORDINGLAUNCHER_H

// A launcher for tests: while it lives, program starts are recorded instead
// of run.

#include <qpe/launcher.h>

#include <QtCore/qlist.h>
#include <QtCore/qstringlist.h>

namespace VxmTest {

struct Start
{
    QString program;
    QStringList arguments;
    QString workingDirectory;
};

class RecordingLauncher : public Launcher
{
public:
    RecordingLauncher() : m_previous(Launcher::setInstance(this)) { }
    ~RecordingLauncher() override { Launcher::setInstance(m_previous); }

    bool startDetached(const QString &program, const QStringList &arguments,
                       const QString &workingDirectory) override
    {
        starts.append({ program, arguments, workingDirectory });
        return true;
    }

    QList<Start> starts;

private:
    Launcher *m_previous;
};

} // namespace VxmTest

#endif
