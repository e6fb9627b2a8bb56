#include "Platform/Foundation/Error.hpp"

namespace fnd {

std::string Error::localizedDescription() const {
    auto it = userInfo_.find(localizedDescriptionKey);
    if (it != userInfo_.end()) {
        if (auto s = it->second.asString()) return *s;
    }
    return "The operation couldn\u2019t be completed. (" + domain_ + " error " + std::to_string(code_) + ".)";
}

} // namespace fnd
