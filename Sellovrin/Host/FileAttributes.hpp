#pragma once
// File-system facts the library keeps about its cache: the excluded-from-
// backup mark of a directory (a user extended attribute, or, where the file
// system has none, a marker file beside the directory, never inside it),
// content access dates (stamped by the library's own reads on the dispatcher
// clock, so virtual time ages files in tests), modification dates, and a
// move that refuses an occupied destination with the platform's file-exists
// error (NSCocoaErrorDomain 516).
#include <filesystem>
#include <optional>

#include "Platform/Foundation/Result.hpp"
#include "SellovrinExport.hpp"

namespace sellovrin::host {

class SELLOVRIN_EXPORT FileAttributes {
public:
    static constexpr long fileWriteFileExistsError = 516;
    static constexpr long fileWriteUnknownError = 512;

    static bool isExcludedFromBackup(const std::filesystem::path& path);
    static bool setExcludedFromBackup(const std::filesystem::path& path, bool excluded);
    // Where the mark lives when the file system keeps no extended attributes.
    static std::filesystem::path backupMarkerFile(const std::filesystem::path& directory);

    // Seconds since 1970.
    static std::optional<double> contentAccessDate(const std::filesystem::path& path);
    static bool setContentAccessDate(const std::filesystem::path& path, double secondsSince1970);
    // The library read the file now.
    static void stampAccess(const std::filesystem::path& path);
    static bool setModificationDate(const std::filesystem::path& path, double secondsSince1970);

    static fnd::VoidResult moveItem(const std::filesystem::path& from, const std::filesystem::path& to);
};

} // namespace sellovrin::host
