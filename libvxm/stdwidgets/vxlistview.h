#ifndef VXM_VXLISTVIEW_H
#define VXM_VXLISTVIEW_H

#include <vxm/vxm_export.h>

#include <QtCore/qlist.h>
#include <QtGui/qpixmap.h>
#include <QtWidgets/qtreewidget.h>

#include <memory>

class VxListView;
class VxListViewPrivate;

/*!
    An item of a VxListView with the classic item interface: the item sets
    its own height in setup(), measures and paints each cell itself and sorts
    by a text key. New items are inserted as the first child of their parent.
*/
class VXM_EXPORT VxListViewItem : public QTreeWidgetItem
{
public:
    enum { Type = QTreeWidgetItem::UserType + 1 };

    explicit VxListViewItem(VxListView *parent);
    explicit VxListViewItem(VxListViewItem *parent);
    VxListViewItem(VxListView *parent, VxListViewItem *after);
    VxListViewItem(VxListViewItem *parent, VxListViewItem *after);
    VxListViewItem(VxListView *parent, const QString &label0,
                   const QString &label1 = QString(), const QString &label2 = QString(),
                   const QString &label3 = QString());
    VxListViewItem(VxListViewItem *parent, const QString &label0,
                   const QString &label1 = QString(), const QString &label2 = QString(),
                   const QString &label3 = QString());
    ~VxListViewItem() override;

    /*!
        Computes the item's height: the larger of the view's font height and
        the tallest column pixmap, plus twice the item margin, rounded up to
        an even number. Called before the item is first laid out and after
        every font change of the view.
    */
    virtual void setup();
    int height() const;
    void setHeight(int height);

    /*! The width the item needs in \a column. */
    virtual int width(const QFontMetrics &fm, const VxListView *view, int column) const;

    /*!
        Paints one cell; the painter's origin is the cell's top-left corner,
        the cell is \a width pixels wide and height() high.
    */
    virtual void paintCell(QPainter *painter, const QPalette &palette, int column, int width,
                           int alignment);

    /*! The text the view sorts by; the column's text unless overridden. */
    virtual QString key(int column, bool ascending) const;

    /*!
        Opens or closes the item. The view calls it whenever the user opens
        or closes the item too, after the item is already shown open, so an
        override may fill in children first and then call the base.
    */
    virtual void setOpen(bool open);
    bool isOpen() const;

    /*! Shows the expand box even while the item has no children. */
    void setExpandable(bool expandable);
    bool isExpandable() const;

    void setSelectable(bool selectable);
    bool isSelectable() const;

    /*! A pixmap drawn at its own size in front of the column's text. */
    void setPixmap(int column, const QPixmap &pixmap);
    QPixmap pixmap(int column) const;

    VxListView *listView() const;
    VxListViewItem *parent() const;
    VxListViewItem *firstChild() const;
    VxListViewItem *nextSibling() const;
    VxListViewItem *itemAbove() const;
    VxListViewItem *itemBelow() const;
    int depth() const;

    bool operator<(const QTreeWidgetItem &other) const override;
    void setData(int column, int role, const QVariant &value) override;

protected:
    /*! For subclasses that need their own item type. */
    VxListViewItem(int type, VxListView *parent);
    VxListViewItem(int type, VxListViewItem *parent);

    /*! Called when the user opened the item; the default calls setOpen(true). */
    virtual void opened();
    /*! Called when the user closed the item; the default calls setOpen(false). */
    virtual void closed();

private:
    friend class VxListView;
    friend class VxListViewDelegate;

    void ensureSetUp();
    int siblingIndex() const;
    static void indexChildren(const QTreeWidgetItem *parent);

    int m_height = 0;
    bool m_configured = false;
    // The place among the siblings when last looked up; checked before use.
    mutable int m_index = -1;
    // Equal to the view's rename round while the row waits in its list of renamed rows.
    quint64 m_renameRound = 0;
};

/*!
    A list view item with a check box in front of its first column. A press
    on the box or the Space key on the current item toggles it.
*/
class VXM_EXPORT VxCheckListItem : public VxListViewItem
{
public:
    enum { Type = QTreeWidgetItem::UserType + 2 };
    enum CheckType { CheckBox };

    VxCheckListItem(VxListView *parent, const QString &text, CheckType type = CheckBox);
    VxCheckListItem(VxListViewItem *parent, const QString &text, CheckType type = CheckBox);
    ~VxCheckListItem() override;

