/*
 * Packs requests and responses into flat byte strings and moves them over a socket as
 * length-prefixed frames. The fields carry no tags, so each encode() and its decode function must
 * keep the same order and widths. Decoding checks every length against the bytes left and refuses
 * a message with bytes missing or left over. The frame functions know nothing of the content; they
 * retry short transfers until a frame is whole or the stream fails.
 */
#include "engine/http/HelperWire.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace engine::wire {

namespace {
class Writer {
  public:
    Writer& u8(std::uint8_t v) {
        out_ += static_cast<char>(v);
        return *this;
    }
    // Lowest byte first, whatever the machine's own order: 258 is written as 02 01 00 00.
    Writer& u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out_ += static_cast<char>((v >> (8 * i)) & 0xFF);
        return *this;
    }
    Writer& text(std::string_view s) {
        u32(static_cast<std::uint32_t>(s.size()));
        out_.append(s);
        return *this;
    }
    std::string take() { return std::move(out_); }

  private:
    std::string out_;
};

// Consumes a view from the front, so the message must outlive it. After a failed read the position
// is not restored; the decoders then give up the whole message.
class Reader {
  public:
    explicit Reader(std::string_view in) : in_(in) {}
    bool u8(std::uint8_t& v) {
        if (in_.size() < 1) return false;
        v = static_cast<std::uint8_t>(in_[0]);
        in_.remove_prefix(1);
        return true;
    }
    bool u32(std::uint32_t& v) {
        if (in_.size() < 4) return false;
        v = 0;
        // Through unsigned char, because a signed char of 0xFF would widen to 0xFFFFFFFF and set
        // the higher bytes too.
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(in_[i])) << (8 * i);
        in_.remove_prefix(4);
        return true;
    }
    bool text(std::string& s) {
        std::uint32_t n = 0;
        // The claimed length is compared with what is left before anything is copied or allocated.
        if (!u32(n) || in_.size() < n) return false;
        s.assign(in_.substr(0, n));
        in_.remove_prefix(n);
        return true;
    }
    bool done() const { return in_.empty(); }

  private:
    std::string_view in_;
};

// A stream may deliver fewer bytes than asked, so it reads on until n have come. An end of stream
// partway counts as failure.
bool readAll(int fd, char* to, std::size_t n) {
    while (n > 0) {
        const ssize_t got = ::read(fd, to, n);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        to += got;
        n -= static_cast<std::size_t>(got);
    }
    return true;
}
}  // namespace

std::string encode(const Request& r) {
    return Writer()
        .u32(r.id)
        .u8(static_cast<std::uint8_t>(r.op))
        .u8(static_cast<std::uint8_t>(r.digest))
        .u32(r.maxBodyBytes)
        .u32(r.connectTimeoutMs)
        .u32(r.totalTimeoutMs)
        .u32(r.maxWidth)
        .u32(r.maxHeight)
        .text(r.url)
        .text(r.within)
        .text(r.input)
        .take();
}

std::string encode(const Response& r) {
    return Writer()
        .u32(r.id)
        .u8(r.outcome)
        .u32(static_cast<std::uint32_t>(r.status))
        .u32(r.width)
        .u32(r.height)
        .text(r.error)
        .text(r.body)
        .take();
}

std::optional<Request> decodeRequest(std::string_view message) {
    Reader in(message);
    Request r;
    std::uint8_t op = 0, digest = 0;
    if (!in.u32(r.id) || !in.u8(op) || !in.u8(digest) || !in.u32(r.maxBodyBytes) ||
        !in.u32(r.connectTimeoutMs) || !in.u32(r.totalTimeoutMs) || !in.u32(r.maxWidth) ||
        !in.u32(r.maxHeight) || !in.text(r.url) || !in.text(r.within) || !in.text(r.input) ||
        !in.done())
        return std::nullopt;
    // The range test relies on Get being the first Op and Address the last; a new value outside
    // them is refused until this changes.
    if (op < static_cast<std::uint8_t>(Op::Get) || op > static_cast<std::uint8_t>(Op::Address))
        return std::nullopt;
    if (digest > static_cast<std::uint8_t>(Digest::Pixels)) return std::nullopt;
    r.op = static_cast<Op>(op);
    r.digest = static_cast<Digest>(digest);
    return r;
}

// The outcome is passed on unchecked, since kIdle is not an HttpOutcome; the receiver judges it.
std::optional<Response> decodeResponse(std::string_view message) {
    Reader in(message);
    Response r;
    std::uint32_t status = 0;
    if (!in.u32(r.id) || !in.u8(r.outcome) || !in.u32(status) || !in.u32(r.width) ||
        !in.u32(r.height) || !in.text(r.error) || !in.text(r.body) || !in.done())
        return std::nullopt;
    // Undoes the cast in encode(): -1 travels as FF FF FF FF and comes back as -1.
    r.status = static_cast<std::int32_t>(status);
    return r;
}

std::optional<std::string> readFrame(int fd) {
    char head[4];
    if (!readAll(fd, head, 4)) return std::nullopt;
    std::uint32_t n = 0;
    for (int i = 0; i < 4; ++i)
        n |= static_cast<std::uint32_t>(static_cast<unsigned char>(head[i])) << (8 * i);
    // Tested before the buffer is made. A length of 0 is valid and gives an empty string, not
    // nullopt.
    if (n > kMaxFrame) return std::nullopt;
    std::string message(n, '\0');
    if (!readAll(fd, message.data(), n)) return std::nullopt;
    return message;
}

bool writeFrame(int fd, std::string_view message) {
    if (message.size() > kMaxFrame) return false;
    std::string frame;
    frame.reserve(4 + message.size());
    const auto n = static_cast<std::uint32_t>(message.size());
    for (int i = 0; i < 4; ++i) frame += static_cast<char>((n >> (8 * i)) & 0xFF);
    frame.append(message);
    std::string_view left = frame;
    while (!left.empty()) {
        // A socket, so that a helper gone away is an error here and not a SIGPIPE.
        const ssize_t sent = ::send(fd, left.data(), left.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        // A send timeout set on the socket also ends here. Part of the frame may be out by then,
        // so the stream cannot be used for another.
        if (sent <= 0) return false;
        left.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

}  // namespace engine::wire
