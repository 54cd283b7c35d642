/*
 * Builds VxStyle objects against a settings file and a folder of fixture pictures, then checks the
 * decoded images, the application palette and the colour list. A style test first writes vxm.conf,
 * then constructs the style, which picks its theme and pictures at that moment, and where palette
 * or colours matter it calls polish. The tests share process-wide state: the settings file,
 * QPEDIR, the shared segment behind m_key and the application palette. The last test needs none of
 * it and checks StyleImages as a plain value type.
 */
#include "fixturetheme.h"
#include "ownkey.h"

#include <vxmstyle/styleimages.h>
#include <vxmstyle/vxdesktop.h>
#include <vxmstyle/vxstyle.h>

#include <vxmtest.h>

#include <QtCore/qdir.h>
#include <QtCore/qtemporarydir.h>

#include <memory>

namespace {

// Expected colours of one theme. The names are strings for QColor to parse, while entries holds
// the values in the order that colors() returns them; entries[4] repeats highlight in all three
// rows.
struct ThemeValues
{
    const char *background; // Window and Button
    const char *dark;
    const char *mid;
    const char *highlight;
    QRgb entries[6];
};

// Indexed by theme id, so the row order must stay 0 HOMESTEAD, 1 BLUE, 2 METALLIC as in
// palette_data.
const ThemeValues themeValues[] = {
    { "#ECE9D8", "#ACA899", "#9D9B8F", "#93A070",
      { qRgb(164, 185, 127), qRgb(153, 84, 10), qRgb(138, 134, 122), qRgb(206, 209, 195),
        qRgb(0x93, 0xA0, 0x70), qRgb(234, 235, 223) } },
    { "#ECE9D8", "#ACA899", "#9D9B8F", "#316AC5",
      { qRgb(127, 157, 185), qRgb(0, 70, 213), qRgb(138, 134, 122), qRgb(193, 210, 238),
        qRgb(0x31, 0x6A, 0xC5), qRgb(225, 230, 232) } },
    { "#E0DFE3", "#9d9da1", "#959597", "#B2B4BF",
      { qRgb(127, 157, 185), qRgb(0, 70, 213), qRgb(138, 134, 122), qRgb(199, 199, 202),
        qRgb(0xB2, 0xB4, 0xBF), qRgb(233, 234, 237) } },
};

// Must run before the style is constructed. The file is closed when the QFile goes out of scope,
// so its content is on disk by the time the caller goes on.
void writeSettings(const QByteArray &content)
{
    QFile file(VxmTest::settingsDir() + QLatin1String("/vxm.conf"));
    // Null, not merely empty, asks for no file at all: QByteArray() removes it, whereas an empty
    // but non-null array would leave an empty file behind.
    if (content.isNull()) {
        file.remove();
        return;
    }
    // Truncating keeps the tail of a longer earlier file from surviving behind shorter content.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(file.fileName()));
    file.write(content);
}

QByteArray themeSettings(int id)
{
    return "[Style]\nid = " + QByteArray::number(id) + '\n';
}

} // namespace

