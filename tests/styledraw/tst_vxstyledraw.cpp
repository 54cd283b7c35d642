/*
 * Draws widgets and single style elements through one VxStyle into images and compares chosen
 * pixels with the colours expected there. Elements go through paint(), which hands the style a
 * painter on a black canvas, while whole widgets go through grabbed(), which polishes, resizes and
 * grabs them. For parts drawn from theme pictures, the expected colour comes from topLeftMarker(),
 * bottomRightMarker() and frameColor(), looked up by picture name and frame number. Other tests
 * ask the style for rectangles, sizes and hit tests without drawing. The tests share the style
 * that initTestCase() builds and installs, and that has to happen after the theme directory is in
 * the environment.
 */
#include "stylefixture.h"

#include <vxmstyle/styleimages.h>
#include <vxmstyle/vxstyle.h>
#include <vxmtest.h>

#include <QtGui/qpainter.h>
#include <QtWidgets/qcheckbox.h>
#include <QtWidgets/qcombobox.h>
#include <QtWidgets/qgroupbox.h>
#include <QtWidgets/qlabel.h>
#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qmenu.h>
#include <QtWidgets/qprogressbar.h>
#include <QtWidgets/qpushbutton.h>
#include <QtWidgets/qradiobutton.h>
#include <QtWidgets/qscrollbar.h>
#include <QtWidgets/qstyleoption.h>
#include <QtWidgets/qtabbar.h>
#include <QtWidgets/qtoolbutton.h>

#include <memory>

using namespace StyleFixture;

// Exposes the list of flat-framed widgets.
class InspectableStyle : public VxStyle
{
public:
    using VxStyle::flatWidgets;
};

// A progress bar of its own class, which the style leaves to the base look.
class OwnProgressBar : public QProgressBar
{
    Q_OBJECT
};

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject
{
public:
    // Counts from the moment the filter is installed. A test that wants to see later repaints has
    // to install it after the first exposure.
    int count = 0;

protected:
    // Watches without interfering: the base implementation returns false, so the paint event still
    // reaches the widget.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// Qt Test calls the private slots in order of declaration, with initTestCase() first and
// cleanupTestCase() last. A slot ending in _data fills the rows for the test of the same name,
// which then runs once per row. The helpers further down are not slots, so they are not taken for
// tests.
class TestStyleDraw : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void pushButtonFrame_data();
    void pushButtonFrame();
    void flatPushButton();
    void toolButtonFrame_data();
    void toolButtonFrame();
    void toolButtonPainter_data();
    void toolButtonPainter();
    void indicatorFrame_data();
    void indicatorFrame();
    void indicatorOnWidgets();
    void comboButton_data();
    void comboButton();
    void comboButtonGeometry();
    void stockComboLabel_data();
    void stockComboLabel();
    void roundedPanel();
    void flatPanel();
    void flatListForgetsDestroyedWidgets();
    void unselectedTabGradient_data();
    void unselectedTabGradient();
    void selectedTab();
    void currentTabLabelFits();
    void toolBarHandle_data();
    void toolBarHandle();
    void menuBarItem_data();
    void menuBarItem();

    void scrollBarMetrics_data();
    void scrollBarMetrics();
    void scrollBarHitTest_data();
    void scrollBarHitTest();
    void scrollBarDrawing_data();
    void scrollBarDrawing();
    void scrollBarSliderHalves();
    void sliderHandle_data();
    void sliderHandle();
    void sliderGroove();
    void menuItemSize_data();
    void menuItemSize();
    void menuItemHeightsInMenu();
    void menuItemInActionFont();
    void menuItemDrawing_data();
    void menuItemDrawing();
    void menuItemPieces();

    void progressChunk_data();
    void progressChunk();
    void busyBlock_data();
    void busyBlock();
    void progressBarSubclass();
    void groupBoxTitle_data();
    void groupBoxTitle();

private:
    // Colour n of the style's table. initTestCase() checks that the table holds six colours, so n
    // has to lie between 0 and 5.
    QColor entry(int n) const { return m_style->colors().at(n); }
    // Returns a reference into the style's image set, not a copy, so callers must not hold on to
    // it longer than the style keeps that image.
    const QImage &slot(int n) const { return m_style->images()->image(n); }
    QImage paint(const QSize &size, const std::function<void(QPainter &)> &draw) const;
    static QImage grabbed(QWidget &widget, const QSize &size);
    static QRect darkPixels(const QImage &image, const QRect &area);

    // Held as a member so that the theme directory object outlives initTestCase() and is there for
    // the tests that follow.
    std::unique_ptr<ThemeDir> m_theme;
    // Not owned here: QApplication::setStyle() takes the style over, so deleting it in this class
    // would destroy it twice.
    InspectableStyle *m_style = nullptr;
};

void TestStyleDraw::initTestCase()
{
    // Comes before the style is built and is repeated in cleanupTestCase(), so the call brackets
    // the whole run.
    removeSharedImages();
    m_theme = std::make_unique<ThemeDir>();
    // The style's constructor is given no path, so the variable must be in place before the next
    // line creates the style.
    qputenv("QPEDIR", m_theme->path().toLocal8Bit());
    m_style = new InspectableStyle;
    // Hands ownership to the application and makes this the default style, so the widgets built in
    // the tests use it without a setStyle() call of their own.
    QApplication::setStyle(m_style);
    // A failure in initTestCase() makes Qt Test skip the tests. A theme that did not load is
    // therefore reported once here, not as a long series of wrong pixels.
    QVERIFY(!slot(StyleImages::Button).isNull());
    QCOMPARE(m_style->colors().size(), 6);
}

void TestStyleDraw::cleanupTestCase()
{
    removeSharedImages();
}

// Runs draw on a fresh canvas. Pixels the style leaves alone stay black, and several tests rely on
// that to show that drawing stops at the right edge. RGB32 has no transparency, so pixel() gives
// values that compare directly with qRgb().
QImage TestStyleDraw::paint(const QSize &size, const std::function<void(QPainter &)> &draw) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    draw(painter);
    // Ends painting before the image is returned, so it is not handed over with a painter still
    // active on it.
    painter.end();
    return image;
}

// Renders the widget without showing it. The coordinates used by the callers assume one image
// pixel per widget pixel, that is a device pixel ratio of 1.
QImage TestStyleDraw::grabbed(QWidget &widget, const QSize &size)
{
    // Polishing comes first because the style may change the widget there, for example its frame
    // in flatPanel(). The requested size is then set last and stands.
    widget.ensurePolished();
    widget.resize(size);
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The bounding box of the near-black pixels (text in the themes' black) in area.
QRect TestStyleDraw::darkPixels(const QImage &image, const QRect &area)
{
    // Starts as a null rectangle. Uniting a null rectangle with another gives the other one, so
    // the first dark pixel becomes the box and later ones enlarge it. With no dark pixel the box
    // stays null and its width is 0. The area must lie inside the image, since pixel() is called
    // for each point in it.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Lighter, anti-aliased edges of the glyphs fall above the threshold and are not
            // counted. The box can thus be slightly smaller than the text, and callers that
            // compare it with font metrics need some slack.
            if (qGray(image.pixel(x, y)) < 60)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Buttons ----------------------------------------------------------------

void TestStyleDraw::pushButtonFrame_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("isDefault");
    // The rows fix an order of precedence: disabled gives frame 3 even for a default button, then
    // pressed or checked gives 2, then default gives 4, and what remains gives 0. So "pressed
    // default" expects 2, not 4.
    QTest::addColumn<int>("frame");

    QTest::newRow("normal") << true << false << false << false << 0;
    QTest::newRow("pressed") << true << true << false << false << 2;
    QTest::newRow("on") << true << false << true << false << 2;
    QTest::newRow("default") << true << false << false << true << 4;
    QTest::newRow("pressed default") << true << true << false << true << 2;
    QTest::newRow("disabled") << false << false << false << false << 3;
    QTest::newRow("disabled default") << false << false << false << true << 3;
}

void TestStyleDraw::flatPushButton()
{
    // A flat button is its Button colour alone, whatever its state.
    QPushButton button;
    // Down and default are set as well, because on a button that is not flat they would select
    // frames 2 and 4 of the picture.
    button.setFlat(true);
    button.setDown(true);
    button.setDefault(true);
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button, QColor(10, 200, 30));
    button.setPalette(palette);
    const QImage image = grabbed(button, QSize(60, 30));
    // Two corners and a point near the top and left edges: the places where a border or picture
    // frame would show up.
    for (const QPoint &point : { QPoint(0, 0), QPoint(59, 29), QPoint(30, 2), QPoint(2, 15) })
        QCOMPARE(image.pixel(point), qRgb(10, 200, 30));
}

// Checks that one whole frame of the picture is stretched over the button. The corner markers have
// to land on the button's own corners, and the middle has to carry the colour of the same frame.
void TestStyleDraw::pushButtonFrame()
{
    QFETCH(bool, enabled);
    QFETCH(bool, down);
    QFETCH(bool, on);
    QFETCH(bool, isDefault);
    QFETCH(int, frame);

    QPushButton button;
    button.setEnabled(enabled);
    // Must precede setChecked(), which does nothing on a button that is not checkable. The "on"
    // column drives both calls.
    button.setCheckable(on);
    button.setChecked(on);
    button.setDown(down);
    button.setDefault(isDefault);
    const QImage image = grabbed(button, QSize(60, 30));

    QCOMPARE(image.pixel(0, 0), topLeftMarker("BUTTON", frame));
    QCOMPARE(image.pixel(59, 29), bottomRightMarker("BUTTON", frame));
    QCOMPARE(image.pixel(30, 15), frameColor("BUTTON", frame));
}

void TestStyleDraw::toolButtonFrame_data()
{
    QTest::addColumn<bool>("autoRaise");
    QTest::addColumn<bool>("down");
    // Auto-raise matters only at rest, where it suppresses the frame. Pressed buttons use frame 4
    // with or without it, and a raised one without it uses frame 1.
    QTest::addColumn<int>("frame"); // -1: no frame drawn

    QTest::newRow("raised") << false << false << 1;
    QTest::newRow("sunken") << false << true << 4;
    QTest::newRow("auto-raise at rest") << true << false << -1;
    QTest::newRow("auto-raise pressed") << true << true << 4;
}

void TestStyleDraw::toolButtonFrame()
{
    QFETCH(bool, autoRaise);
    QFETCH(bool, down);
    QFETCH(int, frame);

    QToolButton button;
    button.setAutoRaise(autoRaise);
    button.setDown(down);
    const QImage image = grabbed(button, QSize(30, 24));
    // Without a frame the button must be plain Button colour at the corner as well as in the
    // middle.
    if (frame < 0) {
        QCOMPARE(QColor(image.pixel(15, 12)), button.palette().color(QPalette::Button));
        QCOMPARE(QColor(image.pixel(0, 0)), button.palette().color(QPalette::Button));
    } else {
        QCOMPARE(image.pixel(0, 0), topLeftMarker("TOOLBARBUTTONS", frame));
        QCOMPARE(image.pixel(15, 12), frameColor("TOOLBARBUTTONS", frame));
    }
}

void TestStyleDraw::toolButtonPainter_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("sunken");
    // Used as an index into the brushes array of toolButtonPainter(). For a raised button the fill
    // decides whether the frame appears: the Window brush gives frame 1, another brush or none
    // gives nothing. A sunken button needs no fill.
    QTest::addColumn<int>("fill"); // 0 none, 1 the Window brush, 2 another brush
    QTest::addColumn<int>("frame"); // -1: nothing drawn

    QTest::newRow("raised, Window fill") << 2 << false << 1 << 1;
    QTest::newRow("raised, other fill") << 2 << false << 2 << -1;
    QTest::newRow("raised, no fill") << 2 << false << 0 << -1;
    QTest::newRow("sunken, no fill") << 2 << true << 0 << 4;
    // The same sunken state draws frame 4 in the row above, so here it is the negative x alone
    // that suppresses the drawing.
    QTest::newRow("left of the painter") << -1 << true << 1 << -1;
}

