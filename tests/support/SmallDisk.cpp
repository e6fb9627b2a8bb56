/*
 * Mounts a tmpfs of a fixed size on a folder, so that running out of disk space can be produced
 * with a filler file and undone by removing it. Mounting can fail, for instance without the
 * privilege; mounted_ keeps the outcome, and the destructor unmounts only what was mounted here.
 */
#include "support/SmallDisk.hpp"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <string>
#include <system_error>
#include <vector>

namespace drovo::test {

namespace {
constexpr const char* fillerName = ".filler";
} // namespace

SmallDisk::SmallDisk(std::filesystem::path folder, unsigned megabytes) : folder_(std::move(folder)) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::string options = "size=" + std::to_string(megabytes) + "m,mode=0700";
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    // A detaching unmount succeeds even while files on the disk are still open.
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::fill(std::uintmax_t leave) {
    const auto path = folder_ / fillerName;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    // Large blocks, then ever smaller ones: the last bytes of room go too.
    std::vector<char> block(1 << 20, 'f');
    // Sizes halve from 1 MiB down to a single byte, moving on when a write fails or falls short.
    for (std::size_t size = block.size(); size > 0; size /= 2)
        while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {}
    ::close(fd);
    if (leave == 0) return;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // Room is given back by shortening the filler; a `leave` at or above its size empties it.
    if (!ec) std::filesystem::resize_file(path, size > leave ? size - leave : 0, ec);
}

void SmallDisk::free() {
    std::error_code ec;
    std::filesystem::remove(folder_ / fillerName, ec);
}

std::uintmax_t SmallDisk::available() const {
    struct statvfs stats {};
    if (::statvfs(folder_.c_str(), &stats) != 0) return 0;
    return static_cast<std::uintmax_t>(stats.f_bavail) * stats.f_frsize;
}

} // namespace drovo::test
