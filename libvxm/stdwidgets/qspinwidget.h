#ifndef VXM_QSPINWIDGET_H
#define VXM_QSPINWIDGET_H

#include <vxm/vxm_export.h>

#include <QtWidgets/qwidget.h>

#include <memory>

class QSpinWidgetPrivate;

/*!
    A one-pixel frame around an editor widget with two stacked step buttons
    at its right edge. A press on a button emits its signal at once, again
    after 300 ms and then every 100 ms while the pen stays on the button.
    Under the toolkit style the buttons are drawn from the theme's images.
*/
class VXM_EXPORT QSpinWidget : public QWidget
{
    Q_OBJECT
public:
    enum ButtonSymbols { UpDownArrows, PlusMinus };

    explicit QSpinWidget(QWidget *parent = nullptr, const char *name = nullptr);
    ~QSpinWidget() override;

    /*! Puts \a editor inside the frame, left of the buttons, as the focus proxy. */
    void setEditWidget(QWidget *editor);
    QWidget *editWidget() const;

    QRect upRect() const;
    QRect downRect() const;

    /*! A disabled button is drawn disabled and ignores presses. */
    void setUpEnabled(bool enabled);
    void setDownEnabled(bool enabled);
    bool isUpEnabled() const;
    bool isDownEnabled() const;

    void setButtonSymbols(ButtonSymbols symbols);
    ButtonSymbols buttonSymbols() const;

    /*! Places the buttons and the editor: buttons (h / 2 - 1, at least 8) high, 8/5 as wide. */
    void arrange();

public Q_SLOTS:
    void stepUp();
    void stepDown();

Q_SIGNALS:
    void stepUpPressed();
    void stepDownPressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateDisplay();
    void repeat();

    std::unique_ptr<QSpinWidgetPrivate> const d;
    Q_DISABLE_COPY_MOVE(QSpinWidget)
};

#endif
