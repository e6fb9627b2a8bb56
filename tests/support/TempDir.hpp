#pragma once
// A private temporary folder that is removed with its contents when the test ends.
#include <filesystem>

namespace drovo::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace drovo::test
