/*
 * Runs the garage page as a passive view: its owner hands in the actions and calls the show
 * methods, and the page only switches its parts. Init wires the buttons and gathers the tiles into
 * one list, which tab selection, tile updates and tile lookup then share. HideButtons clears what
 * belonged to the previous ball, so it comes before the calls that show parts for the next one.
 * Most parts are optional and are skipped when they are not bound.
 */
#include "flow/garage/ScreenBallsCollection.h"

#include "engine/assets/Template.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/Layout.h"
#include "flow/garage/BallsCollectionGrid.h"
#include "flow/garage/BallsCollectionItem.h"
#include "flow/garage/BallsCollectionSelection.h"
#include "flow/season/SeasonScreens.h"
#include "progress/economy/SphereCatalogue.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/SphereSprites.h"
#include "ui/roadtrip/RoadTripWidgets.h"
#include "ui/text/AmountFormat.h"
#include "ui/text/Localization.h"
#include "ui/widgets/TabbedWindow.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenBallsCollection);

void ScreenBallsCollection::Describe(Engine::Fields& fields) {
    fields("buttonPrev", buttonPrev)("buttonNext", buttonNext)("buttonExit", buttonExit)("buttonExitLabel",
                                                                                         buttonExitLabel);
    fields("buttonSelect", buttonSelect)("buttonSelectLabel", buttonSelectLabel)("buttonTournament", buttonTournament);
    fields("buttonUnlock", buttonUnlock)("buttonUnlockLabel", buttonUnlockLabel)("buttonUnlockPrice",
                                                                                 buttonUnlockPrice);
    fields("buttonLUTGlasses", buttonLUTGlasses)("buttonLUTGlassesLabel", buttonLUTGlassesLabel);
    fields("buttonLUTGlassesTarget", buttonLUTGlassesTarget)("socialButtons", socialButtons);
    fields("buttonSocialTikTok", buttonSocialTikTok)("buttonSocialInstagram", buttonSocialInstagram);
    fields("buttonSocialDiscord", buttonSocialDiscord)("labelTournamentInfo", labelTournamentInfo);
    fields("labelRoadTripInfo", labelRoadTripInfo)("labelWorldsPrizeInfo", labelWorldsPrizeInfo);
    fields("uiSeasonShopDetailsContainer", uiSeasonShopDetailsContainer)("doublerTimerRoadTrip", doublerTimerRoadTrip);
    fields("labelUnveilInfo", labelUnveilInfo)("badgeMillion", badgeMillion)("justUnlockedMarker", justUnlockedMarker);
    fields("ballsCollectionWindow", ballsCollectionWindow)("ballsCollectionGrid", ballsCollectionGrid);
    fields("ballsCollectionSelection", ballsCollectionSelection)("ballsCollectionTile", ballsCollectionTile);
}

// Takes a pointer to a member of Actions, so the action is looked up at the press. SetActions may
// therefore come after Init, or replace the actions later, without adding listeners again.
void ScreenBallsCollection::Listen(const Engine::Ref<UIButton>& button, Engine::Action<> Actions::*action) {
    if (button) button->AddListener(*this, [this, action] { (actions.*action)(); });
}

void ScreenBallsCollection::Init() {
    Listen(buttonPrev, &Actions::onPrev);
    Listen(buttonNext, &Actions::onNext);
    Listen(buttonExit, &Actions::onExit);
    Listen(buttonSelect, &Actions::onSelect);
    Listen(buttonTournament, &Actions::onTournament);
    Listen(buttonLUTGlasses, &Actions::onLUTGlasses);
    Listen(buttonUnlock, &Actions::onUnlock);
    Listen(buttonSocialTikTok, &Actions::onSocialTikTok);
    Listen(buttonSocialInstagram, &Actions::onSocialInstagram);
    Listen(buttonSocialDiscord, &Actions::onSocialDiscord);
    // Tiles must be in the list before SelectTab, UpdateTiles or FindTile can reach them.
    GatherTiles();
    UIItem::Init();
}

// Fills the list from the grid's children. Tiles already in the grid are taken as they are; only a
// grid without any gets one made for each offer of the collection.
void ScreenBallsCollection::GatherTiles() {
    ballsCollectionItems.clear();
    if (!ballsCollectionGrid) return;
    Engine::Transform& grid = ballsCollectionGrid->GetTransform();
    const auto collect = [&] {
        for (const Engine::Transform* const child : grid.Children()) {
            // Children without the item component, such as the selection frame, are passed over.
            if (const auto item = child->Object().GetComponent<BallsCollectionItem>())
                ballsCollectionItems.push_back(item);
        }
    };
    collect();
    // Leaving here when tiles were found keeps them from being doubled by the template.
    if (!ballsCollectionItems.empty() || !ballsCollectionTile) return;
    for (const SphereOffer& offer : EconomySettings::spheresProgressionCollection) {
        Engine::SceneObject& tile = ballsCollectionTile->Instantiate(&grid);
        tile.SetName(Engine::EnumName(offer.model));
        // The model must be set now, since SelectTab and FindTile go by it. The picture is empty
        // and the ball locked until UpdateTiles fills in the real state.
        if (const auto item = tile.GetComponent<BallsCollectionItem>()) item->SetDetails(offer.model, {}, false, false);
    }
    // The cursor is drawn over the tiles.
    if (ballsCollectionSelection && ballsCollectionSelection->GetTransform().Parent() == &grid)
        ballsCollectionSelection->GetTransform().SetAsLastSibling();
    // The first pass found nothing, so this second one adds each new tile once.
    collect();
}

