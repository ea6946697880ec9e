#include "engine/render/gl/Rehearsal.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl31.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Program.h"

namespace Engine::gl::Rehearsal {
namespace {

/// Each thread prepares one draw at a time, and the driver's preparing of one cannot be shared out.
constexpr int threadCount = 3;
/// A thread with nothing to draw for this long ends, and a new one starts when there is more.
constexpr auto idleTime = std::chrono::seconds(2);
constexpr int side = 16;       // pixels of the threads' targets, and of their pictures with even sides
constexpr int otherSide = 12;  // pixels, for pictures whose sides are not powers of two

/// The state that a draw leaves to the driver, read back in this order and set again in the same. A value counts only
/// while the switch beside it is on: the driver sees none of it otherwise.
enum Switch : std::size_t { Blend, DepthTest, StencilTest, CullFace, ScissorTest, PolygonOffset, Dither };
constexpr std::array switches{GL_BLEND,        GL_DEPTH_TEST,          GL_STENCIL_TEST, GL_CULL_FACE,
                              GL_SCISSOR_TEST, GL_POLYGON_OFFSET_FILL, GL_DITHER};
struct Read {
    GLenum name;
    std::optional<Switch> countsWith;
};
constexpr std::array values{Read{GL_BLEND_SRC_RGB, Blend},
                            Read{GL_BLEND_DST_RGB, Blend},
                            Read{GL_BLEND_SRC_ALPHA, Blend},
                            Read{GL_BLEND_DST_ALPHA, Blend},
                            Read{GL_BLEND_EQUATION_RGB, Blend},
                            Read{GL_BLEND_EQUATION_ALPHA, Blend},
                            Read{GL_DEPTH_FUNC, DepthTest},
                            Read{GL_DEPTH_WRITEMASK, DepthTest},
                            Read{GL_STENCIL_FUNC, StencilTest},
                            Read{GL_STENCIL_REF, StencilTest},
                            Read{GL_STENCIL_VALUE_MASK, StencilTest},
                            Read{GL_STENCIL_FAIL, StencilTest},
                            Read{GL_STENCIL_PASS_DEPTH_FAIL, StencilTest},
                            Read{GL_STENCIL_PASS_DEPTH_PASS, StencilTest},
                            Read{GL_STENCIL_WRITEMASK, StencilTest},
                            Read{GL_STENCIL_BACK_FUNC, StencilTest},
                            Read{GL_STENCIL_BACK_REF, StencilTest},
                            Read{GL_STENCIL_BACK_VALUE_MASK, StencilTest},
                            Read{GL_STENCIL_BACK_FAIL, StencilTest},
                            Read{GL_STENCIL_BACK_PASS_DEPTH_FAIL, StencilTest},
                            Read{GL_STENCIL_BACK_PASS_DEPTH_PASS, StencilTest},
                            Read{GL_STENCIL_BACK_WRITEMASK, StencilTest},
                            Read{GL_CULL_FACE_MODE, CullFace},
                            Read{GL_FRONT_FACE, std::nullopt}};
enum Value : std::size_t {
    BlendSourceRgb,
    BlendDestinationRgb,
    BlendSourceAlpha,
    BlendDestinationAlpha,
    BlendEquationRgb,
    BlendEquationAlpha,
    DepthFunction,
    DepthWrite,
    StencilFront,
    StencilBack = StencilFront + 7,
    CullMode = StencilBack + 7,
    FrontFace,
};

/// A picture that a draw reads, as far as the driver's code for the draw depends on it.
struct Picture {
    GLint unit = 0;
    GLint format = GL_RGBA8;
    bool evenWidth = true;
    bool evenHeight = true;
    GLint minFilter = GL_LINEAR;
    GLint magFilter = GL_LINEAR;
    GLint wrapS = GL_REPEAT;
    GLint wrapT = GL_REPEAT;
    GLint compareMode = GL_NONE;
    GLint compareFunction = GL_LEQUAL;
};

/// How a draw reads one attribute of its vertices: the driver prepares the reading of each layout apart.
struct Attribute {
    GLuint location = 0;
    GLint size = 4;
    GLint type = GL_FLOAT;
    GLint normalized = GL_FALSE;
    GLint integer = GL_FALSE;
    GLint stride = 0;
    GLintptr offset = 0;
    GLint divisor = 0;
    /// Which of the draw's buffers it reads, counted in the order of their first use.
    int buffer = 0;
};

/// What a thread needs to make a draw as the game will: plain values only, as it crosses to another thread.
struct Recipe {
    /// Its place among all that were handed over.
    int index = 0;
    Program::Text program;
    /// The unit that each sampler reads, by name.
    std::vector<std::pair<std::string, GLint>> units;
    std::vector<Picture> pictures;
    std::vector<Attribute> attributes;
    /// The formats of the target, none where it has no such part.
    GLint colorFormat = GL_NONE;
    GLint depthFormat = GL_NONE;
    GLint samples = 0;
    std::array<GLboolean, switches.size()> enabled{};
    std::array<GLint, values.size()> state{};
    std::array<GLboolean, 4> colorMask{};
    std::array<GLfloat, 2> polygonOffset{};
};

struct Crew {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Recipe> waiting;
    struct Worker {
        std::thread thread;
        /// It takes no more draws, and once finished its context is gone too, so that joining it waits for nothing.
        bool leaving = false;
        bool finished = false;
    };
    std::list<Worker> workers;  // guarded by the mutex, but for joining
    int idle = 0;
    bool stopping = false;
    bool held = false;
    std::string failure;
    std::atomic<bool> failed{false};
    /// Which of those handed over are made or given up, and how many from the first are, without a gap.
    std::vector<bool> finished;
    std::atomic<int> done{0};
    // Only for the main thread: what was handed over, so that each draw that the driver would tell apart goes once.
    std::set<std::string> keys;
    int noted = 0;
    bool failureLogged = false;

