#ifndef VXMSTYLE_VXSTYLE_H
#define VXMSTYLE_VXSTYLE_H

#include <vxmstyle/vxmstyle_export.h>

#include <QtCore/qlist.h>
#include <QtCore/qset.h>
#include <QtGui/qcolor.h>
#include <QtGui/qimage.h>
#include <QtGui/qpixmap.h>
#include <QtWidgets/qproxystyle.h>

#include <memory>

class QAction;
class QStyleOptionButton;
class QStyleOptionGroupBox;
class QStyleOptionMenuItem;
class QStyleOptionProgressBar;
class QStyleOptionSlider;
class QStyleOptionTab;
class StyleImages;
class VxStylePrivate;

/*!
    The toolkit's widget style: the Windows style with one of three bitmap
    themes ("HOMESTEAD", "BLUE", "METALLIC") chosen by settings file "vxm",
    group "Style", key "id". Its object name is always "xp".
*/
class VXMSTYLE_EXPORT VxStyle : public QProxyStyle
{
    Q_OBJECT
public:
    VxStyle();
    ~VxStyle() override;

    // Theme, palette, images (vxstyle.cpp)
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;
    //! Installs the theme palette as the application palette and appends the six theme colours.
    void polish(QApplication *app) override;
    void unpolish(QApplication *app) override;

    //! The theme image set, 25 images by slot (see StyleImages::Slot).
    const StyleImages *images() const;
    //! The theme colours; entries 0 to 5 after polish(QApplication *), empty before.
    QList<QColor> colors() const;

    /*!
        A \a size button from frame \a frame of the \a frameCount frames of
        \a strip, by the nine-slice rule: corners as they are, edges and
        centre stretched. With a \a fill colour the centre is that colour.
        Pixels no piece covers are transparent; an empty size gives a null pixmap.
    */
    static QPixmap generateButton(const QSize &size, const QImage &strip, int frame,
                                  int frameCount, int left, int right, int top, int bottom,
                                  const QColor *fill);
    //! As generateButton(), with edges and centre tiled instead of stretched.
    static QPixmap generateTiledButton(const QSize &size, const QImage &strip, int frame,
                                       int frameCount, int left, int right, int top, int bottom,
                                       const QColor *fill);

private:
    void initImages();
    void initScrollBarPixmaps();
    bool loadSharedMemoryImage();

