#ifndef VXM_VXSELECTCOLORACTION_H
#define VXM_VXSELECTCOLORACTION_H

#include <vxm/vxm_export.h>

#include <QtCore/qlist.h>
#include <QtGui/qcolor.h>
#include <QtWidgets/qwidgetaction.h>

#include <memory>

class QMenu;
class QPushButton;
class QToolButton;
class VxColorPanel;
class VxSelectColorActionPrivate;

/*!
    An action for choosing a text, line or fill colour.

    Its icon shows the current colour in the bottom-right corner. On a tool
    bar, and on a push button it was added to with addTo(), pressing the
    button opens a menu holding a VxColorPanel; lifting the pen on a colour
    closes the menu, makes that colour current and emits activated(). A menu
    the action is added to shows it as an ordinary entry, which emits
    activated() with the current colour.
*/
class VXM_EXPORT VxSelectColorAction : public QWidgetAction
{
    Q_OBJECT

public:
    enum Type {
        TextColor = 0,  ///< "color_text", black, "Font Color"
        LineColor = 1,  ///< "color_line", black, "Line Color"
        FillColor = 2,  ///< "color_fill", white, "Fill Color"
        CustomColor = 3 ///< no icon, no texts and no colour until one is set
    };
    Q_ENUM(Type)

    explicit VxSelectColorAction(Type type, QObject *parent = nullptr,
                                 const char *name = nullptr);
    ~VxSelectColorAction() override;

    /*! The current colour; invalid for "no colour" or before one is set. */
    const QColor &color() const;
    /*! The menu holding the colour panel; owned by the action. */
    QMenu *menu() const;

    /*!
        Adds the action to \a widget. A push button gets the colour menu and
        the action's icon, and follows later colour changes until it is
        destroyed; tool bars and menus get the action itself. Returns false
        for any other widget.
    */
    virtual bool addTo(QWidget *widget);

public Q_SLOTS:
    /*! Makes \a color current and repaints the icon; emits nothing. */
    void setCurrentColor(const QColor &color);
    /*! Marks \a color in the panel; the current colour is left alone. */
    void setActiveColor(const QColor &color);
    /*! Emits activated() with the current colour. */
    virtual void activate();
    /*! Forgets the push button that sent the signal. */
    void removeButton();

Q_SIGNALS:
    /*! A colour was picked in the panel, or the action was triggered. */
    void activated(const QColor &color);

protected Q_SLOTS:
    /*! A hook for a colour dialog; does nothing. */
    void selectColorDialog();
    void panelColorSelected(const QColor &color);
    void panelReject();
    virtual void slotActivated();

protected:
    /*! A popup tool button for a tool bar; nothing elsewhere (menus show an entry). */
    QWidget *createWidget(QWidget *parent) override;

private:
    void init();
    void initToolButton(QToolButton *button);
    void updatePixmap();

    std::unique_ptr<VxSelectColorActionPrivate> const d;

    Q_DISABLE_COPY_MOVE(VxSelectColorAction)
};

#endif
