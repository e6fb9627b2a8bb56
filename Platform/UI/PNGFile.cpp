#include "Platform/UI/PNGFile.hpp"

#include <system_error>

#include "Platform/Foundation/FileManager.hpp"
#include "Platform/UI/ImageCodec.hpp"

namespace ui {

namespace {
fnd::Error pngFileError(long code, const std::string& description, const std::filesystem::path& path) {
    return fnd::Error(fnd::FileManager::errorDomain, code,
                      {{fnd::Error::localizedDescriptionKey, description}, {"NSFilePath", path.string()}});
}
} // namespace

fnd::VoidResult writePNGFile(const Bitmap& bitmap, const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    const std::string quoted = "\u201c" + path.string() + "\u201d";
    if (path.empty() || !path.has_filename())
        return pngFileError(fnd::FileManager::writeUnknown, "No file name in " + quoted, path);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code ec;
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec))
        return pngFileError(fnd::FileManager::noSuchFile, "\u201c" + folder.string() + "\u201d of " + quoted + " is not a folder", path);
    if (!fs::is_directory(folder, ec))
        return pngFileError(fnd::FileManager::noSuchFile,
                            "The folder \u201c" + folder.string() + "\u201d of " + quoted + " does not exist", path);
    if (fs::is_directory(path, ec))
        return pngFileError(fnd::FileManager::writeUnknown, quoted + " is a folder", path);
    auto png = ImageCodec::encodePNG(bitmap);
    if (png.isFailure()) return png.error();
    // A picture of the screen may show a person's own data: private, like every file the program writes.
    return fnd::FileManager::defaultManager().writeAtomically(path, png.value());
}

} // namespace ui
