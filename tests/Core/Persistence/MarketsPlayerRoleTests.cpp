// The markets' localised role names come from the main table at each call.
#include <gtest/gtest.h>

#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"

using namespace drovo;

TEST(MarketsPlayerRole, DescriptionsReadTheMainTableAtEachCall) {
    auto& texts = fnd::LocalizationTable::main();
    texts.setText("markets.goalkeepers_role_description", "Portieri");
    texts.setText("markets.goalkeeper_role_description", "Portiere");
    texts.setText("markets.velandra.movements_role_description", "Movimento");
    auto plural = pluralDescriptions();
    auto singular = singularDescriptions();
    EXPECT_EQ(plural.size(), 6u);
    EXPECT_EQ(singular.size(), 6u);
    EXPECT_EQ(plural.at(MarketsPlayerRole::Portiere), "Portieri");
    EXPECT_EQ(singular.at(MarketsPlayerRole::Portiere), "Portiere");
    EXPECT_EQ(plural.at(MarketsPlayerRole::MOV), "Movimento");
    EXPECT_EQ(singular.at(MarketsPlayerRole::MOV), "markets.velandra.movement_role_description") << "missing: the key";
    texts.setText("markets.goalkeepers_role_description", "Estremi difensori");
    EXPECT_EQ(pluralDescriptions().at(MarketsPlayerRole::Portiere), "Estremi difensori");
}
