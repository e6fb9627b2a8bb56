#pragma once
// The general pasteboard: a list of items, each a dictionary from a type
// identifier to a value (text, bytes or a URL), written with options (an
// expiry date, local only). Items past their expiry date, on the dispatcher
// clock, read as gone. The string is the text of the first item.
// Safe from any thread.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/URL.hpp"
#include "UIExport.hpp"

namespace ui {

using PasteboardValue = std::variant<std::string, fnd::Data, fnd::URL>;
using PasteboardItem = std::map<std::string, PasteboardValue>;

struct PasteboardOptions {
    // Items read as gone from this moment on.
    std::optional<fnd::Date> expirationDate;
    bool localOnly = false;
};

class UI_EXPORT Pasteboard {
public:
    // The type identifier of plain text.
    static constexpr const char* plainTextType = "public.utf8-plain-text";

    static Pasteboard& general();

    // Replaces every item.
    void setItems(std::vector<PasteboardItem> items, PasteboardOptions options = {});
    std::vector<PasteboardItem> items() const;
    std::size_t numberOfItems() const { return items().size(); }
    // One plain-text item, or no item for none.
    void setString(std::optional<std::string> text);
    std::optional<std::string> string() const;
    bool hasStrings() const { return string().has_value(); }
    // The options of the last write.
    PasteboardOptions options() const;
    // Goes up with every write.
    int changeCount() const;

    // Back to an empty pasteboard (for tests).
    void reset();

private:
    bool expiredLocked() const;

    mutable std::mutex mutex_;
    std::vector<PasteboardItem> items_;
    PasteboardOptions options_;
    int changeCount_ = 0;
};

} // namespace ui