    bool isOn() const;
    virtual void setOn(bool on);

    int width(const QFontMetrics &fm, const VxListView *view, int column) const override;
    void paintCell(QPainter *painter, const QPalette &palette, int column, int width,
                   int alignment) override;

    /*! The box's rectangle in the coordinates of the item's first cell. */
    QRect boxRect() const;

protected:
    /*! Called after the state changed. */
    virtual void stateChange(bool on);

private:
    bool m_on = false;
};

/*!
    The toolkit's list view: a tree of VxListViewItem rows that size and
    paint themselves, dotted branch lines with expand boxes that grow with
    the font, a small size hint and the classic signals.
*/
class VXM_EXPORT VxListView : public QTreeWidget
{
    Q_OBJECT
public:
    explicit VxListView(QWidget *parent = nullptr, const char *name = nullptr);
    ~VxListView() override;

    /*! Appends a column; a negative width sizes it to its contents. */
    int addColumn(const QString &label, int width = -1);
    void removeColumn(int column);
    int columns() const;
    void setColumnText(int column, const QString &label);
    void setColumnWidth(int column, int width);
    void setColumnAlignment(int column, int alignment);
    int columnAlignment(int column) const;

    /*!
        Sorts by \a column, which may lie beyond the last column (items then
        keep their order unless key() says otherwise); -1 stops sorting.
    */
    void setSorting(int column, bool ascending = true);
    int sortColumn() const;
    bool ascending() const;
    /*! Sorts now. */
    void sort();
    /*!
        Sorts now if rows were added or renamed since the last sort. The
        view does this before it paints and in firstChild(), setCurrentItem()
        and ensureItemVisible(); call it before walking the rows with a
        QTreeWidgetItemIterator. itemBelow(), itemAbove() and nextSibling()
        take in added rows but leave renamed rows where they are until then,
        so a walk that renames the rows it passes sees each row once.
    */
    void ensureSorted() const;

    void setTreeStepSize(int step);
    int treeStepSize() const;
    int itemMargin() const;

    VxListViewItem *firstChild() const;
    VxListViewItem *currentItem() const;
    /*! Makes \a item current; in multi selection it is not selected by this. */
    void setCurrentItem(VxListViewItem *item);
    /*! The selected item in single selection, else null. */
    VxListViewItem *selectedItem() const;
    void setSelected(VxListViewItem *item, bool selected);
    bool isSelected(const VxListViewItem *item) const;
    void ensureItemVisible(const VxListViewItem *item);
    VxListViewItem *itemAt(const QPoint &viewportPos) const;

    using QTreeWidget::selectAll;
    /*! Selects every item, or clears the selection. */
    void selectAll(bool select);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /*! Removes every item without reporting selection or current changes. */
    void clear();

Q_SIGNALS:
    /*! A press and release on the same item, or both on empty space (null). */
    void clicked(VxListViewItem *item);
    void returnPressed(VxListViewItem *item);
    void selectionChanged();
    void selectionChanged(VxListViewItem *item);
    /*! The current item changed; after a removal, once the rows are gone. */
    void currentChanged(VxListViewItem *item);
    void expanded(VxListViewItem *item);
    void collapsed(VxListViewItem *item);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void drawBranches(QPainter *painter, const QRect &rect,
                      const QModelIndex &index) const override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;

private:
    friend class VxListViewItem;
    friend class VxListViewDelegate;

    static VxListViewItem *toItem(QTreeWidgetItem *item);
    static int siblingIndexOf(const QTreeWidgetItem *node);
    QTreeWidgetItem *parentOf(const QTreeWidgetItem *node) const;
    void markUnsorted();
    void markRenamed(VxListViewItem *item);
    void scheduleSort();
    void forgetRenamed();
    void settleOrder(bool renamed) const;
    bool isInPlace(const VxListViewItem *item) const;
    bool isOrdered(const QTreeWidgetItem *parent) const;
    bool sortsBefore(const QTreeWidgetItem *lower, const QTreeWidgetItem *upper) const;
    void reconfigureItems();
    void relayCurrentChanged();
    bool isOnCheckBox(const VxListViewItem *item, const QPoint &viewportPos) const;

    std::unique_ptr<VxListViewPrivate> const d;
};

#endif
