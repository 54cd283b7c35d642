#include "vxmmainwindow.h"

#include "applogging_p.h"

#include <vxm/vxabout.h>
#include <vxm/vxicon.h>
#include <vxmstyle/vxdesktop.h>

#include <QtCore/qcoreapplication.h>
#include <QtGui/qaction.h>
#include <QtGui/qevent.h>
#include <QtWidgets/qtoolbar.h>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Posted to the window itself, so that the about box opens only after the
// event that asked for it has been handled.
constexpr QEvent::Type aboutEvent = QEvent::User;

// The handheld's own zoom keys. In Qt these numbers are the printable
// characters U+2010 and U+200F, so Qt's named zoom keys are taken as well.
constexpr int platformZoomInKey = 0x2010;
constexpr int platformZoomOutKey = 0x200f;

constexpr std::array<int, 9> fontSizes = { 8, 10, 12, 14, 16, 18, 20, 24, 36 };

bool isVertical(const QSize &size)
{
    return size.width() <= size.height();
}

} // namespace

class VxmMainWindowPrivate
{
public:
    explicit VxmMainWindowPrivate(int vertical) : vertical(vertical) { }

    // 1 while the window is no wider than high; a resize that flips it calls rotate().
    int vertical;
};

VxmMainWindow::VxmMainWindow(QWidget *parent, const char *name, Qt::WindowFlags flags)
    : QMainWindow(parent, flags),
      d(std::make_unique<VxmMainWindowPrivate>(isVertical(vxDesktopSize()) ? 1 : 0))
{
    if (name)
        setObjectName(QLatin1String(name));
    createAction("Selvamo", "Selvamo", this, SLOT(about()), false, tr("About") + " ..."_L1);
    createAction("zoomin", "viewmag+", this, SLOT(zoomin()), false, tr("Zoom In"));
    createAction("zoomout", "viewmag-", this, SLOT(zoomout()), false, tr("Zoom Out"));
}

VxmMainWindow::~VxmMainWindow() = default;

QAction *VxmMainWindow::createAction(const char *name, const char *iconName, QObject *receiver,
                                     const char *slot, bool toggle, const QString &text)
{
    auto *action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    action->setText(text);
    if (iconName && *iconName)
        action->setIcon(VxIcon::icon(QLatin1String(iconName), false));
    action->setCheckable(toggle);
    if (receiver && slot)
        connect(action, SIGNAL(triggered()), receiver, slot);
    return action;
}

QAction *VxmMainWindow::action(const char *name) const
{
    return findChild<QAction *>(QLatin1String(name));
}

int VxmMainWindow::fontSize(int size, bool down)
{
    int result = size;
    if (std::find(fontSizes.begin(), fontSizes.end(), size) == fontSizes.end()) {
        if (down) {
            const auto larger = std::lower_bound(fontSizes.begin(), fontSizes.end(), size);
            result = larger == fontSizes.begin() ? fontSizes.front() : *(larger - 1);
        } else {
            const auto larger = std::upper_bound(fontSizes.begin(), fontSizes.end(), size);
            result = larger == fontSizes.end() ? fontSizes.back() : *larger;
        }
    }
    if (QAction *zoomIn = action("zoomin"))
        zoomIn->setEnabled(result != fontSizes.back());
    if (QAction *zoomOut = action("zoomout"))
        zoomOut->setEnabled(result != fontSizes.front());
    return result;
}

void VxmMainWindow::about()
{
    QCoreApplication::postEvent(this, new QEvent(aboutEvent));
}

void VxmMainWindow::zoomin() { }

void VxmMainWindow::zoomout() { }

void VxmMainWindow::rotate() { }

bool VxmMainWindow::event(QEvent *event)
{
    switch (event->type()) {
    case aboutEvent: {
        const VxAbout box;
        return true;
    }
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
        // Qt 6 has no window-wide switch for movable tool bars; catch each one
        // as it arrives (added) or is first shown (polished after construction).
        if (auto *toolBar = qobject_cast<QToolBar *>(static_cast<QChildEvent *>(event)->child()))
            toolBar->setMovable(false);
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void VxmMainWindow::keyPressEvent(QKeyEvent *event)
{
    QMainWindow::keyPressEvent(event);
    switch (event->key()) {
    case platformZoomInKey:
    case Qt::Key_ZoomIn:
        event->accept();
        zoomin();
        break;
    case platformZoomOutKey:
    case Qt::Key_ZoomOut:
        event->accept();
        zoomout();
        break;
    default:
        break;
    }
}

void VxmMainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    const int vertical = isVertical(size()) ? 1 : 0;
    if (vertical != d->vertical) {
        d->vertical = vertical;
        rotate();
        qCDebug(lcVxmApp, "Rotate, now %s", vertical ? "Vertical" : "Horizontal");
    }
}
