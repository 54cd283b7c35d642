// Progress bars and group boxes.

#include "vxstyle.h"
#include "vxstyledraw_p.h"

#include <QtGui/qregion.h>
#include <QtWidgets/qstyleoption.h>

using namespace VxStyleDraw;

namespace {

// Left free on all four sides between the trough's edge and the fill, so the inside is 4 pixels
// narrower and lower than the bar.
constexpr int progressInset = 2;
constexpr int busyBlockChunks = 3;
constexpr int groupBoxTitleIndent = 8;
constexpr int groupBoxBorder = 4;

QPixmap chunkPixmap(const QImage &chunk, int width, int height)
{
    return VxStyle::generateTiledButton(QSize(width, height), chunk, 0, 1, 0, 0, 6, 5, nullptr);
}

} // namespace

void VxStyle::drawProgressBar(const QStyleOptionProgressBar *bar, QPainter *painter) const
{
    const QRect r = bar->rect;
    const int w = r.width();
    const int h = r.height();
    // The backing store already double-buffers, so the trough is drawn in place.
    const QPixmap trough = generateButton(r.size(), slotImage(this, StyleImages::ProgressTrack), 0,
                                          1, 4, 4, 3, 3, nullptr);
    if (!trough.isNull())
        painter->drawPixmap(r.topLeft(), trough);

    const QImage &chunk = slotImage(this, StyleImages::ProgressChunk);
    // Taken in 64 bits, as the distance from a large negative minimum to a large maximum does not
    // fit an int.
    const qint64 total = qint64(bar->maximum) - bar->minimum;
    const qint64 progress = qint64(bar->progress) - bar->minimum;
    const int inner = w - 2 * progressInset;
    const QPoint at = r.topLeft() + QPoint(progressInset, progressInset);

    if (total != 0) {
        // Adding half of total rounds to the nearest pixel: with inner 96, total 100 and progress
        // 33 this is (3168 + 50) / 100 = 32. A progress just below the minimum gives 0 or less and
        // draws no fill.
        const qint64 width = (progress * inner + total / 2) / total;
        if (width > 0) {
            // The cap holds a progress beyond the maximum inside the trough.
            const QPixmap fill =
                    chunkPixmap(chunk, int(qMin<qint64>(width, inner)), h - 2 * progressInset);
            if (!fill.isNull())
                painter->drawPixmap(at, fill);
        }
        return;
    }

    // Busy: a block three chunks wide runs to the right end and back as the
    // value grows. A bar too narrow for it to travel shows it over the whole
    // inside instead, so that it never leaves the bar.
    int block = busyBlockChunks * chunk.width();
    const int travel = inner - block;
    int position = 0;
    if (travel > 0) {
        // One period is the way there and back. With inner 96 and a block of 24, travel is 72 and
        // period 144; progress 100 is past the right end, so the block stands at 144 - 100 = 44 on
        // its way back.
        const qint64 period = 2 * qint64(travel);
        qint64 m = progress % period;
        // The remainder takes the sign of progress, so a value below the minimum has to be brought
        // back into 0 to period - 1.
        if (m < 0)
            m += period;
        position = int(m <= travel ? m : period - m);
    } else {
        // A bar narrower than its two insets has a negative inside.
        block = qMax(inner, 0);
    }
    const QPixmap fill = chunkPixmap(chunk, block, h - 2 * progressInset);
    if (!fill.isNull())
        painter->drawPixmap(at + QPoint(position, 0), fill);
}

void VxStyle::drawGroupBox(const QStyleOptionGroupBox *box, QPainter *painter,
                           const QWidget *widget) const
{
    // Asked through proxy(), so that a proxy style that moves the frame is followed here too.
    const QRect frame = proxy()->subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget);
    painter->save();
    if (!box->text.isEmpty()) {
        const QFontMetrics &fm = box->fontMetrics;
        const int h = fm.height();
        // One space on either side keeps the frame's line off the text.
        const int tw = fm.size(Qt::TextShowMnemonic, box->text).width()
                + 2 * fm.horizontalAdvance(QLatin1Char(' '));
        int x;
        if (box->textAlignment & Qt::AlignHCenter)
            x = frame.width() / 2 - tw / 2;
        else if (box->textAlignment & Qt::AlignRight)
            x = frame.width() - tw - groupBoxTitleIndent;
        else
            x = groupBoxTitleIndent;
        const QRect title(box->rect.x() + x, box->rect.y(), tw, h);
        painter->setPen(themeColor(this, GroupBoxTitleColor, box->palette));
        // Drawn before the clip below is set, as that clip leaves out the title's own rectangle.
        painter->drawText(title, Qt::AlignCenter | Qt::TextShowMnemonic, box->text);
        // The frame passes behind the title.
        painter->setClipRegion(QRegion(box->rect).subtracted(title), Qt::IntersectClip);
    }
    if (!(box->features & QStyleOptionFrame::Flat)) {
        const QColor background = box->palette.color(QPalette::Window);
        const QPixmap tiles = generateTiledButton(
                frame.size(), slotImage(this, StyleImages::GroupBox), 0, 1, groupBoxBorder,
                groupBoxBorder, groupBoxBorder, groupBoxBorder, &background);
        if (!tiles.isNull())
            painter->drawPixmap(frame.topLeft(), tiles);
    }
    // Takes back both the title's pen and the clip, which would otherwise cut off later drawing.
    painter->restore();
}