void TestStyleDraw::toolButtonPainter()
{
    QFETCH(int, x);
    QFETCH(bool, sunken);
    QFETCH(int, fill);
    QFETCH(int, frame);

    const QPalette palette = QApplication::palette();
    const QBrush other(Qt::red);
    // The order must match the fill column. The Window entry points into the palette above, which
    // therefore has to stay alive until the drawing is done.
    const QBrush *brushes[] = { nullptr, &palette.brush(QPalette::Window), &other };
    const QImage image = paint(QSize(30, 20), [&](QPainter &p) {
        m_style->drawToolButton(&p, x, 2, 24, 16, palette, sunken, brushes[fill]);
    });
    // Nothing drawn is tested on the whole image against an untouched canvas, so a stray pixel
    // anywhere fails. This branch also keeps the row with x = -1 away from pixel(x, 2), which
    // would lie outside the image.
    if (frame < 0) {
        QCOMPARE(image, paint(QSize(30, 20), [](QPainter &) {}));
    } else {
        QCOMPARE(image.pixel(x, 2), topLeftMarker("TOOLBARBUTTONS", frame));
        // The middle of a 24 x 16 button placed at (x, 2): 12 to the right and 2 + 8 = 10 down.
        QCOMPARE(image.pixel(x + 12, 10), frameColor("TOOLBARBUTTONS", frame));
    }
}

void TestStyleDraw::indicatorFrame_data()
{
    QTest::addColumn<bool>("radio");
    // The flags travel through the table as an int and are turned back into a State in
    // indicatorFrame().
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("frame");

    const QStyle::State enabled = QStyle::State_Enabled;
    const QStyle::State none = QStyle::State_None;
    // Frames come in groups of four: off starts at 0, on at 4, no change at 8. Within a group,
    // pressed adds 2 and disabled adds 3. Checked and pressed is 4 + 2 = 6, no change and disabled
    // is 8 + 3 = 11. Disabled is looked at before pressed, hence 3 and not 2 for an unchecked box
    // with both.
    QTest::newRow("check off") << false << int(enabled | QStyle::State_Off) << 0;
    QTest::newRow("check off pressed") << false << int(enabled | QStyle::State_Sunken) << 2;
    QTest::newRow("check on") << false << int(enabled | QStyle::State_On) << 4;
    QTest::newRow("check on pressed")
            << false << int(enabled | QStyle::State_On | QStyle::State_Sunken) << 6;
    QTest::newRow("check on disabled") << false << int(none | QStyle::State_On) << 7;
    QTest::newRow("check no change") << false << int(enabled | QStyle::State_NoChange) << 8;
    QTest::newRow("check no change disabled") << false << int(none | QStyle::State_NoChange) << 11;
    QTest::newRow("disabled wins over pressed") << false << int(none | QStyle::State_Sunken) << 3;
    QTest::newRow("radio off") << true << int(enabled) << 0;
    QTest::newRow("radio off pressed") << true << int(enabled | QStyle::State_Sunken) << 2;
    QTest::newRow("radio on") << true << int(enabled | QStyle::State_On) << 4;
    QTest::newRow("radio on disabled") << true << int(none | QStyle::State_On) << 7;
}

void TestStyleDraw::indicatorFrame()
{
    QFETCH(bool, radio);
    QFETCH(int, state);
    QFETCH(int, frame);

    QStyleOption option;
    // The rectangle is 14 x 14 but the picture covers 13 x 13 of it, unscaled. From (3, 2) the
    // picture ends at (15, 14), which leaves column 16 and row 15 to be filled with the
    // background. The offset from the image corner makes room to check that nothing is drawn to
    // the left.
    option.rect = QRect(3, 2, 14, 14);
    option.palette = QApplication::palette();
    option.state = QStyle::State(state);
    const QImage image = paint(QSize(20, 20), [&](QPainter &p) {
        m_style->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton
                                     : QStyle::PE_IndicatorCheckBox,
                               &option, &p);
    });
    const char *picture = radio ? "RADIOBUTTON13" : "CHECKBOX13";
    QCOMPARE(image.pixel(3, 2), topLeftMarker(picture, frame));
    QCOMPARE(image.pixel(3 + 12, 2 + 12), bottomRightMarker(picture, frame));
    QCOMPARE(image.pixel(3 + 6, 2 + 6), frameColor(picture, frame));
    // The 14th row and column show the background.
    const QRgb background = option.palette.color(QPalette::Window).rgb();
    QCOMPARE(image.pixel(3 + 13, 2 + 6), background);
    QCOMPARE(image.pixel(3 + 6, 2 + 13), background);
    // One pixel left of the rectangle, so still the canvas.
    QCOMPARE(image.pixel(2, 2), qRgb(0, 0, 0));
}

// Repeats two rows of indicatorFrame_data() with real widgets, to show that the widget's state
// reaches the style and that the indicator is drawn where subElementRect() says it is.
void TestStyleDraw::indicatorOnWidgets()
{
    QCheckBox check(QStringLiteral("Check"));
    check.setTristate(true);
    check.setCheckState(Qt::PartiallyChecked);
    QRadioButton radio(QStringLiteral("Radio"));
    radio.setChecked(true);
    radio.setEnabled(false);

    // The tuple type is written out because both entries of the list need the same type, with the
    // check box and the radio button as pointers to their common base.
    for (auto [widget, element, picture, frame] :
         { std::tuple<QAbstractButton *, QStyle::SubElement, const char *, int>(
                   &check, QStyle::SE_CheckBoxIndicator, "CHECKBOX13", 8),
           std::tuple<QAbstractButton *, QStyle::SubElement, const char *, int>(
                   &radio, QStyle::SE_RadioButtonIndicator, "RADIOBUTTON13", 7) }) {
        const QImage image = grabbed(*widget, widget->sizeHint());
        QStyleOptionButton option;
        // Filled after the grab, when the widget has its final size: initFrom() copies the
        // widget's rectangle, and the indicator is placed relative to it.
        option.initFrom(widget);
        const QRect indicator = m_style->subElementRect(element, &option, widget);
        QCOMPARE(indicator.size(), QSize(14, 14));
        QCOMPARE(image.pixel(indicator.topLeft()), topLeftMarker(picture, frame));
        QCOMPARE(image.pixel(indicator.topLeft() + QPoint(6, 6)), frameColor(picture, frame));
    }
}

void TestStyleDraw::comboButton_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<int>("frame");

    QTest::newRow("normal") << true << false << 0;
    QTest::newRow("pressed") << true << true << 2;
    QTest::newRow("disabled") << false << false << 3;
    // Disabled takes precedence over pressed, as it does for buttons and indicators.
    QTest::newRow("disabled and pressed") << false << true << 3;
}

