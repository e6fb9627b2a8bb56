#pragma once
// One module of the suggested-formation strip: the compact code passed to the
// suggestion ("343") and the dashed code shown ("3-4-3").
#include <string>

namespace drovo {

struct DFSuggestFormationModuleCellViewModel {
    std::string originalModule;
    std::string module;

    bool operator==(const DFSuggestFormationModuleCellViewModel&) const = default;
};

} // namespace drovo
