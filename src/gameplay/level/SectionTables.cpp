/*
 * Expands short rows of section names into tables that give each listed level its full section
 * names in course order. SectionNames does this for one row; Campaign applies it to campaignRows,
 * and the other builders start from a copy of that finished table and replace, reorder or trim
 * some of its lists. They all read hardCodedProgression_v01, so it must be built before them. The
 * work happens during static initialization, and the tables are const from then on.
 */
#include "gameplay/level/SectionTables.h"

#include <algorithm>
#include <array>

#include "engine/core/Format.h"

namespace LevelSectionsProgression {
namespace {

/// A level's sections, written without the level and version that begin every name.
struct Row {
    int levelID;
    const char* sections;
};

// Runs from 21 to 139 without the multiples of four, so a lookup of level 24 finds nothing. The
// ids are unique; a repeated one would overwrite the earlier row's list. A row need not close with
// an End section: 22 and 25 stop at a Mid.
constexpr Row campaignRows[]{
    {21, "Start_0 Mid_0 Mid_1_P End_0"},
    {22, "Start_0 Mid_2_U+P"},
    {23, "Start_0_P Mid_0 End_0"},
    {25, "Start_0 Mid_0 Mid_1_P"},
    {26, "Start_0 Mid_0 Mid_1_P End_0"},
    {27, "Start_0 Mid_0_P Mid_1 End_0"},
    {29, "Start_0 Mid_0 End_0_P"},
    {30, "Start_0 Mid_0_P End_0_HD"},
    {31, "Start_0_P Mid_0 End_0"},
    {33, "Start_0 Mid_0_HD Mid_1 End_0_P"},
    {34, "Start_0 Mid_0 Mid_1_P End_0"},
    {35, "Start_0 Mid_0_P Mid_1 Mid_2_HD End_0"},
    {37, "Start_0 Mid_0 End_0_P"},
    {38, "Start_0_U+HD Mid_0_P End_0"},
    {39, "Start_0_P Mid_0 End_0"},
    {41, "Start_0 Mid_0 Mid_1_HD Mid_2_P End_0"},
    {42, "Start_0 Mid_0 End_0_P"},
    {43, "Start_0 Mid_0_P End_0_HD"},
    {45, "Start_0 Mid_0 Mid_1_HD Mid_2_P End_0"},
    {46, "Start_0 Mid_0_P End_0"},
    {47, "Start_0_P Mid_0_HD End_0"},
    {49, "Start_0 Mid_0 Mid_1 Mid_2 End_0_P"},
    {50, "Start_0 Mid_0 Mid_1_P End_0"},
    {51, "Start_0_P Mid_0 End_0"},
    {53, "Start_0 Mid_0 Mid_1 Mid_2_P End_0_HD"},
    {54, "Start_0 Mid_0 Mid_1 End_0_P"},
    {55, "Start_0 Mid_0_P Mid_1 Mid_2_HD End_0"},
    {57, "Start_0 Mid_0 End_0_P"},
    {58, "Start_0 Mid_0 Mid_1_HD Mid_2 Mid_3_P End_0"},
    {59, "Start_0 Mid_0_P Mid_1 End_0"},
    {61, "Start_0 Mid_0_P+HD Mid_1 End_0"},
    {62, "Start_0 Mid_0 Mid_1 Mid_2 Mid_3 Mid_4_P End_0"},
    {63, "Start_0 Mid_0_P Mid_1_HD Mid_2 Mid_3 Mid_4 End_0"},
    {65, "Start_0 Mid_0 Mid_1_P End_0"},
    {66, "Start_0 Mid_0_HD Mid_1 Mid_2 Mid_3_P End_0"},
    {67, "Start_0 Mid_0_P Mid_1 Mid_2 End_0"},
    {69, "Start_0 Mid_0 Mid_1_HD End_0_P"},
    {70, "Start_0 Mid_0 Mid_1 Mid_2 Mid_3_P End_0"},
    {71, "Start_0_P Mid_0 Mid_1 End_0"},
    {73, "Start_0 Mid_0_P+HD Mid_1 End_0"},
    {74, "Start_0 Mid_0 Mid_1 Mid_2_HD End_0_P"},
    {75, "Start_0 Mid_0 Mid_1_P Mid_2 Mid_3 End_0"},
    {77, "Start_0 Mid_0 Mid_1_P End_0_HD"},
    {78, "Start_0 Mid_0 End_0_P"},
    {79, "Start_0 Mid_0_P Mid_1_HD End_0"},
    {81, "Start_0 Mid_0 End_0_P"},
    {82, "Start_0 Mid_0_HD Mid_1 End_0_P"},
    {83, "Start_0 Mid_0_P Mid_1 Mid_2 End_0"},
    {85, "Start_0 Mid_0 Mid_1_P Mid_2_HD End_0"},
    {86, "Start_0 Mid_0 Mid_1_P Mid_2 End_0"},
    {87, "Start_0 Mid_0 Mid_1 Mid_2_HD End_0_P"},
    {89, "Start_0 Mid_0 Mid_1 Mid_2_P End_0"},
    {90, "Start_0 Mid_0 Mid_1_P Mid_2 End_0_HD"},
    {91, "Start_0 Mid_0 Mid_1 Mid_2 End_0_P"},
    {93, "Start_0 Mid_0_HD Mid_1 Mid_2 End_0_P"},
    {94, "Start_0_P Mid_0 Mid_1 Mid_2 End_0"},
    {95, "Start_0 Mid_0_P Mid_1_HD End_0"},
    {97, "Start_0 Mid_0 Mid_1 End_0_P"},
    {98, "Start_0_P Mid_0 Mid_1_HD Mid_2 End_0"},
    {99, "Start_0 Mid_0 Mid_1_P Mid_2 End_0"},
    {101, "Start_0 Mid_0 Mid_1_HD Mid_2_P End_0"},
    {102, "Start_0 Mid_0 Mid_1 Mid_2 End_0_P"},
    {103, "Start_0 Mid_0_P Mid_1 End_0_HD"},
    {105, "Start_0 Mid_0 Mid_1_P Mid_2 End_0"},
    {106, "Start_0 Mid_0_P Mid_1_HD Mid_2 End_0"},
    {107, "Start_0 Mid_0 Mid_1 Mid_2 End_0_P"},
    {109, "Start_0 Mid_0_P Mid_1_HD End_0"},
    {110, "Start_0 Mid_0 Mid_1_P Mid_2 End_0"},
    {111, "Start_0 Mid_0_P Mid_1 End_0_HD"},
    {113, "Start_0 Mid_0 Mid_1 Mid_2 End_0_P"},
    {114, "Start_0 Mid_0 Mid_1_HD Mid_2 End_0_P"},
    {115, "Start_0 Mid_0 Mid_1 Mid_2_P End_0"},
    {117, "Start_0_P Mid_0 Mid_1_HD End_0"},
    {118, "Start_0 Mid_0_P Mid_1 End_0"},
    {119, "Start_0 Mid_0_HD Mid_1_P End_0"},
    {121, "Start_0 Mid_0 Mid_1 End_0_P"},
    {122, "Start_0_P Mid_0 Mid_1 End_0_HD"},
    {123, "Start_0 Mid_0_P Mid_1 Mid_2 End_0"},
    {125, "Start_0 Mid_0_P Mid_1_HD End_0"},
    {126, "Start_0 Mid_0 Mid_1 End_0_P"},
    {127, "Start_0 Mid_0_HD Mid_1 End_0_P"},
    {129, "Start_0 Mid_0_P Mid_1 End_0"},
    {130, "Start_0 Mid_0 Mid_1_HD Mid_2 End_0_P"},
    {131, "Start_0 Mid_0_P Mid_1 End_0"},
    {133, "Start_0 Mid_0_HD Mid_1_P End_0"},
    {134, "Start_0 Mid_0 Mid_1_P End_0"},
    {135, "Start_0 Mid_0_P Mid_1_HD End_0"},
    {137, "Start_0 Mid_0 Mid_1 Mid_2 End_0_P"},
    {138, "Start_0_P Mid_0 Mid_1 Mid_2_HD End_0"},
    {139, "Start_0 Mid_0 Mid_1_P Mid_2 End_0"},
};

// Each row replaces the campaign's whole list for its level and is not merged with it, so it has
// to name the Start and the End too. Level 95, for one, grows from four sections to six.
constexpr Row retestRows[]{
    {85, "Start_0 Mid_0 Mid_1_P Mid_2_HD End_0"},
    {86, "Start_0 Mid_0 Mid_1_P Mid_2"},
    {87, "Start_0 Mid_0 Mid_1 Mid_2_HD End_0_P"},
    {89, "Start_0 Mid_0 Mid_1 Mid_2_P End_0"},
    {90, "Start_0 Mid_0 Mid_1_P Mid_2 End_0_HD"},
    {91, "Start_0 Mid_0 Mid_1 Mid_2 End_0_P"},
    {93, "Start_0 Mid_0_HD Mid_1 Mid_2 End_0_P"},
    {94, "Start_0_P Mid_0 Mid_1 End_0"},
    {95, "Start_0 Mid_0 Mid_1_P Mid_2_HD Mid_3 End_0"},
    {97, "Start_0 Mid_0 Mid_1 Mid_2 End_0_P"},
    {98, "Start_0_P Mid_0 Mid_1 Mid_2_HD End_0"},
    {99, "Start_0 Mid_0 Mid_1 Mid_2_P End_0"},
    {101, "Start_0 Mid_0 Mid_1_P Mid_2_HD End_0"},
    {102, "Start_0 Mid_0 Mid_1 Mid_2 Mid_3 End_0_P"},
    {103, "Start_0 Mid_0_P Mid_1 Mid_2 End_0_HD"},
    {105, "Start_0 Mid_0 Mid_1_P Mid_2 End_0"},
    {106, "Start_0 Mid_0_P Mid_1_HD Mid_2 Mid_3 End_0"},
    {107, "Start_0 Mid_0 Mid_1 Mid_2 End_0_P"},
    {109, "Start_0 Mid_0_HD Mid_1_P End_0"},
    {110, "Start_0 Mid_0_P Mid_1 Mid_2 End_0"},
    {111, "Start_0 Mid_0 Mid_1_P Mid_2 Mid_3 End_0_HD"},
    {113, "Start_0 Mid_0 Mid_1 Mid_2 End_0_P"},
    {114, "Start_0 Mid_0_HD Mid_1 Mid_2 Mid_3 End_0_P"},
    {115, "Start_0 Mid_0 Mid_1_P End_0"},
    {117, "Start_0_P Mid_0_HD Mid_1 Mid_2 End_0"},
    {118, "Start_0 Mid_0 Mid_1_P Mid_2 End_0"},
    {119, "Start_0 Mid_0_HD Mid_1_P Mid_2 End_0"},
    {121, "Start_0 Mid_0 Mid_1 End_0_P"},
    {122, "Start_0_P Mid_0 Mid_1 End_0_HD"},
    {123, "Start_0 Mid_0 Mid_1 Mid_2_P End_0"},
    {125, "Start_0 Mid_0_P Mid_1 Mid_2_HD End_0"},
    {126, "Start_0 Mid_0 Mid_1 Mid_2 End_0_P"},
    {127, "Start_0 Mid_0 Mid_1_HD End_0_P"},
    {129, "Start_0 Mid_0 Mid_1 Mid_2_P End_0"},
    {130, "Start_0 Mid_0 Mid_1 Mid_2_HD End_0_P"},
    {131, "Start_0 Mid_0 Mid_1_P End_0"},
    {133, "Start_0 Mid_0_HD Mid_1_P End_0"},
    {134, "Start_0 Mid_0_P Mid_1 End_0"},
    {135, "Start_0 Mid_0_HD Mid_1_P Mid_2 End_0"},
    {137, "Start_0 Mid_0 Mid_1 Mid_2 End_0_P"},
    {138, "Start_0_P Mid_0 Mid_1 Mid_2_HD End_0"},
    {139, "Start_0 Mid_0_P Mid_1 Mid_2 End_0"},
};

/// The levels that the trial orders replace, and the levels whose courses can stand in for all but the first two.
constexpr std::array trialLevels{21, 22, 37, 39, 41, 51, 61,  62,  63,  66,  70,  73,
                                 74, 77, 81, 89, 91, 95, 101, 105, 106, 122, 133, 137};
// Matched by position with trialLevels from its third entry on: 23 stands in for 37, 25 for 39,
// and so on to 59 for 137. These 22 entries fill the 24 trial levels less the first two; a longer
// list would index past the end of trialLevels.
constexpr std::array standInLevels{23, 25, 27, 29, 30, 31, 33, 34, 35, 38, 42,
                                   43, 45, 46, 47, 49, 50, 53, 54, 55, 58, 59};

// Gives sections that start with Mid one version and the rest the other, with the level padded to
// three digits and the version to two. Level 85 of the retest, with 11 and 1, becomes
// 085_v01_Start_0, 085_v11_Mid_0 and so on to 085_v01_End_0. Suffixes such as _P stay in the name.
std::vector<std::string> SectionNames(const Row& row, int middleVersion, int endsVersion = 1) {
    std::vector<std::string> names;
    for (const std::string_view section : Engine::Split(row.sections, ' ')) {
        const int version = section.starts_with("Mid") ? middleVersion : endsVersion;
        names.push_back(fmt::format("{:03}_v{:02}_{}", row.levelID, version, section));
    }
    return names;
}

Table Campaign() {
    Table table;
    for (const Row& row : campaignRows) table[row.levelID] = SectionNames(row, 1);
    return table;
}

Table Retest() {
    // Starting from the campaign's table leaves the levels below 85 with their v01 lists.
    Table table = hardCodedProgression_v01;
    for (const Row& row : retestRows) table[row.levelID] = SectionNames(row, 11);
    return table;
}

/// The campaign's rows, shortest first, with a few levels placed by hand.
Table EasyToHard() {
    // The key is the level to fill, the value the campaign level whose list it gets. Each value
    // must be a campaign level and appear once, because its list is taken out of unplaced: a
    // second extract would give an empty node, which has no mapped value.
    const std::map<int, int> placed{{21, 25}, {22, 26}, {23, 27}, {25, 46}, {41, 21}};
    Table unplaced = hardCodedProgression_v01;
    Table table;
    for (const auto& [levelID, source] : placed) table[levelID] = unplaced.extract(source).mapped();
    for (const Row& row : campaignRows) {
        if (placed.contains(row.levelID)) continue;
        // Length is the number of sections, and min_element returns the first of equals, so ties
        // go to the lowest source level. The first free level, 26, gets the two sections of 22,
        // then 27 the three of 23. Five levels were filled from five sources, so unplaced holds
        // exactly one list for each remaining row.
        const auto shortest = std::ranges::min_element(unplaced, {}, [](const auto& it) { return it.second.size(); });
        table[row.levelID] = unplaced.extract(shortest).mapped();
    }
    return table;
}

/// The trial levels in their second version, the longest a section shorter.
Table Chronos() {
    Table table = hardCodedProgression_v01;
    for (const Row& row : campaignRows) {
        if (std::ranges::count(trialLevels, row.levelID) > 0) table[row.levelID] = SectionNames(row, 2, 2);
    }
    // Index 3 is Mid_2 in all three lists: 62 and 63 drop from seven sections to six, 91 from five
    // to four.
    for (const int levelID : {62, 63, 91}) table[levelID].erase(table[levelID].begin() + 3);
    // Only the last section of 137 goes back to the first version, 137_v01_End_0_P.
    table[137].back() = hardCodedProgression_v01.at(137).back();
    return table;
}

/// The trial levels cut to three sections borrowed from their successors among the trial levels.
Table Hellfire() {
    // Skips the first two trial levels and wraps over the other 22: index 0 gives 37, 21 gives 137
    // and 22 gives 37 again. It reads the campaign's table, not the one being filled, so a level
    // already replaced still lends its campaign sections.
    const auto donor = [](std::size_t index) {
        return hardCodedProgression_v01.at(trialLevels[2 + index % (trialLevels.size() - 2)]);
    };
    Table table = hardCodedProgression_v01;
    for (std::size_t i = 0; i < trialLevels.size(); ++i) {
        const bool opensWithEnd = trialLevels[i] == 101 || trialLevels[i] == 105;
        // Level 21 gets the Start of 37, the second section of 39 and the End of 41. For 101 and
        // 105 the opening is the donor's last section, so 101 begins with 106_v01_End_0.
        table[trialLevels[i]] = {opensWithEnd ? donor(i).back() : donor(i).front(), donor(i + 1)[1],
                                 donor(i + 2).back()};
    }
    return table;
}

/// The trial levels swapped for other whole levels.
Table Switcheroo() {
    Table table = hardCodedProgression_v01;
    table[21] = {"013_v01"};
    table[22] = {"011_v01"};
    for (std::size_t i = 0; i < standInLevels.size(); ++i) {
        table[trialLevels[i + 2]] = hardCodedProgression_v01.at(standInLevels[i]);
    }
    return table;
}

}  // namespace

// Has to stay first: globals in one source file are initialized in the order of their definitions,
// and the builders below read this one.
const Table hardCodedProgression_v01 = Campaign();
const Table hardCodedProgression_v11 = Retest();
// Default-constructed and so empty: find returns end() for every level, and at() throws.
const Table hardCodedProgression_v02;
const Table hardCodedProgression_EasyToHard = EasyToHard();
const Table hardCodedProgression_Chronos = Chronos();
const Table hardCodedProgression_Hellfire = Hellfire();
const Table hardCodedProgression_Switcheroo = Switcheroo();

}  // namespace LevelSectionsProgression