void TestStyleDraw::comboButton()
{
    QFETCH(bool, enabled);
    QFETCH(bool, pressed);
    QFETCH(int, frame);

    QStyleOptionComboBox option;
    option.rect = QRect(0, 0, 100, 24);
    option.palette = QApplication::palette();
    option.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
    // A pressed combo button is described by two things together, the sunken state and the arrow
    // as the active part.
    if (pressed) {
        option.state |= QStyle::State_Sunken;
        option.activeSubControls = QStyle::SC_ComboBoxArrow;
    }
    const QImage image = paint(QSize(100, 24), [&](QPainter &p) {
        // A brush left in the painter by its owner does not reach the field.
        p.setBrush(Qt::red);
        m_style->drawComplexControl(QStyle::CC_ComboBox, &option, &p);
    });

    // The four corners plus the middle of the top and bottom edge stand for the whole one-pixel
    // outline.
    const QRgb outline = entry(0).rgb();
    for (const QPoint &point : { QPoint(0, 0), QPoint(99, 0), QPoint(0, 23), QPoint(99, 23),
                                 QPoint(50, 0), QPoint(50, 23) }) {
        QCOMPARE(image.pixel(point), outline);
    }
    // The Base colour shows directly inside the outline and in column 80, the last one before the
    // button.
    QCOMPARE(QColor(image.pixel(1, 1)), option.palette.color(QPalette::Base));
    QCOMPARE(QColor(image.pixel(80, 12)), option.palette.color(QPalette::Base));
    // The button from (81, 2) to (97, 21); its arrow 8 x 6 centred on (89, 11).
    QCOMPARE(image.pixel(81, 2), topLeftMarker("COMBOBUTTON", frame));
    // The button picture is stretched to 17 x 20 pixels, so its last marker sits at (97, 21). The
    // point (83, 18) below is on the button but clear of the arrow, which covers x 85 to 92 and y
    // 8 to 13.
    QCOMPARE(image.pixel(97, 21), bottomRightMarker("COMBOBUTTON", frame));
    QCOMPARE(image.pixel(83, 18), frameColor("COMBOBUTTON", frame));
    // Column 98 lies between the button and the outline in column 99, and keeps the field colour.
    QCOMPARE(QColor(image.pixel(98, 12)), option.palette.color(QPalette::Base));
    // Half the arrow's size is taken off the centre: 89 - 4 = 85 and 11 - 3 = 8. Adding 8 x 6 puts
    // the last pixel at (92, 13).
    QCOMPARE(image.pixel(85, 8), topLeftMarker("COMBOBUTTONGLYPH", frame));
    QCOMPARE(image.pixel(89, 11), frameColor("COMBOBUTTONGLYPH", frame));
    QCOMPARE(image.pixel(92, 13), bottomRightMarker("COMBOBUTTONGLYPH", frame));
}

// Checks the rectangles behind the drawing in comboButton(). The edit field ends in column 80 and
// the arrow begins in column 81, so they touch without overlapping. Both keep two pixels from the
// top, bottom and outer side, one of them for the outline.
void TestStyleDraw::comboButtonGeometry()
{
    QStyleOptionComboBox option;
    option.rect = QRect(0, 0, 100, 24);
    const QRect edit(QPoint(2, 2), QPoint(80, 21));
    QCOMPARE(m_style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField),
             edit);
    QCOMPARE(m_style->subElementRect(QStyle::SE_ComboBoxFocusRect, &option), edit);
    QCOMPARE(m_style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow),
             QRect(QPoint(81, 2), QPoint(97, 21)));
    QCOMPARE(m_style->hitTestComplexControl(QStyle::CC_ComboBox, &option, QPoint(90, 12)),
             QStyle::SC_ComboBoxArrow);

    // A real combo box shows its text inside the edit field.
    QComboBox combo;
    combo.addItem(QStringLiteral("Item"));
    const QImage image = grabbed(combo, QSize(100, 24));
    QCOMPARE(image.pixel(0, 0), entry(0).rgb());
    // On the button but below its arrow, so the plain colour of the normal frame is expected.
    QCOMPARE(image.pixel(85, 18), frameColor("COMBOBUTTON", 0));
}

void TestStyleDraw::stockComboLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("focused");
    QTest::newRow("focused") << QStringLiteral("Style") << true;
    // The letters below the baseline and the wide capitals in the next row test the lower edge and
    // the width of the label.
    QTest::newRow("descenders") << QStringLiteral("gjpqy") << true;
    QTest::newRow("capitals") << QStringLiteral("WMQ") << true;
    QTest::newRow("unfocused") << QStringLiteral("Style") << false;
}

// A stock combo box at its size hint: the label keeps clear of the focus
// frame on the edit field's edge, with a free pixel beside it on each side.
void TestStyleDraw::stockComboLabel()
{
    QFETCH(QString, text);
    QFETCH(bool, focused);
    QComboBox combo;
    combo.addItem(text);
    combo.ensurePolished();
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    // initFrom() has just filled in the palette, font metrics and state from the combo box, but
    // its rectangle is that of a widget never laid out. It is replaced by the size hint, the size
    // at which the label has the least room.
    option.rect = QRect(QPoint(0, 0), combo.sizeHint());
    // initFrom() knows only what a plain widget has, so the item text has to be set by hand.
    option.currentText = text;
    // The combo box is not shown and so cannot have the focus. The state is put into the option
    // directly.
    if (focused)
        option.state |= QStyle::State_HasFocus;
    // Draws frame and label in the two steps a combo box uses, frame first. The painter does not
    // belong to the widget here, so the combo box's font has to be set on it.
    const auto render = [&](const QStyleOptionComboBox &shown) {
        return paint(shown.rect.size(), [&](QPainter &p) {
            p.setFont(combo.font());
            m_style->drawComplexControl(QStyle::CC_ComboBox, &shown, &p, &combo);
            m_style->drawControl(QStyle::CE_ComboBoxLabel, &shown, &p, &combo);
        });
    };
    // The same option without its text. Outline, button and focus frame come out alike in both
    // images, so the pixels that differ are those of the label.
    QStyleOptionComboBox empty = option;
    empty.currentText.clear();
    const QImage with = render(option);
    const QImage without = render(empty);
    QRect label;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y))
                label |= QRect(x, y, 1, 1);
        }
    }
    // Without this check a label that was not drawn at all could go on to the position test.
    QVERIFY(!label.isEmpty());
    const QRect field = m_style->subElementRect(QStyle::SE_ComboBoxFocusRect, &option, &combo);
    // Two pixels on each side: one for the focus frame on the field's edge and one that has to
    // stay free.
    const QRect clear = field.adjusted(2, 2, -2, -2);
    QVERIFY2(clear.contains(label),
             qPrintable(QStringLiteral("label %1,%2 %3x%4 outside %5,%6 %7x%8")
                                .arg(label.x())
                                .arg(label.y())
                                .arg(label.width())
                                .arg(label.height())
                                .arg(clear.x())
                                .arg(clear.y())
                                .arg(clear.width())
                                .arg(clear.height())));
    // Drawn in the colour the field asks for: selected while focused.
    const QColor expected = combo.palette().color(focused ? QPalette::HighlightedText
                                                          : QPalette::Text);
    // One pixel in the exact text colour is enough. Anti-aliased edges are blends of text and
    // background and would not match.
    bool found = false;
    for (int y = label.top(); y <= label.bottom() && !found; ++y) {
        for (int x = label.left(); x <= label.right() && !found; ++x)
            found = with.pixel(x, y) == expected.rgb();
    }
    QVERIFY(found);
}

void TestStyleDraw::roundedPanel()
{
    // The arguments after the palette are sunken, line width and fill. On a panel that is not in
    // the flat list, width 2 gives the rounded form and width 1, further down, the shaded one.
    const QPalette palette = QApplication::palette();
    const QBrush fill(Qt::red);
    const QImage image = paint(QSize(20, 12), [&](QPainter &p) {
        m_style->drawPanel(&p, 0, 0, 20, 12, palette, true, 2, &fill);
    });
    const QRgb background = palette.color(QPalette::Window).rgb();
    // The top left corner is checked with three pixels, (0, 0), (1, 0) and (0, 1). The border
    // passes through (1, 1) there, which is what rounds the corner.
    for (const QPoint &corner : { QPoint(0, 0), QPoint(19, 0), QPoint(0, 11), QPoint(19, 11),
                                  QPoint(1, 0), QPoint(0, 1) }) {
        QCOMPARE(image.pixel(corner), background);
    }
    QCOMPARE(QColor(image.pixel(0, 5)), palette.color(QPalette::Dark));
    QCOMPARE(QColor(image.pixel(1, 1)), palette.color(QPalette::Dark));
    // Sunken: Mid inside at the top left, Light at the bottom right.
    QCOMPARE(QColor(image.pixel(1, 5)), palette.color(QPalette::Mid));
    // Light is looked for in the last column and row inside the border, x = 18 and y = 10, and the
    // red fill well inside them.
    QCOMPARE(QColor(image.pixel(18, 5)), palette.color(QPalette::Light));
    QCOMPARE(QColor(image.pixel(10, 10)), palette.color(QPalette::Light));
    QCOMPARE(QColor(image.pixel(10, 6)), QColor(Qt::red));

    // Line width 1 on a widget that is not flat: the shaded panel.
    const QImage shaded = paint(QSize(20, 12), [&](QPainter &p) {
        m_style->drawPanel(&p, 0, 0, 20, 12, palette, true, 1, nullptr);
    });
    // This form is not rounded: the corner pixels themselves carry Dark at the top left and Light
    // at the bottom right.
    QCOMPARE(QColor(shaded.pixel(0, 0)), palette.color(QPalette::Dark));
    QCOMPARE(QColor(shaded.pixel(19, 11)), palette.color(QPalette::Light));
}

void TestStyleDraw::flatPanel()
{
    QLabel label(QStringLiteral("Framed"));
    // A frame shape and width that the style does not keep. Polishing, which grabbed() triggers,
    // has to turn them into a StyledPanel of width 1 with the shadow unchanged.
    label.setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    label.setLineWidth(2);
    const QImage image = grabbed(label, QSize(60, 20));
    QCOMPARE(label.frameShape(), QFrame::StyledPanel);
    QCOMPARE(label.frameShadow(), QFrame::Sunken);
    QCOMPARE(label.lineWidth(), 1);
    // Being in this list is what separates a flat outline from the shaded panel that
    // roundedPanel() gets at the same line width.
    QVERIFY(m_style->flatWidgets.contains(&label));
    for (const QPoint &point :
         { QPoint(0, 0), QPoint(59, 0), QPoint(0, 19), QPoint(59, 19), QPoint(30, 19) }) {
        QCOMPARE(image.pixel(point), entry(0).rgb());
    }
    QCOMPARE(QColor(image.pixel(1, 1)), label.palette().color(QPalette::Window));

    // A line edit gets the same outline without a frame style being set on it, but is filled with
    // Base instead of Window.
    QLineEdit edit;
    const QImage editImage = grabbed(edit, QSize(60, 20));
    QCOMPARE(editImage.pixel(0, 0), entry(0).rgb());
    QCOMPARE(editImage.pixel(59, 19), entry(0).rgb());
    QCOMPARE(QColor(editImage.pixel(1, 1)), edit.palette().color(QPalette::Base));
}

