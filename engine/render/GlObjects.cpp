/*
 * Creates OpenGL names and deletes them by kind. Each make function wraps a fresh name in an
 * Object, and the destructor and move assignment in the header both go through reset, so reset is
 * the one place where names are given back.
 */
#include "engine/render/GlObjects.h"

namespace engine::gl {

// Name 0 means the object is empty, as after a move. Clearing id_ at the end makes a second call
// do nothing.
void Object::reset() {
    if (id_ == 0)
        return;
    switch (kind_) {
    case Kind::Buffer:
        glDeleteBuffers(1, &id_);
        break;
    case Kind::VertexArray:
        glDeleteVertexArrays(1, &id_);
        break;
    case Kind::Texture:
        glDeleteTextures(1, &id_);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &id_);
        break;
    case Kind::Renderbuffer:
        glDeleteRenderbuffers(1, &id_);
        break;
    case Kind::Program:
        glDeleteProgram(id_);
        break;
    case Kind::Shader:
        glDeleteShader(id_);
        break;
    }
    id_ = 0;
}

namespace {
// Suits the glGen calls, which write names through a pointer; programs and shaders get theirs as a
// return value.
template <typename Gen> Object make(Kind kind, Gen gen) {
    GLuint id = 0;
    gen(1, &id);
    return Object(kind, id);
}
} // namespace

Object makeBuffer() {
    return make(Kind::Buffer, [](GLsizei n, GLuint* p) { glGenBuffers(n, p); });
}
Object makeVertexArray() {
    return make(Kind::VertexArray, [](GLsizei n, GLuint* p) { glGenVertexArrays(n, p); });
}
Object makeTexture() {
    return make(Kind::Texture, [](GLsizei n, GLuint* p) { glGenTextures(n, p); });
}
Object makeFramebuffer() {
    return make(Kind::Framebuffer, [](GLsizei n, GLuint* p) { glGenFramebuffers(n, p); });
}
Object makeRenderbuffer() {
    return make(Kind::Renderbuffer, [](GLsizei n, GLuint* p) { glGenRenderbuffers(n, p); });
}
Object makeProgram() {
    return Object(Kind::Program, glCreateProgram());
}
Object makeShader(GLenum type) {
    return Object(Kind::Shader, glCreateShader(type));
}

} // namespace engine::gl
