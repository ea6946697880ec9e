#pragma once

#include "engine/render/model/MeshBuilder.h"
#include "engine/render/model/ModelNode.h"

namespace Engine {

/// The part of space that a coat of paint covers: a band, stripes, a spot, a decal and so on, with all its copies.
MeshBuilder::Region ReadPaintRegion(ModelNode& coat);

}  // namespace Engine
