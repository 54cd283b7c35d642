// vxm-gallery [--theme NAME] [--real-home] [--scratch DIR] [--screenshot DIR]
//
// Shows every widget of the toolkit, one page each, in the toolkit style on
// any screen. The gallery runs in a scratch area of its own, made at start
// and removed at exit: its home (settings, categories) and the sample folders
// the file pages show. With --real-home it uses the user's home instead.
// With --screenshot, renders each page, the parts of it that scroll, and each
// dialog its pages open, to DIR at the screen's size and exits. Qt's own
// options take one dash (-platform NAME).

#include "galleryhelpers.h"
#include "gallerywindow.h"

#include <vxm/vxmapplication.h>
#include <vxmstyle/vxstyle.h>

#include <QtCore/qcommandlineparser.h>
#include <QtCore/qcoreapplication.h>
#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qscopeguard.h>
#include <QtCore/qsocketnotifier.h>
#include <QtCore/qtemporarydir.h>
#include <QtGui/qscreen.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

namespace {

const char *const themeNames[] = { "HOMESTEAD", "BLUE", "METALLIC" };

// A theme by name (any case) or by number; nullopt for anything else.
std::optional<int> themeId(const char *text)
{
    for (int id = 0; id < 3; ++id) {
        if (strcasecmp(text, themeNames[id]) == 0 || (text[0] == '0' + id && text[1] == '\0'))
            return id;
    }
    return std::nullopt;
}

void fail(const char *format, const char *argument = "")
{
    std::fprintf(stderr, "vxm-gallery: ");
    std::fprintf(stderr, format, argument);
    std::fprintf(stderr, "\n");
}

// The options that must be known before the application object exists,
// since it reads the settings of the home at once. They are taken out of the
// arguments; Qt would read "--style NAME" as its own style option.
struct EarlyOptions
{
    int theme = 0;
    bool themeGiven = false;
    bool realHome = false;
    QByteArray scratch;
    bool ok = true;
};

EarlyOptions takeEarlyOptions(int &argc, char **argv)
{
    EarlyOptions options;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, "--style") == 0) {
            // Older scripts ask for the toolkit style; it is the default now.
        } else if (std::strcmp(arg, "--real-home") == 0) {
            options.realHome = true;
        } else if (std::strcmp(arg, "--theme") == 0 || std::strcmp(arg, "--scratch") == 0) {
            if (i + 1 >= argc) {
                fail("%s needs a value", arg);
                options.ok = false;
                break;
            }
            const char *value = argv[++i];
            if (arg[2] == 's') {
                options.scratch = value;
            } else if (const std::optional<int> id = themeId(value)) {
                options.theme = *id;
                options.themeGiven = true;
            } else {
                fail("unknown theme %s (HOMESTEAD, BLUE or METALLIC)", value);
                options.ok = false;
            }
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return options;
}

// The gallery's own options, for the parser that reads them and for --help.
struct Options
{
    QCommandLineOption help;
    QCommandLineOption screenshot;
};

Options addOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral("Shows every widget of the toolkit."));
    Options options{ parser.addHelpOption(),
                     QCommandLineOption(QStringLiteral("screenshot"),
                                        QStringLiteral("Render every page, and each dialog its "
                                                       "pages open, to DIR and exit."),
                                        QStringLiteral("DIR")) };
    parser.addOption(options.screenshot);
    // Listed for --help only: takeEarlyOptions() has already removed them.
    parser.addOption(QCommandLineOption(
            QStringLiteral("theme"),
            QStringLiteral("The style's theme: HOMESTEAD (the default), BLUE or METALLIC."),
            QStringLiteral("NAME")));
    parser.addOption(QCommandLineOption(
            QStringLiteral("real-home"),
            QStringLiteral("Use your own home and its settings instead of a scratch home.")));
    parser.addOption(QCommandLineOption(
            QStringLiteral("scratch"),
            QStringLiteral("Make the scratch area at DIR (which must not exist yet) instead "
                           "of a temporary folder, for pictures that are the same on every "
                           "run."),
            QStringLiteral("DIR")));
    return options;
}

bool helpAsked(const QCommandLineParser &parser, const Options &options)
{
    return parser.isSet(options.help) || parser.isSet(QStringLiteral("help-all"));
}

// --help and refused options, answered before there is a scratch area or a
// display. Arguments with one dash are Qt's (-platform NAME, -style NAME):
// the application object takes them later, and a value after one reads here
// as a positional argument, which the gallery ignores. -1 when the gallery
// is to start, else the exit status.
int answerWithoutDisplay(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const char *arg = argv[i];
        const bool qtOption = i > 0 && arg[0] == '-' && arg[1] != '-' && arg[1] != '\0'
                && std::strcmp(arg, "-h") != 0 && std::strcmp(arg, "-?") != 0;
        if (!qtOption)
            arguments.append(QString::fromLocal8Bit(arg));
    }
    QCommandLineParser parser;
    const Options options = addOptions(parser);
    if (!parser.parse(arguments)) {
        fail("%s", qPrintable(parser.errorText()));
        return 2;
    }
    if (!helpAsked(parser, options))
        return -1;
    // The help text names the program as the application object knows it.
    QCoreApplication core(argc, argv);
    std::printf("%s", qPrintable(parser.helpText()));
    return 0;
}

