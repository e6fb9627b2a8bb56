/*
 * A function-local static holds the path, so concurrent first calls initialise it once and the
 * returned reference stays valid.
 */
#include "Core/Helper/DocumentsDirectory.hpp"

#include "Platform/Foundation/FileManager.hpp"

namespace drovo {

const std::string& documentsDirectoryPath() {
    static const std::string path = fnd::FileManager::defaultManager().documentsDirectory().string();
    return path;
}

} // namespace drovo