void TestStyleDraw::flatListForgetsDestroyedWidgets()
{
    // Widgets of the application may already be listed, so the test compares with the count before
    // and not with a fixed number.
    const qsizetype before = m_style->flatWidgets.size();
    auto *edit = new QLineEdit;
    edit->ensurePolished();
    // Polishing a second time must not enter the widget again, so the list may grow by just one.
    edit->ensurePolished();
    QCOMPARE(m_style->flatWidgets.size(), before + 1);
    // Kept as an address to search for. After the delete it is compared but must not be
    // dereferenced.
    const QObject *gone = edit;
    delete edit;
    QVERIFY(!m_style->flatWidgets.contains(gone));

    // A widget that the style has not polished is not taken for a flat one.
    QFrame frame;
    frame.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    QVERIFY(!m_style->flatWidgets.contains(&frame));
    // The entry follows the polish state: polishing adds the frame, unpolishing takes it out again
    // while the widget is still alive.
    frame.ensurePolished();
    QVERIFY(m_style->flatWidgets.contains(&frame));
    m_style->unpolish(&frame);
    QVERIFY(!m_style->flatWidgets.contains(&frame));
}

void TestStyleDraw::unselectedTabGradient_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("factor");

    // A tab 20 high shrinks to 18: n = 9, rows y2 - 9 + i.
    const int factors[] = { 101, 104, 109, 115, 124, 136, 150, 169 };
    // With y2 = 19, i = 1 is row 11 with factor 101, hardly darker than the tab, and i = 8 is row
    // 18 with factor 169.
    for (int i = 1; i <= 8; ++i)
        QTest::addRow("i=%d", i) << 19 - 9 + i << factors[i - 1];
}

void TestStyleDraw::unselectedTabGradient()
{
    QFETCH(int, row);
    QFETCH(int, factor);

    QStyleOptionTab tab;
    tab.rect = QRect(0, 0, 40, 20);
    tab.palette = QApplication::palette();
    // A fixed colour whose channels all differ, so the result depends neither on the theme nor on
    // the order of the channels.
    tab.palette.setColor(QPalette::Button, QColor(200, 180, 160));
    tab.shape = QTabBar::RoundedNorth;
    tab.state = QStyle::State_Enabled;
    const QImage image = paint(QSize(40, 20), [&](QPainter &p) {
        m_style->drawControl(QStyle::CE_TabBarTabShape, &tab, &p);
    });
    // darker() divides the brightness by factor / 100. At factor 150, in row 17, the strongest
    // channel drops from 200 to about 133.
    const QRgb expected = QColor(200, 180, 160).darker(factor).rgb();
    // Inside the shrunk tab (x 2 to 37), away from its edges.
    QCOMPARE(image.pixel(10, row), expected);
    // The second column, near the right end, shows that the shading runs across the tab and not
    // just under its middle.
    QCOMPARE(image.pixel(35, row), expected);
}

// A selected tab keeps its full size, so its Light line is in row 0 and its Dark one in column 39.
// The unselected tab of unselectedTabGradient() shrinks to x 2 to 37.
void TestStyleDraw::selectedTab()
{
    QStyleOptionTab tab;
    tab.rect = QRect(0, 0, 40, 20);
    tab.palette = QApplication::palette();
    tab.shape = QTabBar::RoundedNorth;
    tab.state = QStyle::State_Enabled | QStyle::State_Selected;
    const QImage image = paint(QSize(40, 20), [&](QPainter &p) {
        m_style->drawControl(QStyle::CE_TabBarTabShape, &tab, &p);
    });
    QCOMPARE(QColor(image.pixel(20, 15)), tab.palette.color(QPalette::Window));
    QCOMPARE(QColor(image.pixel(20, 0)), tab.palette.color(QPalette::Light));
    QCOMPARE(QColor(image.pixel(39, 10)), tab.palette.color(QPalette::Dark));
    // The rounded corner is left alone.
    QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));

    // Below the page the unselected tab starts with a Dark line.
    tab.shape = QTabBar::RoundedSouth;
    tab.state = QStyle::State_Enabled;
    const QImage below = paint(QSize(40, 20), [&](QPainter &p) {
        m_style->drawControl(QStyle::CE_TabBarTabShape, &tab, &p);
    });
    QCOMPARE(QColor(below.pixel(20, 0)), tab.palette.color(QPalette::Dark));
    // Further into the tab the plain Button colour has to show, so the Dark line is a line and not
    // the fill.
    QCOMPARE(QColor(below.pixel(20, 8)), tab.palette.color(QPalette::Button));
}

void TestStyleDraw::currentTabLabelFits()
{
    // Tabs are measured in the normal weight; the current one shows its label
    // in bold and must still hold all of it.
    QTabBar bar;
    // Tabs keep the width they ask for. Stretched to fill the bar, a tab too narrow for bold text
    // might go unnoticed.
    bar.setExpanding(false);
    bar.addTab(QStringLiteral("Left"));
    bar.addTab(QStringLiteral("Current tab"));
    bar.addTab(QStringLiteral("Right"));
    bar.setCurrentIndex(1);
    const QImage image = grabbed(bar, bar.sizeHint());

    // The reference is the width of the bold text, computed apart from the style.
    QFont bold = bar.font();
    bold.setWeight(QFont::Bold);
    const int labelWidth = QFontMetrics(bold).horizontalAdvance(QStringLiteral("Current tab"));
    const QRect tab = bar.tabRect(1);
    // The search reaches 4 pixels beyond the tab on both sides, so that text spilling over would
    // be found. The intersection with the image keeps darkPixels() inside it.
    const QRect label = darkPixels(image, tab.adjusted(-4, 0, 4, 0) & image.rect());
    // Two pixels of slack, because the ink of a text is a little narrower than its advance width.
    // A cut or elided label would miss by far more.
    QVERIFY(label.width() >= labelWidth - 2);
    QVERIFY2(label.left() > tab.left() + 1 && label.right() < tab.right() - 1,
             qPrintable(QStringLiteral("label %1..%2 in tab %3..%4")
                                .arg(label.left())
                                .arg(label.right())
                                .arg(tab.left())
                                .arg(tab.right())));
}

// Body and edge together fill the 20 x 30 handle apart from a border of one pixel. Horizontally
// the body covers columns 1 to 15 and the edge 16 to 18. Vertically these are rows 1 to 25 and 26
// to 28.
void TestStyleDraw::toolBarHandle_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QRect>("body");
    QTest::addColumn<QRect>("edge");

    QTest::newRow("horizontal") << int(Qt::Horizontal) << QRect(1, 1, 15, 28)
                                << QRect(16, 1, 3, 28);
    QTest::newRow("vertical") << int(Qt::Vertical) << QRect(1, 1, 18, 25) << QRect(1, 26, 18, 3);
}

void TestStyleDraw::toolBarHandle()
{
    QFETCH(int, orientation);
    QFETCH(QRect, body);
    QFETCH(QRect, edge);

    const QPalette palette = QApplication::palette();
    const QImage image = paint(QSize(20, 30), [&](QPainter &p) {
        m_style->drawToolBarHandle(&p, QRect(0, 0, 20, 30), Qt::Orientation(orientation), false,
                                   palette, true);
    });
    const QRgb mid = palette.color(QPalette::Mid).rgb();
    QCOMPARE(image.pixel(body.topLeft()), mid);
    QCOMPARE(image.pixel(body.bottomRight()), mid);
    QCOMPARE(image.pixel(body.center()), mid);
    // Light at the edge's top left and Dark at its bottom right make it look raised. The outermost
    // pixels of the handle stay untouched.
    QCOMPARE(image.pixel(edge.topLeft()), palette.color(QPalette::Light).rgb());
    QCOMPARE(image.pixel(edge.bottomRight()), palette.color(QPalette::Dark).rgb());
    QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(19, 29), qRgb(0, 0, 0));
}

void TestStyleDraw::menuBarItem_data()
{
    QTest::addColumn<bool>("active");
    QTest::newRow("active") << true;
    QTest::newRow("inactive") << false;
}

void TestStyleDraw::menuBarItem()
{
    QFETCH(bool, active);

    QPalette palette = QApplication::palette();
    // An unusual colour, so that pixels matching it in the inactive row can be put down to the
    // text.
    palette.setColor(QPalette::ButtonText, QColor(1, 2, 3));
    QAction item(QStringLiteral("&File"));
    QImage image(60, 30, QImage::Format_RGB32);
    // A red canvas instead of the black one of paint(), so that untouched pixels differ clearly
    // from the near-black text.
    image.fill(Qt::red);
    {
        // The painter lives in its own block and has finished by the time the pixels are read.
        QPainter p(&image);
        m_style->drawMenuBarItem(&p, 5, 5, 50, 20, &item, palette, true, active);
    }
    const QColor fill = palette.color(active ? QPalette::Highlight : QPalette::Button);
    // The fill reaches one pixel beyond the given rectangle. The item covers (5, 5) to (54, 24),
    // yet (4, 4) and (55, 25) have to be filled, while (3, 3) keeps the canvas colour.
    QCOMPARE(QColor(image.pixel(4, 4)), fill);
    QCOMPARE(QColor(image.pixel(55, 25)), fill);
    QCOMPARE(image.pixel(3, 3), qRgb(255, 0, 0));
    const QRgb text =
            palette.color(active ? QPalette::HighlightedText : QPalette::ButtonText).rgb();
    // Counts exact matches alone and ignores blended edges. More than ten of them are taken as
    // proof that the label was drawn in the right colour.
    int textPixels = 0;
    for (int y = 5; y < 25; ++y) {
        for (int x = 5; x < 55; ++x)
            textPixels += image.pixel(x, y) == text;
    }
    QVERIFY(textPixels > 10);
}

