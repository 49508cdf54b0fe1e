#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

namespace engine::test {

// A 1 MB tmpfs of its own, to see what a full disk does to a store; unmounted at the end.
// Mounting needs root: mounted() says whether it worked.
class SmallDisk {
  public:
    SmallDisk()
        : dir_(std::filesystem::temp_directory_path() /
               ("small-disk-" + std::to_string(getpid()) + "-" +
                std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(dir_);
        mounted_ = ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=1m") == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::filesystem::path& dir() const { return dir_; }

    // Takes every free byte with a file of its own.
    void fill() {
        std::ofstream out(filler(), std::ios::binary);
        const std::string block(4096, 'x');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
        }
        // What a block did not take, single bytes may.
        out.clear();
        while (out.put('x') && out.flush()) {
        }
    }
    // Gives the room back.
    void release() {
        std::error_code ec;
        std::filesystem::remove(filler(), ec);
    }

  private:
    std::filesystem::path filler() const { return dir_ / "filler"; }

    std::filesystem::path dir_;
    bool mounted_ = false;
};

}  // namespace engine::test
