/*
 * Turns a mapping table into PNG files by parsing it into a list of entries and then, for each
 * entry and output size, fetching a picture and saving it. The table is parsed to its end before
 * the first file is written, so a malformed line leaves the data tree untouched. A picture is
 * drawn by the generator, read from the theme folder, or made of two theme pictures laid over each
 * other; the form of the source string decides which. A null image signals failure between the
 * steps, and the message is printed where the failure is found.
 */
#include "iconset.h"

#include "drawnicons.h"

#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qregularexpression.h>
#include <QtCore/qtextstream.h>
#include <QtGui/qimage.h>
#include <QtGui/qpainter.h>

#include <cstdio>

namespace {

const int smallSize = 16;
const int mimeSizes[] = { 16, 24, 32 };

// One table line. The two sizes are edge lengths in pixels and stay 0 for a folder ending in
// /mime, which takes its sizes from mimeSizes instead.
struct Entry
{
    QString folder; // inside a set, e.g. "vxm/std"
    QString name;
    QString source;
    int pics = 0;
    int pics144 = 0;
    int line = 0;
};

void fail(const QString &message)
{
    std::fprintf(stderr, "vxm-datagen: %s\n", qPrintable(message));
}

class Assembler
{
public:
    Assembler(const QString &themeDir, const QString &mapFile)
        : m_themeDir(themeDir), m_mapFile(mapFile) {}

    // The picture of a source at the given edge length; null (reported)
    // when it cannot be had.
    QImage picture(const Entry &e, int size) const
    {
        const QString source = e.source;
        if (source.startsWith(QLatin1String("draw:"))) {
            QImage img = drawnIcon(source.mid(5), size);
            if (img.isNull())
                report(e, QStringLiteral("the generator draws no \"%1\"").arg(source.mid(5)));
            return img;
        }
        // A plus at index 0 is not a separator: the whole string then goes to the plain lookup
        // below.
        const int plus = source.indexOf(QLatin1Char('+'));
        if (plus > 0) {
            QImage base = themePicture(e, source.left(plus), size);
            // The emblem takes the lower right five eighths.
            const int emblemSize = (size * 5 + 7) / 8;
            // The emblem size rounds up: 22 gives (110 + 7) / 8 = 14, and the offset 22 - 14 = 8
            // puts it flush with the lower right corner. Both lookups run before the null test, so
            // two missing pictures give two messages.
            const QImage emblem = themePicture(e, source.mid(plus + 1), emblemSize);
            if (base.isNull() || emblem.isNull())
                return QImage();
            QPainter p(&base);
            p.drawImage(size - emblemSize, size - emblemSize, emblem);
            p.end();
            return base;
        }
        return themePicture(e, source, size);
    }

private:
    // The theme's own picture of that size, else the nearest larger one
    // scaled down (scaling up would blur).
    QImage themePicture(const Entry &e, const QString &contextName, int size) const
    {
        // The order must stay ascending, since the first file that loads wins. A size of 20 takes
        // the 22 pixel file and scales it down; a size above 256 finds no candidate and is
        // reported.
        static const int themeSizes[] = { 16, 22, 24, 32, 48, 64, 128, 256 };
        for (int s : themeSizes) {
            if (s < size)
                continue;
            const QString path = QStringLiteral("%1/%2x%2/%3.png").arg(m_themeDir).arg(s).arg(contextName);
            QImage img(path);
            if (img.isNull())
                continue;
            // An indexed PNG cannot be painted on, and picture() opens a painter on the base, so
            // the format is fixed here.
            img = img.convertToFormat(QImage::Format_ARGB32);
            if (img.width() != size || img.height() != size)
                img = img.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            return img;
        }
        report(e, QStringLiteral("the icon theme in %1 has no %2 of %3 pixels or more")
                      .arg(m_themeDir, contextName).arg(size));
        return QImage();
    }

    void report(const Entry &e, const QString &why) const
    {
        fail(QStringLiteral("%1:%2: %3: %4").arg(m_mapFile).arg(e.line).arg(e.name, why));
    }

