#pragma once
// The usernames a new account may take: the program's own rule (letters,
// digits, ".", "_" and "-", 6 to 20 of them) and a name nobody holds, letter
// case aside, so that no two accounts pass for one another.
#include <optional>
#include <string>

#include "SampleBackend/SampleBackend.hpp"

namespace drovo::sample::usernames {

constexpr std::size_t shortest = 6, longest = 20;

// Whether an account holds the name, letter case aside; the account of the
// key `except` (one renaming itself) does not count.
bool taken(const State& state, const std::string& username, int except = 0);
// Why the name cannot be a new account's, or the new name of the account of
// the key `renamed`, in the words the program shows; none when it can.
std::optional<Refusal> refusalOf(const State& state, const std::string& username, int renamed = 0);

} // namespace drovo::sample::usernames
