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
// A file whose write-ahead log lost committed writes is (see below).
OBJECTSTORE_EXPORT std::optional<std::string> damageOfDatabaseFile(const std::filesystem::path& path);

// Why the write-ahead log beside the file no longer holds the writes that a
// connection committed to it and that the file itself lacks (the log gone, cut
// short, overwritten, another log, or a damaged frame), by the index file that
// connection left; none when it holds them, when nothing was left to copy, or
// when there is no index to tell (a clean close leaves none) or a process
// holds the database open. Opened without its writes, the file would show an
// older state without a word. To be asked before the file is first opened.
OBJECTSTORE_EXPORT std::optional<std::string> lossOfWriteAheadLog(const std::filesystem::path& path);

// What openRebuildingDamaged moves aside.
enum class RebuildScope {
    // Only a damaged file or one that is no database of this program.
    damaged,
    // Also any file this program cannot use at all: one written by a newer
    // schema, one it may not read, and a database folder that is not a folder.
    // For a file that holds only what can be fetched again, where being
    // locked out is worse than starting empty.
    unusable,
};

// Opens like Database::open, first moving a damaged file aside (with its
// companion files: a journal of a damaged file must never meet the new one),
// and again when the opening finds the file no database of this program.
// `movedAside`, when given, receives where the file went, or none. Within
// RebuildScope::damaged, a newer schema, an invalid configuration or a file
// that cannot be read is answered as Database::open answers it, moving
// nothing. A file that can be read but not written is never moved.
OBJECTSTORE_EXPORT fnd::Result<Database> openRebuildingDamaged(const Configuration& configuration,
                                                               std::optional<MovedAside>* movedAside = nullptr,
                                                               RebuildScope scope = RebuildScope::damaged);

} // namespace odb
