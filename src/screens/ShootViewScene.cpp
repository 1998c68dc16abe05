// ShootView: building the match's scene (field, wind, targets, the shooter's
// set-up and hooks) and preparing each round.

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/core/Core.h"
#include "src/core/MonoAsyncTask.h"
#include "src/core/VexaUtils.h"
#include "src/data/ABVersion.h"
#include "src/data/AimParamProxy.h"
#include "src/data/FieldDataProxy.h"
#include "src/data/FieldShapeProxy.h"
#include "src/data/PlayerProxy.h"
#include "src/data/RoundFactorProxy.h"
#include "src/screens/ShootMediator.h"
#include "src/screens/ShootView.h"
#include "src/screens/WatchedMatch.h"
#include "src/shooting/AimController.h"
#include "src/shooting/LocalMoveCamera.h"
#include "src/shooting/Shooter.h"
#include "src/shooting/WindManager.h"
#include "src/targets/TargetManager.h"
#include "src/targets/Treasure.h"

using Tarvo::Data::Hand;
using Tarvo::Protobuf::Enum_ConstraintType;

namespace {

constexpr int kSubEyeTexture = 256;
constexpr float kTargetDistanceMargin = 230.0f;

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

template <class T> T* localTable() {
    auto* core = TarvoCore::Core::DCore;
    return core ? core->getConfigProxy<T>(Tarvo::Data::DataSource::FromLocal) : nullptr;
}

} // namespace

// Follows a chain of rows: the challenge names the field, the field names its shape and round
// factor group. The managers and round_cfg are set before loadScene, because loadScene and the
// methods it calls read them.
void ShootView::buildMatch(const Tarvo::Protobuf::ProChallengeData& challenge) {
    auto* fields = localTable<Tarvo::Data::FieldDataProxy>();
    auto* shapes = localTable<Tarvo::Data::FieldShapeProxy>();
    auto* rounds = localTable<Tarvo::Data::RoundFactorProxy>();
    const auto field = fields ? fields->get(challenge.FieldID) : nullptr;
    const auto shape = field && shapes ? shapes->get(field->FieldShapeID) : nullptr;
    if (!field || !shape || !mMediator_) {
        // The mediator checked the rows before asking; without them only the display is built.
        engine::log::error("ShootView: challenge " + std::to_string(challenge.ID) +
                           " has no field or field shape here; the scene is not built");
        // Fires on this early exit too, so whoever waits for the scene still gets the signal.
        if (sceneDone)
            sceneDone();
        return;
    }
    fieldMgr = std::make_unique<Tarvo::Fields::FieldManager>();
    windMgr = &WindManager::Instance();
    windMgr->Init(mMediator_->sharedRandom());
    targetMgr = TargetManager::Instance(mMediator_);
    const auto* group = rounds ? rounds->getGroup(field->RoundFactorGroupID) : nullptr;
    // A missing group empties the list, so no rows of an earlier match remain; InitWind then
    // passes null to CalcWind.
    round_cfg = group ? *group : decltype(round_cfg){};
    transTarget.reset(&engine::GameObject::create("TargetGroup"));
    mMediator_->transTarget(transTarget.get());
    // A ResourceName of "Forest" becomes "BG/forest"; a null one leaves just "BG/".
    loadScene("BG/" + lower(shape->ResourceName.value_or("")), challenge, *field, *shape);
}

