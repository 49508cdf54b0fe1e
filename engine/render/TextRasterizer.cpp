#include "engine/render/TextRasterizer.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/FontLibrary.h"

namespace engine {
namespace {

// SDL_ttf counts TTF_Init calls, so each session owns exactly one share of the library.
class TtfSession {
  public:
    TtfSession() {
        if (TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
    }
    ~TtfSession() { TTF_Quit(); }
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;
};

struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A font file's bytes, mapped read-only: the fonts read them in place, so the file is read
// once, by the pages a text touches, and shared with every other program using it.
class MappedFile {
  public:
    explicit MappedFile(const std::filesystem::path& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_size > 0) {
            void* p = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE,
                             fd, 0);
            if (p != MAP_FAILED) data_ = p, size_ = static_cast<std::size_t>(st.st_size);
        }
        ::close(fd);
    }
    ~MappedFile() {
        if (data_) ::munmap(data_, size_);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    const void* data() const { return data_; }
    std::size_t size() const { return size_; }

  private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

// One face of a font file, opened once and set to whichever size is being drawn: its shaping
// tables are loaded once for every size.
struct SharedFont {
    std::unique_ptr<MappedFile> bytes;  // before `font`, which reads them until it closes
    FontPtr font;
    int size = 0;
};

// A font at one size with the metrics the layout needs.
struct Face {
    SharedFont* shared = nullptr;  // owned by the rasterizer
    int pixelSize = 0;
    int ascent = 0;
    int descent = 0;  // below the baseline, positive
    int height = 0;
    int lineSkip = 0;
    std::string probe;  // a glyph that never pokes out of the font's box, to find the baseline
    int probeTop = -1;  // its top ink row when rendered alone

    // The font, set to this face's size.
    TTF_Font* font() const {
        if (shared->size != pixelSize && TTF_SetFontSize(shared->font.get(), pixelSize) == 0)
            shared->size = pixelSize;
        return shared->font.get();
    }
};

bool provides(const SharedFont& font, char32_t c) {
    return TTF_GlyphIsProvided32(font.font.get(), c) != 0;
}
bool provides(const Face& face, char32_t c) {
    return provides(*face.shared, c);
}

Face describe(SharedFont& shared, int pixelSize);

// The fallback fonts of one weight at one size. A fallback opens only when a text needs a
// glyph the fonts before it lack.
class Chain {
  public:
    // The chain's i-th font file, opened; null when it cannot be.
    using Opener = std::function<SharedFont*(std::size_t)>;
    Chain(std::size_t length, int pixelSize, Opener open)
        : faces_(length), tried_(length, false), size_(pixelSize), open_(std::move(open)) {}

    // The first font that opens; throws when none does.
    const Face& first() {
        for (std::size_t i = 0; i < faces_.size(); ++i)
            if (const Face* f = at(i)) return *f;
        throw std::runtime_error("no usable font found");
    }
    // The first font with a glyph for `c`, or null.
    const Face* withGlyph(char32_t c) {
        for (std::size_t i = 0; i < faces_.size(); ++i)
            if (const Face* f = at(i); f && provides(*f, c)) return f;
        return nullptr;
    }

  private:
    const Face* at(std::size_t i) {
        if (!tried_[i]) {
            tried_[i] = true;
            if (SharedFont* font = open_(i)) faces_[i] = describe(*font, size_);
        }
        return faces_[i] ? &*faces_[i] : nullptr;
    }

    std::vector<std::optional<Face>> faces_;  // never resized: runs point into it
    std::vector<bool> tried_;
    int size_;
    Opener open_;
};

struct Codepoint {
    char32_t value;
    std::size_t end;
};

// Reads the codepoint starting at `pos`; a malformed byte reads as U+FFFD on its own.
Codepoint decodeAt(std::string_view s, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned lead = byte(pos);
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if (lead < 0x80) return {lead, pos + 1};
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        return {0xFFFD, pos + 1};
    }
    if (pos + extra >= s.size()) return {0xFFFD, pos + 1};
    for (int i = 1; i <= extra; ++i) {
        const unsigned next = byte(pos + i);
        if ((next & 0xC0) != 0x80) return {0xFFFD, pos + 1};
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0xFFFD, pos + 1};
    return {cp, pos + 1 + extra};
}

// Marks and joiners draw onto the character before them, so they must share its font and line.
bool attachesToPrevious(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) || c == 0x0E31 ||
           (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) ||
           (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) || c == 0x200C ||
           c == 0x200D || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xFE20 && c <= 0xFE2F);
}

