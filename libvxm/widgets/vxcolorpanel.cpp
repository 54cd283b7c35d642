#include "vxcolorpanel.h"

#include "colortable.h"

#include <vxmstyle/vxdesktop.h>

#include <QtGui/qevent.h>
#include <QtGui/qpainter.h>
#include <QtGui/qpixmap.h>

namespace {

constexpr int columns = 10;
constexpr int cells = 100;

constexpr QColor edgeLineColor(165, 182, 222);
constexpr QColor bottomLineColor(222, 222, 222);

} // namespace

class VxColorPanelPrivate
{
public:
    int activeCell = 0;
    int scale = 1;
    int cellSize = 17;
    int innerSize = 18;
};

VxColorPanel::VxColorPanel(QWidget *parent, const char *name)
    : QWidget(parent), d(std::make_unique<VxColorPanelPrivate>())
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    d->scale = vxIs640x480Mode() ? 2 : 1;
    d->cellSize = 17 * d->scale;
    d->innerSize = 18 * d->scale;
    setFixedSize(sizeHint());
    // Every paint covers the whole panel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

VxColorPanel::~VxColorPanel() = default;

void VxColorPanel::setActiveColor(const QColor &color)
{
    d->activeCell = ColorTable::colorIndex(color);
    update();
}

QSize VxColorPanel::sizeHint() const
{
    return QSize(columns * d->cellSize, columns * d->cellSize);
}

void VxColorPanel::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (rect().contains(pos)) {
        const int cell = pos.x() / d->cellSize + columns * (pos.y() / d->cellSize);
        Q_EMIT selected(cell == 0 ? QColor() : ColorTable::color(cell - 1));
    }
    Q_EMIT reject();
}

void VxColorPanel::leaveEvent(QEvent *event)
{
    update();
    QWidget::leaveEvent(event);
}

void VxColorPanel::paintEvent(QPaintEvent *)
{
    const int s = d->scale;
    const int c = d->cellSize;
    const int swatch = d->innerSize - 8 * s;
    const int mark = 5 * s;

    // Drawn off screen and copied in one go, so a repaint never flickers.
    QPixmap buffer(size());
    buffer.fill(Qt::white);
    QPainter p(&buffer);
    const QPen black(Qt::black, 0);
    p.setPen(black);
    p.setBrush(Qt::NoBrush);

    for (int n = 0; n < cells; ++n) {
        const int x = (n % columns) * c;
        const int y = (n / columns) * c;

        // Lines fall on the neighbour's first column and row; widths stay one pixel.
        p.setPen(QPen(edgeLineColor, 0));
        p.drawLine(x + c, y, x + c, y + c);
        p.setPen(QPen(bottomLineColor, 0));
        p.drawLine(x + 3 * s, y + c, x + c - 3 * s, y + c);
        p.setPen(black);

        const QRect box(x + 4 * s, y + 4 * s, swatch, swatch);
        if (n == 0) {
            p.fillRect(box, Qt::white);
            p.drawRect(box.adjusted(0, 0, -1, -1));
            p.drawLine(box.topLeft(), box.bottomRight());
            p.drawLine(box.topRight(), box.bottomLeft());
            continue;
        }
        p.fillRect(box, ColorTable::color(n - 1));
        if (n == d->activeCell) {
            const QRect marker(x + 12 * s, y + 12 * s, mark, mark);
            p.fillRect(marker, Qt::black);
            p.setPen(QPen(Qt::white, 0));
            p.drawRect(marker.adjusted(0, 0, -1, -1));
            p.setPen(black);
        }
    }
    p.end();

    QPainter(this).drawPixmap(0, 0, buffer);
}
