#pragma once
// The application's Italian texts for tests that read what a person reads:
// the table from the checkout, loaded into the application's table.
#include <filesystem>
#include <map>
#include <string>
#include "support/FixturesDir.hpp"

#include "Core/Helper/Text/LocalizationTableFile.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"

namespace drovo::test {

inline std::filesystem::path localizationTableSource() {
    return std::filesystem::path(drovo::test::fixturesDir()).parent_path().parent_path() / "Core" / "Resources" /
           localizationTableFileName;
}

// True when the table loaded; a test that reads texts asserts on it.
inline bool loadItalianTexts() { return loadLocalizationTable(localizationTableSource()); }

// The Italian texts for as long as it lives; the table is as it was afterwards,
// so the tests that run next in the process see what they expect.
class ItalianTexts {
public:
    ItalianTexts() : before_(fnd::LocalizationTable::main().allTexts()), loaded_(loadItalianTexts()) {}
    ~ItalianTexts() {
        auto& table = fnd::LocalizationTable::main();
        table.removeAll();
        table.addTexts(before_);
    }
    ItalianTexts(const ItalianTexts&) = delete;
    ItalianTexts& operator=(const ItalianTexts&) = delete;

    bool loaded() const { return loaded_; }

private:
    std::map<std::string, std::string> before_;
    bool loaded_;
};

} // namespace drovo::test
