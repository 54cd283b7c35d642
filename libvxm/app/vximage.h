#ifndef VXM_VXIMAGE_H
#define VXM_VXIMAGE_H

#include <vxm/vxm_export.h>

#include <QtGui/qimage.h>
#include <QtGui/qtransform.h>

/*!
    An image for photographs and pictures on a small screen: reads the size
    of a JPEG file without decoding it, decodes a JPEG already reduced by the
    decoder, decodes a region of a JPEG, scales smoothly keeping or ignoring
    the aspect ratio, and applies an affine transform.

    A VxImage is a QImage with nothing added to its data; it is passed and
    returned by value like one.

    The JPEG functions refuse to make an image (or let the decoder use working
    memory) larger than QImageReader::allocationLimit(), so that a small,
    damaged file cannot make them allocate gigabytes; raise the limit there
    for larger pictures.
*/
class VXM_EXPORT VxImage : public QImage
{
public:
    enum ScaleMode {
        ScaleFree = 0, //!< the target size is used unchanged
        ScaleMin = 1, //!< the largest size inside the target that keeps the aspect ratio
        ScaleMax = 2, //!< the smallest size covering the target that keeps the aspect ratio
    };

    //! Bit order of 1-bit images (Qt 6 names it by the format instead).
    enum Endian { IgnoreEndian, BigEndian, LittleEndian };

    //! A null image.
    VxImage() = default;
    //! Shares \a image's data, as a QImage copy does. Not explicit: every
    //! QImage result can be taken as a VxImage.
    VxImage(const QImage &image);
    /*!
        An image of \a size with \a depth bits per pixel: 1 (Format_Mono, or
        Format_MonoLSB for LittleEndian), 8 (Format_Indexed8), 16 (Format_RGB16)
        or 32 (Format_RGB32); 1- and 8-bit images get \a colorCount colour-table
        entries. Any other depth gives a null image.
    */
    VxImage(const QSize &size, int depth, int colorCount = 0, Endian bitOrder = IgnoreEndian);

    /*!
        Reads the picture size of the JPEG file \a fileName into \a width and
        \a height without decoding it. Returns false, leaving both unchanged,
        when the file cannot be opened or its header is damaged.
    */
    static bool jpegInfo(const QString &fileName, int &width, int &height);

    /*!
        Decodes the JPEG file \a fileName, asking the decoder to reduce it by
        1/s, s being the smaller of width / \a maxWidth and height / \a maxHeight,
        when the picture exceeds the limits. The decoder picks among the
        reductions it supports, so the result may exceed the limits; scale it
        further with smoothScale(). A limit of 0 sets no limit on that side.

        Colour pictures give a Format_RGB32 image (four-component pictures keep
        the decoder's bytes), grey ones a Format_Indexed8 image whose colour i
        is grey i; pictures of any other component count give a null image and
        true. Returns false, leaving the image unchanged, when the file cannot
        be opened or is damaged or truncated; the decoder's message goes to the
        warning output.
    */
    bool loadScaledJpeg(const QString &fileName, int maxWidth, int maxHeight);

    /*!
        Decodes the region at (\a x, \a y) of size \a width x \a height, in
        pixels of the picture reduced by 1/\a scale (1 for full size), of the
        JPEG file \a fileName. The result is always width x height, of the
        formats of loadScaledJpeg() (and null, with true, for the pictures it
        gives a null image for); where the region lies outside the picture
        it is black (all bytes 0 before the colour expansion, so opaque black in
        colour images and colour 0 in grey ones). A negative x or y moves the
        picture right or down in the result.

        Returns false, leaving the image unchanged, when the region starts
        right of or below the picture, \a scale is 0, the size does not fit an
        image, or the file cannot be opened or is damaged (the whole stream is
        decoded, so damage below the region counts too).
    */
    bool loadJpegROI(const QString &fileName, int x, int y, unsigned int width,
                     unsigned int height, unsigned int scale);

    /*!
        Returns the image scaled smoothly to scaleSize(\a size, \a mode). A null
        image gives a null image, the own size an independent copy. 32-bit
        results are Format_RGB32, or Format_ARGB32 when the image has alpha;
        grey images without alpha of depths other than 16 and 32 come back as
        8-bit grey images with the 256-step grey table.
    */
    VxImage smoothScale(const QSize &size, ScaleMode mode = ScaleFree) const;
    VxImage smoothScale(int width, int height, ScaleMode mode = ScaleFree) const;

    /*!
        The size smoothScale() scales to for \a size and \a mode. An image with
        no width or no height has no aspect ratio: it gives \a size unchanged.
    */
    QSize scaleSize(const QSize &size, ScaleMode mode) const;

    /*!
        Returns the image transformed by \a matrix, moved so that it starts at
        the origin; parts that map outside the image are transparent black.
        A matrix that squeezes a side to nothing or cannot be inverted gives a
        null image. The result is 32-bit; this image does not change.
    */
    VxImage xForm(const QTransform &matrix) const;
};

#endif
