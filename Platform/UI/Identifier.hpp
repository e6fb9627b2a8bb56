#pragma once
// A view's identifier, which remembers where in the code it was set: an
// identifier built by joining strings is written whole nowhere, so the look
// check names the file and line of the assignment beside it. It reads as the
// string it holds everywhere a string is read.
#include <source_location>
#include <string>
#include <utility>

#include "UIExport.hpp"

namespace ui {

class Identifier : public std::string {
public:
    // What an identifier is set from, with the place of the assignment (the
    // default argument is taken where the assignment is written).
    struct Set {
        std::string text;
        std::source_location where;
        Set(const char* text, std::source_location where = std::source_location::current()) : text(text), where(where) {}
        Set(std::string text, std::source_location where = std::source_location::current())
            : text(std::move(text)), where(where) {}
    };

    Identifier() = default;
    Identifier& operator=(Set set) {
        std::string::operator=(std::move(set.text));
        file_ = set.where.file_name();
        line_ = set.where.line();
        return *this;
    }

    // Where it was last set (null, 0 before it was); a copy keeps its source's place.
    const char* file() const { return file_; }
    unsigned line() const { return line_; }

private:
    const char* file_ = nullptr;
    unsigned line_ = 0;
};

// "Core/Scenes/Chat/ChatController.cpp:120": the place in the checkout, for a
// person to open (empty for no place).
UI_EXPORT std::string codePlace(const char* file, unsigned line);
inline std::string codePlace(const std::source_location& where) { return codePlace(where.file_name(), where.line()); }
inline std::string codePlace(const Identifier& identifier) { return codePlace(identifier.file(), identifier.line()); }

} // namespace ui
