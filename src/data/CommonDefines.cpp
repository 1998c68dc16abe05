#include "src/data/CommonDefines.h"

#include <iterator>

namespace Tarvo::Data {

namespace {

using S = SoundEnum;

constexpr const char* kMaterialNames[] = {"None",          "grass",         "rock",  "wood",   "metal",
                                          "concrete",      "sand",          "cloth", "brick",  "miss",
                                          "treasure_gold", "treasure_cash", "bomb",  "shield", "Max"};
constexpr const char* kHitTypeNames[] = {"None", "Ground", "Wall", "Target", "Max"};

} // namespace

const CommonDefines::ScoreSounds CommonDefines::SOUND_SCORE_SE = {
    S::None,  S::VO_1,  S::VO_2,  S::VO_3,  S::VO_4,  S::VO_5,  S::VO_6,  S::VO_7,
    S::VO_8,  S::VO_9,  S::VO_10, S::VO_11, S::VO_12, S::VO_13, S::VO_14, S::VO_15,
    S::VO_16, S::VO_17, S::VO_18, S::VO_19, S::VO_20, S::VO_21, S::VO_22, S::VO_23,
    S::VO_24, S::VO_25, S::VO_26, S::VO_27, S::VO_28, S::VO_29, S::VO_30,
};

const CommonDefines::ScoreSounds CommonDefines::SOUND_POINTSCORE_SE = {
    S::None,       S::VO_1POINT,  S::VO_2POINT,  S::VO_3POINT,  S::VO_4POINT,  S::VO_5POINT,  S::VO_6POINT,
    S::VO_7POINT,  S::VO_8POINT,  S::VO_9POINT,  S::VO_10POINT, S::VO_11POINT, S::VO_12POINT, S::VO_13POINT,
    S::VO_14POINT, S::VO_15POINT, S::VO_16POINT, S::VO_17POINT, S::VO_18POINT, S::VO_19POINT, S::VO_20POINT,
    S::VO_21,      S::VO_22,      S::VO_23,      S::VO_24,      S::VO_25,      S::VO_26,      S::VO_27,
    S::VO_28,      S::VO_29,      S::VO_30POINT,
};

bool CommonDefines::IsEmptyString(std::string_view data) {
    return data.empty() || data == "none";
}

bool CommonDefines::IsEmptyString(const std::optional<std::string>& data) {
    return !data || IsEmptyString(std::string_view(*data));
}

const char* CommonDefines::materialName(EnvMaterials m) {
    const auto v = static_cast<std::size_t>(m);
    return v < std::size(kMaterialNames) ? kMaterialNames[v] : "?";
}

const char* CommonDefines::hitTypeName(HitObjectType t) {
    const auto v = static_cast<std::size_t>(t);
    return v < std::size(kHitTypeNames) ? kHitTypeNames[v] : "?";
}

EnvMaterials CommonDefines::getMaterial(const std::optional<std::string>& mTag) {
    if (!mTag || mTag->empty())
        return EnvMaterials::None;
    for (int v = 1; v <= 13; ++v)
        if (*mTag == kMaterialNames[v])
            return static_cast<EnvMaterials>(v);
    return EnvMaterials::None;
}

HitObjectType CommonDefines::getHitType(const std::optional<std::string>& mLayer) {
    if (!mLayer || mLayer->empty())
        return HitObjectType::None;
    for (int v = 0; v <= 3; ++v)
        if (*mLayer == kHitTypeNames[v])
            return static_cast<HitObjectType>(v);
    return HitObjectType::None;
}

} // namespace Tarvo::Data
