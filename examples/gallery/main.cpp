// vxm-gallery [--theme NAME] [--real-home] [--scratch DIR] [--screenshot DIR]
//
// Shows every widget of the toolkit, one page each, in the toolkit style on
// any screen. The gallery runs in a scratch area of its own, made at start
// and removed at exit: its home (settings, categories) and the sample folders
// the file pages show. With --real-home it uses the user's home instead.
// With --screenshot, renders each page, the parts of it that scroll, and each
// dialog its pages open, to DIR at the screen's size and exits.

#include "galleryhelpers.h"
#include "gallerywindow.h"

#include <vxm/vxmapplication.h>
#include <vxmstyle/vxstyle.h>

#include <QtCore/qcommandlineparser.h>
#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qtemporarydir.h>
#include <QtGui/qscreen.h>

#include <cstdio>
#include <cstring>
#include <optional>

#include <strings.h>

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
    QCoreApplication::setApplicationName(QStringLiteral("Gallery"));
    // The application object installs the style on 240x320 screens only.
    if (!qobject_cast<VxStyle *>(QApplication::style()))
        QApplication::setStyle(new VxStyle);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows every widget of the toolkit."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption screenshot(
            QStringLiteral("screenshot"),
            QStringLiteral("Render every page, and each dialog its pages open, to DIR and exit."),
            QStringLiteral("DIR"));
    parser.addOption(screenshot);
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
    // Parsed rather than processed: a refused option or --help must not
    // leave the scratch area behind.
    int result = 0;
    if (!parser.parse(QCoreApplication::arguments())) {
        fail("%s", qPrintable(parser.errorText()));
        result = 2;
    } else if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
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
    if (!options.scratch.isEmpty())
        QDir(scratch).removeRecursively();
    return result;
}
