/*
 * Describes the table of game sounds field by field. The holder's sounds are themselves described
 * types, so each entry carries its own clip and volume.
 */
#include "gameplay/sound/SoundConfigurationHolder.h"

namespace Vessa {

void Sound::Describe(Engine::Fields& fields) {
    fields("clip", clip)("volume", volume);
}

void SoundConfigurationHolder::Describe(Engine::Fields& fields) {
    // The effects group is optional. SoundController::GetOutputGroup falls back on pickupsGroup
    // when it is empty, so pickupsGroup matters to every bus but the music's.
    fields("musicGroup", musicGroup)("soundFxGroup", soundFxGroup)("pickupsGroup", pickupsGroup);
    // Each string is paired with the member of the same name. A new sound needs its member in the
    // struct and a pair here, or this description leaves it out.
    fields("startCountNo", startCountNo)("startCountGo", startCountGo)("checkpoint", checkpoint);
    fields("spawnpoint", spawnpoint)("reSpawn", reSpawn)("finish", finish);
    fields("key", key)("pickupWorldToken", pickupWorldToken)("pickupCoin", pickupCoin);
    fields("pickupBanana", pickupBanana)("environmentPortal", environmentPortal)("portalOpen", portalOpen);
    fields("click", click)("windowOpen", windowOpen)("windowClose", windowClose);
    fields("buttonHighlight", buttonHighlight)("starReward", starReward)("wofSpinClick", wofSpinClick);
    fields("upgradeSphere", upgradeSphere)("coinReward", coinReward)("ticketReward", ticketReward);
    fields("bridgeSqueeze", bridgeSqueeze)("giftOpenNormal", giftOpenNormal)("giftOpenSpecial", giftOpenSpecial);
    fields("cardsShuffle", cardsShuffle)("cardDeal", cardDeal)("slotsSpin", slotsSpin);
    fields("slotsSpinFinish", slotsSpinFinish)("slotsAmbiance", slotsAmbiance)("worldsPackPickup", worldsPackPickup);
    fields("worldsPackReveal", worldsPackReveal)("worldsPackTear", worldsPackTear)("worldsCardWhoosh",
                                                                                   worldsCardWhoosh);
}

}  // namespace Vessa
