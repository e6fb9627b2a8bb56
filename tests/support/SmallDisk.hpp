#pragma once
// A small file system of its own mounted on a folder, filled up as a disk
// without room is: the writes that need room meet the system's own "no space
// left on device" exactly where they would. Mounting takes root's right to
// mount; without it mounted() is false and the test skips.
#include <cstdint>
#include <filesystem>

namespace drovo::test {

class SmallDisk {
public:
    // Mounts it on the folder (made when missing), private to the user.
    explicit SmallDisk(std::filesystem::path folder, unsigned megabytes = 48);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    // A filler file takes all the room but about `leave` bytes.
    void fill(std::uintmax_t leave = 0);
    // The filler goes: the room is back.
    void free();
    // The bytes still free, as the file system counts them.
    std::uintmax_t available() const;

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

} // namespace drovo::test