class TestVxStyle : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_pictures;
    // Holds -1 until initTestCase computes the key, which is also the value that it rejects as a
    // failure.
    key_t m_key = -1;

    // The caller sets the settings file and QPEDIR beforehand, since changing them after this
    // returns has no effect on the style. The caller owns the result.
    std::unique_ptr<VxStyle> newStyle()
    {
        // Without a segment every style decodes its own pictures.
        OwnKey::removeSegment(m_key);
        return std::make_unique<VxStyle>();
    }

    // Compares full ARGB values, so an expected colour from qRgb also demands alpha 255. QFAIL
    // returns from this helper alone: the calling test is marked as failed but carries on with its
    // next check. Values are printed in hex, for example ffece9d8.
    static void comparePixel(const QImage &image, int x, int y, QRgb expected)
    {
        if (image.pixel(x, y) != expected) {
            QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                     .arg(x).arg(y).arg(image.pixel(x, y), 8, 16)
                                     .arg(expected, 8, 16)));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The style's key comes from this file in the working folder; without
        // it this test would share key -1 with every other process.
        QVERIFY2(QFile::exists(QLatin1String(OwnKey::fileName)),
                 "run from the folder that holds the test's own key file");
        m_key = OwnKey::keyIn(QDir::currentPath());
        QVERIFY(m_key != -1);
        QVERIFY(Fixture::write(m_pictures.path()));
        // Stays set for the whole process; a test that points it elsewhere has to put it back.
        qputenv("QPEDIR", QFile::encodeName(m_pictures.path()));
    }

    // The segment outlives the process, so it has to be removed explicitly after the last test.
    void cleanupTestCase()
    {
        OwnKey::removeSegment(m_key);
    }

    void theme_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("theme");

        // The null array makes writeSettings delete the file, so this row covers a missing file
        // and the next two a file without the wanted entry.
        QTest::newRow("no settings file") << QByteArray() << 0;
        QTest::newRow("no Style group") << QByteArray("[Other]\nid = 2\n") << 0;
        QTest::newRow("no id key") << QByteArray("[Style]\nother = 2\n") << 0;
        QTest::newRow("0") << themeSettings(0) << 0;
        QTest::newRow("1") << themeSettings(1) << 1;
        QTest::newRow("2") << themeSettings(2) << 2;
        // Valid ids are 0 to 2; the rows around this one expect a value outside them to fall back
        // to theme 0, not to the nearest valid id.
        QTest::newRow("3 is out of range") << themeSettings(3) << 0;
        QTest::newRow("5 is out of range") << themeSettings(5) << 0;
        QTest::newRow("-1 is out of range") << themeSettings(-1) << 0;
        QTest::newRow("text reads as 0") << QByteArray("[Style]\nid = two\n") << 0;
    }

    // The theme shows in the pictures read, the palette and the colour list.
    void theme()
    {
        QFETCH(QByteArray, settings);
        QFETCH(int, theme);

        writeSettings(settings);
        const auto style = newStyle();
        QCOMPARE(style->objectName(), QStringLiteral("xp"));
        // Pixel (1, 1) is read because (0, 0) of a frame carries the marker instead of the frame
        // colour.
        const QImage &button = style->images()->image(StyleImages::Button);
        QCOMPARE(button.pixel(1, 1), Fixture::colour(theme, "BUTTON", 0));

        style->polish(qApp);
        // Themes 0 and 1 share the background #ECE9D8, so this check cannot tell them apart; entry
        // 3 below differs in all three themes.
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 QColor(QLatin1String(themeValues[theme].background)));
        // value(3) yields an invalid colour if the list is too short, which fails the comparison
        // instead of asserting.
        QCOMPARE(style->colors().value(3), QColor(themeValues[theme].entries[3]));
    }

    void palette_data()
    {
        QTest::addColumn<int>("theme");
        QTest::newRow("HOMESTEAD") << 0;
        QTest::newRow("BLUE") << 1;
        QTest::newRow("METALLIC") << 2;
    }

    void palette()
    {
        QFETCH(int, theme);
        const ThemeValues &values = themeValues[theme];

        writeSettings(themeSettings(theme));
        const auto style = newStyle();
        // The constructor leaves the colour list empty; polish fills it.
        QVERIFY(style->colors().isEmpty());
        style->polish(qApp);
        const QPalette palette = QApplication::palette();

        const struct {
            QPalette::ColorRole role;
            QColor colour;
        } roles[] = {
            { QPalette::WindowText, QColor(0, 0, 0) },
            { QPalette::Button, QColor(QLatin1String(values.background)) },
            { QPalette::Light, QColor(250, 250, 250) },
            { QPalette::Midlight, QColor(241, 239, 226) },
            { QPalette::Dark, QColor(QLatin1String(values.dark)) },
            { QPalette::Mid, QColor(QLatin1String(values.mid)) },
            { QPalette::Text, QColor(0, 0, 0) },
            { QPalette::BrightText, QColor(255, 255, 255) },
            { QPalette::ButtonText, QColor(0, 0, 0) },
            { QPalette::Base, QColor(255, 255, 255) },
            { QPalette::Window, QColor(QLatin1String(values.background)) },
            { QPalette::Shadow, QColor(113, 111, 100) },
            { QPalette::Highlight, QColor(QLatin1String(values.highlight)) },
            { QPalette::HighlightedText, QColor(255, 255, 255) },
        };
        for (const auto &entry : roles) {
            QCOMPARE(palette.color(QPalette::Active, entry.role), entry.colour);
            // Only these three text roles turn grey when disabled. BrightText and HighlightedText
            // stay white, and the remaining roles keep their active colour.
            const bool greyed = entry.role == QPalette::WindowText
                    || entry.role == QPalette::Text || entry.role == QPalette::ButtonText;
            QCOMPARE(palette.color(QPalette::Disabled, entry.role),
                     greyed ? QColor(Qt::darkGray) : entry.colour);
        }
        // Pins the grey that the disabled checks rely on to a concrete value.
        QCOMPARE(QColor(Qt::darkGray), QColor(128, 128, 128));
        QVERIFY(palette.isEqual(QPalette::Active, QPalette::Inactive));

        const QList<QColor> colours = style->colors();
        // A wrong size returns here, before at(i) could run past the end of the list.
        QCOMPARE(colours.size(), 6);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(colours.at(i), QColor(values.entries[i]));
    }

    // Installed as the application style, the theme palette reaches widgets.
    void installedStyleSetsThePalette()
    {
        writeSettings(themeSettings(2));
        // Done by hand instead of through newStyle(), whose unique_ptr would delete a style that
        // the application also owns.
        OwnKey::removeSegment(m_key);
        auto *style = new VxStyle;
        QApplication::setStyle(style); // the application owns it from here
        QCOMPARE(QApplication::style(), style);
        // setStyle polishes the application itself. Six entries mean exactly one polish, as a
        // second would make twelve.
        QCOMPARE(style->colors().size(), 6);
        QWidget widget;
        QCOMPARE(widget.palette().color(QPalette::Window), QColor(QLatin1String("#E0DFE3")));
        QCOMPARE(widget.palette().color(QPalette::Disabled, QPalette::ButtonText),
                 QColor(Qt::darkGray));
        // Replaces the installed style, which the application then deletes, so the style pointer
        // must not be used after this line.
        QApplication::setStyle(QStringLiteral("Fusion"));
    }

    // Polishing does not clear the colour list: two calls give 6 + 6 = 12 entries, the second half
    // equal to the first.
    void polishTwiceAppends()
    {
        writeSettings(themeSettings(1));
        const auto style = newStyle();
        style->polish(qApp);
        const QList<QColor> first = style->colors();
        style->polish(qApp);
        const QList<QColor> twice = style->colors();
        QCOMPARE(twice.size(), 12);
        QCOMPARE(twice.mid(0, 6), first);
        QCOMPARE(twice.mid(6), first);
    }

    void laterStyleSwitchesTheme()
    {
        writeSettings(themeSettings(1));
        const auto blue = newStyle();
        writeSettings(themeSettings(2));
        // Built while the first style is still alive, and with the segment removed in between, so
        // the second one decodes theme 2 rather than picking up theme 1's pictures.
        const auto metallic = newStyle();
        QCOMPARE(metallic->images()->image(StyleImages::Button).pixel(1, 1),
                 Fixture::colour(2, "BUTTON", 0));
        // The first style keeps the set it was built with.
        QCOMPARE(blue->images()->image(StyleImages::Button).pixel(1, 1),
                 Fixture::colour(1, "BUTTON", 0));
    }

    void scrollBarSlots()
    {
        writeSettings(themeSettings(0));
        const auto style = newStyle();
        const StyleImages *images = style->images();
        // The long side of shafts and thumbs follows the desktop size, so far-end checks count
        // back from w and h.
        const QSize desktop = vxDesktopSize();
        const int w = desktop.width();
        const int h = desktop.height();

        // 16 arrow frames of 17 rows give 272. The 51 of shafts and thumbs is three looks of 17
        // pixels each.
        QCOMPARE(images->image(StyleImages::ScrollArrows).size(), QSize(17, 272));
        QCOMPARE(images->image(StyleImages::ScrollShaftHorizontal).size(), QSize(w, 51));
        QCOMPARE(images->image(StyleImages::ScrollShaftVertical).size(), QSize(51, h));
        QCOMPARE(images->image(StyleImages::ScrollThumbHorizontal).size(), QSize(w, 51));
        QCOMPARE(images->image(StyleImages::ScrollThumbVertical).size(), QSize(51, h));
        QCOMPARE(images->image(StyleImages::ScrollThumbGripperHorizontal).size(), QSize(8, 32));
        QCOMPARE(images->image(StyleImages::ScrollThumbGripperVertical).size(), QSize(8, 32));
        // Relies on the enum values from ScrollArrows to ScrollThumbVertical being consecutive.
        for (int slot = StyleImages::ScrollArrows; slot <= StyleImages::ScrollThumbVertical; ++slot)
            QCOMPARE(images->image(slot).format(), QImage::Format_RGB32);

        // Shaft rows from the normal, pressed and disabled looks, tiled from x 0.
        const char *shaftH = "SCROLLSHAFTHORIZONTAL";
        const QImage &horizontal = images->image(StyleImages::ScrollShaftHorizontal);
        comparePixel(horizontal, 0, 0, Fixture::marker(0, shaftH, 0));
        // The marker showing again at x 20 proves that the picture is repeated; a stretched one
        // would show it only at the start.
        comparePixel(horizontal, 20, 0, Fixture::marker(0, shaftH, 0));
        comparePixel(horizontal, w - 1, 16, Fixture::colour(0, shaftH, 0));
        // The second band, y 17 to 33, comes from frame 2 and the third, y 34 to 50, from frame 3.
        // Frame 1 is not used.
        comparePixel(horizontal, 0, 17, Fixture::marker(0, shaftH, 2));
        comparePixel(horizontal, 5, 33, Fixture::colour(0, shaftH, 2));
        comparePixel(horizontal, 0, 34, Fixture::marker(0, shaftH, 3));
        comparePixel(horizontal, w - 1, 50, Fixture::colour(0, shaftH, 3));

        const char *shaftV = "SCROLLSHAFTVERTICAL";
        const QImage &vertical = images->image(StyleImages::ScrollShaftVertical);
        comparePixel(vertical, 0, 0, Fixture::marker(0, shaftV, 0));
        comparePixel(vertical, 0, 17, Fixture::marker(0, shaftV, 0));
        comparePixel(vertical, 16, h - 1, Fixture::colour(0, shaftV, 0));
        comparePixel(vertical, 17, 0, Fixture::marker(0, shaftV, 2));
        // Third band and third tile: x 34 and y 34 are both 2 * 17, so the marker appears there.
        comparePixel(vertical, 34, 34, Fixture::marker(0, shaftV, 3));
        comparePixel(vertical, 50, h - 1, Fixture::colour(0, shaftV, 3));

        // Thumb rows at y 1-15, 18-32 and 35-49 over the shaft, caps at both ends.
        const char *thumbH = "SCROLLTHUMBHORIZONTAL";
        const QImage &thumbsH = images->image(StyleImages::ScrollThumbHorizontal);
        // Maps band number to source frame, for thumb and shaft alike.
        const int looks[] = { 0, 2, 3 };
        for (int i = 0; i < 3; ++i) {
            // Gives 1, 18 and 35: a 15-pixel thumb sits in each 17-pixel band with one shaft row
            // above and one below.
            const int top = 1 + 17 * i;
            const int look = looks[i];
            comparePixel(thumbsH, 0, top, Fixture::marker(0, thumbH, look));
            // Caps are 4 pixels long, x 0 to 3 and w - 4 to w - 1, so the body runs from 4 to w -
            // 5.
            comparePixel(thumbsH, 3, top + 14, Fixture::capColour(0, thumbH, look));
            comparePixel(thumbsH, 4, top, Fixture::colour(0, thumbH, look));
            comparePixel(thumbsH, w - 5, top + 7, Fixture::colour(0, thumbH, look));
            comparePixel(thumbsH, w - 4, top, Fixture::capColour(0, thumbH, look));
            comparePixel(thumbsH, w - 1, top + 14, Fixture::capColour(0, thumbH, look));
            // x 5 keeps clear of the shaft markers, which sit at x 0 and 20 in the first row of a
            // band.
            comparePixel(thumbsH, 5, top - 1, Fixture::colour(0, shaftH, look));
            comparePixel(thumbsH, 5, top + 15, Fixture::colour(0, shaftH, look));
        }

        const char *thumbV = "SCROLLTHUMBVERTICAL";
        const QImage &thumbsV = images->image(StyleImages::ScrollThumbVertical);
        for (int i = 0; i < 3; ++i) {
            // The same layout turned by a quarter: bands run along x and caps lie at the top and
            // bottom.
            const int left = 1 + 17 * i;
            const int look = looks[i];
            comparePixel(thumbsV, left, 0, Fixture::marker(0, thumbV, look));
            comparePixel(thumbsV, left + 14, 3, Fixture::capColour(0, thumbV, look));
            comparePixel(thumbsV, left, 4, Fixture::colour(0, thumbV, look));
            comparePixel(thumbsV, left + 7, h - 5, Fixture::colour(0, thumbV, look));
            comparePixel(thumbsV, left, h - 4, Fixture::capColour(0, thumbV, look));
            comparePixel(thumbsV, left + 14, h - 1, Fixture::capColour(0, thumbV, look));
            comparePixel(thumbsV, left - 1, 5, Fixture::colour(0, shaftV, look));
            comparePixel(thumbsV, left + 15, 5, Fixture::colour(0, shaftV, look));
        }

        // Each arrow frame with its glyph at (4, 4).
        const QImage &arrows = images->image(StyleImages::ScrollArrows);
        for (int frame = 0; frame < 16; ++frame) {
            const int top = 17 * frame;
            comparePixel(arrows, 0, top, Fixture::marker(0, "SCROLLARROWS", frame));
            comparePixel(arrows, 3, top + 3, Fixture::colour(0, "SCROLLARROWS", frame));
            // The glyph covers 4 to 12 in both directions, 9 of 17 pixels, leaving 4 on each side.
            // The checks at 3 and 13 catch a glyph that is shifted or too large.
            comparePixel(arrows, 4, top + 4, Fixture::marker(0, "SCROLLARROWGLYPHS", frame));
            comparePixel(arrows, 12, top + 12, Fixture::colour(0, "SCROLLARROWGLYPHS", frame));
            comparePixel(arrows, 13, top + 13, Fixture::colour(0, "SCROLLARROWS", frame));
        }
    }

    void loadedSlots()
    {
        writeSettings(themeSettings(2));
        const auto style = newStyle();
        const StyleImages *images = style->images();
        for (int slot = StyleImages::Button; slot < StyleImages::SlotCount; ++slot) {
            // The glyph strip is merged into the arrows and has no slot of its own, so from here
            // on table positions run one ahead of slot numbers. Both orders have to change
            // together.
            const Fixture::Picture &p = Fixture::pictures[slot + 1]; // after the glyph strip
            const QImage &image = images->image(slot);
            QVERIFY2(image.size() == QSize(p.width, p.frameHeight * p.frames), p.name);
            QCOMPARE(image.depth(), 32);
            // The first pixel of the first frame and the last pixel of the last one together show
            // that the strip is complete and in order.
            comparePixel(image, 0, 0, Fixture::marker(2, p.name, 0));
            comparePixel(image, p.width - 1, p.frameHeight * p.frames - 1,
                         Fixture::colour(2, p.name, p.frames - 1));
        }
        // Stored with a colour table, held at 32 bits; stored with alpha, kept.
        QCOMPARE(images->image(StyleImages::GroupBox).format(), QImage::Format_RGB32);
        const QImage &radio = images->image(StyleImages::RadioButton);
        QCOMPARE(radio.format(), QImage::Format_ARGB32);
        // ARGB32 is not premultiplied, so 1, 2, 3 come back exactly beside alpha 128; a
        // premultiplied format would lose such small values.
        QCOMPARE(radio.pixel(6, 6), qRgba(1, 2, 3, 128));
        // An index just outside either end yields a null image.
        QVERIFY(images->image(-1).isNull());
        QVERIFY(images->image(StyleImages::SlotCount).isNull());
    }

    void missingPicture()
    {
        QTemporaryDir partial;
        // The second argument names the pictures to leave out.
        QVERIFY(Fixture::write(partial.path(), { QStringLiteral("GROUPBOX") }));
        qputenv("QPEDIR", QFile::encodeName(partial.path()));
        writeSettings(themeSettings(0));
        const auto style = newStyle();
        // Restored before the checks, because a failing QCOMPARE returns at once and would leave
        // later tests with a folder that is deleted on return.
        qputenv("QPEDIR", QFile::encodeName(m_pictures.path()));

        // One missing file leaves only its own slot null; the other pictures still load.
        for (int slot = 0; slot < StyleImages::SlotCount; ++slot)
            QCOMPARE(style->images()->image(slot).isNull(), slot == StyleImages::GroupBox);
    }
    // Copies are independent sets that share the pixels of equal images.
    void imageSetCopies()
    {
        QImage red(4, 4, QImage::Format_RGB32);
        red.fill(qRgb(255, 0, 0));
        QImage blue(4, 4, QImage::Format_RGB32);
        blue.fill(qRgb(0, 0, 255));

        StyleImages original;
        original.setImage(StyleImages::Button, red);
        StyleImages copy(original);
        QCOMPARE(copy.image(StyleImages::Button), red);
        // Equal addresses prove that the pixels are shared, not just equal. constBits() is used
        // since bits() would detach and make its own copy.
        QCOMPARE(copy.image(StyleImages::Button).constBits(), red.constBits());
        copy.setImage(StyleImages::Button, blue);
        copy.setImage(StyleImages::CheckBox, blue);
        QCOMPARE(original.image(StyleImages::Button), red);
        QVERIFY(original.image(StyleImages::CheckBox).isNull());

        StyleImages assigned;
        assigned.setImage(StyleImages::GroupBox, blue);
        // Assignment replaces the whole set: the GroupBox image set just before is gone, as
        // original has none.
        assigned = original;
        QCOMPARE(assigned.image(StyleImages::Button), red);
        QVERIFY(assigned.image(StyleImages::GroupBox).isNull());
        original.setImage(StyleImages::Button, blue);
        QCOMPARE(assigned.image(StyleImages::Button), red);

        // Only the destination is checked; assigned is not read again after the move.
        const StyleImages moved(std::move(assigned));
        QCOMPARE(moved.image(StyleImages::Button), red);
        StyleImages target;
        target = std::move(copy);
        QCOMPARE(target.image(StyleImages::CheckBox), blue);
    }
};

VXM_TEST_MAIN(TestVxStyle)
#include "tst_vxstyle.moc"