    Crew() = default;
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;
    ~Crew() { Stop(); }

    void Stop();
    void Hand(Recipe recipe);
    void Hold(bool hold);
    void Work(Worker& self);
    void Serve(Worker& self);
    /// With the mutex held.
    void Finish(int index);
    void DropWaiting();
    void GiveUp(std::string reason);
    /// Starts a thread if the draws waiting outnumber the idle ones; with the mutex held.
    void Staff();
    /// Takes out the threads that have finished, to be joined outside the lock; with the mutex held.
    std::list<Worker> TakeFinished();
};

Crew& TheCrew() {
    static Crew crew;
    return crew;
}

bool on = false;
bool checking = false;
int unrehearsed = 0;
int generation = 0;

bool IsTrue(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr) return false;
    const std::string_view text(value);
    return text == "1" || text == "true" || text == "yes";
}

bool Contains(const char* list, std::string_view name) {
    if (list == nullptr) return false;
    const std::string_view names(list);
    for (std::size_t at = names.find(name); at != std::string_view::npos; at = names.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || names[at - 1] == ' ') && (end == names.size() || names[end] == ' ')) return true;
    }
    return false;
}

/// Why a rehearsal cannot spare anything here, or nothing if it can.
std::string Obstacle() {
    if (!IsSoftware()) return "the driver prepares its code fast enough";
    if (IsTrue("MESA_SHADER_CACHE_DISABLE") || IsTrue("MESA_GLSL_CACHE_DISABLE"))
        return "the driver keeps no code on disk";
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    if (std::tuple(major, minor) < std::tuple(3, 1)) return "the pictures' sizes cannot be asked for";
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!Contains(extensions, "EGL_EXT_platform_base") || !Contains(extensions, "EGL_MESA_platform_surfaceless"))
        return "there is no context to be had without a window";
    return {};
}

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
    const auto has = [](GLenum attachment) {
        return AttachmentValue(attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE) != GL_NONE;
    };
    recipe.colorFormat = has(GL_COLOR_ATTACHMENT0) ? GL_RGBA8 : GL_NONE;
    if (has(GL_DEPTH_ATTACHMENT)) {
        const bool deep = AttachmentValue(GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE) > 16;
        recipe.depthFormat = has(GL_STENCIL_ATTACHMENT) ? GL_DEPTH24_STENCIL8
                             : deep                     ? GL_DEPTH_COMPONENT24
                                                        : GL_DEPTH_COMPONENT16;
    }
    recipe.samples = Integer(GL_SAMPLES);
}

void TakePictures(GLuint program, Recipe& recipe) {
    const GLint active = Integer(GL_ACTIVE_TEXTURE);
    for (const auto& [name, location] : recipe.program.samplers) {
        GLint unit = 0;
        glGetUniformiv(program, location, &unit);
        recipe.units.emplace_back(name, unit);
        if (std::ranges::count(recipe.pictures, unit, &Picture::unit) > 0) continue;
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        if (Integer(GL_TEXTURE_BINDING_2D) == 0) continue;
        Picture& picture = recipe.pictures.emplace_back(Picture{.unit = unit});
        GLint width = 0;
        GLint height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &picture.format);
        picture.evenWidth = std::has_single_bit(static_cast<unsigned>(width));
        picture.evenHeight = std::has_single_bit(static_cast<unsigned>(height));
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &picture.minFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &picture.magFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &picture.wrapS);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &picture.wrapT);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, &picture.compareMode);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, &picture.compareFunction);
    }
    glActiveTexture(static_cast<GLenum>(active));
}

