#ifndef VXM_VXPUSHBUTTON_H
#define VXM_VXPUSHBUTTON_H

#include <vxm/vxm_export.h>

#include <QtGui/qpixmap.h>
#include <QtWidgets/qpushbutton.h>

#include <memory>

class QMenu;
class VxPushButtonPrivate;

/*!
    The toolkit's push button: a tight size hint without room for a
    default-button indicator, a label that stays put when the button is
    pressed, a focus frame two pixels inside the edge and a menu arrow for
    buttons that carry a popup.
*/
class VXM_EXPORT VxPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit VxPushButton(QWidget *parent = nullptr, const char *name = nullptr);
    VxPushButton(const QString &text, QWidget *parent = nullptr, const char *name = nullptr);
    VxPushButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr,
                 const char *name = nullptr);
    ~VxPushButton() override;

    /*! The pixmap label; a non-null pixmap is shown instead of the text. */
    QPixmap pixmap() const;
    void setPixmap(const QPixmap &pixmap);

    /*!
        Gives the button a popup menu shown on press. A button with a popup
        is never auto-default and shows a menu arrow at its right edge; a
        null popup removes the menu look again.
    */
    void setPopup(QMenu *popup);
    QMenu *popup() const;

    QSize sizeHint() const override;

protected:
    /*! Draws the bevel, the label and the focus frame. */
    virtual void drawButton(QPainter *painter);
    /*! Draws the menu arrow, the icon and the text or pixmap. */
    virtual void drawButtonLabel(QPainter *painter);

    void paintEvent(QPaintEvent *event) override;

private:
    int menuIndicatorWidth(int height) const;

    std::unique_ptr<VxPushButtonPrivate> const d;
};

#endif