    QString m_themeDir;
    QString m_mapFile;
};

bool readMap(const QString &mapFile, QList<Entry> *entries)
{
    QFile file(mapFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fail(QStringLiteral("cannot read %1").arg(mapFile));
        return false;
    }
    QTextStream in(&file);
    QString folder;
    int lineNo = 0;
    static const QRegularExpression blank(QStringLiteral("\\s+"));
    while (!in.atEnd()) {
        ++lineNo;
        QString line = in.readLine();
        const int hash = line.indexOf(QLatin1Char('#'));
        // A hash starts a comment anywhere in the line, so no name or source can contain one.
        // Trimming afterwards keeps the split below from giving empty fields at the ends.
        if (hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            folder = line.mid(1, line.size() - 2);
            continue;
        }
        const QStringList fields = line.split(blank);
        Entry e;
        e.folder = folder;
        e.line = lineNo;
        // An entry before the first section header, or under an empty [], is rejected with the
        // same message as a wrong field count.
        bool ok = !folder.isEmpty();
        const bool mime = folder.endsWith(QLatin1String("/mime"));
        if (ok && mime) {
            ok = fields.size() == 2;
        } else if (ok) {
            bool ok1 = false, ok2 = false;
            ok = fields.size() == 4;
            if (ok) {
                e.pics = fields.at(2).toInt(&ok1);
                e.pics144 = fields.at(3).toInt(&ok2);
                ok = ok1 && ok2 && e.pics > 0 && e.pics144 > 0;
            }
        }
        if (!ok) {
            fail(QStringLiteral("%1:%2: expected \"name source pics pics144\" in a [section]")
                     .arg(mapFile).arg(lineNo));
            return false;
        }
        e.name = fields.at(0);
        e.source = fields.at(1);
        entries->append(e);
    }
    return true;
}

bool save(const QImage &img, const QString &path)
{
    // QImage::save does not create folders, so the path is made first; mkpath also succeeds when
    // the folder exists.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !img.save(path, "PNG")) {
        fail(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    return true;
}

} // namespace

bool writeIcons(const QString &mapFile, const QString &themeDir, const QString &dataDir)
{
    if (!QFileInfo(themeDir + QLatin1String("/index.theme")).isFile()) {
        fail(QStringLiteral("no icon theme in %1 (index.theme is missing)").arg(themeDir));
        return false;
    }
    QList<Entry> entries;
    if (!readMap(mapFile, &entries))
        return false;

    const Assembler assembler(themeDir, mapFile);
    bool ok = true;
    for (const Entry &e : std::as_const(entries)) {
        // Each missing picture is reported before the build stops.
        auto put = [&](const QString &set, const QString &sub, int size) {
            const QImage img = assembler.picture(e, size);
            if (img.isNull()) {
                ok = false;
                return;
            }
            // sub is empty or ends in a slash, so size 16 in folder a/mime gives
            // pics/a/mime/16/name.png.
            const QString path = QStringLiteral("%1/%2/%3/%4%5.png")
                                     .arg(dataDir, set, e.folder, sub, e.name);
            // save() stands on the left of && so that it still runs after an earlier failure.
            ok = save(img, path) && ok;
        };
        if (e.folder.endsWith(QLatin1String("/mime"))) {
            for (int size : mimeSizes)
                put(QStringLiteral("pics"), QString::number(size) + QLatin1Char('/'), size);
            continue;
        }
        put(QStringLiteral("pics"), QString(), e.pics);
        put(QStringLiteral("pics144"), QString(), e.pics144);
        // Toolkit icons asked for with the small flag on high-density screens.
        if (e.folder == QLatin1String("vxm"))
            put(QStringLiteral("pics144"), QStringLiteral("small/"), smallSize);
    }
    return ok;
}

bool writeSplash(const QString &applicationName, const QString &dataDir)
{
    return save(drawnSplash(applicationName),
                dataDir + QLatin1String("/pics/") + applicationName.toLower()
                    + QLatin1String("splash.png"));
}
