/*
 * Looks up colours in a constant table in both directions: from an entry number to a colour or
 * name, and from a colour back to its entry. Entry numbers count from 0, but colorIndex() returns
 * the panel's cell number, which is one higher. Searches by colour go through entryOf(). The
 * functions share no mutable state and can be called in any order.
 */
#include "colortable.h"

using namespace Qt::StringLiterals;

namespace {

// One row of the palette. Its position in the table is the entry number, so inserting a row
// renumbers those after it.
struct Entry
{
    unsigned char red;
    unsigned char green;
    unsigned char blue;
    // Must not be empty for a colour, since an empty name is taken as the end of the table.
    const char *name;
};

// The empty name ends the table; it is never a colour of the palette.
constexpr Entry entries[] = {
    { 0, 0, 0, "Black" },
    { 255, 255, 255, "White" },
    { 0, 0, 255, "Blue" },
    { 0, 255, 255, "Cyan" },
    { 0, 255, 0, "Green" },
    { 255, 255, 0, "Yellow" },
    { 255, 0, 0, "Red" },
    { 25, 25, 25, "90% Black" },
    { 51, 51, 51, "80% Black" },
    { 76, 76, 76, "70% Black" },
    { 102, 102, 102, "60% Black" },
    { 127, 127, 127, "50% Black" },
    { 153, 153, 153, "40% Black" },
    { 178, 178, 178, "30% Black" },
    { 204, 204, 204, "20% Black" },
    { 229, 229, 229, "10% Black" },
    { 255, 0, 255, "Magenta" },
    { 153, 0, 204, "Purple" },
    { 255, 102, 0, "Orange" },
    { 255, 153, 204, "Pink" },
    { 102, 51, 51, "Dark Brown" },
    { 204, 204, 255, "Powder Blue" },
    { 153, 153, 255, "Pastel Blue" },
    { 102, 153, 255, "Baby Blue" },
    { 102, 102, 255, "Electric Blue" },
    { 102, 102, 204, "Twilight Blue" },
    { 0, 51, 153, "Navy Blue" },
    { 0, 0, 102, "Deep Navy Blue" },
    { 51, 102, 153, "Desert Blue" },
    { 0, 204, 255, "Sky Blue" },
    { 153, 255, 255, "Ice Blue" },
    { 153, 204, 204, "Light BlueGreen" },
    { 102, 153, 153, "Ocean Green" },
    { 51, 102, 102, "Moss Green" },
    { 0, 51, 51, "Dark Green" },
    { 0, 102, 51, "Forest Green" },
    { 0, 153, 51, "Grass Green" },
    { 51, 153, 102, "Kentucky Green" },
    { 51, 204, 102, "Light Green" },
    { 51, 204, 51, "Spring Green" },
    { 102, 255, 204, "Turquoise" },
    { 51, 204, 153, "Sea Green" },
    { 153, 204, 153, "Faded Green" },
    { 204, 255, 204, "Ghost Green" },
    { 153, 255, 153, "Mint Green" },
    { 102, 153, 102, "Army Green" },
    { 102, 153, 51, "Avocado Green" },
    { 153, 204, 51, "Martian Green" },
    { 153, 204, 102, "Dull Green" },
    { 153, 255, 0, "Chartreuse" },
    { 204, 255, 102, "Moon Green" },
    { 51, 51, 0, "Murky Green" },
    { 102, 102, 51, "Olive Drab" },
    { 153, 153, 102, "Khaki" },
    { 153, 153, 51, "Olive" },
    { 204, 204, 51, "Banana Yellow" },
    { 255, 255, 102, "Light Yellow" },
    { 255, 255, 153, "Chalk" },
    { 255, 255, 204, "Pale Yellow" },
    { 153, 102, 51, "Brown" },
    { 204, 102, 51, "Red Brown" },
    { 204, 153, 51, "Gold" },
    { 255, 102, 51, "Autumn Orange" },
    { 255, 153, 51, "Light Orange" },
    { 255, 153, 102, "Peach" },
    { 255, 204, 0, "Deep Yellow" },
    { 255, 204, 153, "Sand" },
    { 102, 51, 0, "Walnut" },
    { 153, 0, 0, "Ruby Red" },
    { 204, 51, 0, "Brick Red" },
    { 255, 102, 102, "Tropical Pink" },
    { 255, 153, 153, "Soft Pink" },
    { 255, 204, 204, "Faded Pink" },
    { 153, 51, 102, "Crimson" },
    { 204, 51, 102, "Regal Red" },
    { 204, 51, 153, "Deep Rose" },
    { 255, 0, 102, "Neon Red" },
    { 255, 102, 153, "Deep Pink" },
    { 255, 51, 153, "Hot Pink" },
    { 204, 102, 153, "Dusty Rose" },
    { 102, 0, 102, "Plum" },
    { 153, 0, 153, "Deep Violet" },
    { 255, 153, 255, "Light Violet" },
    { 204, 102, 204, "Violet" },
    { 153, 102, 153, "Dusty Plum" },
    { 204, 153, 204, "Pale Purple" },
    { 153, 51, 204, "Majestic Purple" },
    { 204, 51, 255, "Neon Purple" },
    { 204, 102, 255, "Light Purple" },
    { 153, 102, 204, "Twilight Violet" },
    { 204, 153, 255, "Easter Purple" },
    { 51, 0, 102, "Deep Purple" },
    { 102, 51, 153, "Grape" },
    { 153, 102, 255, "Blue Violet" },
    { 153, 0, 255, "Blue Purple" },
    { 102, 0, 204, "Deep River" },
    { 102, 51, 255, "Deep Azure" },
    { 51, 0, 153, "Storm Blue" },
    { 51, 0, 204, "Deep Blue" },
    { 0, 0, 0, "" },
};

// Runs at compile time to set paletteSize. If the closing row were missing, the loop would read
// past the array, which a constant expression may not do, so the build would fail.
constexpr int entryCount()
{
    int n = 0;
    while (entries[n].name[0] != '\0')
        ++n;
    return n;
}

constexpr int paletteSize = entryCount();
// Adding or removing a row stops the build here until the number is changed too.
static_assert(paletteSize == 99, "the palette has 99 colours");

// Table order, first match; the terminator is never reached.
int entryOf(const QColor &color)
{
    // An invalid QColor reads as 0, 0, 0 and would otherwise match Black.
    if (!color.isValid())
        return -1;
    const int red = color.red();
    const int green = color.green();
    const int blue = color.blue();
    for (int i = 0; i < paletteSize; ++i) {
        const Entry &e = entries[i];
        // Alpha takes no part, so a half-transparent 255, 0, 0 is still found as Red, entry 6.
        if (e.red == red && e.green == green && e.blue == blue)
            return i;
    }
    return -1;
}

} // namespace

int ColorTable::count()
{
    return paletteSize;
}

QColor ColorTable::color(int index)
{
    if (index < 0 || index >= paletteSize)
        return QColor();
    const Entry &e = entries[index];
    return QColor(e.red, e.green, e.blue);
}

QString ColorTable::colorName(int index)
{
    // An index out of range becomes an invalid colour and so yields "Empty". The name is found by
    // colour: if two rows had equal values, both would get the first row's name.
    return colorName(color(index));
}

QString ColorTable::colorName(const QColor &color)
{
    // Tested before the search, because entryOf() returns -1 for invalid and unlisted colours
    // alike and the text would become "R:0 G:0 B:0".
    if (!color.isValid())
        return u"Empty"_s;
    const int entry = entryOf(color);
    if (entry >= 0)
        return QString::fromLatin1(entries[entry].name);
    return u"R:%1 G:%2 B:%3"_s.arg(color.red()).arg(color.green()).arg(color.blue());
}

int ColorTable::colorIndex(const QColor &color)
{
    const int entry = entryOf(color);
    // Blue, entry 2, gives cell 3. Without the test an unlisted colour would give -1 + 1 = 0, the
    // cell for "no colour".
    return entry < 0 ? -1 : entry + 1;
}