// Thai vowels written before the consonant they follow in speech.
bool attachesToNext(char32_t c) {
    return c >= 0x0E40 && c <= 0x0E44;
}

// The end of the character cluster that starts at `pos` (a line never breaks inside one).
std::size_t clusterEnd(std::string_view s, std::size_t pos) {
    Codepoint cp = decodeAt(s, pos);
    while (attachesToNext(cp.value) && cp.end < s.size()) cp = decodeAt(s, cp.end);
    std::size_t end = cp.end;
    while (end < s.size()) {
        const Codepoint next = decodeAt(s, end);
        if (!attachesToPrevious(next.value)) break;
        end = next.end;
    }
    return end;
}

// The first font of the chain with the glyph; marks and spaces stay in the current run's font
// when it has them, so marks are shaped with their base and runs stay few.
const Face* pickFace(char32_t c, const Face* current, Chain& chain) {
    if (current != nullptr && (c == U' ' || attachesToPrevious(c)) && provides(*current, c))
        return current;
    if (const Face* face = chain.withGlyph(c)) return face;
    return current != nullptr ? current : &chain.first();  // nobody has it: draw the .notdef box
}

struct Run {
    std::string text;  // NUL-terminated for SDL_ttf
    const Face* face;
    int width = 0;
    int overflow = 0;  // rows of ink beyond the font's box, above and below together
};

struct Line {
    std::vector<Run> runs;
    int width = 0;
};

struct Layout {
    std::vector<Line> lines;
    int width = 0;
    int ascent = 0;
    int lineSkip = 0;
    bool brokenWord = false;  // some word was too wide for the box and split between clusters
    int height() const { return width > 0 ? lineSkip * static_cast<int>(lines.size()) : 0; }
};

int textWidth(const Face& face, const std::string& text) {
    int w = 0;
    if (TTF_SizeUTF8(face.font(), text.c_str(), &w, nullptr) != 0) return 0;
    return w;
}

void measureRun(Run& run) {
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(run.face->font(), run.text.c_str(), &w, &h) != 0) return;
    run.width = w;
    run.overflow = std::max(0, h - run.face->height);
}

Line shapeLine(std::string_view text, Chain& chain) {
    Line line;
    const Face* current = nullptr;
    std::size_t runStart = 0;
    const auto flush = [&](std::size_t end) {
        if (current == nullptr || end == runStart) return;
        Run run{std::string(text.substr(runStart, end - runStart)), current};
        measureRun(run);
        line.width += run.width;
        line.runs.push_back(std::move(run));
    };
    for (std::size_t pos = 0; pos < text.size();) {
        const Codepoint cp = decodeAt(text, pos);
        const Face* face = pickFace(cp.value, current, chain);
        if (face != current) {
            flush(pos);
            runStart = pos;
            current = face;
        }
        pos = cp.end;
    }
    flush(text.size());
    return line;
}

