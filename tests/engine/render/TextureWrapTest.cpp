#include <gtest/gtest.h>

// A clip's wrap mode and a texture's wrap mode are different things; code
// that holds both (a pop-up with an animation and an image) includes both.
#include "engine/anim/AnimationClip.h"
#include "engine/render/Texture.h"

TEST(TextureWrapTest, TexturesRepeatByDefaultBesideTheClipWrapModes) {
    engine::Texture t(1, 1);
    EXPECT_EQ(t.wrapMode, engine::TextureWrapMode::Repeat);
    EXPECT_NE(engine::WrapMode::Loop, engine::WrapMode::Once);
}
