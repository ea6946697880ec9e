#include "PreparedSave.h"

#include "engine/core/Format.h"
#include "progress/economy/UserInventory.h"

namespace Drive {

void PreparedSave::AddOptions(Engine::CommandLine& commandLine) {
    commandLine.AddOption("--level", "N", "Makes this the highest unlocked level of the save",
                          [this](const std::string& text) { return (level = Engine::ParseNumber<int>(text)) >= 1; });
    commandLine.AddOption("--coins", "N", "Sets the save's coins",
                          [this](const std::string& text) { return (coins = Engine::ParseNumber<int>(text)) >= 0; });
}

void PreparedSave::Apply() const {
    if (!level && !coins) return;
    auto inventory = Vessa::UserInventory::CreateInstance();
    inventory.lastUnlockedLevel = level.value_or(inventory.lastUnlockedLevel);
    inventory.coins = coins.value_or(inventory.coins);
    inventory.Save();
}

}  // namespace Drive
