/*
 * Decodes PNG and JPEG data into an image shrunk to fit a box and a pixel budget, and encodes
 * images as PNG. The leading bytes choose the decoder; each decoder reads the header, checks the
 * sides, works out the target size and only then passes source rows through a sampler that keeps
 * the ones it needs. Errors inside the decoding libraries jump back to a setjmp in the decoder.
 * Failures come out as nullopt, with the reason in the caller's string if one was given.
 */
#include "nethelper/PictureCodec.h"

#include <png.h>
// jpeglib.h wants the standard types declared first.
#include <jpeglib.h>
#include <cstddef>
#include <cstdio>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace nethelper {

namespace {
// Returns nullopt_t, which converts to whichever optional the caller returns, so a failure is a
// single return statement. `error` may be null.
std::nullopt_t refuse(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

std::string sizeRefused(unsigned long w, unsigned long h) {
    return "picture of " + std::to_string(w) + "x" + std::to_string(h) + " pixels refused";
}

// The size a w x h picture is shown at: fitted into the box and the pixel budget.
struct Fit {
    int width;
    int height;
};
Fit fitted(int w, int h, int maxW, int maxH, long maxPixels) {
    // The leading 1.0 keeps small pictures from being enlarged. For 4000x3000 in a 1000x1000 box
    // with 187500 pixels allowed, the box gives 0.25 and 750000 pixels; the budget then multiplies
    // by sqrt(0.25), so the scale is 0.125 and the result 500x375.
    double scale = std::min({1.0, static_cast<double>(maxW) / w, static_cast<double>(maxH) / h});
    const double pixels = static_cast<double>(w) * h * scale * scale;
    if (pixels > static_cast<double>(maxPixels))
        scale *= std::sqrt(static_cast<double>(maxPixels) / pixels);
    // Sides are cut down to whole pixels but never to zero: a 5000x2 picture scaled by 0.02 is
    // 100x1.
    const auto side = [scale](int n) { return std::max(1, static_cast<int>(n * scale)); };
    return {side(w), side(h)};
}

// Fills the rows of `out` that source row `y` of `rows` (point-sampled) stands for.
class RowSampler {
  public:
    RowSampler(engine::Image& out, int sourceW, int sourceH)
        : out_(out), sourceW_(sourceW), sourceH_(sourceH) {}
    template <class Pixel>
    void row(int y, Pixel pixel) {
        // Source rows must come in ascending order from 0, because next_ only moves forward and a
        // row that was passed over cannot be taken later. With 6 source rows and 3 output rows,
        // rows 0, 2 and 4 are used and the others ignored.
        while (next_ < out_.height &&
               static_cast<long>(next_) * sourceH_ / out_.height == static_cast<long>(y)) {
            for (int x = 0; x < out_.width; ++x)
                out_.at(x, next_) = pixel(static_cast<long>(x) * sourceW_ / out_.width);
            ++next_;
        }
    }

  private:
    engine::Image& out_;
    int sourceW_;
    int sourceH_;
    int next_ = 0;
};

// Each channel must be within 0 to 255, or it would spill into its neighbour.
std::uint32_t argb(unsigned r, unsigned g, unsigned b, unsigned a) {
    return a << 24 | r << 16 | g << 8 | b;
}

// PNG through libpng; errors come back through setjmp.
struct PngSource {
    std::string_view bytes;
    std::size_t at = 0;
    static void read(png_structp png, png_bytep to, png_size_t n) {
        auto* s = static_cast<PngSource*>(png_get_io_ptr(png));
        // Compares with what is left rather than adding to `at`, so a huge `n` cannot wrap round.
        // png_error does not return, so the copy below runs only when enough bytes remain.
        if (s->bytes.size() - s->at < n) png_error(png, "the file ends early");
        std::memcpy(to, s->bytes.data() + s->at, n);
        s->at += n;
    }
};

struct PngErrors {
    std::string message;
    // libpng does not allow this handler to return. The text is copied first, since the jump
    // abandons the calls that produced it.
    static void onError(png_structp png, png_const_charp text) {
        static_cast<PngErrors*>(png_get_error_ptr(png))->message = text;
        png_longjmp(png, 1);
    }
    static void onWarning(png_structp, png_const_charp) {}
};

std::optional<engine::Image> decodePng(std::string_view bytes, int maxW, int maxH, long maxPixels,
                                       std::string* error) {
    PngErrors errors;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &errors, PngErrors::onError,
                                             PngErrors::onWarning);
    if (!png) return refuse(error, "out of memory");
    png_infop info = png_create_info_struct(png);
    // Frees the libpng structures on every return from here on, including the one after a jump. It
    // holds the addresses of the pointers because that is what the destroy call takes, and a null
    // info is accepted.
    struct Guard {
        png_structp* png;
        png_infop* info;
        ~Guard() { png_destroy_read_struct(png, info, nullptr); }
    } guard{&png, &info};
    if (!info) return refuse(error, "out of memory");
    PngSource source{bytes};
    // Everything below may jump back here: only trivially destructible locals until then,
    // and the picture is built in storage that outlives the jump.
    engine::Image out;
    std::vector<png_byte> buffer;
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) return refuse(error, errors.message);
    png_set_read_fn(png, &source, PngSource::read);
    png_read_info(png, info);
    const auto w = png_get_image_width(png, info);
    const auto h = png_get_image_height(png, info);
    // Checked before any buffer is sized from the header's numbers.
    if (w == 0 || h == 0 || w > PictureCodec::kMaxSide || h > PictureCodec::kMaxSide)
        return refuse(error, sizeRefused(w, h));
    // These four calls bring every colour type to 8-bit R, G, B, A: palettes and low bit depths
    // are expanded, 16-bit samples cut to 8, grey spread over three channels, and opaque alpha
    // added where there is none. The 4-byte pixel step below depends on all of them.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // Gives 1 for a plain file and 7 for an interlaced one.
    const int passes = png_set_interlace_handling(png);
    // Has to follow the conversions above, since it makes them take effect for the rows that are
    // read.
    png_read_update_info(png, info);
    const int sw = static_cast<int>(w), sh = static_cast<int>(h);
    const Fit size = fitted(sw, sh, maxW, maxH, maxPixels);
    out = engine::Image(size.width, size.height);
    RowSampler sampler(out, sw, sh);
    const auto pixelOf = [](const png_byte* row) {
        return [row](long x) {
            const png_byte* p = row + x * 4;
            return argb(p[0], p[1], p[2], p[3]);
        };
    };
    const std::size_t rowBytes = static_cast<std::size_t>(sw) * 4;
    if (passes == 1) {
        // One row is enough here, so the memory used does not grow with the picture's height.
        buffer.resize(rowBytes);
        for (int y = 0; y < sh; ++y) {
            png_read_row(png, buffer.data(), nullptr);
            sampler.row(y, pixelOf(buffer.data()));
        }
    } else {
        // The passes of an interlaced file fill the whole picture in turn.
        if (static_cast<long>(sw) * sh > long{2048} * 2048)
            return refuse(error, "interlaced " + sizeRefused(w, h));
        // The limit above keeps this to 2048 * 2048 * 4 bytes, which is 16 MiB. The row pointers
        // set next point into this buffer, so it must not be resized after them.
        buffer.resize(rowBytes * static_cast<std::size_t>(sh));
        rows.resize(static_cast<std::size_t>(sh));
        for (int y = 0; y < sh; ++y) rows[static_cast<std::size_t>(y)] = &buffer[rowBytes * y];
        png_read_image(png, rows.data());
        for (int y = 0; y < sh; ++y) sampler.row(y, pixelOf(rows[static_cast<std::size_t>(y)]));
    }
    return out;
}

