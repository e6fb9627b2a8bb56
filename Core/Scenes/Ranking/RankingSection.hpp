#pragma once
// A standings section as the table shows it: its model and its rows.
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

class RankingSectionViewModel;
struct RankingCellViewModel;

using RankingSection = ui::SectionModel<RankingSectionViewModel, RankingCellViewModel>;

} // namespace drovo
