#pragma once
// Screens a person reaches in the program, at the phone's size and at the
// tablet's, checked as they see them (the console's `looks`). Each walk is a
// fixture of its own with its own list of expected faults
// (tests/Looks/expected-faults/NAME.txt): the faults found must be the ones
// listed, no more and no fewer, so a list only shrinks as screens are mended.
//   LOOKS_WRITE_EXPECTED=1  writes today's faults of the size into the list
//                           instead of comparing (the other size's lines kept)
//   LOOKS_SHOTS_DIR=DIR     also writes each screen's picture into DIR
// A fault listed in tests/Looks/allowed-faults.txt ("KIND VIEW: reason", for
// views drawn so on purpose) is left out, at either size; the entries met are
// written into the build tree too, and LooksCoverage fails for one no walk met.
// A text input shown without an identifier (the `looks` line "unnamed: ...")
// fails the walk at once: the console could not type into it by name.
// Each walk also writes the controllers it saw on screen, at its size, into
// the build tree (DROVO_LOOKS_VISITED); the coverage test (LooksCoverage.cpp)
// reads them after every walk has run.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Tour/TourSupport.hpp"

namespace drovo::tour {

class LooksWalk : public TourTest, public ::testing::WithParamInterface<const char*> {
protected:
    LooksWalk() = default;
    ~LooksWalk() override;
    // A walk over a back-end set up otherwise (a matchday under way, say).
    explicit LooksWalk(sample::SampleBackend::Options options) : TourTest(std::move(options)) {}

    std::string size() const { return GetParam(); }

    // Starts the program at the walk's size and logs the demo user in,
    // checking the landing, onboarding and login screens on the way when asked;
    // answers the tab bar's screen.
    Screen loginChecking(bool checkOnTheWay);
    // Starts the program at the walk's size with these options and logs the
    // demo user in; false when a step's target was not on screen.
    bool startAndLogIn(std::vector<std::string> args);
    // Checks the screen the program shows now; `step` names it in the pictures.
    void check(const std::string& step);
    // Taps and waits; false (and nothing checked) when the target is not on screen.
    bool go(const std::string& target, int seconds = 2);
    // Goes back until the tab bar shows again.
    void backToTabs();
    // Opens the side menu and taps its entry (scrolling the menu to its end
    // when the entry is below it) and waits; false, with a failure, when the
    // entry cannot be tapped.
    bool openFromMenu(const std::string& entry);
    // Waits, a few seconds at a time, until the top toast has left by itself
    // (it slides over the bar while shown); a failure when it stays.
    void waitForTopToastGone();
    // A step whose outcome the top toast tells: reads the toast's text while it
    // shows, then checks the screen once the toast has left (the banner slides
    // over the bar by design). Returns the text ("" when no toast showed).
    std::string checkAfterTopToast(const std::string& step);
    // Compares what the walk found with tests/Looks/expected-faults/NAME.txt
    // (or writes it), and checks that the walk saw at least `fewest` screens.
    void compareOrWrite(const std::string& name, int fewest);

    // Puts the demo's drawn pictures into the program's photo library (the
    // data folder's "Photos"), for the screens that pick one.
    void fillPhotoLibrary();

    int screens() const { return screens_; }
    // The controllers seen on screen so far (the "shown: " line of `looks`).
    const std::set<std::string>& visited() const { return visited_; }

private:
    std::vector<std::string> found_;
    std::map<std::string, std::string> details_;
    std::set<std::string> brokenSeen_;
    std::set<std::string> visited_;
    std::set<std::string> allowedMet_; // entries of allowed-faults.txt this walk met
    std::size_t logRead_ = 0;
    int shots_ = 0;
    int screens_ = 0;
};

} // namespace drovo::tour

// One walk at both sizes, each size a suite of its own (so the two run in
// separate shards, side by side).
#define DROVO_LOOKS_WALK(Fixture)                                                       \
    INSTANTIATE_TEST_SUITE_P(Phone, Fixture, ::testing::Values("phone"),                \
                             [](const auto& info) { return std::string(info.param); }); \
    INSTANTIATE_TEST_SUITE_P(Tablet, Fixture, ::testing::Values("tablet"),              \
                             [](const auto& info) { return std::string(info.param); })
