#pragma once
// The application's localisation table: key to (Italian) text. Loaded from a
// strings file (lines `"key" = "text";`, comments between /* */ or after //),
// from a JSON file holding one object of key to text, and/or registered in
// code. Safe to read from any thread.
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

    // Adds the file's entries (replacing texts of keys already present): a
    // ".strings" file as strings, any other as JSON. A file that cannot be
    // read or is not valid in its format is an error and changes nothing.
    VoidResult load(const std::filesystem::path& file);
    // JSON: an object whose values are all texts.
    VoidResult loadJSON(std::string_view json);
    // Strings: entries `"key" = "text";` with the escapes \" \\ \n \t inside
    // quotes; a key given twice, an unknown escape or anything else outside
    // comments is an error naming its line.
    VoidResult loadStrings(std::string_view strings);
    void setText(const std::string& key, std::string text);
    void addTexts(const std::map<std::string, std::string>& texts);
    void removeAll();

    std::optional<std::string> find(const std::string& key) const;
    // Every entry, by key.
    std::map<std::string, std::string> allTexts() const;
    // The text of the key; the key itself when the table has no entry.
    std::string text(const std::string& key) const;

private:
    struct Impl;
    Impl* impl_;
};

} // namespace fnd
