/*
 * Maps file names to type pictures and keeps one set of pixmaps for the size in use. init() turns
 * a font height into a size and, when that differs from the current one, reloads the pictures and
 * refills the extension table; icon() and the fixed-picture getters then hand out pointers into
 * that one array. Before the first init(), and again once release() has run at application
 * shutdown, those getters return null.
 */
#include "mime.h"

#include "fileslogging_p.h"
#include "vxicon_p.h"

#include <qpe/qpeapplication.h>

#include <QtCore/qcoreapplication.h>
#include <QtCore/qdebug.h>
#include <QtGui/qfontmetrics.h>
#include <QtGui/qimage.h>
#include <QtGui/qpixmap.h>

namespace {

// The values index both pictureNames and the loaded pixmaps, so a new entry needs its name at the
// same place in that list; the static_assert further down checks only the count, not the order.
enum Position {
    Desktop,
    Link,
    LockOverlay,
    Folder,
    FolderOpen,
    Empty,
    Binary,
    Document,
    Font,
    Html,
    Image,
    Info,
    Make,
    Pdf,
    Sound,
    Spreadsheet,
    Tar,
    Video,
    WordProcessing,
};

// Holds only while WordProcessing stays last.
constexpr int PictureCount = WordProcessing + 1;

const char *const pictureNames[] = {
    "desktop", "link",  "lockoverlay", "folder3_blue", "folder_blue", "empty", "binary",
    "document", "font", "html", "image", "info", "make", "pdf", "sound", "spreadsheet",
    "tar", "video", "wordprocessing",
};

struct Extension
{
    const char *key;
    Position position;
};

const Extension extensionTable[] = {
    { "a", Binary },     { "so", Binary },   { "txt", Document }, { "bdf", Font },
    { "pfa", Font },     { "qpf", Font },    { "ttf", Font },     { "html", Html },
    { "htm", Html },     { "png", Image },   { "jpg", Image },    { "jpeg", Image },
    { "bmp", Image },    { "tiff", Image },  { "gif", Image },    { "pdf", Pdf },
    { "ps", Pdf },       { "mp3", Sound },   { "wav", Sound },    { "wma", Sound },
    { "ogg", Sound },    { "xls", Spreadsheet }, { "tar", Tar },  { "gz", Tar },
    { "bz", Tar },       { "bz2", Tar },     { "zip", Tar },      { "ipk", Tar },
    { "avi", Video },    { "mpeg", Video },  { "mpg", Video },    { "wmv", Video },
    { "doc", WordProcessing }, { "rtf", WordProcessing },
};

const char *const infoNames[] = {
    "readme", "install", "version", "copying", "copyright",
    "license", "gpl", "lgpl", "credits", "changelog",
};

// The part after the last dot of the name, as QFileInfo::suffix() gives it,
// without building a QFileInfo for every entry of a folder.
QString suffixOf(const QString &fileName)
{
    // Comparing with the slash keeps a dot in a folder part from counting: "a.d/core" has its dot
    // at 1 and its slash at 3, so the suffix is empty.
    const int slash = fileName.lastIndexOf(u'/');
    const int dot = fileName.lastIndexOf(u'.');
    return dot > slash ? fileName.mid(dot + 1) : QString();
}

} // namespace

class MimePrivate
{
public:
    int iconSize = 0;
    // Allocated once, at the first init(): a size change loads new pictures
    // into the same pixmaps, so the pointers handed out never dangle.
    std::unique_ptr<std::array<QPixmap, PictureCount>> icons;
    QHash<QString, int> extensions;
    QString pattern;
};

namespace {

Mime staticMime;

} // namespace

static_assert(sizeof(pictureNames) / sizeof(pictureNames[0]) == PictureCount);
static_assert(sizeof(extensionTable) / sizeof(extensionTable[0]) == 34);

Mime::Mime() : d(std::make_unique<MimePrivate>())
{
    qCDebug(lcVxmFiles, "Mime created.");
}

Mime::~Mime() = default;

Mime *Mime::get()
{
    return &staticMime;
}

int Mime::iconSize() const
{
    return d->iconSize;
}

void Mime::init(const QFontMetrics &fm)
{
    init(fm.height());
}

void Mime::init(int height)
{
    const int size = VxIconSize::forHeight(height);
    if (size == d->iconSize)
        return;
    if (d->pattern.isNull())
        d->pattern = QPEApplication::qpeDir() + QLatin1String("/pics/vxm/mime/%1/%2.png");
    if (!d->icons) {
        d->icons = std::make_unique<std::array<QPixmap, PictureCount>>();
        // Registered with each allocation, since release() drops the array; init() under a later
        // application object allocates and registers anew.
        qAddPostRoutine(&Mime::release);
    }
    d->extensions.clear();
    d->iconSize = size;
    for (int position = 0; position < PictureCount; ++position) {
        // Read the file itself, not QPixmap's cache of it; a missing or
        // unreadable file gives a null pixmap.
        const QImage image(
                d->pattern.arg(QString::number(size), QLatin1String(pictureNames[position])));
        (*d->icons)[position] = QPixmap::fromImage(image);
    }
    d->extensions.reserve(int(std::size(extensionTable)));
    for (const Extension &extension : extensionTable)
        d->extensions.insert(QLatin1String(extension.key), extension.position);
}

void Mime::release()
{
    // A QPixmap must not outlive the application object; the registry
    // lives until the library is unloaded and starts again at size 0.
    staticMime.d->icons.reset();
    staticMime.d->extensions.clear();
    // With the size back at 0, the next init() for a real size passes the early return and loads
    // the pictures again.
    staticMime.d->iconSize = 0;
}

QPixmap *Mime::picture(int position)
{
    // There is no range check, so the argument must be one of the Position values.
    return d->icons ? &(*d->icons)[position] : nullptr;
}

QPixmap *Mime::icon(const QString &fileName, bool executable)
{
    if (!d->icons)
        return nullptr;
    // A known extension wins over the name tests below: "libs.txt" gives Document, and so does
    // "README.TXT" once its suffix is lowered.
    const QString extension = suffixOf(fileName).toLower();
    if (!extension.isEmpty()) {
        const auto it = d->extensions.constFind(extension);
        if (it != d->extensions.constEnd())
            return picture(*it);
    }
    // Catches versioned libraries: "libz.so.1" has the suffix "1", which the table lacks. The test
    // is case-sensitive and also takes a plain "library" as Binary.
    if (fileName.startsWith(QLatin1String("lib")) || fileName.contains(QLatin1String(".so.")))
        return picture(Binary);
    // The whole name has to match: "README" gives Info, while "readme.md" falls through to Make or
    // Empty.
    const QString lower = fileName.toLower();
    for (const char *name : infoNames) {
        if (lower == QLatin1String(name))
            return picture(Info);
    }
    return picture(executable ? Make : Empty);
}

QPixmap *Mime::root()
{
    return picture(Desktop);
}

QPixmap *Mime::link()
{
    return picture(Link);
}

QPixmap *Mime::lock()
{
    return picture(LockOverlay);
}

QPixmap *Mime::dir()
{
    return picture(Folder);
}

QPixmap *Mime::dirOpen()
{
    return picture(FolderOpen);
}
