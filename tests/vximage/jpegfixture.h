#pragma once

// Writes JPEG fixtures with libjpeg directly, so that tests choose what Qt's
// writer cannot: grey, four-component (CMYK) and two-component pictures, the
// chroma sampling, progressive and arithmetic coding, restart markers.

#include <QtCore/qbytearray.h>
#include <QtCore/qfile.h>
#include <QtCore/qstring.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace JpegFixture {

struct Options
{
    int components = 3; // 1 grey, 3 RGB (stored as YCbCr), 4 CMYK, 2 unknown
    int quality = 90;
    int lumaH = 2; // luma sampling factors: 2x2 is 4:2:0, 2x1 4:2:2, 1x1 4:4:4
    int lumaV = 2;
    bool progressive = false;
    bool arithmetic = false;
    int restartRows = 0;
};

// sample(x, y, c) is component c of pixel (x, y).
using Sampler = std::function<int(int x, int y, int c)>;

inline QByteArray encode(int width, int height, const Options &options, const Sampler &sample)
{
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);

    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = options.components;
    switch (options.components) {
    case 1:
        info.in_color_space = JCS_GRAYSCALE;
        break;
    case 3:
        info.in_color_space = JCS_RGB;
        break;
    case 4:
        info.in_color_space = JCS_CMYK;
        break;
    default:
        info.in_color_space = JCS_UNKNOWN;
        break;
    }
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, options.quality, TRUE);
    if (options.components == 3) {
        info.comp_info[0].h_samp_factor = options.lumaH;
        info.comp_info[0].v_samp_factor = options.lumaV;
    }
    if (options.progressive) {
        jpeg_simple_progression(&info);
    }
    info.arith_code = options.arithmetic ? TRUE : FALSE;
    info.restart_in_rows = options.restartRows;

    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> line(size_t(width) * size_t(options.components));
    while (info.next_scanline < info.image_height) {
        const int y = int(info.next_scanline);
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < options.components; ++c) {
                line[size_t(x * options.components + c)] = JSAMPLE(qBound(0, sample(x, y, c), 255));
            }
        }
        JSAMPROW row = line.data();
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray data(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return data;
}

inline bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A smooth pattern that differs in every pixel and component, so that a
// region taken from the wrong place or channel shows.
inline int pattern(int x, int y, int c)
{
    switch (c) {
    case 0:
        return (x * 3 + y) % 256;
    case 1:
        return (y * 3 + x / 2) % 256;
    case 2:
        return (x + y * 2 + 128) % 256;
    default:
        return (x * 2 + y * 5) % 256;
    }
}

} // namespace JpegFixture
