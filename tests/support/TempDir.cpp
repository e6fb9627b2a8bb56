/*
 * mkdtemp creates the folder and fills in its unique name; the destructor removes the whole tree
 * and ignores file system errors.
 */
#include "support/TempDir.hpp"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace drovo::test {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "drovo-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace drovo::test