void TakeAttributes(Recipe& recipe) {
    std::vector<GLint> buffers;
    for (GLuint location = 0; location < static_cast<GLuint>(Integer(GL_MAX_VERTEX_ATTRIBS)); ++location) {
        const auto value = [location](GLenum name) {
            GLint result = 0;
            glGetVertexAttribiv(location, name, &result);
            return result;
        };
        if (value(GL_VERTEX_ATTRIB_ARRAY_ENABLED) == GL_FALSE) continue;
        void* pointer = nullptr;
        glGetVertexAttribPointerv(location, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
        const GLint buffer = value(GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING);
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

std::string KeyOf(const std::vector<Attribute>& attributes) {
    std::string key;
    for (const Attribute& attribute : attributes) {
        key += fmt::format(" <{} {} {} {} {} {} {} {} {}>", attribute.location, attribute.size, attribute.type,
                           attribute.normalized, attribute.integer, attribute.stride, attribute.offset,
                           attribute.divisor, attribute.buffer);
    }
    return key;
}

// ---- On a thread of the crew, with its own context current.

bool IsMipmapped(GLint filter) {
    return filter != GL_NEAREST && filter != GL_LINEAR;
}

/// The objects that a thread makes once and draws with every time.
class Stage {
public:
    Stage() {
        glGenBuffers(1, &indexBuffer);
        constexpr std::array<GLuint, 3> indices{0, 1, 2};
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(indices), indices.data(), GL_STATIC_DRAW);
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage() {
        for (auto& [key, target] : targets) {
            glDeleteFramebuffers(1, &target.framebuffer);
            glDeleteRenderbuffers(static_cast<GLsizei>(target.storage.size()), target.storage.data());
        }
        for (auto& [key, layout] : layouts) {
            glDeleteBuffers(static_cast<GLsizei>(layout.buffers.size()), layout.buffers.data());
            glDeleteVertexArrays(1, &layout.vertexArray);
        }
        glDeleteBuffers(1, &indexBuffer);
    }

    void Draw(const Recipe& recipe) {
        const GLuint program = Make(recipe.program);
        if (program == 0) return;
        BindTarget(recipe);
        std::vector<GLuint> textures(recipe.pictures.size());
        glGenTextures(static_cast<GLsizei>(textures.size()), textures.data());
        for (std::size_t i = 0; i < textures.size(); ++i) Bind(recipe.pictures[i], textures[i]);
        glUseProgram(program);
        for (const auto& [name, unit] : recipe.units) glUniform1i(glGetUniformLocation(program, name.c_str()), unit);
        SetState(recipe);
        glBindVertexArray(LaidOut(recipe.attributes));
        glDrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, 1);
        glFinish();
        glBindVertexArray(0);
        glUseProgram(0);
        glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
        glDeleteProgram(program);
    }

private:
    struct OwnTarget {
        GLuint framebuffer = 0;
        std::array<GLuint, 2> storage{};
    };

    static GLuint Make(const Program::Text& text) {
        const GLuint program = glCreateProgram();
        for (const auto& [stage, source] :
             {std::pair{GL_VERTEX_SHADER, &text.vertex}, std::pair{GL_FRAGMENT_SHADER, &text.fragment}}) {
            const GLuint shader = glCreateShader(stage);
            const GLchar* characters = source->c_str();
            glShaderSource(shader, 1, &characters, nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
            glDeleteShader(shader);
        }
        glLinkProgram(program);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked == GL_TRUE) return program;
        glDeleteProgram(program);
        return 0;
    }

    void BindTarget(const Recipe& recipe) {
        const auto key = std::tuple(recipe.colorFormat, recipe.depthFormat, recipe.samples);
        auto [found, isNew] = targets.try_emplace(key);
        OwnTarget& target = found->second;
        if (isNew) {
            glGenFramebuffers(1, &target.framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
            glGenRenderbuffers(static_cast<GLsizei>(target.storage.size()), target.storage.data());
            const auto attach = [&](GLuint storage, GLint format, GLenum attachment) {
                glBindRenderbuffer(GL_RENDERBUFFER, storage);
                glRenderbufferStorageMultisample(GL_RENDERBUFFER, recipe.samples, static_cast<GLenum>(format), side,
                                                 side);
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
            };
            if (recipe.colorFormat != GL_NONE) attach(target.storage[0], recipe.colorFormat, GL_COLOR_ATTACHMENT0);
            if (recipe.colorFormat == GL_NONE) {
                constexpr GLenum none = GL_NONE;
                glDrawBuffers(1, &none);
            }
            if (recipe.depthFormat != GL_NONE) {
                attach(target.storage[1], recipe.depthFormat,
                       recipe.depthFormat == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT);
            }
        }
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glViewport(0, 0, side, side);
    }

    /// A vertex array for the draw's layout, made the first time, with its attributes read from buffers of zeros. What
    /// they hold is of no account: the driver prepares its code for the layout and state of a draw before it looks at
    /// what is drawn.
    GLuint LaidOut(const std::vector<Attribute>& attributes) {
        auto [found, isNew] = layouts.try_emplace(KeyOf(attributes));
        Layout& layout = found->second;
        if (!isNew) return layout.vertexArray;
        glGenVertexArrays(1, &layout.vertexArray);
        glBindVertexArray(layout.vertexArray);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        const std::vector<std::byte> zeros(bufferSize);
        for (const Attribute& attribute : attributes) {
            // Up to four parts of four bytes, for each of three vertices. One that lies further out is left out: the
            // draw is still made, if with other code.
            if (attribute.offset + 3 * std::max<GLintptr>(attribute.stride, 16) > bufferSize) continue;
            const auto at = static_cast<std::size_t>(attribute.buffer);
            if (at >= layout.buffers.size()) layout.buffers.resize(at + 1);
            if (layout.buffers[at] == 0) {
                glGenBuffers(1, &layout.buffers[at]);
                glBindBuffer(GL_ARRAY_BUFFER, layout.buffers[at]);
                glBufferData(GL_ARRAY_BUFFER, bufferSize, zeros.data(), GL_STATIC_DRAW);
            }
            glBindBuffer(GL_ARRAY_BUFFER, layout.buffers[at]);
            const auto type = static_cast<GLenum>(attribute.type);
            const auto* offset = std::bit_cast<const void*>(attribute.offset);
            if (attribute.integer == GL_TRUE) {
                glVertexAttribIPointer(attribute.location, attribute.size, type, attribute.stride, offset);
            } else {
                glVertexAttribPointer(attribute.location, attribute.size, type,
                                      attribute.normalized == GL_TRUE ? GL_TRUE : GL_FALSE, attribute.stride, offset);
            }
            glVertexAttribDivisor(attribute.location, static_cast<GLuint>(attribute.divisor));
            glEnableVertexAttribArray(attribute.location);
        }
        return layout.vertexArray;
    }

    static void Bind(const Picture& picture, GLuint texture) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(picture.unit));
        glBindTexture(GL_TEXTURE_2D, texture);
        const int width = picture.evenWidth ? side : otherSide;
        const int height = picture.evenHeight ? side : otherSide;
        const int levels =
            IsMipmapped(picture.minFilter) ? std::bit_width(static_cast<unsigned>(std::max(width, height))) : 1;
        glTexStorage2D(GL_TEXTURE_2D, levels, static_cast<GLenum>(picture.format), width, height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, picture.minFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, picture.magFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, picture.wrapS);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, picture.wrapT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, picture.compareMode);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, picture.compareFunction);
    }

    static void SetState(const Recipe& recipe) {
        for (std::size_t i = 0; i < switches.size(); ++i) Enable(switches[i], recipe.enabled[i] == GL_TRUE);
        const auto isOn = [&](Switch which) { return recipe.enabled[which] == GL_TRUE; };
        const auto& state = recipe.state;
        const auto as = [&](std::size_t at) { return static_cast<GLenum>(state[at]); };
        if (isOn(Blend)) {
            glBlendFuncSeparate(as(BlendSourceRgb), as(BlendDestinationRgb), as(BlendSourceAlpha),
                                as(BlendDestinationAlpha));
            glBlendEquationSeparate(as(BlendEquationRgb), as(BlendEquationAlpha));
        }
        if (isOn(DepthTest)) {
            glDepthFunc(as(DepthFunction));
            glDepthMask(state[DepthWrite] != 0 ? GL_TRUE : GL_FALSE);
        }
        if (isOn(StencilTest)) {
            for (const auto& [face, at] : {std::pair{GL_FRONT, StencilFront}, std::pair{GL_BACK, StencilBack}}) {
                glStencilFuncSeparate(face, as(at), state[at + 1], as(at + 2));
                glStencilOpSeparate(face, as(at + 3), as(at + 4), as(at + 5));
                glStencilMaskSeparate(face, as(at + 6));
            }
        }
        if (isOn(CullFace)) glCullFace(as(CullMode));
        glFrontFace(as(FrontFace));
        glColorMask(recipe.colorMask[0], recipe.colorMask[1], recipe.colorMask[2], recipe.colorMask[3]);
        if (isOn(PolygonOffset)) glPolygonOffset(recipe.polygonOffset[0], recipe.polygonOffset[1]);
    }

    static constexpr GLsizeiptr bufferSize = 4096;
    struct Layout {
        GLuint vertexArray = 0;
        std::vector<GLuint> buffers;
    };
    GLuint indexBuffer = 0;
    std::map<std::string, Layout> layouts;
    std::map<std::tuple<GLint, GLint, GLint>, OwnTarget> targets;
};

