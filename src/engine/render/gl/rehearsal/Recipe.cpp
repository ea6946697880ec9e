/*
 * Reads back from GL what the draw about to be made depends on, and turns it into text that can be
 * compared. Capture starts from the program, whose sampler list TakePictures walks, and has the
 * helpers fill one Recipe with target, textures and vertex layout before it reads the switches and
 * the values that hang on them. The names of GL's buffers and textures do not enter the recipe, so
 * draws that differ only in those names get equal keys. The queries need the drawing thread's
 * context to be current.
 */
#include "engine/render/gl/rehearsal/Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

namespace Engine::gl::Rehearsal {
namespace {

GLint Integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

GLint AttachmentValue(GLenum attachment, GLenum name) {
    GLint value = 0;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, name, &value);
    return value;
}

/// The formats of the bound target, which the game makes with 8 bits to each colour and 16 or 24 to depth.
void TakeTarget(Recipe& recipe) {
    // Asked before the sizes, since GL refuses a size query where nothing is attached.
    const auto has = [](GLenum attachment) {
        return AttachmentValue(attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE) != GL_NONE;
    };
    recipe.colorFormat = has(GL_COLOR_ATTACHMENT0) ? GL_RGBA8 : GL_NONE;
    if (has(GL_DEPTH_ATTACHMENT)) {
        const bool deep = AttachmentValue(GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE) > 16;
        // A depth of 24 bits with stencil gives GL_DEPTH24_STENCIL8, 24 without it
        // GL_DEPTH_COMPONENT24, and 16 without it GL_DEPTH_COMPONENT16.
        recipe.depthFormat = has(GL_STENCIL_ATTACHMENT) ? GL_DEPTH24_STENCIL8
                             : deep                     ? GL_DEPTH_COMPONENT24
                                                        : GL_DEPTH_COMPONENT16;
    }
    recipe.samples = Integer(GL_SAMPLES);
}

// Notes a unit for each sampler, but only one picture for each unit: samplers that read units 0, 0
// and 2 give three entries in `units` and at most two in `pictures`. A unit with no 2D texture
// bound gives no picture.
void TakePictures(GLuint program, Recipe& recipe) {
    const GLint active = Integer(GL_ACTIVE_TEXTURE);
    for (const auto& [name, location] : recipe.program.samplers) {
        GLint unit = 0;
        glGetUniformiv(program, location, &unit);
        recipe.units.emplace_back(name, unit);
        if (std::ranges::count(recipe.pictures, unit, &Picture::unit) > 0) continue;
        // The binding and texture queries below answer for the active unit only.
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        if (Integer(GL_TEXTURE_BINDING_2D) == 0) continue;
        Picture& picture = recipe.pictures.emplace_back(Picture{.unit = unit});
        GLint width = 0;
        GLint height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &picture.format);
        // A side counts as even here when it is a power of two: 256 does, 300 does not.
        picture.evenWidth = std::has_single_bit(static_cast<unsigned>(width));
        picture.evenHeight = std::has_single_bit(static_cast<unsigned>(height));
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &picture.minFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &picture.magFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &picture.wrapS);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &picture.wrapT);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, &picture.compareMode);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, &picture.compareFunction);
    }
    // The loop moved the active unit; without this, the caller's next glBindTexture would land on
    // the wrong one.
    glActiveTexture(static_cast<GLenum>(active));
}

// Numbers the buffers by first use instead of keeping their GL names: enabled attributes that read
// buffers 7, 7 and 3 get 0, 0 and 1. A mesh laid out alike in buffers 9, 9 and 4 gets the same
// numbers, and so the same key.
void TakeAttributes(Recipe& recipe) {
    std::vector<GLint> buffers;
    for (GLuint location = 0; location < static_cast<GLuint>(Integer(GL_MAX_VERTEX_ATTRIBS)); ++location) {
        const auto value = [location](GLenum name) {
            GLint result = 0;
            glGetVertexAttribiv(location, name, &result);
            return result;
        };
        if (value(GL_VERTEX_ATTRIB_ARRAY_ENABLED) == GL_FALSE) continue;
        // With a buffer bound, what GL hands back as a pointer is the byte offset into that
        // buffer.
        void* pointer = nullptr;
        glGetVertexAttribPointerv(location, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
        const GLint buffer = value(GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING);
        // Added before the entry is built, so that the search for its place there always finds it.
        if (std::ranges::find(buffers, buffer) == buffers.end()) buffers.push_back(buffer);
        recipe.attributes.push_back({.location = location,
                                     .size = value(GL_VERTEX_ATTRIB_ARRAY_SIZE),
                                     .type = value(GL_VERTEX_ATTRIB_ARRAY_TYPE),
                                     .normalized = value(GL_VERTEX_ATTRIB_ARRAY_NORMALIZED),
                                     .integer = value(GL_VERTEX_ATTRIB_ARRAY_INTEGER),
                                     .stride = value(GL_VERTEX_ATTRIB_ARRAY_STRIDE),
                                     .offset = std::bit_cast<GLintptr>(pointer),
                                     .divisor = value(GL_VERTEX_ATTRIB_ARRAY_DIVISOR),
                                     .buffer = static_cast<int>(std::ranges::find(buffers, buffer) - buffers.begin())});
    }
}

}  // namespace

