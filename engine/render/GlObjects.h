#pragma once
// RAII owners of OpenGL object names. Each deletes its name when it dies; they
// move but never copy. They must die while their context is current.

#include <epoxy/gl.h>

#include <utility>

namespace engine::gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program, Shader };

class Object {
public:
    Object() = default;
    Object(Kind kind, GLuint id) : kind_(kind), id_(id) {}
    ~Object() { reset(); }
    Object(Object&& o) noexcept : kind_(o.kind_), id_(std::exchange(o.id_, 0)) {}
    Object& operator=(Object&& o) noexcept {
        if (this != &o) {
            reset();
            kind_ = o.kind_;
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    GLuint id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void reset();

private:
    Kind kind_ = Kind::Buffer;
    GLuint id_ = 0;
};

Object makeBuffer();
Object makeVertexArray();
Object makeTexture();
Object makeFramebuffer();
Object makeRenderbuffer();
Object makeProgram();
Object makeShader(GLenum type);

} // namespace engine::gl
