#ifndef VXM_Q3SPINBOX_H
#define VXM_Q3SPINBOX_H

#include <vxm/q3rangecontrol.h>
#include <vxm/qspinwidget.h>
#include <vxm/vxm_export.h>

#include <QtWidgets/qwidget.h>

#include <memory>

class QLineEdit;
class QValidator;
class Q3SpinBoxPrivate;

/*!
    An integer spin box: a right-aligned line edit in a QSpinWidget, a range
    with a line step, optional wrapping, a prefix, a suffix and a text shown
    for the minimum. Return in the editor takes the typed value and emits
    returnPressed().
*/
class VXM_EXPORT Q3SpinBox : public QWidget, public Q3RangeControl
{
    Q_OBJECT
public:
    enum ButtonSymbols { UpDownArrows, PlusMinus };

    explicit Q3SpinBox(QWidget *parent = nullptr, const char *name = nullptr);
    /*! A range with \a step as both line and page step and the minimum as value. */
    Q3SpinBox(int minValue, int maxValue, int step = 1, QWidget *parent = nullptr,
              const char *name = nullptr);
    ~Q3SpinBox() override;

    /*! The text shown, prefix and suffix included. */
    QString text() const;
    QString prefix() const;
    QString suffix() const;
    /*! The text without prefix, suffix and surrounding blanks. */
    QString cleanText() const;

    /*! Shown instead of the number while the value is the minimum. */
    void setSpecialValueText(const QString &text);
    QString specialValueText() const;

    /*! With wrapping, a step past one end goes to the other end. */
    void setWrapping(bool on);
    bool wrapping() const;

    void setButtonSymbols(ButtonSymbols symbols);
    ButtonSymbols buttonSymbols() const;

    void setValidator(const QValidator *validator);
    const QValidator *validator() const;

    void setMinValue(int minValue);
    void setMaxValue(int maxValue);
    void setLineStep(int step);

    QRect upRect() const;
    QRect downRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    /*! Sets the value, dropping any text typed and not yet taken. */
    void setValue(int value);
    void setPrefix(const QString &text);
    void setSuffix(const QString &text);
    /*! Takes any typed text, then steps up by one line step. */
    void stepUp();
    void stepDown();
    void selectAll();

Q_SIGNALS:
    void valueChanged(int value);
    void valueChanged(const QString &text);
    /*! Return was pressed in the editor, after any typed value was taken. */
    void returnPressed();

protected:
    virtual QString mapValueToText(int value);
    virtual int mapTextToValue(bool *ok);
    QString currentValueText();

    virtual void updateDisplay();
    /*! Takes the value from the edited text. */
    virtual void interpretText();

    QLineEdit *editor() const;

    void valueChange() override;
    void rangeChange() override;
    void stepChange() override;

    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void changeEvent(QEvent *event) override;

protected Q_SLOTS:
    /*! Marks the text as edited. */
    void textChanged();

private:
    void initSpinBox();

    std::unique_ptr<Q3SpinBoxPrivate> const d;
    Q_DISABLE_COPY_MOVE(Q3SpinBox)
};

#endif
