#ifndef QPE_LAUNCHER_H
#define QPE_LAUNCHER_H

#include <qpe/qpe_export.h>

#include <QtCore/qstring.h>
#include <QtCore/qstringlist.h>

/*!
    Starts programs for the platform. Every program start of the platform
    library goes through the current launcher, so that a test can put a
    recording one in its place. The default starts the program detached,
    with an argument list and never through a shell.
*/
class QPE_EXPORT Launcher
{
public:
    Launcher();
    virtual ~Launcher();

    /*! Starts \a program with \a arguments in \a workingDirectory; true when it started. */
    virtual bool startDetached(const QString &program, const QStringList &arguments,
                               const QString &workingDirectory);

    /*! The launcher in use; never null. */
    static Launcher *instance();
    /*!
        Makes \a launcher the one in use and returns the previous one;
        nullptr restores the default. The caller keeps ownership.
    */
    static Launcher *setInstance(Launcher *launcher);

private:
    Q_DISABLE_COPY_MOVE(Launcher)
};

#endif
