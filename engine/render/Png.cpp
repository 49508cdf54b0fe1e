/*
 * Writes an Image to a PNG file and reads one back, using libpng directly. savePng() and loadPng()
 * own the file, the buffers and the libpng handles, while writeRows(), readHeader() and readRows()
 * do the libpng calls that can fail. An error in those runs onError(), which stores the message in
 * an ErrorSink and jumps back to the setjmp of the running function, which then returns false.
 * Image holds pixels as 0xAARRGGBB and the file side uses the bytes R, G, B, A, so both directions
 * repack every pixel.
 */
#include "engine/render/Png.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Refuses pictures whose pixels would not fit comfortably in memory.
constexpr png_uint_32 kMaxSide = 16384;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// What the error callback leaves for the caller before it jumps back.
struct ErrorSink {
    char message[256] = "";
};

// libpng requires an error handler not to return, so this ends in a jump to the latest setjmp.
// snprintf cuts a long message to fit the sink's 256 bytes.
[[noreturn]] void onError(png_structp png, png_const_charp message) {
    if (auto* sink = static_cast<ErrorSink*>(png_get_error_ptr(png))) {
        std::snprintf(sink->message, sizeof sink->message, "%s", message);
    }
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}  // damaged ancillary chunks are not our problem

// Owns the two libpng structures for writing. The sink's address is kept inside libpng, so the
// sink has to be declared before the handle and outlive it.
class WriteHandle {
  public:
    explicit WriteHandle(ErrorSink& sink)
        : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, onError, onWarning)),
          info_(png_ ? png_create_info_struct(png_) : nullptr) {}
    ~WriteHandle() { png_destroy_write_struct(&png_, &info_); }
    WriteHandle(const WriteHandle&) = delete;
    WriteHandle& operator=(const WriteHandle&) = delete;
    bool ok() const { return png_ != nullptr && info_ != nullptr; }
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

  private:
    // Declared before info_ because members are initialised in this order and info_ is created
    // from png_.
    png_structp png_;
    png_infop info_;
};

// The reading counterpart of WriteHandle, with the same rules on the sink's lifetime and the
// member order; ok() must be true before the pointers are used.
class ReadHandle {
  public:
    explicit ReadHandle(ErrorSink& sink)
        : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, &sink, onError, onWarning)),
          info_(png_ ? png_create_info_struct(png_) : nullptr) {}
    ~ReadHandle() { png_destroy_read_struct(&png_, &info_, nullptr); }
    ReadHandle(const ReadHandle&) = delete;
    ReadHandle& operator=(const ReadHandle&) = delete;
    bool ok() const { return png_ != nullptr && info_ != nullptr; }
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

  private:
    png_structp png_;
    png_infop info_;
};

// The functions that call setjmp hold nothing with a destructor, so libpng's longjmp skips no
// C++ cleanup; everything they touch is owned by the caller.

bool writeRows(png_structp png, png_infop info, std::FILE* file, png_uint_32 width,
               png_uint_32 height, png_bytepp rows) {
    // setjmp returns 0 when called directly and 1 when onError() jumps back, so the branch is the
    // failure path for the calls below. Each function sets its own, since a jump into one that has
    // already returned is undefined.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

// Reads the header and asks libpng to hand every pixel over as 8-bit RGBA.
bool readHeader(png_structp png, png_infop info, std::FILE* file, png_uint_32* width,
                png_uint_32* height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    // loadPng() has already read the 8 signature bytes from the file, so libpng must be told not
    // to expect them again.
    png_set_sig_bytes(png, 8);
    // Set before the header is read, so a larger picture fails there, before any pixel buffer is
    // allocated.
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);
    png_set_expand(png);  // palette to RGB, grey below 8 bits to 8, tRNS to alpha
    // Together with the expansion above, these bring each colour type to four 8-bit channels:
    // 16-bit samples lose their low byte, grey is spread over R, G and B, and a picture without
    // alpha gets 0xFF, fully opaque.
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // Lets png_read_image() run the passes of an interlaced file and leave complete rows.
    png_set_interlace_handling(png);
    // Applies the requested conversions to info, so the row size checked below is that of the
    // converted rows.
    png_read_update_info(png, info);
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    // The caller lays out rows of width * 4 bytes; any other row size is refused here, since
    // libpng would write past them.
    return png_get_rowbytes(png, info) == static_cast<png_size_t>(*width) * 4;
}

