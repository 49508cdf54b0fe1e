/*
 * Turns PNG or JPEG bytes into an Image and an Image into PNG bytes, with SDL_image doing the
 * coding over in-memory streams. decode() checks the kind and the claimed size before it lets the
 * decoder run, then converts whatever pixel format comes out to 32-bit ARGB. encodePng() wraps the
 * image's own pixels in a surface and lets ByteSink collect the output. Every failure leaves
 * through refuse(), which fills the error text if the caller gave a place for it.
 */
#include "engine/render/PictureCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <utility>

namespace engine {

namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct RwDeleter {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RwPtr = std::unique_ptr<SDL_RWops, RwDeleter>;

std::nullopt_t refuse(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

// The caller must make sure that at + 1 is inside the view; nothing is checked here. The casts
// through unsigned char keep bytes from 0x80 up from turning negative.
unsigned be16(std::string_view b, std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(b[at])) << 8 |
           static_cast<unsigned char>(b[at + 1]);
}

// The size a file's header claims, read before the decoder allocates for it; {0, 0} when the
// header does not say (the decoder then judges the file).
std::pair<unsigned long, unsigned long> claimedSize(std::string_view b, bool png) {
    if (png) {
        // A PNG has an 8-byte signature, a 4-byte chunk length and the name IHDR at 12; width
        // follows at 16 and height at 20, four bytes each, so 24 bytes are needed.
        if (b.size() < 24 || b.substr(12, 4) != "IHDR") return {0, 0};
        return {(static_cast<unsigned long>(be16(b, 16)) << 16) | be16(b, 18),
                (static_cast<unsigned long>(be16(b, 20)) << 16) | be16(b, 22)};
    }
    // JPEG: segments after the start marker, up to the frame header (SOF0 to SOF15, without
    // the DHT, JPG and DAC markers that share the range).
    for (std::size_t at = 2; at + 9 <= b.size();) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return {0, 0};
        const auto marker = static_cast<unsigned char>(b[at + 1]);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return {be16(b, at + 7), be16(b, at + 5)};
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // leads on to 20. The step is at least 2, so the walk ends.
        at += 2 + be16(b, at + 2);
    }
    return {0, 0};
}

// A growing byte buffer that SDL writes into.
struct ByteSink {
    std::string bytes;
    static Sint64 size(SDL_RWops* rw) { return static_cast<Sint64>(sink(rw).bytes.size()); }
    static Sint64 seek(SDL_RWops* rw, Sint64, int) { return size(rw); }
    static size_t read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    static size_t write(SDL_RWops* rw, const void* data, size_t size, size_t n) {
        sink(rw).bytes.append(static_cast<const char*>(data), size * n);
        return n;
    }
    // Frees the stream object alone; the bytes belong to the sink and are read after closing.
    static int close(SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    }
    static ByteSink& sink(SDL_RWops* rw) {
        return *static_cast<ByteSink*>(rw->hidden.unknown.data1);
    }
};
}  // namespace

std::optional<Image> PictureCodec::decode(std::string_view bytes, std::string* error) {
    RwPtr rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!rw) return refuse(error, SDL_GetError());
    const bool png = IMG_isPNG(rw.get()) != 0;
    const bool jpeg = !png && IMG_isJPG(rw.get()) != 0;
    if (!png && !jpeg) return refuse(error, "not a PNG or JPEG picture");
    // This stops a huge claimed size before the decoder allocates for it. A size of {0, 0} passes
    // here and is judged after loading.
    if (const auto [w, h] = claimedSize(bytes, png); w > kMaxSide || h > kMaxSide)
        return refuse(
            error, "picture of " + std::to_string(w) + "x" + std::to_string(h) + " pixels refused");
    SurfacePtr loaded(IMG_LoadTyped_RW(rw.get(), 0, png ? "PNG" : "JPG"));
    if (!loaded) return refuse(error, IMG_GetError());
    // Checked again on the real surface, since the header scan may have found no size.
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > kMaxSide || loaded->h > kMaxSide)
        return refuse(error, "picture of " + std::to_string(loaded->w) + "x" +
                                 std::to_string(loaded->h) + " pixels refused");
    // This format holds a pixel as one 32-bit 0xAARRGGBB value, the layout encodePng() also
    // assumes for Image.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return refuse(error, SDL_GetError());
    Image image(argb->w, argb->h);
    // Rows are copied one by one because a surface's pitch may be larger than its width times 4.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(&image.at(0, y), static_cast<const char*>(argb->pixels) + y * argb->pitch,
                    static_cast<std::size_t>(argb->w) * 4);
    return image;
}

std::optional<std::string> PictureCodec::encodePng(const Image& image, std::string* error) {
    if (image.empty()) return refuse(error, "empty picture");
    // The surface borrows the image's pixels without copying them, so the const_cast serves a
    // source that is only read.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(image.pixels.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return refuse(error, SDL_GetError());
    ByteSink sink;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return refuse(error, SDL_GetError());
    rw->size = ByteSink::size;
    rw->seek = ByteSink::seek;
    rw->read = ByteSink::read;
    rw->write = ByteSink::write;
    rw->close = ByteSink::close;
    rw->hidden.unknown.data1 = &sink;
    // The last argument makes SDL_image close the stream, which runs ByteSink::close and frees rw;
    // it must not be used afterwards.
    if (IMG_SavePNG_RW(surface.get(), rw, 1) != 0) return refuse(error, IMG_GetError());
    if (sink.bytes.empty()) return refuse(error, "nothing written");
    return std::move(sink.bytes);
}

}  // namespace engine