    std::unique_ptr<VxStylePrivate> const d;

public:
    // Drawing, metrics, widget polishing (vxstyledraw*.cpp)
    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl subControl, const QWidget *widget = nullptr) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                     const QPoint &pos,
                                     const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                           const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr, QStyleHintReturn *returnData = nullptr) const override;

    // The painters behind the entry points above. Each draws into the given
    // rectangle with a painter that is already set up; the colour roles are
    // those of the palette's current group.

    //! A bevel button: frame 4 (sunken) or 1 of the tool-button strip. \a fill is not used.
    void drawButton(QPainter *painter, int x, int y, int w, int h, const QPalette &palette,
                    bool sunken = false, const QBrush *fill = nullptr) const;
    //! The same as drawButton(), reached through the style so that a subclass's applies.
    void drawBevelButton(QPainter *painter, int x, int y, int w, int h, const QPalette &palette,
                         bool sunken = false, const QBrush *fill = nullptr) const;
    /*!
        A tool button: frame 4 when \a sunken, frame 1 when \a fill is the
        palette's Window brush, otherwise nothing; nothing at all when \a x is negative.
    */
    void drawToolButton(QPainter *painter, int x, int y, int w, int h, const QPalette &palette,
                        bool sunken = false, const QBrush *fill = nullptr) const;
    /*!
        A frame: a one-pixel outline in colour entry 0 for a \a widget in
        flatWidgets, the shaded panel for a \a lineWidth below 2, otherwise a
        rounded panel two pixels wide filled with \a fill.
    */
    void drawPanel(QPainter *painter, int x, int y, int w, int h, const QPalette &palette,
                   bool sunken, int lineWidth = 1, const QBrush *fill = nullptr,
                   const QWidget *widget = nullptr) const;
    //! A one-pixel outline in colour entry 2 with the painter's brush.
    void drawPopupPanel(QPainter *painter, int x, int y, int w, int h, const QPalette &palette,
                        int lineWidth = 1, const QBrush *fill = nullptr) const;
    QSize exclusiveIndicatorSize() const;
    //! A radio indicator: the Window colour, then the 13 x 13 frame for the state.
    void drawExclusiveIndicator(QPainter *painter, int x, int y, int w, int h,
                                const QPalette &palette, bool on, bool down = false,
                                bool enabled = true) const;
    QSize indicatorSize() const;
    //! A check indicator for \a state (unchecked, partially checked or checked).
    void drawIndicator(QPainter *painter, int x, int y, int w, int h, const QPalette &palette,
                       Qt::CheckState state, bool down = false, bool enabled = true) const;
    //! A combo box: outline in colour entry 0 on Base, the button and its arrow at the right.
    void drawComboButton(QPainter *painter, int x, int y, int w, int h, const QPalette &palette,
                         bool sunken = false, bool editable = false, bool enabled = true,
                         const QBrush *fill = nullptr) const;
    //! The text area of a combo box: (x + 2, y + 2) to (x + w - 20, y + h - 3).
    QRect comboButtonRect(int x, int y, int w, int h) const;
    QRect comboButtonFocusRect(int x, int y, int w, int h) const;
    //! A push button's bevel, or its Button colour alone when it is flat.
    void drawPushButton(const QStyleOptionButton *button, QPainter *painter) const;
    //! The label of a pressed button does not move: both are set to 0.
    void getButtonShift(int &x, int &y) const;
    int defaultFrameWidth() const;
    //! A tab above or below the page; other shapes are the base style's.
    void drawTab(QPainter *painter, const QStyleOptionTab *tab,
                 const QWidget *tabBar = nullptr) const;

    /*!
        The scroll-bar geometry every scroll bar shares: the start and end of
        the slider's travel, the slider's length and the button size.
    */
    void scrollBarMetrics(const QStyleOptionSlider *scrollBar, int &sliderMin, int &sliderMax,
                          int &sliderLength, int &buttonDim) const;
    //! Where the slider starts for the scroll bar's current position.
    int scrollBarSliderStart(const QStyleOptionSlider *scrollBar) const;
    //! Draws the \a controls of a scroll bar whose slider starts at \a sliderStart.
    void drawScrollBarControls(QPainter *painter, const QStyleOptionSlider *scrollBar,
                               int sliderStart, SubControls controls,
                               SubControls activeControl) const;
    //! The control under \a point, or SC_None.
    SubControl scrollBarPointOver(const QStyleOptionSlider *scrollBar, int sliderStart,
                                  const QPoint &point) const;
    int sliderLength() const;
    //! A slider handle from the handle pictures.
    void drawSlider(QPainter *painter, int x, int y, int w, int h, const QPalette &palette,
                    Qt::Orientation orientation, bool tickAbove, bool tickBelow) const;
    //! A groove three pixels thick through the middle of the rectangle.
    void drawSliderGroove(QPainter *painter, int x, int y, int w, int h, const QPalette &palette,
                          int c, Qt::Orientation orientation) const;
    //! Lets the item under the pen follow it without a press.
    void polishPopupMenu(QWidget *popup);
    //! The width a menu item needs beyond its text.
    int extraPopupMenuItemWidth(bool checkable, int maxpmw, const QStyleOptionMenuItem *item,
                                const QFontMetrics &fontMetrics) const;
    int popupMenuItemHeight(bool checkable, const QStyleOptionMenuItem *item,
                            const QFontMetrics &fontMetrics) const;
    /*!
        One menu item at (x, y, w, h): check column, active frame, checked
        box, icon or check mark, text and accelerator, submenu arrow.
    */
    void drawPopupMenuItem(QPainter *painter, bool checkable, int maxpmw, int tab,
                           const QStyleOptionMenuItem *item, const QPalette &palette,
                           bool active, bool enabled, int x, int y, int w, int h) const;

    /*!
        A tool-bar handle in the Mid colour with a raised edge; not called by
        the widgets themselves. \a highlight and \a drawBorder are not used.
    */
    void drawToolBarHandle(QPainter *painter, const QRect &rect, Qt::Orientation orientation,
                           bool highlight, const QPalette &palette, bool drawBorder) const;
    /*!
        A menu-bar item: Highlight behind it when \a active, else Button, and
        its icon or text centred; not called by the widgets themselves.
    */
    void drawMenuBarItem(QPainter *painter, int x, int y, int w, int h, const QAction *item,
                         const QPalette &palette, bool enabled, bool active) const;

protected Q_SLOTS:
    //! Forgets the destroyed sender in flatWidgets.
    void lineEditDestroyed();

protected:
    //! Frames and line edits drawn with the flat one-pixel frame; compared as pointers only.
    QSet<const QObject *> flatWidgets;

private:
    void addFlatWidget(QWidget *widget);
    void drawProgressBar(const QStyleOptionProgressBar *bar, QPainter *painter) const;
    void drawGroupBox(const QStyleOptionGroupBox *box, QPainter *painter,
                      const QWidget *widget) const;
};

#endif