// Greedy word wrap at spaces; a word wider than the box is broken between clusters.
void wrapParagraph(std::string_view para, int wrapWidth, Chain& chain, std::vector<Line>& out,
                   bool& brokenWord) {
    const std::size_t firstLine = out.size();
    std::optional<Line> pending;  // the line being filled; it fits unless it is one cluster
    std::size_t lineBegin = 0;    // 0 keeps the paragraph's leading spaces
    const auto shapeTo = [&](std::size_t end) {
        return shapeLine(para.substr(lineBegin, end - lineBegin), chain);
    };
    for (std::size_t pos = 0;;) {
        const std::size_t wordBegin = para.find_first_not_of(' ', pos);
        if (wordBegin == std::string_view::npos) break;
        const std::size_t wordEnd = std::min(para.find(' ', wordBegin), para.size());
        pos = wordEnd;
        Line whole = shapeTo(wordEnd);
        if (whole.width <= wrapWidth) {
            pending = std::move(whole);
            continue;
        }
        if (pending) {
            out.push_back(std::move(*pending));
            pending.reset();
            lineBegin = wordBegin;  // the spaces at a break are dropped
            whole = shapeTo(wordEnd);
            if (whole.width <= wrapWidth) {
                pending = std::move(whole);
                continue;
            }
        }
        // Too wide even alone: fill lines cluster by cluster.
        const std::string_view word = para.substr(wordBegin, wordEnd - wordBegin);
        for (std::size_t at = 0; at < word.size();) {
            const std::size_t next = clusterEnd(word, at);
            Line piece = shapeTo(wordBegin + next);
            if (piece.width > wrapWidth && pending) {
                if (at > 0) brokenWord = true;
                out.push_back(std::move(*pending));
                lineBegin = wordBegin + at;
                piece = shapeTo(wordBegin + next);
            }
            pending = std::move(piece);
            at = next;
        }
    }
    if (pending) out.push_back(std::move(*pending));
    if (out.size() == firstLine) out.emplace_back();  // a blank line still takes its height
}

// Finds the top ink row in columns [x0, surface width), or -1.
int inkTop(const SDL_Surface& s, int x0) {
    for (int y = 0; y < s.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * s.pitch);
        for (int x = std::max(x0, 0); x < s.w; ++x) {
            if ((row[x] >> 24) != 0) return y;
        }
    }
    return -1;
}

SurfacePtr renderWhite(const Face& face, const std::string& text) {
    SurfacePtr s{TTF_RenderUTF8_Blended(face.font(), text.c_str(), SDL_Color{255, 255, 255, 255})};
    if (!s) throw std::runtime_error(std::string("TTF_RenderUTF8_Blended: ") + TTF_GetError());
    // Blended output is 32-bit ARGB; convert anything else rather than misread it.
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!s)
            throw std::runtime_error(std::string("SDL_ConvertSurfaceFormat: ") + SDL_GetError());
    }
    return s;
}

// A run's pixels and the row of its baseline within them.
struct RunPixels {
    SurfacePtr surface;
    int baseline;
};

RunPixels renderRun(const Run& run) {
    const Face& face = *run.face;
    SurfacePtr s = renderWhite(face, run.text);
    if (s->h == face.height || face.probeTop < 0) return {std::move(s), face.ascent};
    // Ink above the font's box moves SDL_ttf's baseline down by an amount it does not report;
    // a probe glyph drawn after the run shows where the baseline went.
    SurfacePtr probed = renderWhite(face, run.text + ' ' + face.probe);
    const int probeWidth = textWidth(face, face.probe);
    const int shift = inkTop(*probed, probed->w - probeWidth) - face.probeTop;
    return {std::move(probed), face.ascent + std::max(shift, 0)};
}

Face describe(SharedFont& shared, int pixelSize) {
    Face face;
    face.shared = &shared;
    face.pixelSize = pixelSize;
    TTF_Font* font = face.font();
    face.ascent = TTF_FontAscent(font);
    face.descent = -TTF_FontDescent(font);
    face.height = TTF_FontHeight(font);
    face.lineSkip = TTF_FontLineSkip(font);
    for (const char* probe : {"x", "\u0E01", "\u043E"}) {
        int h = 0;
        if (!provides(face, decodeAt(probe, 0).value) ||
            TTF_SizeUTF8(font, probe, nullptr, &h) != 0 || h != face.height)
            continue;
        SurfacePtr alone{TTF_RenderUTF8_Blended(font, probe, SDL_Color{255, 255, 255, 255})};
        if (!alone || alone->format->format != SDL_PIXELFORMAT_ARGB8888) continue;
        face.probe = probe;
        face.probeTop = inkTop(*alone, 0);
        break;
    }
    return face;
}

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

