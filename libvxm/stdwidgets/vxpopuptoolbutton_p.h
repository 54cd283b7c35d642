#ifndef VXM_VXPOPUPTOOLBUTTON_P_H
#define VXM_VXPOPUPTOOLBUTTON_P_H

// Not part of the toolkit's API: a helper of the toolkit's own tool bars.
// This header may change or go away without notice.

#include <QtCore/qpointer.h>
#include <QtWidgets/qmenu.h>
#include <QtWidgets/qtoolbutton.h>

// A tool button that opens its menu below itself a given delay after a
// press and comes up again when the menu closes. QToolButton's own menus
// have no delay of their own and draw an indicator arrow; here a release
// before the delay is an ordinary click and the button looks like any other.
class VxPopupToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit VxPopupToolButton(QWidget *parent = nullptr);

    void setPopup(QMenu *popup, int delay);
    QMenu *popup() const { return m_popup; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void openPopup();

    QPointer<QMenu> m_popup;
    int m_delay = 0;
};

#endif