// JPEG through libjpeg; errors come back through longjmp.
struct JpegErrors {
    // Must stay the first member: libjpeg hands back a pointer to it, which onError casts to the
    // whole struct.
    jpeg_error_mgr base{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = "";
    static void onError(j_common_ptr c) {
        auto* self = reinterpret_cast<JpegErrors*>(c->err);
        c->err->format_message(c, self->message);
        std::longjmp(self->jump, 1);
    }
    // Drops warnings and traces, so damage that libjpeg can patch over still gives a picture.
    static void onMessage(j_common_ptr, int) {}
};

std::optional<engine::Image> decodeJpeg(std::string_view bytes, int maxW, int maxH, long maxPixels,
                                        std::string* error) {
    jpeg_decompress_struct c{};
    JpegErrors errors;
    // Fills in the default handlers, among them the format_message that onError calls, so the two
    // replacements must come after it.
    c.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JpegErrors::onError;
    errors.base.emit_message = JpegErrors::onMessage;
    engine::Image out;
    std::vector<JSAMPLE> row;
    // Set before the decompressor is created, because creation can already report an error.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&c);
        return refuse(error, errors.message);
    }
    jpeg_create_decompress(&c);
    jpeg_mem_src(&c, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&c, TRUE);
    const JDIMENSION w = c.image_width, h = c.image_height;
    if (w == 0 || h == 0 || w > PictureCodec::kMaxSide || h > PictureCodec::kMaxSide) {
        jpeg_destroy_decompress(&c);
        return refuse(error, sizeRefused(w, h));
    }
    const Fit size = fitted(static_cast<int>(w), static_cast<int>(h), maxW, maxH, maxPixels);
    // The decoder shrinks by eighths for free: the smallest that still covers the size asked.
    c.scale_denom = 8;
    // Full size, kept when no smaller step covers the target. For a 1000x800 file wanted at
    // 300x240, n = 2 gives 250x200, too small, and n = 3 gives 375x300, so the scale is 3/8.
    // Adding 7 rounds up, as libjpeg does.
    c.scale_num = 8;
    for (unsigned n = 1; n < 8; ++n)
        if ((w * n + 7) / 8 >= static_cast<JDIMENSION>(size.width) &&
            (h * n + 7) / 8 >= static_cast<JDIMENSION>(size.height)) {
            c.scale_num = n;
            break;
        }
    // Makes grey files give three bytes per pixel too, which the row buffer and the sampler's step
    // of 3 rely on.
    c.out_color_space = JCS_RGB;
    jpeg_start_decompress(&c);
    // From here on the source size is the one the decoder delivers after shrinking, not the one in
    // the header.
    const int sw = static_cast<int>(c.output_width), sh = static_cast<int>(c.output_height);
    out = engine::Image(std::min(size.width, sw), std::min(size.height, sh));
    RowSampler sampler(out, sw, sh);
    row.resize(static_cast<std::size_t>(sw) * 3);
    for (int y = 0; y < sh; ++y) {
        JSAMPROW rows[] = {row.data()};
        jpeg_read_scanlines(&c, rows, 1);
        sampler.row(y, [&row](long x) {
            const JSAMPLE* p = &row[static_cast<std::size_t>(x) * 3];
            return argb(p[0], p[1], p[2], 0xFF);
        });
    }
    // libjpeg reports an error if rows are still unread at this point, so the loop above must run
    // to the last one.
    jpeg_finish_decompress(&c);
    jpeg_destroy_decompress(&c);
    return out;
}
}  // namespace

