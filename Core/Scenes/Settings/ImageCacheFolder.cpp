/*
 * Maps each folder case to a directory under the documents folder and empties one such directory
 * at a time; reading and clearing share the strings in `relativePath`, so changing one moves that
 * cache for both.
 */
#include "Core/Scenes/Settings/ImageCacheFolder.hpp"

#include <system_error>

#include "Platform/Foundation/FileManager.hpp"

namespace drovo {

const char* relativePath(ImageCacheFolder folder) {
    switch (folder) {
    case ImageCacheFolder::news: return "Images/News";
    case ImageCacheFolder::players: return "Images/Players";
    case ImageCacheFolder::teamShirt: return "Images/TeamShirt";
    case ImageCacheFolder::teamLogo: return "Images/TeamLogo";
    case ImageCacheFolder::sponsor: return "Images/Sponsor";
    case ImageCacheFolder::root: return "Images";
    }
    // Reached only by a value outside the enumerators, such as a cast integer, which then falls
    // back to the root folder.
    return "Images";
}

std::filesystem::path imageCachePath(ImageCacheFolder folder) {
    return fnd::FileManager::defaultManager().documentsDirectory() / relativePath(folder);
}

const std::vector<ImageCacheFolder>& allImageCacheFolders() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. A new enumerator has to be added here by hand.
    static const std::vector<ImageCacheFolder> folders = {ImageCacheFolder::news,      ImageCacheFolder::players,
                                                          ImageCacheFolder::teamShirt, ImageCacheFolder::teamLogo,
                                                          ImageCacheFolder::sponsor,   ImageCacheFolder::root};
    return folders;
}

void clearImageCache(ImageCacheFolder folder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(imageCachePath(folder), error);
    if (error) return;
    // Paths are gathered first, because deleting while the iterator walks the directory leaves it
    // unspecified which entries it still visits.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : entries) {
        std::error_code kind;
        // A link to a folder counts as a file: the link goes, not what it points at.
        if (entry.is_directory(kind) && !entry.is_symlink(kind)) continue;
        files.push_back(entry.path());
    }
    for (const auto& file : files) {
        // Each removal has its own error code, so one failure does not stop the rest.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
}

} // namespace drovo
