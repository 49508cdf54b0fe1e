#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::wire {

// The messages between the program and its network helper. Each travels as a frame: its
// length in four little-endian bytes, then the message. Neither side reads a frame longer
// than kMaxFrame, so a damaged or hostile peer cannot make the other allocate more.
constexpr std::size_t kMaxFrame = 24u << 20;
// A body may not be larger than this, whatever a request's cap says.
constexpr std::size_t kMaxBody = 16u << 20;

// A downloaded picture is stored with at most this many pixels (a PNG of it fits in about
// 1.7 MB whatever it shows), and one is decoded for showing with at most this many.
constexpr std::uint32_t kMaxStoredPixels = 640 * 640;
constexpr std::uint32_t kMaxShownPixels = 1024 * 1024;

enum class Op : std::uint8_t {
    Get = 1,     // fetch `url`
    Decode = 2,  // decode the picture in `input`; no network
    // `url` as sent to the base address `within`: its scheme, host and port, its path as a
    // prefix, then url's own path and query; the answer's body. No network.
    Address = 3,
};

// What the helper makes of an answer's body before it sends it back.
enum class Digest : std::uint8_t {
    None = 0,
    Png = 1,     // the picture re-encoded as a PNG of at most kMaxStoredPixels
    Pixels = 2,  // the picture's pixels, fitted into maxWidth x maxHeight
};

struct Request {
    std::uint32_t id = 0;
    Op op = Op::Get;
    Digest digest = Digest::None;
    std::uint32_t maxBodyBytes = 0;
    std::uint32_t connectTimeoutMs = 0;
    std::uint32_t totalTimeoutMs = 0;
    std::uint32_t maxWidth = 0;
    std::uint32_t maxHeight = 0;
    std::string url{};
    // When not empty, a redirect is followed only to an address that begins with it.
    std::string within{};
    std::string input{};
};

struct Response {
    std::uint32_t id = 0;
    // An HttpOutcome as its number; kIdle for the helper's word that it leaves, idle.
    std::uint8_t outcome = 0;
    std::int32_t status = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::string error{};
    std::string body{};
};

// The helper leaves once it has answered everything it read: what it did not read is sent
// to the next one.
constexpr std::uint8_t kIdle = 0xFF;

std::string encode(const Request& r);
std::string encode(const Response& r);
// nullopt when `message` is not one whole message of its kind.
std::optional<Request> decodeRequest(std::string_view message);
std::optional<Response> decodeResponse(std::string_view message);

// Frames over a file descriptor, blocking. readFrame gives nullopt at the end of the stream,
// on an error or on a frame longer than kMaxFrame; writeFrame false when not all was written.
std::optional<std::string> readFrame(int fd);
bool writeFrame(int fd, std::string_view message);

}  // namespace engine::wire