// Scroll bars, sliders, menus ---------------------------------------------

static QStyleOptionSlider scrollBarOption(Qt::Orientation orientation, const QSize &size,
                                          int minimum, int maximum, int pageStep, int value)
{
    QStyleOptionSlider option;
    option.rect = QRect(QPoint(0, 0), size);
    option.orientation = orientation;
    option.minimum = minimum;
    option.maximum = maximum;
    option.pageStep = pageStep;
    // Position and value are the same here, as in a scroll bar that is not being dragged.
    option.sliderPosition = value;
    option.sliderValue = value;
    option.state = QStyle::State_Enabled;
    // The orientation is stored twice, in its own field and as a state flag, and the two have to
    // agree.
    if (orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.subControls = QStyle::SC_All;
    option.palette = QApplication::palette();
    return option;
}

void TestStyleDraw::scrollBarMetrics_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("pageStep");
    // The two arrow buttons take 17 pixels each, which leaves 166 of 200 for the slider to travel
    // in. Its length is travel * page / (range + page), but at least 17: 166 * 10 / 110 = 15
    // becomes 17, and 166 * 100 / 200 = 83 stands.
    QTest::addColumn<int>("sliderLength");
    // The largest slider start, 17 + travel - length. For the first row this is 17 + 166 - 17 =
    // 166, for the second 17 + 166 - 83 = 100.
    QTest::addColumn<int>("sliderMax");

    QTest::newRow("17x200, 0-100 by 10") << QSize(17, 200) << 100 << 10 << 17 << 166;
    QTest::newRow("17x200, 0-100 by 100") << QSize(17, 200) << 100 << 100 << 83 << 100;
    QTest::newRow("minimum equals maximum") << QSize(17, 200) << 0 << 10 << 166 << 17;
    // A bar 44 high leaves a travel of 10, less than the minimum length. The slider then fills the
    // travel and cannot move, so its largest start equals its smallest.
    QTest::newRow("travel shorter than 17") << QSize(17, 44) << 100 << 10 << 10 << 17;
    // Range plus page step exceeds an int, as does the product with the travel. The result must
    // still be 166 / 2 = 83.
    QTest::newRow("huge range does not wrap") << QSize(17, 200) << INT_MAX << INT_MAX << 83 << 100;
}

void TestStyleDraw::scrollBarMetrics()
{
    QFETCH(QSize, size);
    QFETCH(int, maximum);
    QFETCH(int, pageStep);
    QFETCH(int, sliderLength);
    QFETCH(int, sliderMax);

    const QStyleOptionSlider option = scrollBarOption(Qt::Vertical, size, 0, maximum, pageStep, 0);
    int min = 0;
    int max = 0;
    int length = 0;
    int button = 0;
    m_style->scrollBarMetrics(&option, min, max, length, button);
    QCOMPARE(min, 17);
    QCOMPARE(button, 17);
    QCOMPARE(length, sliderLength);
    QCOMPARE(max, sliderMax);
    // The rectangles handed to widgets have to agree with the numbers from scrollBarMetrics().
    QCOMPARE(m_style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider)
                     .height(),
             sliderLength);
    QCOMPARE(m_style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove),
             QRect(0, 17, size.width(), size.height() - 34));
    QCOMPARE(m_style->pixelMetric(QStyle::PM_ScrollBarExtent), 17);
}

void TestStyleDraw::scrollBarHitTest_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("control");

    // With this range the slider is 17 long. At value 0 it covers y 17 to 33, so 34 is the first
    // pixel of the page below it. At value 100 it covers 166 to 182, and the lower button begins
    // at 183.
    QTest::newRow("y 10: sub line") << 0 << QPoint(8, 10) << int(QStyle::SC_ScrollBarSubLine);
    QTest::newRow("y 190: add line") << 0 << QPoint(8, 190) << int(QStyle::SC_ScrollBarAddLine);
    QTest::newRow("slider at the top") << 0 << QPoint(8, 20) << int(QStyle::SC_ScrollBarSlider);
    QTest::newRow("below the slider") << 0 << QPoint(8, 34) << int(QStyle::SC_ScrollBarAddPage);
    QTest::newRow("above the slider") << 50 << QPoint(8, 40) << int(QStyle::SC_ScrollBarSubPage);
    // Half of the 149 pixels from 17 to 166 is about 75, and 8 more is the middle of the slider.
    QTest::newRow("slider at the middle")
            << 50 << QPoint(8, 17 + 75 + 8) << int(QStyle::SC_ScrollBarSlider);
    QTest::newRow("slider at the end") << 100 << QPoint(8, 170) << int(QStyle::SC_ScrollBarSlider);
    QTest::newRow("last pixel") << 100 << QPoint(16, 199) << int(QStyle::SC_ScrollBarAddLine);
    // A bar 17 wide ends at x = 16 and one 200 high at y = 199, so this point and the next lie
    // just outside.
    QTest::newRow("outside") << 0 << QPoint(17, 100) << int(QStyle::SC_None);
    QTest::newRow("below") << 0 << QPoint(8, 200) << int(QStyle::SC_None);
}

void TestStyleDraw::scrollBarHitTest()
{
    QFETCH(int, value);
    QFETCH(QPoint, point);
    QFETCH(int, control);

    const QStyleOptionSlider option =
            scrollBarOption(Qt::Vertical, QSize(17, 200), 0, 100, 10, value);
    const QStyle::SubControl hit =
            m_style->hitTestComplexControl(QStyle::CC_ScrollBar, &option, point);
    QCOMPARE(int(hit), control);
    // The geometry agrees with the hit test.
    if (hit != QStyle::SC_None)
        QVERIFY(m_style->subControlRect(QStyle::CC_ScrollBar, &option, hit).contains(point));

    // And so does a real scroll bar, which moves by the control it was pressed on.
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 100);
    bar.setPageStep(10);
    bar.setValue(value);
    bar.ensurePolished();
    bar.resize(17, 200);
    // Released at once, before the bar's auto-repeat can start and move the value a second time.
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, point);
    // Buttons move by the single step of 1 and pages by 10, both kept within 0 to 100: the upper
    // button at value 0 leaves 0. A press on the slider or outside the bar leaves the value alone.
    int expected = value;
    if (control == QStyle::SC_ScrollBarSubLine)
        expected = qMax(value - 1, 0);
    else if (control == QStyle::SC_ScrollBarAddLine)
        expected = qMin(value + 1, 100);
    else if (control == QStyle::SC_ScrollBarSubPage)
        expected = qMax(value - 10, 0);
    else if (control == QStyle::SC_ScrollBarAddPage)
        expected = qMin(value + 10, 100);
    QCOMPARE(bar.value(), expected);
}

void TestStyleDraw::scrollBarDrawing_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("active"); // the active control, or SC_None
    QTest::addColumn<bool>("held"); // pressed; without it the pen only hovers
    QTest::addColumn<int>("addLineFrame");
    QTest::addColumn<int>("subLineFrame");
    QTest::addColumn<int>("pageLook");
    QTest::addColumn<int>("sliderLook");

    const int addLine = QStyle::SC_ScrollBarAddLine;
    const int slider = QStyle::SC_ScrollBarSlider;
    // Arrow frames come in groups of four, the upper button from 0 and the lower from 4, with 2
    // added for pressed and 3 for disabled. Page and slider have three looks: 0 normal, 1 pressed,
    // 2 disabled. Pressing affects the active part alone, while disabling changes the whole bar.
    QTest::newRow("normal") << true << int(QStyle::SC_None) << false << 4 << 0 << 0 << 0;
    QTest::newRow("add line pressed") << true << addLine << true << 6 << 0 << 0 << 0;
    QTest::newRow("sub line pressed")
            << true << int(QStyle::SC_ScrollBarSubLine) << true << 4 << 2 << 0 << 0;
    QTest::newRow("page pressed")
            << true << int(QStyle::SC_ScrollBarAddPage) << true << 4 << 0 << 1 << 0;
    QTest::newRow("slider pressed") << true << slider << true << 4 << 0 << 0 << 1;
    // Being the active part is not enough. Without the sunken state the bar looks as it does at
    // rest.
    QTest::newRow("add line hovered") << true << addLine << false << 4 << 0 << 0 << 0;
    QTest::newRow("slider hovered") << true << slider << false << 4 << 0 << 0 << 0;
    QTest::newRow("disabled") << false << int(QStyle::SC_None) << false << 7 << 3 << 2 << 2;
}