// The order matters: shooter hooks, field, targets, then the round. The targets are loaded against
// the field, and the first round needs both targets and wind. The shooter may be null, so its uses
// are guarded.
void ShootView::loadScene(const std::string& sceneName, const Tarvo::Protobuf::ProChallengeData& challenge,
                          const Tarvo::Protobuf::ProFieldDataCfg& field,
                          const Tarvo::Protobuf::ProFieldShapeDataCfg& shape) {
    const std::optional<std::string> fieldName = VexaUtils::findAssetName(sceneName);
    if (windUI)
        windUI->OnInit();
    Shooter* s = shooter();
    if (s) {
        auto* aim = localTable<Tarvo::Data::AimParamProxy>();
        if (auto row = aim ? aim->defaultParam() : nullptr) {
            if (challenge.ConstraintType == Enum_ConstraintType::TimeRound) {
                // Cleared before the IsTrack test below, so a TimeRound challenge takes the
                // untracked hook. The branch without an aim row clears it for the same reason.
                s->IsTrack = false;
                AimController::AimMethod = row->AimMethodTerrorist;
            } else {
                AimController::AimMethod = row->AimMethod;
            }
        } else if (challenge.ConstraintType == Enum_ConstraintType::TimeRound) {
            s->IsTrack = false;
        }
        s->adjustCamera(fieldName, field);
        // A tracked shot reports straight to onCalResult_, with the camera event attached once
        // here. An untracked one goes through the member OnShootEnd, which re-attaches the camera
        // event after each shot according to the result.
        if (s->IsTrack) {
            if (s->camTrack)
                s->camTrack->CameraTrackFinished = trackCameraEvent_;
            s->OnShootEnd = onCalResult_;
        } else {
            s->OnShootEnd = [this] { return OnShootEnd(); };
        }
    }
    if (fieldMgr)
        fieldMgr->Load(field, shape);
    if (targetMgr) {
        // Keeps a TreasureManager the shooter already has; otherwise the shared instance is stored
        // on the shooter, where RoundStart looks for it.
        TreasureManager* treasure = s ? dynamic_cast<TreasureManager*>(s->treasureMgr) : nullptr;
        if (!treasure) {
            treasure = TreasureManager::Instance();
            if (s)
                s->treasureMgr = treasure;
        }
        targetMgr->load(nullptr, field, fieldMgr ? fieldMgr->mField.get() : nullptr, treasure);
        // Must follow load, since the limit comes from the target manager: a Max_Target_Z of 70
        // gives 300.
        if (s)
            s->Max_Target_Distance = targetMgr->Max_Target_Z() + kTargetDistanceMargin;
    }
    if (s) {
        wireSubEye();
        // The task is queued, and the view or its shooter may be gone when it runs. It therefore
        // holds a Ref and asks for the shooter again instead of capturing s.
        engine::Ref<ShootView> self(this);
        Tarvo::Util::MonoAsyncTask::Instance()->QueueOnMainThread([self] {
            Shooter* sh = self ? self->shooter() : nullptr;
            if (sh && self->mMediator_)
                sh->SetPlayer(self->mMediator_, self->mMediator_->player, self->fieldMgr.get());
        });
    }
    sceneBuilt();
    // The wind comes first because RoundStart hands windMgr->realWind() to roundRecord. The
    // animations wait until RoundStart has shown the round's targets.
    InitWind();
    RoundStart();
    if (targetMgr && mMediator_ && mMediator_->player)
        targetMgr->PlayRoundAnimations(mMediator_->player->curRound);
    RegisterUI();
}

void ShootView::InitWind() {
    PlayerInfo* player = mMediator_ ? mMediator_->CurPlayer() : nullptr;
    if (!windMgr || !player)
        return;
    // Rounds index from 0, so round 2 reads the third row. A negative round is clamped to 0, and
    // one past the end of round_cfg yields null instead of an out-of-range read.
    const std::size_t r = std::size_t(std::max(player->curRound, 0));
    windMgr->CalcWind(r < round_cfg.size() ? round_cfg[r].get() : nullptr);
    windMgr->currPlayRate(player->WindPowerRate());
    const engine::vec3 w = windMgr->getActivatedWind();
    if (windUI)
        windUI->showWindUI(w);
    if (fieldMgr)
        fieldMgr->windTakeEffect(w);
}

void ShootView::RoundStart() {
    PlayerInfo* player = mMediator_ ? mMediator_->CurPlayer() : nullptr;
    if (!player)
        return;
    Tarvo::Data::ABVersion* group = mGroup();
    const Shooter* s = shooter();
    if (group && group->Capital() && s)
        if (auto* treasure = dynamic_cast<TreasureManager*>(s->treasureMgr))
            treasure->createTreasure();
    if (targetMgr)
        targetMgr->showRoundTarget(player->curRound);
    if (watched_)
        watched_->roundStart();
    if (roundRecord)
        roundRecord(player->curRound, windMgr ? windMgr->realWind() : engine::vec3(0.0f));
}

