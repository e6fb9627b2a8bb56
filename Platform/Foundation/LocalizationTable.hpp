#pragma once
// The application's localisation table: key to (Italian) text. Loaded from a
// JSON file holding one object of key to text, and/or registered in code.
// Safe to read from any thread.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "FoundationExport.hpp"
#include "Platform/Foundation/Result.hpp"

namespace fnd {

class FOUNDATION_EXPORT LocalizationTable {
public:
    LocalizationTable();
    ~LocalizationTable();
    LocalizationTable(const LocalizationTable&) = delete;
    LocalizationTable& operator=(const LocalizationTable&) = delete;

    // The process-wide table of the application.
    static LocalizationTable& main();

    // Adds the file's entries (replacing texts of keys already present). A
    // file that cannot be read, is not JSON, is not an object or holds a
    // non-text value is an error and changes nothing.
    VoidResult load(const std::filesystem::path& file);
    VoidResult loadJSON(std::string_view json);
    void setText(const std::string& key, std::string text);
    void addTexts(const std::map<std::string, std::string>& texts);
    void removeAll();

    std::optional<std::string> find(const std::string& key) const;
    // The text of the key; the key itself when the table has no entry.
    std::string text(const std::string& key) const;

private:
    struct Impl;
    Impl* impl_;
};

} // namespace fnd
