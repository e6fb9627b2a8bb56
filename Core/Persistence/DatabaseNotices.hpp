#pragma once
// What the store tells the rest of the program about the database file
// itself, beyond one failed write.
#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"

namespace drovo {

// Posted once per run, from the thread of the refused write, the first time
// the storage refuses a write because the file is read-only (a
// write-protected file or medium): nothing written from then on lasts.
inline constexpr const char* databaseReadOnlyNotification = "databaseReadOnly";

// A write refused because the database file can only be read.
CORE_EXPORT bool isDatabaseReadOnlyError(const fnd::Error& error);

// True once after the launch set an unusable database aside (damaged, of a
// newer build, unreadable, or its folder not a folder) and began a new one:
// the person is told that the login is asked again.
CORE_EXPORT bool takeDatabaseMovedAsideNotice();

// Test support: the next refused write posts the notification again.
CORE_EXPORT void resetDatabaseReadOnlyNotice();

} // namespace drovo