bool readRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

// Reads errno when it runs, so call it right after the function that failed.
std::string describeErrno(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::generic_category().message(errno);
}

bool fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

bool savePng(const Image& img, const std::filesystem::path& path, std::string* error) {
    // The pixel count must match the sides, because the row pointers below are computed from width
    // and height while the buffer is sized from the pixels.
    if (img.empty() || img.pixels.size() != static_cast<std::size_t>(img.width) * img.height)
        return fail(error, "cannot save an empty or inconsistent image as " + path.string());

    std::vector<png_byte> bytes(img.pixels.size() * 4);
    std::vector<png_bytep> rows(static_cast<std::size_t>(img.height));
    for (std::size_t i = 0; i < img.pixels.size(); ++i) {
        // The casts keep the low byte of each shift: 0x80FF4020 is stored as FF, 40, 20, 80.
        const std::uint32_t p = img.pixels[i];
        bytes[i * 4 + 0] = static_cast<png_byte>(p >> 16);
        bytes[i * 4 + 1] = static_cast<png_byte>(p >> 8);
        bytes[i * 4 + 2] = static_cast<png_byte>(p);
        bytes[i * 4 + 3] = static_cast<png_byte>(p >> 24);
    }
    // libpng takes one pointer per row; they point into bytes, which must neither move nor go away
    // until the rows are written.
    for (std::size_t y = 0; y < rows.size(); ++y)
        rows[y] = bytes.data() + y * static_cast<std::size_t>(img.width) * 4;

    FilePtr file{std::fopen(path.c_str(), "wb")};
    if (!file) return fail(error, describeErrno("cannot create", path));
    // The sink comes before the handle, so it is destroyed after it.
    ErrorSink sink;
    WriteHandle handle(sink);
    if (!handle.ok()) return fail(error, "libpng could not start");
    if (!writeRows(handle.png(), handle.info(), file.get(), static_cast<png_uint_32>(img.width),
                   static_cast<png_uint_32>(img.height), rows.data())) {
        return fail(error, "cannot write " + path.string() + ": " + sink.message);
    }
    // A full disk may only show when the buffered tail is flushed.
    if (std::fclose(file.release()) != 0) return fail(error, describeErrno("cannot write", path));
    return true;
}

// Every failure, from a missing file to damaged data, gives nullopt with no reason attached; the
// sink's message is not passed on.
std::optional<Image> loadPng(const std::filesystem::path& path) {
    FilePtr file{std::fopen(path.c_str(), "rb")};
    if (!file) return std::nullopt;
    png_byte signature[8];
    // A file shorter than 8 bytes or with another signature is turned away before libpng is set
    // up.
    if (std::fread(signature, 1, sizeof signature, file.get()) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0) {
        return std::nullopt;
    }
    ErrorSink sink;
    ReadHandle handle(sink);
    if (!handle.ok()) return std::nullopt;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    if (!readHeader(handle.png(), handle.info(), file.get(), &width, &height)) return std::nullopt;

    // The limits in readHeader() bound this: 16384 by 16384 pixels at 4 bytes each is 1 GiB at
    // most.
    std::vector<png_byte> bytes(static_cast<std::size_t>(width) * height * 4);
    std::vector<png_bytep> rows(height);
    for (std::size_t y = 0; y < rows.size(); ++y)
        rows[y] = bytes.data() + y * static_cast<std::size_t>(width) * 4;
    // A picture that breaks off midway is dropped whole; the rows read so far are not returned.
    if (!readRows(handle.png(), handle.info(), rows.data())) return std::nullopt;

    Image img(static_cast<int>(width), static_cast<int>(height));
    for (std::size_t i = 0; i < img.pixels.size(); ++i) {
        const png_byte* p = &bytes[i * 4];
        // The reverse of the packing in savePng(): the bytes FF, 40, 20, 80 become 0x80FF4020
        // again. The casts come first so that the alpha byte is shifted as an unsigned value and
        // not into the sign bit of an int.
        img.pixels[i] = static_cast<std::uint32_t>(p[3]) << 24 |
                        static_cast<std::uint32_t>(p[0]) << 16 |
                        static_cast<std::uint32_t>(p[1]) << 8 | p[2];
    }
    return img;
}

}  // namespace engine