void ShootView::NewRoundStart(bool) {
    Shooter* s = shooter();
    PlayerInfo* player = mMediator_ ? mMediator_->CurPlayer() : nullptr;
    if (s) {
        const auto shot = player ? player->curShoot() : nullptr;
        // Without a current shot the prepared arrow is reset. With one, getNewOrResetArrow decides
        // from the hit and target type: true resets, false fetches a new arrow.
        if (!shot)
            s->resetPreArrow();
        else if (s->getNewOrResetArrow(shot->getHited(), std::nullopt, shot->targetType))
            s->resetPreArrow();
        else
            s->getNewArrow();
    }
    RoundStart();
    if (!s)
        return;
    s->PlayerOnReady();
    if (s->IsTrack)
        s->OnReset();
}

// Moves trackCameraEvent_ to the hook that suits the result: when end is true it fires as the
// camera track finishes, otherwise on the target collision. The other hook is cleared so the event
// is not attached to both. Without onCalResult_ the result is false.
bool ShootView::OnShootEnd() {
    const bool end = onCalResult_ ? onCalResult_() : false;
    Shooter* s = shooter();
    if (LocalMoveCamera* cam = s ? s->camTrack.get() : nullptr) {
        if (end) {
            cam->CameraTrackFinished = trackCameraEvent_;
            cam->OnCollisionTarget = nullptr;
        } else {
            cam->CameraTrackFinished = nullptr;
            cam->OnCollisionTarget = trackCameraEvent_;
        }
    }
    return end;
}

void ShootView::setAssistantViewPos(engine::GameObject* scope) {
    engine::Camera* cam = engine::Camera::main();
    if (!scope || !cam || !rectTrans)
        return;
    Tarvo::Data::PlayerProxy* data = nullptr;
    if (auto* core = TarvoCore::Core::DCore)
        data = core->getNetworkProxy<Tarvo::Data::PlayerProxy>();
    const bool right = data && data->param().hand == Hand::RightHand;
    engine::Transform& t = scope->transform();
    // Rotating the offset keeps the 0.2 units along the scope's own x axis however it is turned.
    // Missing player data counts as not right-handed and keeps the negative side.
    engine::vec3 offset = t.rotation() * engine::vec3(-0.2f, 0.0f, 0.0f);
    if (right)
        offset = -offset;
    const engine::vec3 screen = cam->worldToScreenPoint(t.position() + offset);
    const engine::ui::Canvas* canvas = gameObject().get<engine::ui::Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Converts canvas units to screen pixels: a width of 151 at scale 1.5 is 226.5, cut to 226, so
    // half is 113. The view then shifts by that half, left for a right-handed player and right
    // otherwise.
    const float half = std::trunc(rectTrans->width() * scale) * 0.5f;
    const float x = right ? screen.x - half : screen.x + half;
    rectTrans->transform().position(engine::vec3(x, screen.y, 0.0f));
}

void ShootView::takeMoveSample(TouchStatus status, glm::vec2 r, glm::vec2 pr) {
    if (status == TouchStatus::TouchMove && moveRecord)
        moveRecord(r, pr);
}

void ShootView::wireSubEye() {
    Shooter* s = shooter();
    engine::Camera* cam = s ? s->subEyeCamera.get() : nullptr;
    if (!cam)
        return;
    // A camera that already has a texture keeps it, so a repeated call allocates nothing.
    if (!cam->targetTexture()) {
        cam->targetTexture(std::make_shared<engine::RenderTexture>(kSubEyeTexture, kSubEyeTexture));
        cam->rect(glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    }
    // An absent subEyeImg passes silently; one of another type is reported through missing_.
    if (auto* raw = dynamic_cast<engine::ui::RawImage*>(subEyeImg.get()))
        raw->texture(cam->targetTexture());
    else if (subEyeImg)
        missing_.check(false, "subEyeImg (a RawImage)");
}