/// A context of the thread's own, on no window and shared with no other.
class OwnContext {
public:
    OwnContext() {
        static std::once_flag started;
        static EGLDisplay shared = EGL_NO_DISPLAY;
        std::call_once(started, [] {
            const auto getDisplay =
                reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
            if (getDisplay == nullptr) return;
            EGLDisplay candidate = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (candidate != EGL_NO_DISPLAY && eglInitialize(candidate, nullptr, nullptr) == EGL_TRUE)
                shared = candidate;
        });
        display = shared;
        if (display == EGL_NO_DISPLAY) throw std::runtime_error("no display without a window");
        const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
        if (!Contains(extensions, "EGL_KHR_no_config_context") || !Contains(extensions, "EGL_KHR_surfaceless_context"))
            throw std::runtime_error("no context without a window");
        eglBindAPI(EGL_OPENGL_ES_API);
        constexpr std::array<EGLint, 5> attributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                                   EGL_NONE};
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes.data());
        if (context == EGL_NO_CONTEXT) throw std::runtime_error("no context");
        if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
            eglDestroyContext(display, context);
            throw std::runtime_error("the context cannot be used");
        }
    }
    OwnContext(const OwnContext&) = delete;
    OwnContext& operator=(const OwnContext&) = delete;
    ~OwnContext() {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
        eglReleaseThread();
    }