// The scratch area goes when the gallery is told to stop, and when Qt gives
// up (no display, for one): qFatal() calls the message handler before it aborts.
QString removeAtExit;
QtMessageHandler previousHandler = nullptr;
int stopPipe[2] = { -1, -1 };

void removeScratchOnFatal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg && !removeAtExit.isEmpty())
        QDir(removeAtExit).removeRecursively();
    previousHandler(type, context, message);
}

void noteStop(int signal)
{
    const unsigned char byte = static_cast<unsigned char>(signal);
    const ssize_t written = write(stopPipe[1], &byte, 1);
    Q_UNUSED(written);
}

// SIGINT, SIGTERM and SIGHUP end the gallery as before, but only once the
// scratch area is gone. The handler only notes the signal; the event loop of
// the window, of a dialog or of the screenshots acts on it.
void removeScratchOnStop()
{
    if (pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = noteStop;
    sigemptyset(&action.sa_mask);
    for (const int signal : { SIGINT, SIGTERM, SIGHUP })
        sigaction(signal, &action, nullptr);
}

void watchStops()
{
    if (stopPipe[0] < 0)
        return;
    auto *notifier = new QSocketNotifier(stopPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        unsigned char byte = 0;
        if (read(stopPipe[0], &byte, 1) != 1)
            return;
        if (!removeAtExit.isEmpty())
            QDir(removeAtExit).removeRecursively();
        std::signal(byte, SIG_DFL);
        std::raise(byte);
    });
}

bool writeTheme(const QString &home, int theme)
{
    if (!QDir().mkpath(home + QLatin1String("/Settings")))
        return false;
    QFile file(home + QLatin1String("/Settings/vxm.conf"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    return file.write(QByteArray("[Style]\nid = ") + QByteArray::number(theme) + '\n') > 0;
}

} // namespace

int main(int argc, char **argv)
{
    const EarlyOptions options = takeEarlyOptions(argc, argv);
    if (!options.ok)
        return 2;
    if (options.realHome && options.themeGiven) {
        fail("--theme needs the scratch home: with --real-home the theme is the one your "
             "$HOME/Settings/vxm.conf names");
        return 2;
    }
    if (const int answered = answerWithoutDisplay(argc, argv); answered >= 0)
        return answered;

    // The scratch area: a fresh temporary folder, or the one asked for, made
    // here in one step (so that nobody else's folder or link is taken over).
    // Either is removed at exit.
    std::optional<QTemporaryDir> temporary;
    QString scratch;
    if (options.scratch.isEmpty()) {
        temporary.emplace(QDir::tempPath() + QLatin1String("/vxm-gallery-XXXXXX"));
        if (!temporary->isValid()) {
            fail("cannot make a scratch folder in %s", qPrintable(QDir::tempPath()));
            return 1;
        }
        scratch = temporary->path();
    } else {
        scratch = QDir(QFile::decodeName(options.scratch)).absolutePath();
        if (!QDir().mkdir(scratch)) {
            fail("cannot make the scratch folder %s: it must not exist yet, its parent must",
                 options.scratch.constData());
            return 2;
        }
    }
    Gallery::setScratchPath(scratch);
    removeAtExit = scratch;
    // A folder asked for is removed on every way out, as the temporary one is.
    const auto removeScratch = qScopeGuard([&options, &scratch] {
        if (!options.scratch.isEmpty())
            QDir(scratch).removeRecursively();
    });
    previousHandler = qInstallMessageHandler(removeScratchOnFatal);
    removeScratchOnStop();
    if (!options.realHome) {
        const QString home = Gallery::scratchPath(QStringLiteral("home"));
        if (!writeTheme(home, options.theme)) {
            fail("cannot write the settings of the scratch home");
            return 1;
        }
        qputenv("HOME", QFile::encodeName(home));
        std::printf("vxm-gallery: theme %s, scratch home %s (removed at exit; --real-home "
                    "uses yours)\n",
                    themeNames[options.theme], qPrintable(home));
    } else {
        std::printf("vxm-gallery: using your home %s\n", qPrintable(QDir::homePath()));
    }
    std::fflush(stdout);

    VxmApplication app("Gallery", argc, argv);
    watchStops();
    QCoreApplication::setApplicationName(QStringLiteral("Gallery"));
    // The application object installs the style on 240x320 screens only.
    if (!qobject_cast<VxStyle *>(QApplication::style()))
        QApplication::setStyle(new VxStyle);

    // Parsed again now that Qt has taken its own options out; parsed rather
    // than processed, so that the scratch area is removed on every way out.
    QCommandLineParser parser;
    const Options gallery = addOptions(parser);
    const QCommandLineOption &screenshot = gallery.screenshot;
    int result = 0;
    if (!parser.parse(QCoreApplication::arguments())) {
        fail("%s", qPrintable(parser.errorText()));
        result = 2;
    } else if (helpAsked(parser, gallery)) {
        std::printf("%s", qPrintable(parser.helpText()));
    } else {
        if (parser.isSet(screenshot))
            Gallery::holdStill();
        GalleryWindow window;
        window.setGeometry(QGuiApplication::primaryScreen()->geometry());
        if (parser.isSet(screenshot)) {
            result = Gallery::takeScreenshots(window, parser.value(screenshot));
        } else {
            window.show();
            result = app.exec();
        }
    }
    return result;
}
