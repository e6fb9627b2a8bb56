/*
 * Works out where the table file lies from the program's path and loads it into the shared table,
 * logging a failed load.
 */
#include "Core/Helper/Text/LocalizationTableFile.hpp"

#include "Core/Manager/Logger.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"

namespace drovo {

std::filesystem::path localizationTableBeside(const std::filesystem::path& program) {
    // Only builds the path, without looking at the disk: "/app/bin/run" gives
    // "/app/bin/Resources/it.strings".
    return program.parent_path() / "Resources" / localizationTableFileName;
}

bool loadLocalizationTable(const std::filesystem::path& file) {
    auto loaded = fnd::LocalizationTable::main().load(file);
    if (!loaded)
        Logger::log("Localisation table not loaded from " + file.string() + ": " + loaded.error().localizedDescription());
    return static_cast<bool>(loaded);
}

} // namespace drovo