// Three floats at location 0, with a stride of 32 and read from the start of the first buffer,
// give ` <0 3 5126 0 0 32 0 0 0>`, where 5126 is GL_FLOAT.
std::string KeyOf(const std::vector<Attribute>& attributes) {
    std::string key;
    for (const Attribute& attribute : attributes) {
        key += fmt::format(" <{} {} {} {} {} {} {} {} {}>", attribute.location, attribute.size, attribute.type,
                           attribute.normalized, attribute.integer, attribute.stride, attribute.offset,
                           attribute.divisor, attribute.buffer);
    }
    return key;
}

// `index` and `mark` stay out, so the same draw has the same key wherever it stands in the queue.
// The shaders go in whole: one changed character makes another key.
std::string KeyOf(const Recipe& recipe) {
    std::string key = fmt::format("{}\n{}\n{} {} {}", recipe.program.vertex, recipe.program.fragment,
                                  recipe.colorFormat, recipe.depthFormat, recipe.samples);
    for (const auto& [name, unit] : recipe.units) key += fmt::format(" {}={}", name, unit);
    for (const Picture& picture : recipe.pictures) {
        key += fmt::format(" [{} {} {} {} {} {} {} {} {} {}]", picture.unit, picture.format, picture.evenWidth,
                           picture.evenHeight, picture.minFilter, picture.magFilter, picture.wrapS, picture.wrapT,
                           picture.compareMode, picture.compareFunction);
    }
    key += KeyOf(recipe.attributes);
    for (const GLboolean enabled : recipe.enabled) key += fmt::format(" {}", enabled);
    for (const GLint value : recipe.state) key += fmt::format(" {}", value);
    for (const GLboolean channel : recipe.colorMask) key += fmt::format(" {}", channel);
    return key + fmt::format(" {} {}", recipe.polygonOffset[0], recipe.polygonOffset[1]);
}

std::optional<Recipe> Capture() {
    const Program* program = Program::InUse();
    // If GL's current program were another than `program`, the source and samplers taken below
    // would not be those of the draw.
    if (program == nullptr || static_cast<GLint>(program->Name()) != Integer(GL_CURRENT_PROGRAM) ||
        Integer(GL_DRAW_FRAMEBUFFER_BINDING) == 0)
        return std::nullopt;
    Recipe recipe{.program = program->Source()};
    TakeTarget(recipe);
    TakePictures(program->Name(), recipe);
    TakeAttributes(recipe);
    // The switches are read first, because the next loop looks them up to decide which values to
    // read.
    for (std::size_t i = 0; i < switches.size(); ++i) recipe.enabled[i] = glIsEnabled(switches[i]);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto [name, countsWith] = values[i];
        // A value whose switch is off stays 0. With blending off, the six blend values are all 0,
        // and two draws that differ only in those unused values share a key. The front face has no
        // switch and is read every time.
        if (!countsWith || recipe.enabled[*countsWith] == GL_TRUE) recipe.state[i] = Integer(name);
    }
    glGetBooleanv(GL_COLOR_WRITEMASK, recipe.colorMask.data());
    if (recipe.enabled[PolygonOffset] == GL_TRUE) {
        // These are floats, which Integer would round, so they are kept apart from `state`.
        glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &recipe.polygonOffset[0]);
        glGetFloatv(GL_POLYGON_OFFSET_UNITS, &recipe.polygonOffset[1]);
    }
    return recipe;
}

}  // namespace Engine::gl::Rehearsal
