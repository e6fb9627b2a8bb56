/*
 * Fills a key-to-text map from JSON or strings text and answers lookups from it. Both loaders
 * collect into a local map and merge it only once the whole input has passed, which is why a
 * failed load leaves the table as it was. Writers lock the map exclusively and readers share the
 * lock. Lookups return copies, so no caller keeps a reference into the map after the lock is gone.
 */
#include "Platform/Foundation/LocalizationTable.hpp"

#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>
#include <shared_mutex>

#include "Platform/Foundation/FileManager.hpp"

namespace fnd {

struct LocalizationTable::Impl {
    mutable std::shared_mutex mutex;
    std::map<std::string, std::string> texts;
};

LocalizationTable::LocalizationTable() : impl_(new Impl) {}
LocalizationTable::~LocalizationTable() { delete impl_; }

LocalizationTable& LocalizationTable::main() {
    static LocalizationTable table;
    return table;
}

VoidResult LocalizationTable::load(const std::filesystem::path& file) {
    auto bytes = FileManager::defaultManager().contents(file);
    if (!bytes) return bytes.error();
    // The view borrows the storage of `bytes`, which must stay alive until the chosen loader
    // returns.
    const std::string_view text(reinterpret_cast<const char*>(bytes.value().data()), bytes.value().size());
    // The extension must match exactly, case included: "it.STRINGS" is read as JSON.
    auto loaded = file.extension() == ".strings" ? loadStrings(text) : loadJSON(text);
    if (!loaded) {
        // The loaders see only text, so the path is added to their error here.
        Error e = loaded.error();
        e.userInfo()["NSFilePath"] = file.string();
        return e;
    }
    return Unit{};
}

VoidResult LocalizationTable::loadJSON(std::string_view json) {
    auto fail = [](const std::string& why) {
        return Error("NSCocoaErrorDomain", 3840,
                     {{Error::localizedDescriptionKey, "The localisation table is not valid: " + why}});
    };
    // With exceptions turned off by the last argument, malformed text comes back as a discarded
    // value, which the next line tests.
    auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded()) return fail("it is not JSON");
    if (!doc.is_object()) return fail("it is not an object of key to text");
    std::map<std::string, std::string> texts;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (!it.value().is_string()) return fail("the value of \"" + it.key() + "\" is not a text");
        texts[it.key()] = it.value().get<std::string>();
    }
    addTexts(texts);
    return Unit{};
}

namespace {

// Reads the strings format one token at a time, keeping the line for errors.
class StringsReader {
public:
    // Keeps a view, not a copy: the text must outlive the reader.
    explicit StringsReader(std::string_view text) : text_(text) {}

    int line() const { return line_; }
    bool unclosedComment() const { return unclosedComment_; }
    bool atEnd() {
        skipBlanksAndComments();
        return pos_ >= text_.size();
    }
    // Blanks and comments, then the expected character.
    bool expect(char c) {
        // On a mismatch the blanks stay consumed but the unexpected character does not, so line()
        // names the line where that character stands.
        skipBlanksAndComments();
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    // A quoted text with its escapes resolved; the error says what is wrong.
    std::optional<std::string> quoted(std::string& error) {
        if (!expect('"')) {
            error = "a quoted text is expected";
            return std::nullopt;
        }
        std::string out;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') return out;
            // This newline is consumed without being counted, so the error names the line on which
            // the text began.
            if (c == '\n') {
                error = "a text ends at the end of its line (write \\n for a new line)";
                return std::nullopt;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the very last character leaves the loop and is reported as an
            // unclosed text.
            if (pos_ >= text_.size()) break;
            switch (const char e = text_[pos_++]) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            default: error = std::string("unknown escape \\") + e; return std::nullopt;
            }
        }
        error = "a quoted text is not closed";
        return std::nullopt;
    }

private:
    void skipBlanksAndComments() {
        // Repeats until something else is found, since blanks and comments may alternate. A //
        // comment stops before its newline, which the next pass then counts.
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++pos_;
            } else if (text_.substr(pos_, 2) == "//") {
                while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
            } else if (text_.substr(pos_, 2) == "/*") {
                const auto end = text_.find("*/", pos_ + 2);
                // An unclosed comment swallows the rest of the text, which then looks like a
                // normal end. The flag lets the caller tell the two apart.
                if (end == std::string_view::npos) unclosedComment_ = true;
                const auto stop = end == std::string_view::npos ? text_.size() : end + 2;
                for (; pos_ < stop; ++pos_)
                    if (text_[pos_] == '\n') ++line_;
            } else {
                return;
            }
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    bool unclosedComment_ = false;
};

} // namespace

VoidResult LocalizationTable::loadStrings(std::string_view strings) {
    StringsReader reader(strings);
    // Holds the reader by reference, so the message carries the line reached at the moment of
    // failure, not the one at the start.
    auto fail = [&reader](const std::string& why) {
        return Error("NSCocoaErrorDomain", 3840,
                     {{Error::localizedDescriptionKey,
                       "The localisation table is not valid at line " + std::to_string(reader.line()) + ": " + why}});
    };
    std::map<std::string, std::string> texts;
    // One entry per pass: for `"a" = "b";` the reader takes the text a, the equals sign, the text
    // b and the semicolon, with blanks or comments allowed before each.
    while (!reader.atEnd()) {
        std::string error;
        auto key = reader.quoted(error);
        if (!key) return fail(error);
        if (key->empty()) return fail("a key is empty");
        if (!reader.expect('=')) return fail("\"=\" is expected after \"" + *key + "\"");
        auto text = reader.quoted(error);
        if (!text) return fail(error);
        if (!reader.expect(';')) return fail("\";\" is expected after the text of \"" + *key + "\"");
        // emplace refuses a key already read from this input. Keys that are only in the table are
        // no conflict and are replaced by the merge below.
        if (!texts.emplace(*key, std::move(*text)).second) return fail("\"" + *key + "\" is given twice");
    }
    // Checked after the loop because atEnd() also answers true when such a comment ran to the end.
    if (reader.unclosedComment()) return fail("a comment is not closed");
    addTexts(texts);
    return Unit{};
}

void LocalizationTable::setText(const std::string& key, std::string text) {
    std::unique_lock lock(impl_->mutex);
    impl_->texts[key] = std::move(text);
}

void LocalizationTable::addTexts(const std::map<std::string, std::string>& texts) {
    std::unique_lock lock(impl_->mutex);
    // One lock covers the whole batch, so a reader sees all of it or none.
    for (const auto& [k, v] : texts) impl_->texts[k] = v;
}

void LocalizationTable::removeAll() {
    std::unique_lock lock(impl_->mutex);
    impl_->texts.clear();
}

std::optional<std::string> LocalizationTable::find(const std::string& key) const {
    std::shared_lock lock(impl_->mutex);
    auto it = impl_->texts.find(key);
    if (it == impl_->texts.end()) return std::nullopt;
    return it->second;
}

std::map<std::string, std::string> LocalizationTable::allTexts() const {
    std::shared_lock lock(impl_->mutex);
    return impl_->texts;
}

// An entry whose text is empty gives the empty text; only a missing key falls back to itself.
std::string LocalizationTable::text(const std::string& key) const { return find(key).value_or(key); }

} // namespace fnd
