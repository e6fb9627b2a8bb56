#pragma once
// The user's documents folder, the root of the image-file folders: read
// from the file manager on first use and kept for the rest of the process.
#include <string>

#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT const std::string& documentsDirectoryPath();

} // namespace drovo
