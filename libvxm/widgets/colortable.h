#ifndef VXM_COLORTABLE_H
#define VXM_COLORTABLE_H

#include <vxm/vxm_export.h>

#include <QtGui/qcolor.h>
#include <QtCore/qstring.h>

/*!
    The toolkit's fixed palette of 99 named colours.

    Entries are numbered 0 to 98 for color() and colorName(int); the colour
    panel numbers its cells 1 to 99 (the entry plus one, as colorIndex()
    returns), cell 0 being "no colour". Names are plain, untranslated texts.
*/
class VXM_EXPORT ColorTable
{
public:
    ColorTable() = delete;

    /*! The number of entries, 99. */
    static int count();
    /*! The entry \a index as an RGB colour; invalid outside 0 to count() - 1. */
    static QColor color(int index);
    /*! The name of the entry \a index; "Empty" outside 0 to count() - 1. */
    static QString colorName(int index);
    /*!
        "Empty" for an invalid colour, the name of the first entry with the
        same red, green and blue, or else "R:r G:g B:b" in decimal.
    */
    static QString colorName(const QColor &color);
    /*!
        The cell number (entry plus one) of the first entry with the same
        red, green and blue as \a color; -1 for an invalid or unknown colour.
    */
    static int colorIndex(const QColor &color);
};

#endif
