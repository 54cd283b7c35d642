#ifndef VXMSTYLE_STYLEIMAGES_H
#define VXMSTYLE_STYLEIMAGES_H

#include <vxmstyle/vxmstyle_export.h>

#include <QtGui/qimage.h>

#include <memory>

class StyleImagesPrivate;

/*!
    The 25 theme images of a VxStyle, by fixed slot number.

    Every image of a finished set is 32 bits per pixel (Format_RGB32 or
    Format_ARGB32). Treat them as read-only: a set built over the shared image
    segment shares its pixels with every process of the user.
*/
class VXMSTYLE_EXPORT StyleImages
{
public:
    //! Slot numbers; the order is also the record order of the shared segment.
    enum Slot {
        ScrollArrows,               //!< 16 frames of 17 x 17: up, down, left, right
        ScrollShaftHorizontal,      //!< screen width x 51: normal, pressed, disabled rows
        ScrollShaftVertical,        //!< 51 x screen height: normal, pressed, disabled columns
        ScrollThumbHorizontal,      //!< the horizontal shaft with a full-width thumb per row
        ScrollThumbVertical,        //!< the vertical shaft with a full-height thumb per column
        ScrollThumbGripperHorizontal,
        ScrollThumbGripperVertical,
        Button,                     //!< 5 frames, borders 8, 8, 9, 9
        ToolBarButtons,             //!< 6 frames, borders 4
        CheckBox,                   //!< 12 frames of 13 x 13
        RadioButton,                //!< 8 frames of 13 x 13
        ComboButton,                //!< 4 frames, borders 3
        ComboButtonGlyph,           //!< 4 frames
        SliderTrack,                //!< 1 frame, borders 2
        TrackBarDown,               //!< 5 frames
        TrackBarUp,
        TrackBarRight,
        TrackBarLeft,
        GroupBox,                   //!< 1 frame, tiled, borders 4
        ProgressTrack,              //!< 1 frame, borders 4, 4, 3, 3
        ProgressChunk,              //!< 1 frame, tiled, borders 0, 0, 6, 5
        SpinButtonBackgroundUp,     //!< 4 frames, borders 4
        SpinUpGlyph,                //!< 4 frames
        SpinButtonBackgroundDown,   //!< 4 frames, borders 4
        SpinDownGlyph,              //!< 4 frames
        SlotCount
    };

    //! Constructs a set of 25 null images.
    StyleImages();
    //! A copy holds the same images; setting an image in one leaves the other alone.
    StyleImages(const StyleImages &other);
    StyleImages(StyleImages &&other) noexcept;
    StyleImages &operator=(const StyleImages &other);
    StyleImages &operator=(StyleImages &&other) noexcept;
    ~StyleImages();

    /*!
        The image in \a slot (0 to 24). An out-of-range slot gives a null
        image and a warning.
    */
    const QImage &image(int slot) const;

    //! Replaces the image in \a slot; an out-of-range slot is ignored with a warning.
    void setImage(int slot, const QImage &image);

private:
    std::unique_ptr<StyleImagesPrivate> const d;
};

#endif
