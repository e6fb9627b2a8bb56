#pragma once
// What a database file is opened with.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace odb {

class Migration;
class ObjectSchema;

struct Configuration {
    // The database file; its folder is created private to the user (0700) and
    // the file itself is made 0600. On every opening, an existing folder, file,
    // WAL and WAL index open to others are closed again (0700, 0600); a folder
    // that others keep files in too (sticky, as /tmp) is left as it is.
    std::filesystem::path path;
    std::uint64_t schemaVersion = 0;
    // Runs inside the opening when the file's version is lower than schemaVersion.
    std::function<void(Migration&, std::uint64_t oldSchemaVersion)> migration;
    // The stored classes (schemas must outlive every handle, e.g. Model<T>::schema()).
    std::vector<const ObjectSchema*> classes;
};

} // namespace odb