void TestStyleDraw::scrollBarDrawing()
{
    QFETCH(bool, enabled);
    QFETCH(int, active);
    QFETCH(bool, held);
    QFETCH(int, addLineFrame);
    QFETCH(int, subLineFrame);
    QFETCH(int, pageLook);
    QFETCH(int, sliderLook);

    QStyleOptionSlider option = scrollBarOption(Qt::Vertical, QSize(17, 200), 0, 100, 10, 0);
    if (!enabled)
        option.state &= ~QStyle::State_Enabled;
    option.activeSubControls = QStyle::SubControl(active);
    if (held)
        option.state |= QStyle::State_Sunken;
    const QImage image = paint(QSize(17, 200), [&](QPainter &p) {
        m_style->drawComplexControl(QStyle::CC_ScrollBar, &option, &p);
    });

    const QImage &arrows = slot(StyleImages::ScrollArrows);
    // The arrow frames are stacked in one picture, 17 rows each. Frame 6 starts at row 102, so its
    // middle is row 110. In the image the lower button starts at 183 and has its middle at 191.
    QCOMPARE(image.pixel(8, 8), arrows.pixel(8, 17 * subLineFrame + 8));
    QCOMPARE(image.pixel(0, 0), arrows.pixel(0, 17 * subLineFrame));
    QCOMPARE(image.pixel(8, 191), arrows.pixel(8, 17 * addLineFrame + 8));
    // The add page runs from 34 to 182, cut from the top of the shaft.
    const QImage &shaft = slot(StyleImages::ScrollShaftVertical);
    // The looks of the shaft lie side by side, 17 columns each. The first, a middle and the last
    // row of the page show that the picture is copied row by row without stretching.
    for (int y : { 34, 100, 182 })
        QCOMPARE(image.pixel(8, y), shaft.pixel(17 * pageLook + 8, y - 34));
    // Slider 17 long at 17: the first 8 rows from the top of its column, the
    // last 9 from the bottom.
    const QImage &thumb = slot(StyleImages::ScrollThumbVertical);
    // The thumb's looks also lie side by side. The slider's last row, 33, must come from the last
    // row of the picture, however tall that picture is.
    QCOMPARE(image.pixel(1, 17), thumb.pixel(17 * sliderLook + 1, 0));
    QCOMPARE(image.pixel(15, 33), thumb.pixel(17 * sliderLook + 15, thumb.height() - 1));
    // The grip, 8 x 8, at (4, 17 + 4).
    const int gripFrame = sliderLook == 0 ? 0 : sliderLook == 1 ? 2 : 3;
    // The normal, pressed and disabled looks 0, 1 and 2 correspond to grip frames 0, 2 and 3. The
    // grip is centred across the bar: (17 - 8) / 2 = 4.
    QCOMPARE(image.pixel(4, 21), topLeftMarker("SCROLLTHUMBGRIPPERVERTICAL", gripFrame));
    QCOMPARE(image.pixel(11, 28), bottomRightMarker("SCROLLTHUMBGRIPPERVERTICAL", gripFrame));
}

void TestStyleDraw::scrollBarSliderHalves()
{
    // A horizontal bar 100 x 17 whose slider is 60 long.
    QScrollBar bar(Qt::Horizontal);
    // Chosen for a long slider: of the 100 - 34 = 66 pixels of travel it takes 66 * 10 / (1 + 10)
    // = 60.
    bar.setRange(0, 1);
    bar.setPageStep(10);
    const QImage image = grabbed(bar, QSize(100, 17));
    QStyleOptionSlider option = scrollBarOption(Qt::Horizontal, QSize(100, 17), 0, 1, 10, 0);
    QCOMPARE(m_style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider),
             QRect(17, 0, 60, 17));

    const QImage &thumb = slot(StyleImages::ScrollThumbHorizontal);
    const int w = thumb.width();
    // The left 30 columns come from the start of the thumb picture and the right 30 from its end,
    // so both ends keep their shape whatever the picture's width. Every seventh column is sampled.
    for (int x = 0; x < 30; x += 7) {
        QCOMPARE(image.pixel(17 + x, 1), thumb.pixel(x, 1));
        QCOMPARE(image.pixel(17 + 30 + x, 15), thumb.pixel(w - 30 + x, 15));
    }
    // Both caps: the thumb's top-left marker at the start, its bottom-right at the end.
    QCOMPARE(image.pixel(17, 1), topLeftMarker("SCROLLTHUMBHORIZONTAL", 0));
    QCOMPARE(image.pixel(17 + 59, 15), bottomRightMarker("SCROLLTHUMBHORIZONTAL", 0));
    // The grip sits in the middle of the slider: (60 - 8) / 2 = 26 from its start and 4 from the
    // top.
    QCOMPARE(image.pixel(17 + 26, 4), topLeftMarker("SCROLLTHUMBGRIPPERHORIZONTAL", 0));
}

void TestStyleDraw::sliderHandle_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("tickAbove");
    QTest::addColumn<QSize>("size");
    // Orientation and tick side together choose one of four pictures. The sizes swap width and
    // height with the orientation.
    QTest::addColumn<QString>("picture");

    QTest::newRow("horizontal") << int(Qt::Horizontal) << false << QSize(11, 21)
                                << QStringLiteral("TRACKBARDOWN13");
    QTest::newRow("horizontal, ticks above")
            << int(Qt::Horizontal) << true << QSize(11, 21) << QStringLiteral("TRACKBARUP13");
    QTest::newRow("vertical") << int(Qt::Vertical) << false << QSize(21, 11)
                              << QStringLiteral("TRACKBARRIGHT13");
    QTest::newRow("vertical, ticks left")
            << int(Qt::Vertical) << true << QSize(21, 11) << QStringLiteral("TRACKBARLEFT13");
}

void TestStyleDraw::sliderHandle()
{
    QFETCH(int, orientation);
    QFETCH(bool, tickAbove);
    QFETCH(QSize, size);
    QFETCH(QString, picture);
    const QByteArray name = picture.toLatin1();

    const QPalette palette = QApplication::palette();
    // The canvas is two pixels larger than the handle, which is drawn at (1, 1). Its last pixel is
    // therefore at (width, height).
    const QImage image = paint(size + QSize(2, 2), [&](QPainter &p) {
        m_style->drawSlider(&p, 1, 1, size.width(), size.height(), palette,
                            Qt::Orientation(orientation), tickAbove, false);
    });
    QCOMPARE(image.pixel(1, 1), topLeftMarker(name, 0));
    QCOMPARE(image.pixel(size.width(), size.height()), bottomRightMarker(name, 0));
    QCOMPARE(image.pixel(5, 5), frameColor(name, 0));
}

void TestStyleDraw::sliderGroove()
{
    // A horizontal handle 15 high: 7 rows of the down-pointing handle, then
    // the bottom 8 rows of the up-pointing one's first frame.
    const QPalette palette = QApplication::palette();
    const QImage handle = paint(QSize(11, 15), [&](QPainter &p) {
        m_style->drawSlider(&p, 0, 0, 11, 15, palette, Qt::Horizontal, false, false);
    });
    // Rows 6 and 7 lie on either side of the seam between the two pictures, so checking both fixes
    // its position.
    QCOMPARE(handle.pixel(0, 0), topLeftMarker("TRACKBARDOWN13", 0));
    QCOMPARE(handle.pixel(5, 6), frameColor("TRACKBARDOWN13", 0));
    QCOMPARE(handle.pixel(5, 7), frameColor("TRACKBARUP13", 0));
    QCOMPARE(handle.pixel(10, 14), bottomRightMarker("TRACKBARUP13", 0));

    // The groove: a band 3 thick through the middle.
    const QImage groove = paint(QSize(40, 10), [&](QPainter &p) {
        m_style->drawSliderGroove(&p, 0, 0, 40, 10, palette, 0, Qt::Horizontal);
    });
    // In a height of 10 the band starts at (10 - 3) / 2 = 3 and ends in row 5. Rows 2 and 6 next
    // to it stay black.
    QCOMPARE(groove.pixel(0, 3), topLeftMarker("SLIDERTRACK", 0));
    QCOMPARE(groove.pixel(39, 5), bottomRightMarker("SLIDERTRACK", 0));
    QCOMPARE(groove.pixel(20, 2), qRgb(0, 0, 0));
    QCOMPARE(groove.pixel(20, 6), qRgb(0, 0, 0));
}

void TestStyleDraw::menuItemSize_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxIconWidth");
    // What the style adds to the text width of 40. A submenu and an accelerator both need 12 more
    // than plain text, 50 instead of 38, which makes the item 90 wide.
    QTest::addColumn<int>("extraWidth");
    QTest::addColumn<int>("heightOverFont"); // -1: height 3

    const int normal = int(QStyleOptionMenuItem::Normal);
    QTest::newRow("plain text") << normal << QStringLiteral("Open") << 0 << 38 << 9;
    QTest::newRow("submenu") << int(QStyleOptionMenuItem::SubMenu) << QStringLiteral("More") << 0
                             << 50 << 9;
    QTest::newRow("accelerator") << normal << QStringLiteral("Open\tCtrl+O") << 0 << 50 << 9;
    QTest::newRow("menu with icons") << normal << QStringLiteral("Open") << 20 << 4 + 26 + 14 << 9;
    QTest::newRow("wide icons") << normal << QStringLiteral("Open") << 30 << 36 + 14 << 9;
    QTest::newRow("separator") << int(QStyleOptionMenuItem::Separator) << QString() << 0 << 48
                               << -1;
}

void TestStyleDraw::menuItemSize()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(int, maxIconWidth);
    QFETCH(int, extraWidth);
    QFETCH(int, heightOverFont);

    QStyleOptionMenuItem item;
    item.menuItemType = QStyleOptionMenuItem::MenuItemType(type);
    item.text = text;
    item.maxIconWidth = maxIconWidth;
    // The expected height is taken from these metrics, so the item has to carry them.
    item.fontMetrics = QFontMetrics(QApplication::font());
    // A separator does not count the contents' width: it is 48 wide although the call below passes
    // 40. The passed height of 14 does not show in the results either, which are the font height
    // plus 9, or 3 for a separator.
    const int textWidth = type == QStyleOptionMenuItem::Separator ? 0 : 40;
    const QSize size = m_style->sizeFromContents(QStyle::CT_MenuItem, &item, QSize(40, 14));
    QCOMPARE(size.width(), textWidth + extraWidth);
    QCOMPARE(size.height(), heightOverFont < 0 ? 3 : item.fontMetrics.height() + heightOverFont);
}

