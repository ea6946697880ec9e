#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
class Slider;
class Toggle;
}  // namespace Engine

class AnimatedIcon;
class CheckmarkMask;
class CirclesAnimation;
class CenteredTopAnchoredContentFitter;
class UISHTScaleWithAlphaFromPoint;
class RectConnectLine;
class TabbedWindow;
class TextTimer;

namespace Telvane {
class CurrencyParticles;
}  // namespace Telvane

namespace Vessa {

class CoinParticles;
class PageDotsDisplay;
class SimpleTransition;
class UI;
class UIButton;
class UIItem;
class UIWindow;

/// Wires the scene "Kit", in which every piece of the interface can be tried without the game: pages of pieces,
/// effects and words behind tabs (the connector on the effects page draws itself each time that page opens), stacked
/// windows, flying coins into a counting display, a claimed offer and the sound switch. The gear opens a page of
/// layout aids: a ring of stars, a panel that fits its lines, an outline that fades with its picture, and four
/// transitions: one that switches its object, one that leaves it to its animator, one that slides and one that grows
/// out of a point.
class KitShowcase final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void WirePages();
    void WireSound();
    void ShowBalances();
    void Pay(const UIButton& from);
    void Burst();
    void EmptySack();
    void WireAids();
    void ShowAids(bool shown);
    void GrowRing();

    Engine::Ref<UIButton> open;
    Engine::Ref<UIButton> more;
    Engine::Ref<UIButton> collect;
    Engine::Ref<UIButton> offer;
    Engine::Ref<UIWindow> first;
    Engine::Ref<UIWindow> second;
    Engine::Ref<Engine::RectTransform> keyPrize;
    Engine::Ref<CoinParticles> keyFlight;
    Engine::Ref<UIButton> sack;
    Engine::Ref<Telvane::CurrencyParticles> sackFlight;
    Engine::Ref<Engine::Toggle> sound;
    Engine::Ref<Engine::Slider> music;

    Engine::Ref<TabbedWindow> tabs;
    std::vector<Engine::Ref<Engine::SceneObject>> pages;
    Engine::Ref<PageDotsDisplay> dots;
    Engine::Ref<UIItem> highlighted;
    Engine::Ref<UIItem> exclamation;

    Engine::Ref<UIButton> burst;
    Engine::Ref<CirclesAnimation> circles;
    Engine::Ref<CheckmarkMask> check;
    Engine::Ref<UIButton> moon;
    Engine::Ref<AnimatedIcon> moonPhases;
    Engine::Ref<RectConnectLine> link;
    Engine::Ref<TextTimer> dayTimer;
    Engine::Ref<TextTimer> minuteTimer;

    Engine::Ref<UIButton> aidsOpen;
    Engine::Ref<UIButton> aidsClose;
    Engine::Ref<SimpleTransition> aids;
    Engine::Ref<UIButton> ring;
    Engine::Ref<Engine::SceneObject> circle;
    Engine::Ref<UIButton> fitted;
    Engine::Ref<CenteredTopAnchoredContentFitter> fitter;
    Engine::Ref<Engine::SceneObject> extraLine;
    Engine::Ref<UIButton> switcher;
    std::vector<Engine::Ref<SimpleTransition>> transitions;
    std::vector<Engine::Ref<UIItem>> items;
    Engine::Ref<UISHTScaleWithAlphaFromPoint> grower;
    bool growerPlaced = false;
    bool transitionsShown = true;
    int page = 0;

    Engine::Ref<UI> ui;
    Engine::Tween drawing;
    int coins = 100;
    int keys = 2;
};

}  // namespace Vessa
