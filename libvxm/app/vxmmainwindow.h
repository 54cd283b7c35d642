#ifndef VXM_VXMMAINWINDOW_H
#define VXM_VXMMAINWINDOW_H

#include <vxm/vxm_export.h>

#include <QtWidgets/qmainwindow.h>

#include <memory>

class QAction;
class VxmMainWindowPrivate;

/*!
    The base of an application's main window.

    It makes three actions, which it places nowhere: "Selvamo" (about),
    "zoomin" and "zoomout"; find them with action(). Tool bars are never
    movable. The zoom keys call zoomin() and zoomout(), and a turn between
    portrait and landscape calls rotate(); all three do nothing here and are
    meant to be overridden.
*/
class VXM_EXPORT VxmMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    /*! Starts out vertical when the desktop is no wider than high. */
    explicit VxmMainWindow(QWidget *parent = nullptr, const char *name = nullptr,
                           Qt::WindowFlags flags = {});
    ~VxmMainWindow() override;

    /*!
        Makes an action named \a name, a child of this window, with the text
        \a text and, when \a iconName is given, that icon. When \a receiver
        and \a slot (as SLOT() gives it) are both given, triggering the action
        calls the slot.
    */
    QAction *createAction(const char *name, const char *iconName, QObject *receiver,
                          const char *slot, bool toggle, const QString &text);
    /*! The action named \a name, or null. */
    QAction *action(const char *name) const;

    /*!
        Snaps \a size to the zoom table 8, 10, 12, 14, 16, 18, 20, 24, 36: a
        size in the table stays, any other goes to the next smaller entry when
        \a down is true, else to the next larger, and beyond the ends to the
        end. Enables "zoomin" unless the result is the largest size and
        "zoomout" unless it is the smallest.
    */
    int fontSize(int size, bool down);

protected Q_SLOTS:
    /*! Shows the about box once the current event has been handled. */
    void about();
    /*! Called by the "zoomin" action and the zoom-in key; does nothing here. */
    virtual void zoomin();
    /*! Called by the "zoomout" action and the zoom-out key; does nothing here. */
    virtual void zoomout();
    /*! Called when the window turned between portrait and landscape; does nothing here. */
    virtual void rotate();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::unique_ptr<VxmMainWindowPrivate> const d;

    Q_DISABLE_COPY_MOVE(VxmMainWindow)
};

#endif