// Tiles are switched on or off by the tier of their own model, so a tile filled with another model
// moves to that model's tab at the next call.
void ScreenBallsCollection::SelectTab(int tier) {
    if (ballsCollectionWindow) ballsCollectionWindow->SetSelection(tier);
    for (const auto& item : ballsCollectionItems) {
        item->Object().SetActive(EconomySettings::GetSphereTier(item->SphereModel()) == tier);
    }
    // Tiles that were switched on or off change which cells the grid has to place, so it is laid
    // out again at once.
    if (ballsCollectionGrid) Engine::Layout::RebuildAll(ballsCollectionGrid->Object());
}

// Each tile gets its own model back, so only the picture, the owned state and the mark change. A
// `marked` model without a tile marks nothing and clears the earlier mark.
void ScreenBallsCollection::UpdateTiles(const std::function<bool(VessaSphereModels)>& isOwned,
                                        VessaSphereModels marked) {
    for (const auto& item : ballsCollectionItems) {
        const VessaSphereModels model = item->SphereModel();
        item->SetDetails(model, SphereSprites::GetSprite(model), isOwned(model), model == marked);
    }
}

// Searches the whole list, including tiles hidden by another tab, and returns the first match. The
// result is null when no tile has that model, so callers must check it.
Engine::Ref<BallsCollectionItem> ScreenBallsCollection::FindTile(VessaSphereModels model) const {
    const auto found = std::ranges::find(ballsCollectionItems, model, &BallsCollectionItem::SphereModel);
    return found == ballsCollectionItems.end() ? nullptr : *found;
}

void ScreenBallsCollection::Show(bool instant) {
    UIItem::Show(instant);
    Localization::Localize(buttonExitLabel.Get(), &Localization::txtBack);
    Localization::Localize(buttonSelectLabel.Get(), &Localization::txtSelect);
    Localization::Localize(buttonUnlockLabel.Get(), &Localization::txtUnlock);
    // The garage is left through the tab bar, or by choosing a ball.
    if (buttonExit) buttonExit->Hide(true);
}

// The arrows and the million badge are left alone here; the badge changes only through
// SetMillionBadge.
void ScreenBallsCollection::HideButtons() {
    for (const auto& object :
         {justUnlockedMarker, labelTournamentInfo, labelRoadTripInfo, labelWorldsPrizeInfo, labelUnveilInfo}) {
        if (object) object->SetActive(false);
    }
    if (uiSeasonShopDetailsContainer) {
        uiSeasonShopDetailsContainer->HideButtons();
        uiSeasonShopDetailsContainer->Hide(false);
    }
    if (doublerTimerRoadTrip) {
        doublerTimerRoadTrip->Hide(false);
        // Drops the action along with the timer, so the one set for the previous ball is not kept.
        doublerTimerRoadTrip->SetAction({});
    }
    for (const auto& button : {buttonTournament, buttonSelect, buttonUnlock, buttonLUTGlasses, buttonSocialTikTok,
                               buttonSocialInstagram, buttonSocialDiscord}) {
        if (button) button->Hide(false);
    }
}

void ScreenBallsCollection::ShowSelect(const std::string& label) {
    if (buttonSelectLabel) buttonSelectLabel->text = label;
    if (buttonSelect) buttonSelect->Show(false);
}

void ScreenBallsCollection::ShowTournament() {
    if (buttonTournament) buttonTournament->Show(false);
}

// Without enough coins the button still appears with its price, but can't be pressed.
void ScreenBallsCollection::ShowUnlock(int price, bool haveCoins) {
    if (!buttonUnlock) return;
    Engine::RectTransform& rect = buttonUnlock->Rect();
    // Place and size are set at every call, so the button returns to them whatever moved it in
    // between.
    rect.SetAnchoredPosition({0.0f, 0.0f});
    rect.SetSize({unlockWidth, unlockHeight});
    buttonUnlock->SetInteractable(haveCoins);
    buttonUnlock->Show(false);
    if (!buttonUnlockPrice) return;
    // The new price can differ in width from the old one, so the parent is laid out again after
    // the text is set.
    buttonUnlockPrice->text = " " + FormatHighAmount(price);
    if (Engine::Transform* const parent = buttonUnlockPrice->GetTransform().Parent())
        Engine::Layout::RebuildAll(parent->Object());
}

void ScreenBallsCollection::ShowGlasses(const std::string& label) {
    if (buttonLUTGlassesLabel) buttonLUTGlassesLabel->text = label;
    if (buttonLUTGlasses) buttonLUTGlasses->Show(false);
}

// Takes the state of all three buttons at once, so a call also settles the ones that are not
// wanted.
void ScreenBallsCollection::ShowSocial(bool tikTok, bool instagram, bool discord) {
    const auto show = [](const Engine::Ref<UIButton>& button, bool state) {
        if (button) button->Show(state, !state);
    };
    show(buttonSocialTikTok, tikTok);
    show(buttonSocialInstagram, instagram);
    show(buttonSocialDiscord, discord);
    // The row is arranged anew because the number of buttons in it may have changed.
    if (socialButtons) Engine::Layout::RebuildAll(socialButtons->Object());
}

void ScreenBallsCollection::SetMillionBadge(bool active) {
    if (badgeMillion) badgeMillion->SetActive(active);
}

}  // namespace Vessa
