#pragma once
// Reads a cached clip file: a Base64 JSON header up to the first ";", then
// frame and audio chunks (marker, decimal length, ";", payload). The parse
// indexes the frames without decoding them; frames are read later through
// an open handle.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/Data.hpp"
#include "Sellovrin/SellovrinClipData.hpp"
#include "SellovrinExport.hpp"

namespace sellovrin {

class SELLOVRIN_EXPORT SellovrinParser {
public:
    static constexpr std::uint64_t maximumChunkLength = 16777216;

    using FileHandle = std::shared_ptr<std::FILE>;

    // The file under the cache directory; true when the clip is usable.
    static bool parseMedia(const std::string& fileName, SellovrinClipData& clipData,
                           std::vector<SellovrinByteRange>& frameLocations);
    // The same over the file's bytes.
    static bool parseBytes(std::string_view bytes, const std::string& fileName, SellovrinClipData& clipData,
                           std::vector<SellovrinByteRange>& frameLocations);
    static FileHandle getMediaFileDescriptorFromClipData(const SellovrinClipData& clipData);
    static std::optional<fnd::Data> readDataInRange(SellovrinByteRange range, const FileHandle& handle);
    // The whole file, or none when it cannot be read.
    static std::optional<std::string> readWholeFile(const std::string& path);
};

} // namespace sellovrin
