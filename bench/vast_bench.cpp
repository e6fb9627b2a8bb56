// An ad document of 1 MB whose impression text comes in 125,000 pieces split
// by comments, read as an ad, against a plain libxml2 parse of the same bytes
// (the ad may cost at most 20 times the parse).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include <libxml/parser.h>

#include "Platform/Foundation/URL.hpp"
#include "Sellovrin/SellovrinVASTParser.hpp"

namespace {

const fnd::Data& benchDocument() {
    static const fnd::Data document = [] {
        std::string text = "<VAST version=\"3.0\"><Ad><InLine><Impression>";
        for (int i = 0; i < 125000; ++i) text += (i % 2) ? "abc<!---->" : "ab<x/>";
        text +=
            "</Impression><Creatives><Creative><Linear><MediaFiles><MediaFile width=\"9\" height=\"16\">"
            "http://h/m.json</MediaFile></MediaFiles></Linear></Creative></Creatives></InLine></Ad></VAST>";
        // Just over 10^6 bytes: the largest kind of document the reader accepts.
        return fnd::Data(text.begin(), text.end());
    }();
    return document;
}

void BM_PlainLibxml2Parse(benchmark::State& state) {
    const auto& document = benchDocument();
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadMemory(reinterpret_cast<const char*>(document.data()), static_cast<int>(document.size()), "",
                                      nullptr, XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NONET);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
    state.counters["bytes"] = static_cast<double>(document.size());
}
BENCHMARK(BM_PlainLibxml2Parse)->Unit(benchmark::kMillisecond);

void BM_ReadSplitTextAd(benchmark::State& state) {
    const auto& document = benchDocument();
    const auto from = *fnd::URL::fromString("http://127.0.0.1/vast");
    for (auto _ : state) {
        sellovrin::SellovrinVASTObject object;
        sellovrin::SellovrinVASTCreativeEndpoint endpoint;
        std::optional<std::string> wrapper;
        bool ok = sellovrin::SellovrinVASTParser::parseXML(document, from, object, endpoint, wrapper);
        if (!ok || object.impressions.empty()) state.SkipWithError("the document did not read");
        benchmark::DoNotOptimize(object);
    }
}
BENCHMARK(BM_ReadSplitTextAd)->Unit(benchmark::kMillisecond);

} // namespace