private:
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

void Crew::Work(Worker& self) {
    try {
        Serve(self);
    } catch (const std::exception& error) {
        const std::scoped_lock lock(mutex);
        self.leaving = true;
        GiveUp(error.what());
    }
    const std::scoped_lock lock(mutex);
    self.finished = true;
}

void Crew::Serve(Worker& self) {
    const OwnContext context;
    Stage stage;
    std::unique_lock lock(mutex);
    while (!stopping && !failed) {
        ++idle;
        const bool woken = wake.wait_for(lock, idleTime, [&] { return stopping || (!held && !waiting.empty()); });
        --idle;
        if (!woken || stopping) break;
        const Recipe recipe = std::move(waiting.front());
        waiting.pop_front();
        lock.unlock();
        try {
            stage.Draw(recipe);
        } catch (...) {
            lock.lock();
            Finish(recipe.index);
            throw;
        }
        lock.lock();
        Finish(recipe.index);
    }
    self.leaving = true;
}

void Crew::GiveUp(std::string reason) {
    failure = std::move(reason);
    failed = true;
    DropWaiting();
}

void Crew::Finish(int index) {
    finished[static_cast<std::size_t>(index)] = true;
    int first = done;
    while (first < std::ssize(finished) && finished[static_cast<std::size_t>(first)]) ++first;
    done = first;
}

void Crew::DropWaiting() {
    for (const Recipe& recipe : waiting) Finish(recipe.index);
    waiting.clear();
}

std::list<Crew::Worker> Crew::TakeFinished() {
    std::list<Worker> ended;
    for (auto worker = workers.begin(); worker != workers.end();) {
        const auto next = std::next(worker);
        if (worker->finished) ended.splice(ended.end(), workers, worker);
        worker = next;
    }
    return ended;
}

