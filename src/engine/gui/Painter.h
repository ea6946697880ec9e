#pragma once

#include "engine/render/gl/Program.h"

struct ImDrawData;

namespace Engine::Gui {

/// Draws Dear ImGui's triangles over the bound target.
class Painter {
public:
    Painter();
    void Paint(const ImDrawData& picture) const;

private:
    gl::Program program;
    gl::Object font{gl::Kind::Texture};
    gl::Object layout{gl::Kind::VertexArray};
    gl::Object vertices{gl::Kind::Buffer};
    gl::Object indices{gl::Kind::Buffer};
};

}  // namespace Engine::Gui
