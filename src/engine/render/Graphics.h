#pragma once

#include <cstddef>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

/// Draws whole frames: the cameras in the order of their depth, then what lies over them.
namespace Engine::Graphics {

/// Raised after all cameras, with the screen bound, for the canvases on it. The view maps pixels to the screen.
Event<const View&>& OnOverlay();
/// Raised before the cameras draw. A handler that is about to cover the whole screen with something opaque sets the
/// flag, and the cameras that draw to the screen are left out, as nothing of theirs would show.
Event<bool&>& OnCoverScreen();
/// Raised after that, for the immediate-mode GUI.
Event<const View&>& OnGui();

/// Draws a frame, and shows the one before it if there is a window: a frame is shown early in the next, once its
/// first camera has sorted its things, while the driver finishes it.
void DrawFrame();
void DrawToTexture(Camera& camera);
/// The camera that is drawn in the gaps that `camera` leaves on the screen, or will be once `camera` is on.
Ref<Camera> CameraBelow(const Camera& camera);
/// The frame that was drawn last.
Bitmap Screenshot();
/// How many draws the last frame took, shadows included.
int DrawCalls();
/// How many triangles the last frame handed the driver, shadows and pictures included.
size_t Triangles();
/// How many shader variants the driver was given to compile so far. Each one that appears during play is a hitch.
int ShaderVariantsCompiled();
/// How many pairings of a shader variant with a state of the draw were drawn so far: the software driver prepares each
/// when it is first drawn, which is a hitch too.
int DrawStatesSeen();
/// Whether the frames are being drawn, as they are in a window; a run without one draws only its screenshots.
bool IsDrawingFrames();
/// Whether the last frame was drawn the software renderer's cheap way, as it draws frame after frame: without
/// samples, and each picture drawn late every other frame.
bool IsSparing();
/// Whether cameras that draw into textures can be rehearsed: other threads then make their draws, each on a context
/// of its own, and the software driver keeps on disk the code that it prepares for them. The game's own first draws
/// in the same state find it there, instead of preparing it while a frame waits. Only while the frames are drawn.
bool CanRehearse();
/// How many rehearsed draws were handed over so far, and how many of them the threads have made or given up.
int RehearsedDraws();
int RehearsedDrawsDone();
/// Lets the threads of rehearsals finish the draw in hand and waits for them. Done when the runtime ends.
void StopRehearsals();
/// Whether the draws that the threads of rehearsals make are remembered for later runs, which count them as made
/// without the threads: the driver finds them in its cache on disk. The game's own runs do; tests of the threads not.
void RememberRehearsals(bool remember);
/// While held, the threads of rehearsals take no draws: for tests of what waits for them.
void HoldRehearsals(bool hold);
/// While on, the draws that are made and differ from all those rehearsed are counted; turning it on starts again.
void CheckRehearsals(bool on);
int UnrehearsedDraws();
/// Returns the render settings and the global properties to their defaults, and forgets what was rehearsed.
void Reset();

}  // namespace Engine::Graphics
