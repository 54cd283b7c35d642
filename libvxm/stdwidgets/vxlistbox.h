#ifndef VXM_VXLISTBOX_H
#define VXM_VXLISTBOX_H

#include <vxm/vxm_export.h>

#include <QtGui/qpixmap.h>
#include <QtWidgets/qlistwidget.h>

#include <memory>

class VxListBox;
class VxListBoxPrivate;

/*!
    An item of a VxListBox that measures and paints itself. The painter
    handed to paint() has its origin at the item's top-left corner and its
    pen set to the text or highlighted-text colour.
*/
class VXM_EXPORT VxListBoxItem : public QListWidgetItem
{
public:
    enum { Type = QListWidgetItem::UserType };

    /*! Appends the item to \a listBox when one is given. */
    explicit VxListBoxItem(VxListBox *listBox = nullptr, int type = Type);
    ~VxListBoxItem() override;

    virtual QPixmap pixmap() const;
    virtual int height(const VxListBox *listBox) const;
    virtual int width(const VxListBox *listBox) const;
    virtual void paint(QPainter *painter) = 0;

    VxListBox *listBox() const;
    void setSelectable(bool selectable);
    bool isSelectable() const;
    bool isCurrent() const;
};

/*! A text item: as high as the font plus 2, as wide as the text plus 6. */
class VXM_EXPORT VxListBoxText : public VxListBoxItem
{
public:
    enum { Type = QListWidgetItem::UserType + 1 };

    explicit VxListBoxText(VxListBox *listBox, const QString &text = QString());
    explicit VxListBoxText(const QString &text = QString());
    ~VxListBoxText() override;

    int height(const VxListBox *listBox) const override;
    int width(const VxListBox *listBox) const override;
    void paint(QPainter *painter) override;
};

/*! A pixmap item with an optional text to the right of the pixmap. */
class VXM_EXPORT VxListBoxPixmap : public VxListBoxItem
{
public:
    enum { Type = QListWidgetItem::UserType + 2 };

    VxListBoxPixmap(VxListBox *listBox, const QPixmap &pixmap);
    VxListBoxPixmap(VxListBox *listBox, const QPixmap &pixmap, const QString &text);
    explicit VxListBoxPixmap(const QPixmap &pixmap);
    VxListBoxPixmap(const QPixmap &pixmap, const QString &text);
    ~VxListBoxPixmap() override;

    QPixmap pixmap() const override;
    int height(const VxListBox *listBox) const override;
    int width(const VxListBox *listBox) const override;
    void paint(QPainter *painter) override;

private:
    QPixmap m_pixmap;
};

/*!
    The toolkit's list box: items that size and paint themselves, laid out
    in a grid of one or more columns by the classic list box modes, with
    small size hints and the classic signals.
*/
class VXM_EXPORT VxListBox : public QListWidget
{
    Q_OBJECT
public:
    enum LayoutMode { FixedNumber, FitToWidth, FitToHeight = FitToWidth, Variable };

    explicit VxListBox(QWidget *parent = nullptr, const char *name = nullptr,
                       Qt::WindowFlags flags = {});
    ~VxListBox() override;

    /*! Inserts \a item at \a index, or appends it when \a index is out of range. */
    void insertItem(VxListBoxItem *item, int index = -1);
    void insertItem(const QString &text, int index = -1);
    void insertItem(const QPixmap &pixmap, int index = -1);
    void insertItem(const QPixmap &pixmap, const QString &text, int index = -1);
    void insertStringList(const QStringList &list, int index = -1);
    void removeItem(int index);
    /*! Replaces the item at \a index; the list box takes \a item over. */
    void changeItem(VxListBoxItem *item, int index);

    QString text(int index) const;
    QPixmap pixmap(int index) const;
    VxListBoxItem *item(int index) const;
    int index(const VxListBoxItem *item) const;

    /*! The current item's index, or -1. */
    int currentItem() const;
    QString currentText() const;
    /*! Makes an item current; in multi selection it is not selected by this. */
    void setCurrentItem(int index);
    void setCurrentItem(VxListBoxItem *item);
    void ensureCurrentVisible();

    bool isSelected(int index) const;
    void setSelected(int index, bool selected);
    using QListWidget::selectAll;
    void selectAll(bool select);

    /*! Sets how rows are laid out; the row mode then decides the grid. */
    void setRowMode(LayoutMode mode);
    void setRowMode(int rows);
    LayoutMode rowMode() const;
    /*! Sets how columns are laid out; the column mode then decides the grid. */
    void setColumnMode(LayoutMode mode);
    void setColumnMode(int columns);
    LayoutMode columnMode() const;
    int numRows() const;
    int numColumns() const;
    void setVariableWidth(bool variable);
    bool variableWidth() const;
    void setVariableHeight(bool variable);
    bool variableHeight() const;

    /*! Lays the items out again, now when \a doLayout is set, else soon. */
    void triggerUpdate(bool doLayout);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void doItemsLayout() override;

public Q_SLOTS:
    /*! Removes every item without reporting selection or current changes. */
    void clear();

Q_SIGNALS:
    void highlighted(int index);
    void selected(int index);
    void selectionChanged();
    void currentChanged(VxListBoxItem *item);
    /*! A press and release on the same item, or both on empty space (null). */
    void clicked(VxListBoxItem *item);
    void doubleClicked(VxListBoxItem *item);
    void returnPressed(VxListBoxItem *item);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    friend class VxListBoxDelegate;
    friend class VxListBoxItem;

    static VxListBoxItem *toItem(QListWidgetItem *item);

    std::unique_ptr<VxListBoxPrivate> const d;
};

#endif
