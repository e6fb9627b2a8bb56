#pragma once
// The folders of the older image cache under the application's documents
// folder, and their clearing: only the files directly inside one folder go,
// sub-folders stay; a missing folder or a file that cannot go is skipped.
#include <filesystem>
#include <string>
#include <vector>

#include "CoreExport.hpp"

namespace drovo {

enum class ImageCacheFolder { news, players, teamShirt, teamLogo, sponsor, root };

// "Images/News", ... "Images".
CORE_EXPORT const char* relativePath(ImageCacheFolder folder);
CORE_EXPORT std::filesystem::path imageCachePath(ImageCacheFolder folder);
// The six folders in case order.
CORE_EXPORT const std::vector<ImageCacheFolder>& allImageCacheFolders();
CORE_EXPORT void clearImageCache(ImageCacheFolder folder);

} // namespace drovo
