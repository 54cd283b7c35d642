#ifndef VXM_VXCOLORPANEL_H
#define VXM_VXCOLORPANEL_H

#include <vxm/vxm_export.h>

#include <QtWidgets/qwidget.h>

#include <memory>

class QColor;
class VxColorPanelPrivate;

/*!
    The colour table as a grid of ten by ten cells: cell 0 stands for "no
    colour", cells 1 to 99 show ColorTable's entries 0 to 98.

    The choice is made where the pen is lifted: a release on a cell emits
    selected() and then reject(); a release outside the panel only reject().
    Cells are 17 pixels square, 34 on a desktop exactly 640 or 480 pixels
    wide (decided at construction); the panel has that fixed size times ten.
*/
class VXM_EXPORT VxColorPanel : public QWidget
{
    Q_OBJECT

public:
    explicit VxColorPanel(QWidget *parent = nullptr, const char *name = nullptr);
    ~VxColorPanel() override;

    /*!
        Marks the cell that shows \a color. An invalid colour, or one not in
        the table, leaves no cell marked.
    */
    void setActiveColor(const QColor &color);

    /*! Ten cells square, the fixed size. */
    QSize sizeHint() const override;

Q_SIGNALS:
    /*! The pen was lifted on a cell; an invalid colour for the no-colour cell. */
    void selected(const QColor &color);
    /*! Follows every release, on the panel or outside it. */
    void reject();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<VxColorPanelPrivate> const d;

    Q_DISABLE_COPY_MOVE(VxColorPanel)
};

#endif