struct TextRasterizer::Impl {
    TtfSession session;  // first member: every font closes before SDL_ttf is released
    std::optional<FontChains> files;
    std::map<std::pair<std::string, int>, std::unique_ptr<SharedFont>> fonts;  // (file, face)
    std::map<std::pair<bool, int>, Chain> chains;                              // (bold, pixel size)

    SharedFont* open(const FontFile& file, int pixelSize) {
        auto key = std::make_pair(file.path.string(), file.faceIndex);
        auto it = fonts.find(key);
        if (it == fonts.end()) {
            auto shared = std::make_unique<SharedFont>();
            shared->bytes = std::make_unique<MappedFile>(file.path);
            // At SDL_ttf's 72 dpi a point is a pixel, so the em is pixelSize tall.
            if (shared->bytes->data()) {
                SDL_RWops* rw = SDL_RWFromConstMem(shared->bytes->data(),
                                                   static_cast<int>(shared->bytes->size()));
                if (rw) shared->font.reset(TTF_OpenFontIndexRW(rw, 1, pixelSize, file.faceIndex));
            }
            if (shared->font) {
                shared->size = pixelSize;
                if (!file.script.empty())
                    TTF_SetFontScriptName(shared->font.get(), file.script.c_str());
                // Unhinted: at the sizes drawn here the shapes stay crisp, and the fonts'
                // hinting programs cost the first frame more than all its pictures.
                TTF_SetFontHinting(shared->font.get(), TTF_HINTING_NONE);
            }
            it = fonts.emplace(std::move(key), std::move(shared)).first;
        }
        return it->second->font ? it->second.get() : nullptr;
    }

    // The fallback fonts for a weight and size, opened as texts need them.
    Chain& chain(bool bold, int pixelSize) {
        const auto key = std::make_pair(bold, pixelSize);
        if (auto it = chains.find(key); it != chains.end()) return it->second;
        if (!files) files = findFallbackFonts();
        const std::vector<FontFile>& list = bold ? files->bold : files->regular;
        return chains
            .emplace(key, Chain(list.size(), pixelSize,
                                [this, &list, pixelSize](std::size_t i) {
                                    return open(list[i], pixelSize);
                                }))
            .first->second;
    }

    // The last text laid out: fitting a text to its box measures it at the size it is then
    // drawn at, so its shaping is done once, not twice.
    struct LastLayout {
        std::string text;
        int pixelSize = 0;
        bool bold = false;
        int wrapWidth = 0;
        Layout layout;
    };
    std::optional<LastLayout> last;

    const Layout& laidOut(std::string_view text, const TextStyle& style) {
        if (!last || last->text != text || last->pixelSize != style.pixelSize ||
            last->bold != style.bold || last->wrapWidth != style.wrapWidth)
            last = LastLayout{std::string(text), style.pixelSize, style.bold, style.wrapWidth,
                              layout(text, style)};
        return last->layout;
    }

    Layout layout(std::string_view text, const TextStyle& style) {
        Layout result;
        if (text.empty() || style.pixelSize <= 0) return result;
        Chain& fonts = chain(style.bold, style.pixelSize);
        fonts.first();  // throws when no font opens
        for (std::size_t begin = 0;;) {
            const std::size_t end = std::min(text.find('\n', begin), text.size());
            const std::string_view para = text.substr(begin, end - begin);
            if (style.wrapWidth > 0) {
                wrapParagraph(para, style.wrapWidth, fonts, result.lines, result.brokenWord);
            } else {
                result.lines.push_back(shapeLine(para, fonts));
            }
            if (end == text.size()) break;
            begin = end + 1;
        }
        // One line box for the whole text: tall enough for every font it uses, with room on
        // both sides for stacked marks that poke out of their font's box.
        int descent = 0;
        int overflow = 0;
        for (const Line& line : result.lines) {
            result.width = std::max(result.width, line.width);
            for (const Run& run : line.runs) {
                result.ascent = std::max(result.ascent, run.face->ascent);
                descent = std::max(descent, run.face->descent);
                result.lineSkip = std::max(result.lineSkip, run.face->lineSkip);
                overflow = std::max(overflow, run.overflow);
            }
        }
        result.lineSkip = std::max(result.lineSkip, result.ascent + descent) + 2 * overflow;
        result.ascent += overflow;
        return result;
    }
};

