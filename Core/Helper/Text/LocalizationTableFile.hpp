#pragma once
// The application's Italian texts: a strings file kept in Core/Resources,
// which the build places in a "Resources" folder beside the program.
#include <filesystem>

#include "CoreExport.hpp"

namespace drovo {

inline constexpr const char* localizationTableFileName = "it.strings";

// The table file in the "Resources" folder beside the given program file.
CORE_EXPORT std::filesystem::path localizationTableBeside(const std::filesystem::path& program);

// Adds the file's texts to the application's table; a file that cannot be
// read or is not valid is logged and leaves the table as it was (screens
// then show the keys).
CORE_EXPORT bool loadLocalizationTable(const std::filesystem::path& file);

} // namespace drovo
