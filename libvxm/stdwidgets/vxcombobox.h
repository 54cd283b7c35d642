#ifndef VXM_VXCOMBOBOX_H
#define VXM_VXCOMBOBOX_H

#include <vxm/vxm_export.h>

#include <QtGui/qpixmap.h>
#include <QtWidgets/qwidget.h>

#include <memory>

class QLineEdit;
class QValidator;
class VxListBox;
class VxComboBoxPrivate;

/*!
    The toolkit's combo box, read-only or editable, with its items in a
    popup VxListBox. Any press opens the list and lifting the pen on an item
    chooses it; the list shows at most seven items; items that are not
    selectable cannot be chosen; the size hint follows the screen mode.
*/
class VXM_EXPORT VxComboBox : public QWidget
{
    Q_OBJECT
public:
    /*! Where an editable combo box puts the text typed into it. */
    enum Policy { NoInsertion, AtTop, AtCurrent, AtBottom, AfterCurrent, BeforeCurrent };
    Q_ENUM(Policy)

    explicit VxComboBox(QWidget *parent = nullptr, const char *name = nullptr);
    VxComboBox(bool editable, QWidget *parent = nullptr, const char *name = nullptr);
    ~VxComboBox() override;

    int count() const;

    /*! Inserts at \a index, or appends for a negative index; nothing past maxCount(). */
    void insertStringList(const QStringList &list, int index = -1);
    void insertItem(const QString &text, int index = -1);
    void insertItem(const QPixmap &pixmap, int index = -1);
    void insertItem(const QPixmap &pixmap, const QString &text, int index = -1);
    void removeItem(int index);
    void changeItem(const QString &text, int index);
    void changeItem(const QPixmap &pixmap, int index);
    void changeItem(const QPixmap &pixmap, const QString &text, int index);

    int currentItem() const;
    /*!
        Makes \a index current. An index out of range gives a warning and
        changes nothing; an item that is not selectable is ignored.
    */
    virtual void setCurrentItem(int index);
    QString currentText() const;
    QString text(int index) const;
    QPixmap pixmap(int index) const;

    bool autoResize() const;
    void setAutoResize(bool enable);

    /*! The most items the list shows without scrolling; 7 unless set. */
    int sizeLimit() const;
    void setSizeLimit(int limit);

    int maxCount() const;
    /*! Also removes the items beyond \a count. */
    void setMaxCount(int count);

    Policy insertionPolicy() const;
    void setInsertionPolicy(Policy policy);

    /*! The validator of an editable combo box's line edit. */
    const QValidator *validator() const;
    void setValidator(const QValidator *validator);

    /*! The popup list; installing another one empties the combo box. */
    VxListBox *listBox() const;
    virtual void setListBox(VxListBox *listBox);

    /*! The line edit of an editable combo box, else null. */
    QLineEdit *lineEdit() const;
    bool editable() const;

    bool autoCompletion() const;
    void setAutoCompletion(bool enable);

    bool duplicatesEnabled() const;
    void setDuplicatesEnabled(bool enable);

    QSize sizeHint() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    /*! Removes every item; the size hint is computed again afterwards. */
    void clear();
    void clearValidator();
    void clearEdit();
    void setEditText(const QString &text);
    /*! Opens the list below the combo box, or above it near the screen's bottom. */
    virtual void popup();

Q_SIGNALS:
    /*! An item was chosen, by the pen, the keyboard or typed text. */
    void activated(int index);
    void activated(const QString &text);
    /*! The current item moved without being chosen. */
    void highlighted(int index);
    void highlighted(const QString &text);
    /*! The text of an editable combo box changed. */
    void textChanged(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class VxComboBoxPrivate;

    void internalActivate(int index);
    void internalHighlight(int index);
    void returnPressed();

    std::unique_ptr<VxComboBoxPrivate> const d;
    Q_DISABLE_COPY_MOVE(VxComboBox)
};

#endif
