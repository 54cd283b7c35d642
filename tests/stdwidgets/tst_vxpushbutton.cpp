/*
 * Checks the push button's size hint, its part in a dialog's default handling and the pixels it
 * paints. The size tests work out the expected hint from font metrics, icon or pixmap size and
 * fixed margins, then compare it with the button's answer. The painting tests grab a button in two
 * states, or two buttons, and compare the images through pixelsOf or differences. Where keyboard
 * focus matters, a window is shown and waited for first, because a widget in an inactive window
 * does not report focus.
 */
#include <vxm/vxpushbutton.h>

#include <vxmtest.h>

#include <QtGui/qpainter.h>
#include <QtWidgets/qdialog.h>
#include <QtWidgets/qmenu.h>
#include <QtWidgets/qstyle.h>
#include <QtWidgets/qstyleoption.h>

// Qt Test runs the private slots; one ending in _data fills the table for its namesake, and its
// column names and types must match the QFETCH calls there.
class TestVxPushButton : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sizeHint_data();
    void sizeHint();
    void popupSizeHint();
    void popupIsNeverDefault();
    void labelDoesNotShift_data();
    void labelDoesNotShift();
    void focusFrameKeepsTwoPixels();
    void menuArrowAtTheRightEdge();
};

static QIcon solidIcon(QSize size, QColor colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

void TestVxPushButton::sizeHint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<QSize>("pixmapSize");

    // QSize() is -1 by -1 and so not valid, which is how a row says it has no icon or pixmap.
    QTest::newRow("text") << QStringLiteral("OK") << QSize() << QSize();
    QTest::newRow("mnemonic") << QStringLiteral("&Cancel") << QSize() << QSize();
    QTest::newRow("icon only") << QString() << QSize(16, 16) << QSize();
    QTest::newRow("icon and text") << QStringLiteral("Open") << QSize(16, 16) << QSize();
    QTest::newRow("tall icon and text") << QStringLiteral("Open") << QSize(16, 40) << QSize();
    QTest::newRow("pixmap") << QStringLiteral("ignored") << QSize() << QSize(30, 20);
    QTest::newRow("nothing") << QString() << QSize() << QSize();
}

void TestVxPushButton::sizeHint()
{
    QFETCH(QString, text);
    QFETCH(QSize, iconSize);
    QFETCH(QSize, pixmapSize);

    VxPushButton button(text);
    if (iconSize.isValid())
        button.setIcon(solidIcon(iconSize, Qt::blue));
    if (pixmapSize.isValid()) {
        QPixmap pixmap(pixmapSize);
        pixmap.fill(Qt::green);
        button.setPixmap(pixmap);
    }

    int w = 0;
    int h = 0;
    // A pixmap takes the place of the text: 30 x 20 gives 38 x 28, whatever the text says.
    if (pixmapSize.isValid()) {
        w = pixmapSize.width() + 8;
        h = pixmapSize.height() + 8;
    } else if (!text.isEmpty()) {
        // TextShowMnemonic leaves the ampersand out of the measured width. Text 16 pixels high
        // adds 16 / 8 = 2 in both directions, so the height becomes 16 + 2 + 8 = 26.
        const QSize sz = button.fontMetrics().size(Qt::TextShowMnemonic, text);
        w = sz.width() + 12 + sz.height() / 8;
        h = sz.height() + sz.height() / 8 + 8;
    }
    if (iconSize.isValid()) {
        // Alone, a 16 x 16 icon gives 24 x 24. Beside text it adds 16 + 4 to the width, and the
        // height grows only if the icon needs more than the text.
        w = w == 0 ? iconSize.width() + 8 : w + iconSize.width() + 4;
        h = qMax(h, iconSize.height() + 8);
    }
    QCOMPARE(button.sizeHint(), QSize(w, h));
}

void TestVxPushButton::popupSizeHint()
{
    VxPushButton plain(QStringLiteral("Colour"));
    VxPushButton withPopup(QStringLiteral("Colour"));
    QMenu menu;
    withPopup.setPopup(&menu);

    const int h = plain.sizeHint().height();
    QStyleOptionButton option;
    option.initFrom(&withPopup);
    option.rect = QRect(0, 0, 50, h);
    const int indicator =
            withPopup.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, &withPopup);
    QVERIFY(indicator > 0);
    QCOMPARE(withPopup.sizeHint(), plain.sizeHint() + QSize(indicator, 0));

    withPopup.setPopup(nullptr);
    QCOMPARE(withPopup.sizeHint(), plain.sizeHint());
}

