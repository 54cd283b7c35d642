/*
 * Checks the palette lookups in both directions: from an index to its colour and name, and from a
 * colour back to its name and cell number. Indexes start at 0, while colorIndex() answers with
 * cells that start at 1, so the two differ by one. Each data-driven test gets its rows from the
 * slot of the same name ending in _data, which Qt Test calls first. The tests only read the table,
 * so their order does not matter.
 */
#include <vxm/colortable.h>

#include <vxmtest.h>

#include <QtCore/qset.h>
#include <QtTest/qtest.h>

class TestColorTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entries_data();
    void entries();
    void everyEntryFindsItself();
    void outOfRange_data();
    void outOfRange();
    void nameOfColor_data();
    void nameOfColor();
    void indexOfColor_data();
    void indexOfColor();
};

void TestColorTable::entries_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("color");

    QTest::newRow("first") << 0 << "Black" << QColor(0, 0, 0);
    QTest::newRow("second") << 1 << "White" << QColor(255, 255, 255);
    QTest::newRow("blue") << 2 << "Blue" << QColor(0, 0, 255);
    QTest::newRow("red") << 6 << "Red" << QColor(255, 0, 0);
    QTest::newRow("50% black") << 11 << "50% Black" << QColor(127, 127, 127);
    QTest::newRow("one word") << 31 << "Light BlueGreen" << QColor(153, 204, 204);
    QTest::newRow("middle") << 49 << "Chartreuse" << QColor(153, 255, 0);
    QTest::newRow("last") << 98 << "Deep Blue" << QColor(51, 0, 204);
}

void TestColorTable::entries()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QColor, color);

    QCOMPARE(ColorTable::count(), 99);
    QCOMPARE(ColorTable::color(index), color);
    QVERIFY(ColorTable::color(index).isValid());
    QCOMPARE(ColorTable::colorName(index), name);
    QCOMPARE(ColorTable::colorName(color), name);
    // The result is a cell number, not an index: red has index 6 and gives 7. That leaves 0 free
    // for the colour panel's no-colour cell.
    QCOMPARE(ColorTable::colorIndex(color), index + 1);
}

// No two entries share a colour or a name, so every lookup leads back to its entry.
void TestColorTable::everyEntryFindsItself()
{
    // Equal values collapse in a set, so the sizes match count() at the end only if no colour and
    // no name occurs twice.
    QSet<QRgb> colors;
    QSet<QString> names;
    for (int i = 0; i < ColorTable::count(); ++i) {
        const QColor color = ColorTable::color(i);
        QVERIFY2(color.isValid(), qPrintable(QString::number(i)));
        QCOMPARE(color.alpha(), 255);
        QCOMPARE(ColorTable::colorIndex(color), i + 1);
        QCOMPARE(ColorTable::colorName(color), ColorTable::colorName(i));
        QVERIFY(!ColorTable::colorName(i).isEmpty());
        // A name of this form is what colorName() makes up for a colour outside the palette, so
        // here it would mean a failed lookup.
        QVERIFY(!ColorTable::colorName(i).startsWith(QLatin1String("R:")));
        colors.insert(color.rgb());
        names.insert(ColorTable::colorName(i));
    }
    QCOMPARE(colors.size(), ColorTable::count());
    QCOMPARE(names.size(), ColorTable::count());
}

void TestColorTable::outOfRange_data()
{
    QTest::addColumn<int>("index");

    QTest::newRow("-1") << -1;
    // Equal to count(), so it is the first index past the last entry.
    QTest::newRow("terminator") << 99;
    QTest::newRow("far") << 100000;
}

// Indexes outside the palette never read the terminator or beyond it.
void TestColorTable::outOfRange()
{
    QFETCH(int, index);

    QVERIFY(!ColorTable::color(index).isValid());
    QCOMPARE(ColorTable::colorName(index), QStringLiteral("Empty"));
}

void TestColorTable::nameOfColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("name");

    QTest::newRow("invalid") << QColor() << "Empty";
    QTest::newRow("unknown") << QColor(1, 2, 3) << "R:1 G:2 B:3";
    QTest::newRow("unknown, three digits") << QColor(128, 128, 128) << "R:128 G:128 B:128";
    QTest::newRow("unknown, zeros") << QColor(0, 0, 1) << "R:0 G:0 B:1";
    QTest::newRow("red") << QColor(255, 0, 0) << "Red";
    QTest::newRow("50% black") << QColor(127, 127, 127) << "50% Black";
    QTest::newRow("black") << QColor(0, 0, 0) << "Black";
    QTest::newRow("alpha ignored") << QColor(255, 0, 0, 0) << "Red";
    // This colour is stored as HSV, and QColor's own comparison treats it as different from
    // QColor(255, 0, 0). The lookup has to compare RGB values to find it.
    QTest::newRow("hsv spec") << QColor::fromHsv(0, 255, 255) << "Red";
    QTest::newRow("unknown, alpha ignored") << QColor(1, 2, 3, 10) << "R:1 G:2 B:3";
}

void TestColorTable::nameOfColor()
{
    QFETCH(QColor, color);
    QFETCH(QString, name);

    QCOMPARE(ColorTable::colorName(color), name);
}

void TestColorTable::indexOfColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("cell");

    QTest::newRow("black is the first cell") << QColor(0, 0, 0) << 1;
    QTest::newRow("blue") << QColor(0, 0, 255) << 3;
    QTest::newRow("deep blue") << QColor(51, 0, 204) << 99;
    QTest::newRow("invalid") << QColor() << -1;
    QTest::newRow("unknown") << QColor(1, 2, 3) << -1;
    // One step away from the entry (127, 127, 127): the match is exact, not the nearest colour.
    QTest::newRow("near 50% black") << QColor(128, 128, 128) << -1;
    QTest::newRow("transparent red") << QColor(255, 0, 0, 0) << 7;
}

void TestColorTable::indexOfColor()
{
    QFETCH(QColor, color);
    QFETCH(int, cell);

    QCOMPARE(ColorTable::colorIndex(color), cell);
}

VXM_TEST_MAIN(TestColorTable)
#include "tst_colortable.moc"
