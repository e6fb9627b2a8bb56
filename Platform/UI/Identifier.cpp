#include "Platform/UI/Identifier.hpp"

#include <cstring>

namespace ui {

std::string codePlace(const char* file, unsigned line) {
    if (!file || !*file) return {};
    // The compiler names a source as the build gave it (absolute, or relative
    // to the build tree): the part this file's own name shares before
    // "Platform/" is the checkout's root.
    static const std::string root = [] {
        const std::string self = std::source_location::current().file_name();
        const auto at = self.rfind("Platform/UI/Identifier.cpp");
        return at == std::string::npos ? std::string() : self.substr(0, at);
    }();
    std::string path = file;
    if (!root.empty() && path.compare(0, root.size(), root) == 0) path.erase(0, root.size());
    if (!path.empty() && path[0] == '/') {
        // An object the compiler cache made in another checkout names that
        // checkout: the root is then what stands before the first of the
        // tree's own top folders.
        std::size_t cut = std::string::npos;
        for (const char* top : {"/Core/", "/Platform/", "/App/", "/SampleBackend/", "/tests/", "/bench/", "/Tresk/", "/Pictoran/",
                                "/Sellovrin/", "/KaveltaSDK/"}) {
            const auto at = path.find(top);
            if (at != std::string::npos && at < cut) cut = at;
        }
        if (cut != std::string::npos) path.erase(0, cut + 1);
    }
    // Relative to a build folder inside the checkout.
    while (path.compare(0, 3, "../") == 0) path.erase(0, 3);
    return path + ":" + std::to_string(line);
}

} // namespace ui