void Crew::Staff() {
    const auto staying = std::ranges::count(workers, false, &Worker::leaving);
    if (held || idle >= std::ssize(waiting) || staying >= threadCount) return;
    Worker& worker = workers.emplace_back();
    try {
        worker.thread = std::thread([this, &worker] { Work(worker); });
    } catch (const std::system_error& error) {
        workers.pop_back();
        // The threads there are take the draws in turn; with none, nothing would ever take them.
        if (staying == 0) GiveUp(fmt::format("no thread can be started ({})", error.what()));
    }
}

void Crew::Hand(Recipe recipe) {
    std::list<Worker> ended;
    {
        const std::scoped_lock lock(mutex);
        recipe.index = static_cast<int>(finished.size());
        finished.push_back(false);
        if (failed || stopping) return Finish(recipe.index);
        waiting.push_back(std::move(recipe));
        // The threads that ended for want of work are joined, outside the lock.
        ended = TakeFinished();
        Staff();
        wake.notify_one();
    }
    for (Worker& worker : ended) worker.thread.join();
}

void Crew::Hold(bool hold) {
    {
        const std::scoped_lock lock(mutex);
        held = hold;
        // Those that were there may have ended meanwhile, for want of draws that they were not let to take.
        for (auto wanted = std::ssize(waiting) - idle; !held && !failed && wanted > 0; --wanted) Staff();
    }
    wake.notify_all();
}

void Crew::Stop() {
    std::list<Worker> all;
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
        DropWaiting();
        all.splice(all.end(), workers);
    }
    wake.notify_all();
    for (Worker& worker : all) worker.thread.join();
    const std::scoped_lock lock(mutex);
    stopping = false;
}

}  // namespace

bool IsPossible() {
    static const bool possible = [] {
        const std::string obstacle = Obstacle();
        if (!obstacle.empty()) Log::Info("The driver is readied on the main thread alone: {}", obstacle);
        return obstacle.empty();
    }();
    return possible && !TheCrew().failed;
}

bool IsOn() {
    return on;
}

Scope::Scope(bool rehearse) : wasOn(std::exchange(on, on || (rehearse && IsPossible()))) {}

Scope::~Scope() {
    on = wasOn;
}

namespace {

/// Tells apart the draws that the driver prepares apart.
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
    if (program == nullptr || static_cast<GLint>(program->Name()) != Integer(GL_CURRENT_PROGRAM) ||
        Integer(GL_DRAW_FRAMEBUFFER_BINDING) == 0)
        return std::nullopt;
    Recipe recipe{.program = program->Source()};
    TakeTarget(recipe);
    TakePictures(program->Name(), recipe);
    TakeAttributes(recipe);
    for (std::size_t i = 0; i < switches.size(); ++i) recipe.enabled[i] = glIsEnabled(switches[i]);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto [name, countsWith] = values[i];
        if (!countsWith || recipe.enabled[*countsWith] == GL_TRUE) recipe.state[i] = Integer(name);
    }
    glGetBooleanv(GL_COLOR_WRITEMASK, recipe.colorMask.data());
    if (recipe.enabled[PolygonOffset] == GL_TRUE) {
        glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &recipe.polygonOffset[0]);
        glGetFloatv(GL_POLYGON_OFFSET_UNITS, &recipe.polygonOffset[1]);
    }
    return recipe;
}

}  // namespace

void Note() {
    Crew& crew = TheCrew();
    std::optional<Recipe> recipe = Capture();
    if (!recipe || !crew.keys.insert(KeyOf(*recipe)).second) return;
    ++crew.noted;
    crew.Hand(std::move(*recipe));
}

void SetChecking(bool value) {
    checking = value;
    unrehearsed = 0;
}

bool IsChecking() {
    return checking;
}

void Check() {
    const std::optional<Recipe> recipe = Capture();
    if (recipe && !TheCrew().keys.contains(KeyOf(*recipe))) ++unrehearsed;
}

int UnrehearsedCount() {
    return unrehearsed;
}

int NotedCount() {
    Crew& crew = TheCrew();
    if (crew.failed && !std::exchange(crew.failureLogged, true)) {
        const std::scoped_lock lock(crew.mutex);
        Log::Info("The driver is readied on the main thread alone: {}", crew.failure);
    }
    return crew.noted;
}

int DoneCount() {
    return TheCrew().done;
}

void Stop() {
    TheCrew().Stop();
}

void Hold(bool hold) {
    TheCrew().Hold(hold);
}

void Forget() {
    TheCrew().keys.clear();
    ++generation;
}

int Generation() {
    return generation;
}

}  // namespace Engine::gl::Rehearsal