void TestVxPushButton::popupIsNeverDefault()
{
    QDialog dialog;
    auto *plain = new VxPushButton(QStringLiteral("Plain"), &dialog);
    auto *withPopup = new VxPushButton(QStringLiteral("Menu"), &dialog);
    plain->move(0, 0);
    withPopup->move(0, 40);
    QMenu menu;
    withPopup->setPopup(&menu);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    // The plain button is the counter-check: it must become the default on focus, or the popup
    // button's staying out would prove nothing.
    plain->setFocus();
    QTRY_VERIFY(plain->hasFocus());
    QVERIFY(plain->isDefault());
    withPopup->setFocus();
    QTRY_VERIFY(withPopup->hasFocus());
    QVERIFY(!withPopup->autoDefault());
    QVERIFY(!withPopup->isDefault());
}

// Scans row by row, so the first point is the leftmost of the topmost row and two lists can be
// compared directly. Only exact matches count; antialiased edge pixels are left out.
static QList<QPoint> pixelsOf(const QImage &image, QRgb colour)
{
    QList<QPoint> points;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour)
                points.append(QPoint(x, y));
        }
    }
    return points;
}

void TestVxPushButton::labelDoesNotShift_data()
{
    QTest::addColumn<bool>("withIcon");
    QTest::newRow("text") << false;
    QTest::newRow("icon and text") << true;
}

void TestVxPushButton::labelDoesNotShift()
{
    QFETCH(bool, withIcon);

    VxPushButton button(QStringLiteral("MMMM"));
    QPalette palette = button.palette();
    palette.setColor(QPalette::ButtonText, QColor(255, 0, 0));
    button.setPalette(palette);
    if (withIcon)
        button.setIcon(solidIcon(QSize(16, 16), QColor(0, 0, 255)));
    button.resize(100, 40);

    const QImage up = button.grab().toImage();
    button.setDown(true);
    const QImage down = button.grab().toImage();

    const QRgb textColour = qRgb(255, 0, 0);
    QVERIFY(!pixelsOf(up, textColour).isEmpty());
    QCOMPARE(pixelsOf(down, textColour), pixelsOf(up, textColour));
    if (withIcon) {
        const QList<QPoint> icon = pixelsOf(up, qRgb(0, 0, 255));
        QCOMPARE(icon.size(), 16 * 16);
        // An icon beside text starts 4 pixels from the left and is centred vertically: (40 - 16) /
        // 2 = 12.
        QCOMPARE(icon.first(), QPoint(4, (40 - 16) / 2));
        QCOMPARE(pixelsOf(down, qRgb(0, 0, 255)), icon);
    }
}

// Returns the smallest rectangle around the pixels that differ, null if none do. The loops use the
// size of a, so b must be at least as large.
static QRect differences(const QImage &a, const QImage &b)
{
    QRect bounds;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

void TestVxPushButton::focusFrameKeepsTwoPixels()
{
    QWidget window;
    auto *button = new VxPushButton(QString(), &window);
    auto *other = new VxPushButton(QStringLiteral("x"), &window);
    other->move(0, 50);
    button->resize(60, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    // The button has no text, and the other one holds the focus here, so the two grabs differ by
    // what focus adds.
    const QImage unfocused = button->grab().toImage();
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    const QImage focused = button->grab().toImage();

    const QRect changed = differences(unfocused, focused);
    QVERIFY(!changed.isEmpty());
    QVERIFY2(QRect(2, 2, 56, 26).contains(changed),
             qPrintable(QStringLiteral("focus frame drawn at %1,%2 %3x%4")
                                .arg(changed.x()).arg(changed.y())
                                .arg(changed.width()).arg(changed.height())));
}

void TestVxPushButton::menuArrowAtTheRightEdge()
{
    VxPushButton plain;
    VxPushButton withPopup;
    QMenu menu;
    withPopup.setPopup(&menu);
    plain.resize(80, 30);
    withPopup.resize(80, 30);

    const QRect changed = differences(plain.grab().toImage(), withPopup.grab().toImage());
    QStyleOptionButton option;
    option.initFrom(&withPopup);
    const int dx = withPopup.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option,
                                                  &withPopup);
    QVERIFY(!changed.isEmpty());
    // With an indicator 12 pixels wide the arrow may use columns 68 to 75, which leaves four free
    // at the right edge.
    QVERIFY(QRect(80 - dx, 2, dx - 4, 26).contains(changed));
}

VXM_TEST_MAIN(TestVxPushButton)
#include "tst_vxpushbutton.moc"
