/*
 * Picks an error's readable text: a stored description if it is a text, else an Italian sentence
 * with domain and code.
 */
#include "Platform/Foundation/Error.hpp"

namespace fnd {

std::string Error::localizedDescription() const {
    auto it = userInfo_.find(localizedDescriptionKey);
    if (it != userInfo_.end()) {
        if (auto s = it->second.asString()) return *s;
    }
    return "Impossibile completare l\u2019operazione. (" + domain_ + " errore " + std::to_string(code_) + ".)";
}

} // namespace fnd
