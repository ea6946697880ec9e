// The views of the ball models that have nothing of their own beyond their model and the way they face the camera.
// They are made by name, from the ball details table, so none needs a header.
#include "engine/scene/ComponentType.h"
#include "gameplay/ball/views/VisualSphereViewModel.h"
#include "gameplay/ball/views/VisualSphereViewSpringy.h"

namespace Vessa {

// Each use defines and registers one class, its name pasted together from the model's: `Cat` gives
// VisualSphereViewCat for VessaSphereModels::Cat, so the argument must be spelled exactly like the
// enumerator. SphereManager finds the class by the name in the ball's details; where that name is
// not registered it falls back to the plain VisualSphereView, so a mismatch shows up as a ball
// without its extras, not as an error.
#define VESSA_MODEL_VIEW(Model, yaw)                                                                      \
    class VisualSphereView##Model final : public VisualSphereViewModel<VessaSphereModels::Model, yaw> {}; \
    REGISTER_COMPONENT(VisualSphereView##Model)

// Facing the camera as authored.
VESSA_MODEL_VIEW(Tarvik, 0);
VESSA_MODEL_VIEW(OldBall, 0);
VESSA_MODEL_VIEW(Melon, 0);
VESSA_MODEL_VIEW(OilSpill, 0);
VESSA_MODEL_VIEW(Cat, 0);
VESSA_MODEL_VIEW(Ball8, 0);
VESSA_MODEL_VIEW(RoboBall, 0);
VESSA_MODEL_VIEW(Baseball, 0);
VESSA_MODEL_VIEW(Apple, 0);
VESSA_MODEL_VIEW(Hamburger, 0);
VESSA_MODEL_VIEW(Candy, 0);
VESSA_MODEL_VIEW(Basketball, 0);
VESSA_MODEL_VIEW(Tomato, 0);
VESSA_MODEL_VIEW(Lollipop, 0);
VESSA_MODEL_VIEW(RoboBall2, 0);
VESSA_MODEL_VIEW(SoccerBall, 0);
VESSA_MODEL_VIEW(Ameoba, 0);
VESSA_MODEL_VIEW(Football, 0);
VESSA_MODEL_VIEW(Money, 0);
VESSA_MODEL_VIEW(Dragon, 0);
VESSA_MODEL_VIEW(Logo, 0);
VESSA_MODEL_VIEW(Flash, 0);
VESSA_MODEL_VIEW(ChristmasGlobe, 0);
VESSA_MODEL_VIEW(Boss, 0);
VESSA_MODEL_VIEW(Plasma, 0);
VESSA_MODEL_VIEW(Cop, 0);
VESSA_MODEL_VIEW(Planet, 0);
VESSA_MODEL_VIEW(Cipcip, 0);
VESSA_MODEL_VIEW(Cake, 0);
VESSA_MODEL_VIEW(Atom, 0);
VESSA_MODEL_VIEW(Earth, 0);
VESSA_MODEL_VIEW(July4, 0);
VESSA_MODEL_VIEW(Marble, 0);
VESSA_MODEL_VIEW(Soda, 0);
VESSA_MODEL_VIEW(Cookie, 0);
VESSA_MODEL_VIEW(Knot, 0);
VESSA_MODEL_VIEW(Flower, 0);
VESSA_MODEL_VIEW(Chinese, 0);
VESSA_MODEL_VIEW(Disco, 0);
VESSA_MODEL_VIEW(SocialMedia, 0);
VESSA_MODEL_VIEW(Million2, 0);
VESSA_MODEL_VIEW(Million5, 0);
VESSA_MODEL_VIEW(Million10, 0);
// The prefix belongs to the enumerator, so this class is VisualSphereViewW_Sphere_Road.
VESSA_MODEL_VIEW(W_Sphere_Road, 0);
VESSA_MODEL_VIEW(W_Sphere_Fabric, 0);
VESSA_MODEL_VIEW(W_Sphere_Sweets, 0);
VESSA_MODEL_VIEW(W_Sphere_Cyber, 0);
VESSA_MODEL_VIEW(W_Sphere_Deco, 0);
VESSA_MODEL_VIEW(W_Sphere_Mars, 0);
VESSA_MODEL_VIEW(W_Sphere_Beach, 0);
VESSA_MODEL_VIEW(W_Sphere_Tribal, 0);
VESSA_MODEL_VIEW(W_Sphere_Industrial, 0);
VESSA_MODEL_VIEW(W_Sphere_Blocks, 0);
VESSA_MODEL_VIEW(W_Sphere_Circus, 0);
VESSA_MODEL_VIEW(W_Sphere_Neon, 0);
VESSA_MODEL_VIEW(W_Sphere_Space, 0);
VESSA_MODEL_VIEW(W_Sphere_Toilet, 0);
VESSA_MODEL_VIEW(W_Sphere_Western, 0);

// Authored facing away.
VESSA_MODEL_VIEW(Pixel, 180);
VESSA_MODEL_VIEW(Eyeball, 180);
VESSA_MODEL_VIEW(Halloween, 180);
VESSA_MODEL_VIEW(Puffer, 180);
VESSA_MODEL_VIEW(Astro, 180);
// Models are grouped by facing and not by family, so this one and the next three stand apart from
// the other W_Sphere ones. `Pixel` above and `W_Sphere_Pixel` are two models with a class each.
VESSA_MODEL_VIEW(W_Sphere_Nature, 180);
VESSA_MODEL_VIEW(W_Sphere_Pixel, 180);
VESSA_MODEL_VIEW(W_Sphere_City, 180);
VESSA_MODEL_VIEW(W_Sphere_Pirate, 180);

// Authored facing sideways.
VESSA_MODEL_VIEW(BeachBall, -90);
VESSA_MODEL_VIEW(PaperBall, -90);

// Names and registers classes exactly as VESSA_MODEL_VIEW does and changes only the base. A model
// can therefore be listed under just one of the two macros; listing it under both would define the
// same class twice.
#define VESSA_SPRINGY_VIEW(Model, yaw)                                                                      \
    class VisualSphereView##Model final : public VisualSphereViewSpringy<VessaSphereModels::Model, yaw> {}; \
    REGISTER_COMPONENT(VisualSphereView##Model)

// With parts that swing as the ball rolls.
VESSA_SPRINGY_VIEW(EasterBunny, 180);
VESSA_SPRINGY_VIEW(Turkey, -75);
VESSA_SPRINGY_VIEW(Penguin, -75);
VESSA_SPRINGY_VIEW(HeartArrow, 30);
VESSA_SPRINGY_VIEW(Bumblebee, 30);

#undef VESSA_SPRINGY_VIEW

#undef VESSA_MODEL_VIEW

}  // namespace Vessa
