#pragma once
// The share sheet's model.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

// The share sheet's model: true shares the picture, false the text.
class CORE_EXPORT SetLineupShareViewModel {
public:
    SetLineupShareViewModel();
    ~SetLineupShareViewModel();
    rx::PublishRelay<bool> shareButtonTapped() const;

private:
    std::unique_ptr<rx::PublishRelay<bool>> shareButtonTapped_;
};

} // namespace drovo