void TestStyleDraw::menuItemHeightsInMenu()
{
    QMenu menu;
    QAction *open = menu.addAction(QStringLiteral("Open"));
    QAction *separator = menu.addSeparator();
    QAction *close = menu.addAction(QStringLiteral("Close"));
    menu.ensurePolished();
    QVERIFY(menu.hasMouseTracking());
    const int fontHeight = QFontMetrics(menu.font()).height();
    QCOMPARE(menu.actionGeometry(open).height(), fontHeight + 9);
    QCOMPARE(menu.actionGeometry(separator).height(), 3);
    // The separator's three rows lie between the items, so the second starts four below the last
    // row of the first.
    QCOMPARE(menu.actionGeometry(close).top(), menu.actionGeometry(open).bottom() + 4);
    // One-pixel frame, no margins: the first item starts at (1, 1).
    QCOMPARE(menu.actionGeometry(open).topLeft(), QPoint(1, 1));
    const QImage image = grabbed(menu, menu.sizeHint());
    // The frame has its own colour from the style's table, and the items' background reaches up to
    // it on the right.
    QCOMPARE(image.pixel(0, 0), entry(2).rgb());
    QCOMPARE(QColor(image.pixel(menu.width() - 2, 2)), QColor(252, 252, 249));
}

void TestStyleDraw::menuItemInActionFont()
{
    // An action with a font of its own is measured in it, and drawn in it.
    QMenu menu;
    menu.addAction(QStringLiteral("Small"));
    QAction *big = menu.addAction(QStringLiteral("Big"));
    QFont font = menu.font();
    // QFontInfo reports the pixel size actually in use. QFont itself answers -1 when its size was
    // given in points.
    font.setPixelSize(3 * QFontInfo(menu.font()).pixelSize());
    big->setFont(font);
    menu.ensurePolished();
    const QRect item = menu.actionGeometry(big);
    QCOMPARE(item.height(), QFontMetrics(font).height() + 9);

    const QImage image = grabbed(menu, menu.sizeHint());
    // Leaves out the item's first and last row, so that a dark neighbour or border row is not
    // counted as text.
    const QRect text = darkPixels(image, item.adjusted(0, 1, 0, -1));
    // The height of the ink is measured, not that of the item. Text drawn in the menu's normal
    // font could not reach this height even if the item had been measured correctly.
    QVERIFY2(text.height() > 2 * QFontMetrics(menu.font()).height(),
             qPrintable(QString::number(text.height())));
}

void TestStyleDraw::menuItemDrawing_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");

    QTest::newRow("plain") << false << true << false;
    QTest::newRow("active") << true << true << false;
    QTest::newRow("checked") << false << true << true;
    QTest::newRow("checked, disabled") << false << false << true;
    // A disabled item is not highlighted while active, so the plain look is expected here.
    QTest::newRow("active, disabled") << true << false << false;
}

void TestStyleDraw::menuItemDrawing()
{
    QFETCH(bool, active);
    QFETCH(bool, enabled);
    QFETCH(bool, checked);

    const QPalette palette = QApplication::palette();
    QStyleOptionMenuItem item;
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.checkType = QStyleOptionMenuItem::NonExclusive;
    item.checked = checked;
    item.palette = palette;
    const int w = 100;
    const int h = 22;
    const QImage image = paint(QSize(w, h), [&](QPainter &p) {
        m_style->drawPopupMenuItem(&p, true, 0, 0, &item, palette, active, enabled, 0, 0, w, h);
    });
    // c = 24: the check box from (2, 1), 20 x 20.
    const bool highlighted = active && enabled;
    // The highlight is a rectangle from (1, 1) to (98, 20), one pixel inside the item, with an
    // outline and a different fill.
    if (highlighted) {
        QCOMPARE(image.pixel(1, 1), entry(4).rgb());
        QCOMPARE(image.pixel(w - 2, h - 2), entry(4).rgb());
        QCOMPARE(image.pixel(60, 10), entry(3).rgb());
    } else {
        // Without the highlight the text area has the fixed menu background. The check column to
        // the left differs from it and depends on whether the item is checked.
        QCOMPARE(QColor(image.pixel(60, 10)), QColor(252, 252, 249));
        QCOMPARE(QColor(image.pixel(0, 0)),
                 palette.color(checked ? QPalette::Window : QPalette::Button));
    }
    if (checked) {
        // The outline of the check box is the same for enabled and disabled items. Only the mark
        // and the fill change.
        QCOMPARE(image.pixel(2, 1), entry(4).rgb());
        QCOMPARE(image.pixel(21, 20), entry(4).rgb());
        // The centre is (11, 10) after integer division. Three pixels to its left lies the check
        // mark, while five right and five down is inside the box but clear of the mark.
        const QPoint centre = QRect(2, 1, 20, 20).center();
        QCOMPARE(QColor(image.pixel(centre + QPoint(-3, 0))),
                 palette.color(enabled ? QPalette::ButtonText : QPalette::Mid));
        QCOMPARE(QColor(image.pixel(centre + QPoint(5, 5))),
                 enabled ? entry(5) : palette.color(QPalette::Window));
    }
}

// Progress bars and group boxes ---------------------------------------------

void TestStyleDraw::menuItemPieces()
{
    // Items 160 x 22 in a menu without icons: check column c = 24.
    const QPalette palette = QApplication::palette();
    const int w = 160;
    const int h = 22;
    // The items drawn here are inactive, so the highlight cannot hide the details checked below.
    // The tab argument is the width set aside for accelerators.
    auto drawItem = [&](const QStyleOptionMenuItem &item, int maxpmw, int tab, bool enabled) {
        return paint(QSize(w, h), [&](QPainter &p) {
            m_style->drawPopupMenuItem(&p, false, maxpmw, tab, &item, palette, false, enabled, 0, 0,
                                       w, h);
        });
    };
    QStyleOptionMenuItem item;
    item.palette = palette;

    // A separator: a line through the middle from c + 8 to the right end.
    item.menuItemType = QStyleOptionMenuItem::Separator;
    const QImage separator = drawItem(item, 0, 0, true);
    const QRgb line = qRgb(197, 194, 184);
    // The line starts at 24 + 8 = 32 and runs to the item's last column. One pixel further left,
    // or one row higher, the background shows, so the line is one pixel thick at the top. The
    // check column keeps the Window colour.
    QCOMPARE(separator.pixel(24 + 8, h / 2), line);
    QCOMPARE(separator.pixel(w - 1, h / 2), line);
    QCOMPARE(separator.pixel(24 + 7, h / 2), qRgb(252, 252, 249));
    QCOMPARE(separator.pixel(60, h / 2 - 1), qRgb(252, 252, 249));
    QCOMPARE(QColor(separator.pixel(10, h / 2)), palette.color(QPalette::Window));

    // A submenu: d = 9, the arrow around the centre of the square
    // (w - d - 8, 7, d, d).
    item.menuItemType = QStyleOptionMenuItem::SubMenu;
    item.text = QStringLiteral("More");
    // The square starts at 160 - 9 - 8 = 143, which puts its centre at (147, 11).
    const QPoint centre = QRect(w - 9 - 8, 7, 9, 9).center();
    for (bool enabled : { true, false }) {
        const QImage submenu = drawItem(item, 0, 0, enabled);
        const QColor arrow = palette.color(enabled ? QPalette::ButtonText : QPalette::Mid);
        // The arrow points right. Its column at -1 spans five rows, the next one three, and the
        // tip lies at +1, so +2 is background again.
        for (const QPoint &offset : { QPoint(-1, -2), QPoint(-1, 2), QPoint(0, -1), QPoint(1, 0) })
            QCOMPARE(QColor(submenu.pixel(centre + offset)), arrow);
        QCOMPARE(submenu.pixel(centre + QPoint(2, 0)), qRgb(252, 252, 249));
    }

    // An accelerator starts tab + 16 from the right end; the text at c + 5.
    item.menuItemType = QStyleOptionMenuItem::Normal;
    // The tab character separates the label from the accelerator, as in the text of a menu action.
    item.text = QStringLiteral("Open\tCtrl+O");
    const QFontMetrics fm(QApplication::font());
    const int tab = fm.horizontalAdvance(QStringLiteral("Ctrl+O"));
    const QImage accelerated = drawItem(item, 0, tab, true);
    const int accelX = w - tab - 16;
    const QRect text = darkPixels(accelerated, QRect(24, 0, accelX - 24, h));
    // Searched from 4 pixels before the expected start, so that an accelerator drawn too far left
    // would be noticed. The check on text.right() keeps the label out of that strip.
    const QRect accel = darkPixels(accelerated, QRect(accelX - 4, 0, w - accelX + 4, h));
    // Up to two pixels of tolerance, since a letter's ink may begin slightly right of its origin.
    QVERIFY(text.left() >= 24 + 5 && text.left() <= 24 + 5 + 2);
    QVERIFY(text.right() < accelX - 4);
    QVERIFY(accel.left() >= accelX && accel.left() <= accelX + 2);

    // An icon, centred in the check column of a menu with icons (c = 24).
    QPixmap red(16, 16);
    red.fill(Qt::red);
    item.text = QStringLiteral("Icon");
    item.icon = QIcon(red);
    const QImage withIcon = drawItem(item, 20, 0, true);
    // In a column 24 wide and an item 22 high the 16 x 16 icon starts at ((24 - 16) / 2, (22 - 16)
    // / 2) = (4, 3) and ends at (19, 18). The neighbouring pixels on both sides must not be red.
    QCOMPARE(withIcon.pixel(4, 3), qRgb(255, 0, 0));
    QCOMPARE(withIcon.pixel(19, 18), qRgb(255, 0, 0));
    QVERIFY(withIcon.pixel(3, 3) != qRgb(255, 0, 0));
    QVERIFY(withIcon.pixel(20, 18) != qRgb(255, 0, 0));
}

