/*
 * Converts between JPEG bytes and QImage one scanline at a time through libjpeg. Decoding and
 * encoding share one error path: each registers an ErrorManager and sets a jump point before the
 * first library call that can fail, and a fatal error lands there, releases the library's state
 * and returns an empty result.
 */
#include "platform/image/jpeg.h"

#include <QSysInfo>

#include <cstdio>
#include <cstdlib>
#include <csetjmp>

#include <jpeglib.h>

namespace Image {
namespace {

// libjpeg reports fatal errors through a callback that must not return;
// jump back to the caller instead of letting it exit the program.
// The decoded image lives here, in memory the jump does not touch.
struct ErrorManager {
    // Must stay the first member: libjpeg only knows the address of base, and onError casts that
    // address back to the whole ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    QImage image;
};

void onError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

// Replaces the default output, which prints libjpeg's messages to stderr.
void silent(j_common_ptr) {}

} // namespace

bool isJpeg(const QByteArray &data)
{
    // Compares the start-of-image marker FF D8 and the FF that opens the next marker; data of
    // three bytes or fewer is refused before any byte is read.
    return data.size() > 3 && uchar(data[0]) == 0xFF && uchar(data[1]) == 0xD8
           && uchar(data[2]) == 0xFF;
}

QImage decodeJpeg(const QByteArray &data, QImage::Format format)
{
    if (!isJpeg(data))
        return {};
    jpeg_decompress_struct info{};
    ErrorManager err{};
    // jpeg_std_error fills in every callback, so the two replacements have to follow it.
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = onError;
    err.base.output_message = silent;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    const bool rgb32 = format == QImage::Format_RGB32;
    // RGB32 is 0xffRRGGBB in a 32-bit word: B, G, R, A in memory on a
    // little-endian machine
    const J_COLOR_SPACE rgb32Space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    // The output format must be chosen between reading the header and starting decompression;
    // output_width and output_components are valid only after the start.
    info.out_color_space = rgb32 ? rgb32Space : info.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_start_decompress(&info);
    QImage &image = err.image;
    image = QImage(int(info.output_width), int(info.output_height),
                   rgb32 ? QImage::Format_RGB32
                         : info.output_components == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (image.isNull()) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    while (info.output_scanline < info.output_height) {
        // Ask for each row's address, since QImage pads rows to four bytes: five RGB888 pixels
        // take 15 bytes but the next row begins at 16.
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

QByteArray encodeJpeg(const QImage &source, int quality)
{
    if (source.isNull())
        return {};
    // Gives the encoder the three bytes per pixel in R, G, B order that it is told to expect
    // below.
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    ErrorManager err{};
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = onError;
    err.base.output_message = silent;
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return {};
    }
    jpeg_create_compress(&info);
    // Starting from a null buffer, libjpeg allocates and grows the output itself; the caller frees
    // it with free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it is set first, and the quality afterwards
    // because the defaults would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uchar *>(image.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copies the bytes, so the library's buffer can be freed right after.
    QByteArray out(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return out;
}

} // namespace Image
