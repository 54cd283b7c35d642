#ifndef VXMSTYLE_VXSTYLE_H
#define VXMSTYLE_VXSTYLE_H

#include <vxmstyle/vxmstyle_export.h>

#include <QtCore/qlist.h>
#include <QtGui/qcolor.h>
#include <QtGui/qimage.h>
#include <QtGui/qpixmap.h>
#include <QtWidgets/qproxystyle.h>

#include <memory>

class StyleImages;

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

    std::unique_ptr<StyleImages> m_images;
    QList<QColor> m_colors;

public:
    // Drawing, metrics, widget polishing (vxstyledraw.cpp)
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
};

#endif
