#pragma once
// Files and folders of the program's data folder. One root (set by the
// program at start-up) holds the documents, caches, preferences and temporary
// folders; every folder made here is private to the user (0700) and every
// file written here is private too (0600 unless asked otherwise).
#include <filesystem>

#include "FoundationExport.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Result.hpp"

namespace fnd {

class FOUNDATION_EXPORT FileManager {
public:
    // Failures are errors of this domain with the platform's file error codes.
    static constexpr const char* errorDomain = "NSCocoaErrorDomain";
    enum Code : long {
        noSuchFile = 4,
        fileAlreadyExists = 516,
        readUnknown = 256,
        readNoPermission = 257,
        readNoSuchFile = 260,
        writeUnknown = 512,
        writeNoPermission = 513,
    };

    static FileManager& defaultManager();

    // Creates (or tightens to 0700) the root. Until it is set, the root is
    // $XDG_DATA_HOME/drovo, else $HOME/.local/share/drovo.
    VoidResult setDataFolder(const std::filesystem::path& root);
    std::filesystem::path dataFolder() const;

    // Sub-folders of the root, made on first use.
    std::filesystem::path documentsDirectory() const;   // Documents
    std::filesystem::path cachesDirectory() const;      // Library/Caches
    std::filesystem::path preferencesDirectory() const; // Library/Preferences
    std::filesystem::path temporaryDirectory() const;   // tmp

    bool fileExists(const std::filesystem::path& path, bool* isDirectory = nullptr) const;
    // Every folder made is 0700; an existing folder is no error.
    VoidResult createDirectory(const std::filesystem::path& path, bool withIntermediateDirectories = true) const;
    // Removes a file or a folder with its contents; a missing item is an error.
    VoidResult removeItem(const std::filesystem::path& path) const;
    Result<Data> contents(const std::filesystem::path& path) const;
    // Writes through a temporary file in the same folder, flushed and renamed
    // over the target, so a reader sees the old or the new content, never part.
    // The parent folder is made when missing.
    VoidResult writeAtomically(const std::filesystem::path& path, const Data& data, unsigned mode = 0600) const;
    VoidResult writeAtomically(const std::filesystem::path& path, std::string_view bytes, unsigned mode = 0600) const;

private:
    FileManager();
    std::filesystem::path subfolder(const char* relative) const;
};

} // namespace fnd
