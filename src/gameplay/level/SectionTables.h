#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The fixed tables that list the sections of every composite level, in course order.
namespace LevelSectionsProgression {

using Table = std::map<int, std::vector<std::string>>;

inline constexpr std::string_view poolName = "NormalTiled";

/// The campaign as it is played, and its retest with other middle sections from level 85 on.
extern const Table hardCodedProgression_v01;
extern const Table hardCodedProgression_v11;

/// Other orders that were tried for the campaign; the game plays none of them.
extern const Table hardCodedProgression_v02;
extern const Table hardCodedProgression_EasyToHard;
extern const Table hardCodedProgression_Chronos;
extern const Table hardCodedProgression_Hellfire;
extern const Table hardCodedProgression_Switcheroo;

}  // namespace LevelSectionsProgression
