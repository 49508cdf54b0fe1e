#pragma once

// JPEG files for the tests of the picture decoders, written by libjpeg itself.
#include <jpeglib.h>
#include <cstddef>
#include <cstdio>

#include <cstdint>
#include <string>
#include <vector>

namespace engine::test {

// A w x h picture of one colour, or of noise (which compresses badly, as photos do).
inline std::string jpegOf(int w, int h, std::uint32_t rgb = 0xC81E1E, bool noise = false) {
    jpeg_compress_struct c{};
    jpeg_error_mgr errors{};
    c.err = jpeg_std_error(&errors);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
    std::uint32_t seed = 12345;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t v = rgb;
            if (noise) {
                seed = seed * 1664525u + 1013904223u;
                v = seed >> 8;
            }
            row[static_cast<std::size_t>(x) * 3] = static_cast<unsigned char>(v >> 16);
            row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<unsigned char>(v >> 8);
            row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<unsigned char>(v);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return bytes;
}

}  // namespace engine::test
