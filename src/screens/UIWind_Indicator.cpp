#include "src/screens/UIWind_Indicator.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/Screen.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "src/screens/DisplaySupport.h"

namespace {
constexpr float kCalm = 0.01f;
}

void UIWind_Indicator::OnInit() {
    ImgObjects.clear();
    TxtObjects.clear();
    for (auto* image : gameObject().collectInChildren<engine::ui::Image>(true))
        ImgObjects.emplace_back(image);
    for (auto* text : gameObject().collectInChildren<engine::ui::Text>(true))
        TxtObjects.emplace_back(text);
    if (img_Indicator)
        pos_Indi = img_Indicator->gameObject().transform().localPosition();
    mPosOri = gameObject().transform().position();
    goRT.reset(gameObject().get<engine::ui::RectTransform>());
    gameObject().setActive(false);
}

void UIWind_Indicator::showWindUI(const glm::vec3& wind) {
    bIndicatorFinished = false;
    if (glm::length(wind) <= kCalm) {
        bIndicatorFinished = true;
        return;
    }
    gameObject().setActive(true);
    reset();
    if (txt_WindNum)
        txt_WindNum->text(getWindNum(wind));
    setIndicator(wind);
    FadeIn();
}

void UIWind_Indicator::reset() {
    engine::tweens::kill(gameObject());
    gameObject().transform().position(mPosOri);
    if (img_Indicator)
        img_Indicator->color({1, 1, 1, 0});
    gameObject().transform().localScale({1, 1, 1});
}

std::string UIWind_Indicator::getWindNum(const glm::vec3& wind) {
    // Whole hundredths, halves to even; then tenths, a half away from zero.
    const long hundredths = std::max(std::lrint(double(glm::length(wind)) * 100.0), 10L);
    const long tenths = (hundredths + 5) / 10;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

float UIWind_Indicator::vaneAngle(const glm::vec3& wind) {
    const glm::vec3 n = glm::normalize(wind);
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(n, glm::vec3(1, 0, 0)), -1.0f, 1.0f)));
    return n.y > 0.0f ? angle : -angle;
}

void UIWind_Indicator::setIndicator(const glm::vec3& wind) {
    qua_indi = glm::angleAxis(glm::radians(vaneAngle(wind)), glm::vec3(0, 0, 1));
    if (go_WindVane)
        go_WindVane->transform().localRotation(qua_indi);
}

void UIWind_Indicator::FadeIn() {
    for (const auto& image : ImgObjects) {
        if (!image)
            continue;
        const glm::vec4 color = image->color();
        image->color({1, 1, 1, 0});
        if (image->gameObject().name() == kIndicatorName) {
            startRoutine(localMoveWindIndicator(goRT, image));
            continue;
        }
        Screens::tweenColor(*image, color, t_FadeIn);
        engine::Transform& t = image->gameObject().transform();
        t.localScale(t_Scale);
        engine::tweens::scale(t, {1, 1, 1}, t_FadeIn);
    }
    for (const auto& text : TxtObjects) {
        if (!text)
            continue;
        glm::vec4 color = text->color();
        color.a = 1.0f;
        text->color({color.r, color.g, color.b, 0.0f});
        Screens::tweenColor(*text, color, t_FadeIn);
    }
    engine::Ref<UIWind_Indicator> self(this);
    engine::tweens::delayedCall(gameObject(), t_FadeIn + t_Move + 0.3f, [self] {
        if (self)
            self->fadeOut();
    });
}

engine::Routine UIWind_Indicator::localMoveWindIndicator(engine::Ref<engine::ui::RectTransform>,
                                                         engine::Ref<engine::ui::Image> image) {
    co_yield engine::seconds(0.3f);
    if (!image)
        co_return;
    engine::Transform& t = image->gameObject().transform();
    t.localPosition(t.localPosition() - glm::vec3(float(engine::Screen::width()) * 0.15f, 0, 0));
    engine::tweens::moveLocal(t, pos_Indi, t_Move);
    Screens::tweenColor(*image, {1, 1, 1, 1}, t_FadeIn);
}

void UIWind_Indicator::fadeOut() {
    engine::Transform& t = gameObject().transform();
    engine::tweens::scale(t, {0.5f, 0.5f, 0.5f}, t_fadeOut).ease(engine::EaseType::CubicOut);
    if (anchor)
        engine::tweens::move(t, anchor->transform().position(), t_fadeOut);
    engine::Ref<UIWind_Indicator> self(this);
    engine::tweens::delayedCall(gameObject(), t_fadeOut, [self] {
        if (self)
            self->move2Up();
    });
}

void UIWind_Indicator::move2Up() {
    engine::Transform& t = gameObject().transform();
    if (anchor2)
        t.position(anchor2->transform().position());
    t.localScale({0.556f, 0.556f, 0.556f});
    engine::tweens::scale(t, {0.5f, 0.5f, 0.5f}, 0.1f).ease(engine::EaseType::CubicIn);
    engine::Ref<UIWind_Indicator> self(this);
    engine::tweens::delayedCall(gameObject(), 0.13f, [self] {
        if (self)
            self->bIndicatorFinished = true;
    });
}

void UIWind_Indicator::serialize(engine::FieldArchive& ar) {
    ar("txt_WindNum", txt_WindNum)("go_WindVane", go_WindVane)("img_Indicator", img_Indicator)(
        "anchor", anchor)("anchor2", anchor2)("qua_indi", qua_indi)("pos_Indi", pos_Indi)(
        "t_FadeIn", t_FadeIn)("t_Scale", t_Scale)("t_Move", t_Move)("t_fadeOut", t_fadeOut)("rad", rad)(
        "bIndicatorFinished", bIndicatorFinished);
}
