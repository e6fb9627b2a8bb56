#include "Platform/UI/PNGFile.hpp"

#include <system_error>

#include "Platform/Foundation/FileManager.hpp"
#include "Platform/UI/ImageCodec.hpp"

namespace ui {

namespace {
// The file domain's code for a name that cannot be a file's.
constexpr long fileWriteInvalidFileName = 514;

fnd::Error pngFileError(long code, const std::string& description, const std::filesystem::path& path) {
    return fnd::Error(fnd::FileManager::errorDomain, code,
                      {{fnd::Error::localizedDescriptionKey, description}, {"NSFilePath", path.string()}});
}
} // namespace

fnd::VoidResult writePNGFile(const Bitmap& bitmap, const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    const std::string quoted = "\u201c" + path.string() + "\u201d";
    if (path.native().find('\0') != std::string::npos)
        return pngFileError(fileWriteInvalidFileName, "A file name cannot hold a NUL character", path);
    if (path.empty() || !path.has_filename())
        return pngFileError(fnd::FileManager::writeUnknown, "No file name in " + quoted, path);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code ec;
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec))
        return pngFileError(fnd::FileManager::noSuchFile, "\u201c" + folder.string() + "\u201d of " + quoted + " is not a folder",
                            path);
    if (!fs::is_directory(folder, ec))
        return pngFileError(fnd::FileManager::noSuchFile,
                            "The folder \u201c" + folder.string() + "\u201d of " + quoted + " does not exist", path);
    // Only a new file or a plain one is replaced: the rename below would put the
    // picture in place of a link, a device or a pipe.
    switch (fs::symlink_status(path, ec).type()) {
    case fs::file_type::not_found:
    case fs::file_type::regular: break;
    case fs::file_type::directory: return pngFileError(fnd::FileManager::writeUnknown, quoted + " is a folder", path);
    case fs::file_type::symlink: return pngFileError(fnd::FileManager::writeUnknown, quoted + " is a symbolic link", path);
    default:
        if (ec) return pngFileError(fnd::FileManager::writeUnknown, quoted + " could not be read: " + ec.message(), path);
        return pngFileError(fnd::FileManager::writeUnknown, quoted + " is not a regular file", path);
    }
    auto png = ImageCodec::encodePNG(bitmap);
    if (png.isFailure()) return png.error();
    // A picture of the screen may show a person's own data: private, like every file the program writes.
    return fnd::FileManager::defaultManager().writeAtomically(path, png.value());
}

} // namespace ui
