#pragma once
// The league forms' pick lists: the chips of a list's first section, bound to
// its collection view (text, selection and the selected style).
#include <memory>
#include <vector>

#include "Core/Scenes/CreateLeague/Form/CreateLeagueFormViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace ui {
class CollectionView;
}

namespace drovo {

CORE_EXPORT void bindFormPickList(const rx::Driver<std::vector<FormPickSection>>& data,
                                  const std::weak_ptr<ui::CollectionView>& weak, rx::DisposeBag& bag);

} // namespace drovo