std::optional<engine::Image> PictureCodec::decode(std::string_view bytes, int maxWidth,
                                                  int maxHeight, long maxPixels,
                                                  std::string* error) {
    // Without this test a zero limit would still give a 1x1 picture, because fitted raises each
    // side to at least 1.
    if (maxWidth <= 0 || maxHeight <= 0 || maxPixels <= 0)
        return refuse(error, "no room for a picture");
    // The length is tested first because the signature check reads 8 bytes.
    const bool png = bytes.size() >= 8 &&
                     png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
    const bool jpeg = !png && bytes.size() >= 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF";
    if (png) return decodePng(bytes, maxWidth, maxHeight, maxPixels, error);
    if (jpeg) return decodeJpeg(bytes, maxWidth, maxHeight, maxPixels, error);
    return refuse(error, "not a PNG or JPEG picture");
}

std::optional<std::string> PictureCodec::encodePng(const engine::Image& image, std::string* error) {
    if (image.empty()) return refuse(error, "empty picture");
    png_image out{};
    out.version = PNG_IMAGE_VERSION;
    out.width = static_cast<png_uint_32>(image.width);
    out.height = static_cast<png_uint_32>(image.height);
    // 0xAARRGGBB words lie in memory as B, G, R, A.
    out.format = PNG_FORMAT_BGRA;
    png_alloc_size_t size = 0;
    // With no memory given, this call only works out the size. The second call must pass the same
    // image and options for that size to hold. The last 0 before the null colour map means the
    // rows lie one after another without gaps.
    if (!png_image_write_to_memory(&out, nullptr, &size, 0, image.pixels.data(), 0, nullptr))
        return refuse(error, out.message);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&out, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr))
        return refuse(error, out.message);
    // The second call sets `size` to the bytes it really wrote.
    bytes.resize(size);
    return bytes;
}

}  // namespace nethelper