TextRasterizer::TextRasterizer() : impl_(std::make_unique<Impl>()) {}
TextRasterizer::~TextRasterizer() = default;
TextRasterizer::TextRasterizer(TextRasterizer&&) noexcept = default;
TextRasterizer& TextRasterizer::operator=(TextRasterizer&&) noexcept = default;

Vec2 TextRasterizer::measure(std::string_view utf8, const TextStyle& style) {
    const Layout& layout = impl_->laidOut(utf8, style);
    if (layout.width <= 0) return {};
    return {static_cast<float>(layout.width), static_cast<float>(layout.height())};
}

TextMetrics TextRasterizer::metrics(std::string_view utf8, const TextStyle& style) {
    const Layout& layout = impl_->laidOut(utf8, style);
    if (layout.width <= 0) return {};
    return {{static_cast<float>(layout.width), static_cast<float>(layout.height())},
            static_cast<int>(layout.lines.size()),
            layout.lineSkip,
            layout.brokenWord};
}

Image TextRasterizer::render(std::string_view utf8, const TextStyle& style) {
    const Layout& layout = impl_->laidOut(utf8, style);
    if (layout.width <= 0) return {};
    const int width = layout.width;
    const int height = layout.height();
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * height, 0);

    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const Line& line = layout.lines[i];
        const int baseline = static_cast<int>(i) * layout.lineSkip + layout.ascent;
        int x = style.align == TextAlign::Left    ? 0
                : style.align == TextAlign::Right ? width - line.width
                                                  : (width - line.width) / 2;
        for (const Run& run : line.runs) {
            if (run.width <= 0) continue;
            const RunPixels pixels = renderRun(run);
            const SDL_Surface& s = *pixels.surface;
            const int top = baseline - pixels.baseline;
            // Ink poking out of the line box may cross into the next line but not the image.
            const int y0 = std::max(0, -top);
            const int y1 = std::min(s.h, height - top);
            const int x1 = std::min({s.w, run.width, width - x});
            for (int sy = y0; sy < y1; ++sy) {
                const auto* src =
                    reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) +
                                                    static_cast<std::ptrdiff_t>(sy) * s.pitch);
                std::uint8_t* dst = &coverage[static_cast<std::size_t>(top + sy) * width + x];
                for (int sx = 0; sx < x1; ++sx) {
                    // Coverage composes like alpha "over", so touching runs blend smoothly.
                    const unsigned a = src[sx] >> 24;
                    const unsigned d = dst[sx];
                    dst[sx] = static_cast<std::uint8_t>(a + d - (a * d + 127) / 255);
                }
            }
            x += run.width;
        }
    }

    const std::uint32_t rgb = static_cast<std::uint32_t>(toByte(style.color.r)) << 16 |
                              static_cast<std::uint32_t>(toByte(style.color.g)) << 8 |
                              toByte(style.color.b);
    const float alpha = std::clamp(style.color.a, 0.0f, 1.0f);
    // Each coverage level's pixel, worked out once rather than for every pixel.
    std::array<std::uint32_t, 256> pixelOf{};
    for (std::size_t v = 0; v < pixelOf.size(); ++v)
        pixelOf[v] =
            static_cast<std::uint32_t>(std::lround(static_cast<float>(v) * alpha)) << 24 | rgb;
    Image image(width, height);
    std::transform(coverage.begin(), coverage.end(), image.pixels.begin(),
                   [&pixelOf](std::uint8_t c) { return pixelOf[c]; });
    return image;
}

bool TextRasterizer::canRender(std::string_view utf8, const TextStyle& style) {
    Chain& fonts = impl_->chain(style.bold, std::max(style.pixelSize, 1));
    fonts.first();
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Codepoint cp = decodeAt(utf8, pos);
        pos = cp.end;
        if (cp.value == U'\n') continue;
        if (!fonts.withGlyph(cp.value)) return false;
    }
    return true;
}

}  // namespace engine
