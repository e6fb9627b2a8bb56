// One rotating slot query on a stored sponsor configuration of 19 sections of
// 3 slots of 5 items each (every item with a tap whose link has both
// placeholders), from a real database file: what every display of a slot
// costs on the main thread. Target: below 1 ms per query in a Release build.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Core/Persistence/Objects/SectionsSponsorObject.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/RealmReplace.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsor.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Platform/Foundation/FileManager.hpp"

namespace {

// Builds a sponsor configuration, stores it in a temporary database and times one repeated slot
// query against it. storeSponsorBenchConfiguration walks the sections, fills three slots of each
// with items made here, and stores the result in a single call. The benchmark sets the data folder
// before storing, checks that the query finds something, and only then enters the timed loop.
drovo::SectionSponsorItemDTO sponsorBenchItem(int section, int slot, int item) {
    drovo::SectionSponsorItemDTO dto;
    // The tag makes texts and links unique to an item: section 2, slot 1, item 4 gives "s2_1_4".
    const std::string tag = "s" + std::to_string(section) + "_" + std::to_string(slot) + "_" + std::to_string(item);
    dto.anTagView = "view " + tag;
    dto.colors = std::vector<std::string>{"#112233", "#445566"};
    dto.imageSmall = drovo::ImageDTO{"https://cdn.example/" + tag + "-s.png", "https://cdn.example/" + tag + "-sd.png"};
    dto.imageLarge = drovo::ImageDTO{"https://cdn.example/" + tag + "-l.png", std::nullopt};
    dto.textInfo = drovo::SectionSponsorItemTextInfoDTO{"Sponsor " + tag, "#FFFFFF"};
    drovo::SectionSponsorItemTapDTO tap;
    tap.key = "tap " + tag;
    tap.link = "https://ads.example/c?u=[user_id]&team=[favourite_team]&i=" + tag;
    tap.routeType = "OPEN_BROWSER";
    dto.tap = tap;
    // Items 1 and 3 of a slot get an id, while 0, 2 and 4 leave it unset, so the stored data holds
    // both cases.
    if (item % 2) dto.sponsorId = item;
    return dto;
}

void storeSponsorBenchConfiguration() {
    std::vector<std::shared_ptr<drovo::SectionsSponsorObject>> sections;
    int index = 0;
    for (auto section : drovo::SectionSponsor::allSections()) {
        drovo::SectionSponsorDTO dto;
        dto.sectionId = drovo::SectionSponsor::rawValue(section);
        int slotIndex = 0;
        // Iterating over pointers makes the writes land in dto itself; a loop over copies would
        // leave its three slots unfilled.
        for (auto* slot : {&dto.main, &dto.secondary, &dto.extras}) {
            *slot = std::vector<drovo::SectionSponsorItemDTO>{};
            // Each slot was given an empty list just before, which the pushes through the arrow
            // need.
            for (int item = 0; item < 5; ++item) (*slot)->push_back(sponsorBenchItem(index, slotIndex, item));
            ++slotIndex;
        }
        sections.push_back(drovo::SectionsSponsorObject::fromDTO(dto));
        ++index;
    }
    // One call receives all sections together, after the loop has gathered them.
    drovo::RealmReplace::replaceStored(sections);
}

void BM_SponsorRotatingSlot(benchmark::State& state) {
    auto folder = std::filesystem::temp_directory_path() / ("sponsor_bench_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    if (!fnd::FileManager::defaultManager().setDataFolder(folder)) {
        state.SkipWithError("no data folder");
        std::filesystem::remove_all(folder);
        return;
    }
    storeSponsorBenchConfiguration();
    {
        drovo::SectionSponsorGetSponsorItemUseCase useCase;
        // This trial query runs outside the timing. An empty result would otherwise be measured as
        // a fast query, so it skips the benchmark instead.
        if (!useCase.execute(drovo::SectionSponsor::Section::matchDetail, drovo::SectionSponsor::SubSection::extra)) {
            state.SkipWithError("configuration not stored");
        } else {
            for (auto _ : state)
                benchmark::DoNotOptimize(
                    useCase.execute(drovo::SectionSponsor::Section::matchDetail, drovo::SectionSponsor::SubSection::extra));
        }
    }
    // Runs after the block above has destroyed the use case, and on the skipped path too.
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SponsorRotatingSlot)->Unit(benchmark::kMicrosecond);

} // namespace