void TestStyleDraw::progressChunk_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    // The track leaves 2 pixels free on each side, so a bar 100 wide has 96 inside. The width is
    // the value's share of the range: 96 * (15 - 10) / (20 - 10) = 48 for the offset range.
    QTest::addColumn<int>("chunkWidth");

    QTest::newRow("half") << 0 << 100 << 50 << 48;
    QTest::newRow("empty") << 0 << 100 << 0 << 0;
    QTest::newRow("full") << 0 << 100 << 100 << 96;
    QTest::newRow("rounded") << 0 << 3 << 1 << 32;
    QTest::newRow("offset range") << 10 << 20 << 15 << 48;
    QTest::newRow("reset") << 0 << 100 << -1 << 0;
    // The product of width and value does not fit an int. Half of INT_MAX is also rounded down,
    // which makes the share slightly less than 48, and the result has to be 48 all the same.
    QTest::newRow("large range") << 0 << INT_MAX << INT_MAX / 2 << 48;
}

void TestStyleDraw::progressChunk()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, chunkWidth);

    QProgressBar bar;
    bar.setRange(minimum, maximum);
    // setValue() ignores a value below the minimum, so the state without progress has to be
    // reached through reset().
    if (value < minimum)
        bar.reset();
    else
        bar.setValue(value);
    const QImage image = grabbed(bar, QSize(100, 20));

    const QRgb chunk = frameColor("PROGRESSCHUNK", 0);
    QCOMPARE(image.pixel(0, 0), topLeftMarker("PROGRESSTRACKVERT", 0));
    QCOMPARE(image.pixel(99, 19), bottomRightMarker("PROGRESSTRACKVERT", 0));
    if (chunkWidth > 0) {
        // Tiled from (2, 2): the picture's marker repeats along the top row.
        QCOMPARE(image.pixel(2, 2), topLeftMarker("PROGRESSCHUNK", 0));
        // The last column of the chunk, in the middle and in row 17, the last row of the inside.
        QCOMPARE(image.pixel(2 + chunkWidth - 1, 2 + 8), chunk);
        QCOMPARE(image.pixel(2 + chunkWidth - 1, 2 + 15), chunk);
    }
    // The chunk must end exactly here. For an empty bar this is the first inside pixel, so the
    // check also shows that no chunk was drawn. The next three lines check the margin on the left,
    // top and bottom.
    QVERIFY(image.pixel(2 + chunkWidth, 2 + 8) != chunk);
    QVERIFY(image.pixel(1, 2 + 8) != chunk);
    QVERIFY(image.pixel(2, 1) != chunk);
    QVERIFY(image.pixel(2, 18) != chunk);

    // No percentage text: nothing in the text colour anywhere.
    const QRgb text = bar.palette().color(QPalette::Text).rgb();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2(image.pixel(x, y) != text, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
}

void TestStyleDraw::busyBlock_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("value");
    // The block moves right for 66 steps and then back, so a full round takes 132. Value 70 is 4
    // past the turn: 66 - 4 = 62, plus the margin of 2, is 64. Value 142 is 10 into the second
    // round and gives 12, like value 10.
    QTest::addColumn<int>("blockX");
    QTest::addColumn<int>("blockWidth");

    // 100 wide, chunk picture 10 wide: block 30, travel 66.
    QTest::newRow("value 70") << 100 << 70 << 64 << 30;
    QTest::newRow("value 10") << 100 << 10 << 12 << 30;
    QTest::newRow("value 0") << 100 << 0 << 2 << 30;
    QTest::newRow("right end") << 100 << 66 << 68 << 30;
    QTest::newRow("back home") << 100 << 132 << 2 << 30;
    QTest::newRow("second round") << 100 << 142 << 12 << 30;
    // Too narrow to travel: the block fills the inside, never more.
    QTest::newRow("no travel") << 34 << 20 << 2 << 30;
    // The inside is 24 - 4 = 20 wide, less than the block's 30, so the block is cut to 20 and
    // stays at the left margin.
    QTest::newRow("narrower than the block") << 24 << 50 << 2 << 20;
}

void TestStyleDraw::busyBlock()
{
    QFETCH(int, width);
    QFETCH(int, value);
    QFETCH(int, blockX);
    QFETCH(int, blockWidth);

    QProgressBar bar;
    // A range of 0 to 0 makes the bar busy. With this range setValue() accepts values outside it,
    // which the table relies on.
    bar.setRange(0, 0);
    bar.setValue(value);
    const QImage image = grabbed(bar, QSize(width, 20));
    const QRgb chunk = frameColor("PROGRESSCHUNK", 0);
    QCOMPARE(image.pixel(blockX, 2), topLeftMarker("PROGRESSCHUNK", 0));
    QCOMPARE(image.pixel(blockX + blockWidth - 1, 10), chunk);
    // The pixels on either side of the block are checked too, which pins down both its position
    // and its width.
    QVERIFY(image.pixel(blockX - 1, 10) != chunk);
    QVERIFY(image.pixel(blockX + blockWidth, 10) != chunk);
    QCOMPARE(image.pixel(width - 1, 19), bottomRightMarker("PROGRESSTRACKVERT", 0));
}

// The style treats QProgressBar itself differently from classes derived from it. The subclass must
// show neither the style's track nor the opaque paint attribute set when the exact class is
// polished.
void TestStyleDraw::progressBarSubclass()
{
    OwnProgressBar bar;
    bar.setRange(0, 100);
    bar.setValue(50);
    const QImage image = grabbed(bar, QSize(100, 20));
    QVERIFY(image.pixel(0, 0) != topLeftMarker("PROGRESSTRACKVERT", 0));
    QVERIFY(!bar.testAttribute(Qt::WA_OpaquePaintEvent));

    // The exact class repaints on every step, small ones included.
    QProgressBar exact;
    exact.setRange(0, 1000);
    exact.ensurePolished();
    QVERIFY(exact.testAttribute(Qt::WA_OpaquePaintEvent));
    exact.resize(100, 20);
    exact.show();
    // Paint events arrive only once the window is exposed. The counter is installed after that, so
    // the first painting is not mistaken for the one caused by setValue().
    QVERIFY(QTest::qWaitForWindowExposed(&exact));
    PaintCounter paints;
    exact.installEventFilter(&paints);
    // A thousandth of the bar: too small a step for Qt's own repaint test.
    exact.setValue(1);
    // The repaint is delivered through the event loop, so the check has to wait for it.
    QTRY_VERIFY(paints.count > 0);
}

void TestStyleDraw::groupBoxTitle_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("flat");

    QTest::newRow("left") << int(Qt::AlignLeft) << false;
    QTest::newRow("centre") << int(Qt::AlignHCenter) << false;
    QTest::newRow("right") << int(Qt::AlignRight) << false;
    QTest::newRow("flat") << int(Qt::AlignLeft) << true;
}

void TestStyleDraw::groupBoxTitle()
{
    QFETCH(int, alignment);
    QFETCH(bool, flat);

    QGroupBox box(QStringLiteral("Title"));
    box.setAlignment(alignment);
    box.setFlat(flat);
    const QImage image = grabbed(box, QSize(120, 60));

    const QFontMetrics fm(box.font());
    // The title's area includes a space on both sides of the text, which keeps the frame away from
    // the letters.
    const int tw = fm.horizontalAdvance(QStringLiteral("Title"))
            + 2 * fm.horizontalAdvance(QLatin1Char(' '));
    // The title starts 8 pixels from the left edge or ends 8 before the right one. When centred,
    // half its width is taken off the middle at 60.
    int x = 8;
    if (alignment == Qt::AlignHCenter)
        x = 120 / 2 - tw / 2;
    else if (alignment == Qt::AlignRight)
        x = 120 - tw - 8;
    const QRect title(x, 0, tw, fm.height());
    // The frame's top edge runs through the middle of the title's height, so the frame starts
    // below the top of the widget.
    const int frameTop = fm.height() / 2;

    int titlePixels = 0;
    for (int ty = title.top(); ty <= title.bottom(); ++ty) {
        for (int tx = title.left(); tx <= title.right(); ++tx) {
            const QRgb pixel = image.pixel(tx, ty);
            titlePixels += pixel == entry(1).rgb();
            // No pixel in the title's area may have the frame's colour: the frame is interrupted
            // there and does not run behind the text.
            QVERIFY(pixel != frameColor("GROUPBOX", 0));
        }
    }
    QVERIFY(titlePixels > 0);
    const QRgb background = box.palette().color(QPalette::Window).rgb();
    // A flat box draws no frame, so the places where its corner and lower edge would be keep the
    // background. The title checks above apply to it as well.
    if (flat) {
        QCOMPARE(image.pixel(0, frameTop), background);
        QCOMPARE(image.pixel(60, 59), background);
    } else {
        QCOMPARE(image.pixel(0, frameTop), topLeftMarker("GROUPBOX", 0));
        QCOMPARE(image.pixel(119, 59), bottomRightMarker("GROUPBOX", 0));
        // Directly left and right of the title the frame is back, so the gap is as wide as the
        // title area and no wider.
        QCOMPARE(image.pixel(title.left() - 1, frameTop), frameColor("GROUPBOX", 0));
        QCOMPARE(image.pixel(title.right() + 1, frameTop + 1), frameColor("GROUPBOX", 0));
        // The inside is the Window colour, not the picture's centre.
        QCOMPARE(image.pixel(60, 35), background);
    }
}

// The classes with Q_OBJECT are declared in a source file, not a header, so the generated moc code
// has to be included below them. Without it their meta-objects would be missing when linking.
VXM_TEST_MAIN(TestStyleDraw)
#include "tst_vxstyledraw.moc"
