#pragma once

#include <string>

/// Names for simulated opponents and leaderboard entries.
namespace TelvaneX::NameGenerator {

/// Nine times in ten a nickname, else a numbered name.
std::string GetRandomName();
/// "Player" and five random digits.
std::string GetNumberedName();

/// Walks the nicknames from a random start with a random stride, and visits them all before any repeats.
int GetNextNameIndex();
std::string GetNextName();
/// Throws `std::out_of_range` outside 0..292.
std::string GetNameByIndex(int index);

}  // namespace TelvaneX::NameGenerator
