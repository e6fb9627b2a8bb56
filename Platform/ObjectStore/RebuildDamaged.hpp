#pragma once
// Opening a file that holds only what can be fetched again: one that is no
// database, is damaged or is not a file at all is moved aside (kept, for a
// look later) and a new, empty one is made in its place.
#include <filesystem>
#include <optional>
#include <string>

#include "ObjectStoreExport.hpp"
#include "Platform/ObjectStore/Database.hpp"

namespace odb {

struct MovedAside {
    std::filesystem::path file; // where the damaged file went
    std::string reason;         // what was wrong with it
};

// Why the file cannot serve as a database (a quick check of its pages and
// records, cheap enough at launch), or none when it can or is missing. A file
// that cannot be read at all (no permission, a lock) is not called damaged.
OBJECTSTORE_EXPORT std::optional<std::string> damageOfDatabaseFile(const std::filesystem::path& path);

// Opens like Database::open, first moving a damaged file aside (with its
// companion files: a journal of a damaged file must never meet the new one),
// and again when the opening finds the file no database of this program.
// `movedAside`, when given, receives where the file went, or none. A newer
// schema, an invalid configuration or a file that cannot be read is answered
// as Database::open answers it, moving nothing.
OBJECTSTORE_EXPORT fnd::Result<Database> openRebuildingDamaged(const Configuration& configuration,
                                                               std::optional<MovedAside>* movedAside = nullptr);

} // namespace odb
