// The shooter's set-up: wiring at creation, the per-field camera settings,
// the loading of the arm, bow, crosshair and arrow into one rig whatever
// their order of arrival, the hand switch and the reload after the shop.

#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "src/core/Core.h"
#include "src/core/Utils.h"
#include "src/core/VexaAnimUtility.h"
#include "src/core/VexaUtils.h"
#include "src/data/AimParamProxy.h"
#include "src/data/ArmCfgProxy.h"
#include "src/data/ArrowCfgProxy.h"
#include "src/data/BowCfgProxy.h"
#include "src/data/CrosshairCfgProxy.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/shooting/AimController.h"
#include "src/shooting/ArrowEffectManager.h"
#include "src/shooting/ArrowManager.h"
#include "src/shooting/ArrowObject.h"
#include "src/shooting/Bow.h"
#include "src/shooting/DelayDisable.h"
#include "src/shooting/DragProcessor.h"
#include "src/shooting/FieldManager.h"
#include "src/shooting/FieldMaterial.h"
#include "src/shooting/FingerDetect.h"
#include "src/shooting/InputManager.h"
#include "src/shooting/LocalMoveCamera.h"
#include "src/shooting/MagicNum.h"
#include "src/shooting/ShootTables.h"
#include "src/shooting/Shooter.h"
#include "src/shooting/SoundFx.h"

using Tarvo::EquipType;
using Tarvo::Data::GameMode;
using Tarvo::Data::Hand;

namespace {

// Names a piece for the log messages; each kind other than arm, bow and arrow is called a
// crosshair.
const char* kindName(EquipType kind) {
    switch (kind) {
    case EquipType::Arm:
        return "arm";
    case EquipType::Bow:
        return "bow";
    case EquipType::Arrow:
        return "arrow";
    default:
        return "crosshair";
    }
}

// The row of `id` in the table; the table's first row, with an error, when
// it has none; none (with an error) for an empty or missing table.
template <class Proxy>
auto rowOf(ShootTables* tables, EquipType kind, int32_t id) -> decltype(std::declval<Proxy>().get(0)) {
    Proxy* proxy = tables ? tables->Proxy<Proxy>() : nullptr;
    if (proxy) {
        if (auto row = proxy->get(id))
            return row;
        // With id 7 missing and the keys starting at 3, the row of 3 is returned. The player's own
        // id is not changed, so loadPiece's messages and the comparison in reload still go by 7.
        const auto keys = proxy->getKey();
        if (!keys.empty()) {
            engine::log::error(std::string("Shooter: no ") + kindName(kind) + " row " + std::to_string(id) +
                               ", the first row " + std::to_string(keys.front()) + " is used");
            return proxy->get(keys.front());
        }
    }
    // The callers return on a null row without setting their loading bit, so the rig stays
    // incomplete and input stays off.
    engine::log::error(std::string("Shooter: the ") + kindName(kind) + " table is empty, " + kindName(kind) +
                       " " + std::to_string(id) + " is not loaded");
    return nullptr;
}

std::string resourceOf(const Tarvo::Protobuf::OptString& name) {
    return name.value_or("");
}

// The rig's fixed placements of the bow and the crosshair.
const engine::vec3 kBowMountEuler(0.0f, -90.0f, -90.0f);
const engine::vec3 kCrosshairEuler(0.0f, 180.0f, 0.0f);
constexpr float kCrosshairScale = 0.5f;

// Rotation and position are relative to the parent, which is why the callers hang the piece on its
// anchor first. Scale is left alone.
void place(engine::GameObject& go, const engine::vec3& euler) {
    go.transform().localEulerAngles(euler);
    go.transform().localPosition(engine::vec3(0.0f));
}

// The animation player of a piece, added when it has none.
engine::Animation* playerOf(engine::GameObject& piece) {
    if (auto* anim = piece.get<engine::Animation>())
        return anim;
    if (auto* anim = piece.findInChildren<engine::Animation>(true))
        return anim;
    return &piece.add<engine::Animation>();
}

float clipLength(engine::Animation* anim, std::string_view name) {
    auto* state = anim ? anim->state(name) : nullptr;
    return state ? state->length() : 0.0f;
}

void applyFieldMaterial(engine::GameObject* piece, FieldManager* field) {
    if (IFieldMaterial* tier = IFieldMaterial::find(piece))
        tier->ApplyMaterial(field);
}

} // namespace

// --- creation ---

void Shooter::onCreate() {
    if (TarvoCore::Core::DCore) {
        auto* aim = TarvoCore::Core::DCore->getConfigProxy<Tarvo::Data::AimParamProxy>(
            Tarvo::Data::DataSource::FromLocal);
        if (auto row = aim ? aim->defaultParam() : nullptr) {
            IsFastPace = row->IsFastPace;
            IsTrack = row->IsTrack;
            IsResumeWhenHit = row->IsResumeWhenHit;
        } else {
            engine::log::warning("Shooter: no default aim row, the shot switches keep their defaults");
        }
    }
    // Both switches are class-wide, so values left by an earlier shooter are overwritten here.
    // Watch mode then stays on until SetPlayer or the completed rig turns it off.
    Tarvo::Util::DragProcessor::IsActivated = true;
    Tarvo::Util::DragProcessor::IsWatchMode = true;
    if (eyeCamera)
        original_Fov = eyeCamera->fieldOfView();
    Status(Shoot_Status::Idle);
    loadStatus = None;
    aimStatus_ = Aiming_Status::None;

    soundMgr = ISoundFx::current();
    trackDic.clear();
    if (FxShootReady)
        FxShootReady->StopEff();
    arrowFxMgr = std::make_shared<ArrowEffectManager>();

    if (aimCtrl) {
        engine::Ref<Shooter> self(this);
        aimCtrl->OnDetect = [self](float ratio, glm::vec3 touch) {
            if (self)
                self->OnAiming(ratio, touch);
        };
    }
    if (subEyeCamera)
        subEyeCamera->enabled(false);
    treasureMgr = TreasureControl::Instance();

    if (input) {
        // These callbacks hold a plain this, unlike the checked references used elsewhere, so they
        // must be cleared before the shooter goes.
        input->SetEvent([this](engine::vec3 p) { OnInput(p); }, [this](engine::vec3 p) { OnInputIng(p); },
                        [this](engine::vec3 p) { return OnInputEnd(p); });
        // Tells onDestroyed that there are callbacks to clear. ClearAll resets it once it has
        // cleared them itself.
        subscribed_ = true;
    }
}

void Shooter::onStart() {
    // With the Quendor method the crosshair hangs on the camera's anchor, otherwise on the bow's.
    // SetPlayer calls onStart early when the anchor is still unset.
    m_transCrosshairPos = AimMethod() == Tarvo::Data::AimConfigData::AimMethods::Quendor
                              ? m_crosshairCameraPos
                              : m_crosshairBowPos;
}

void Shooter::onDestroyed() {
    // Whatever the loading state: the class-wide drag events must not keep
    // callbacks into a destroyed shooter.
    if (subscribed_ && input)
        input->Clear();
    subscribed_ = false;
}

void Shooter::serialize(engine::FieldArchive& ar) {
    ar("eyeCamera", eyeCamera)("subEyeCamera", subEyeCamera)("input", input)("aimCtrl", aimCtrl);
    ar("FxShootReady", FxShootReady)("camTrack", camTrack)("transBowRoot", transBowRoot);
    ar("m_crosshairCameraPos", m_crosshairCameraPos)("m_crosshairBowPos", m_crosshairBowPos);
    ar("t_DrawBowZoomIn", t_DrawBowZoomIn)("bezierMaxY", bezierMaxY)("bezierMinY", bezierMinY);
    ar("bezierMaxZ", bezierMaxZ)("bezierMinZ", bezierMinZ)("Max_Target_Distance", Max_Target_Distance);
}

// Refuses while a loading bit is missing and then leaves input subscribed; a false result means
// that nothing was done.
bool Shooter::ClearAll() {
    if (!VisionOk())
        return false;
    if (input)
        input->Clear();
    // Keeps onDestroyed from clearing the input a second time, when another shooter may have
    // subscribed.
    subscribed_ = false;
    return true;
}

// --- placement ---

void Shooter::adjustCamera(const std::optional<std::string>& field_name,
                           const Tarvo::Protobuf::ProFieldDataCfg& field_cfg) {
    const float far = field_name && *field_name == "field" ? 3000.0f : 1300.0f;
    engine::Camera* follow = camTrack ? camTrack->curCamera() : nullptr;
    for (engine::Camera* cam : {eyeCamera.get(), subEyeCamera.get(), follow})
        if (cam)
            cam->farClipPlane(far);
    // HandLike derives BulletHitPos from this local position, so the shooter has to be placed
    // before HandLike runs.
    transform().localPosition(engine::vec3(field_cfg.PosX, field_cfg.PosY, field_cfg.PosZ));
    if (subEyeCamera)
        subEyeCamera->fieldOfView(8.0f);
}

// Starts the whole set-up for one player: the arrival and the four loads report to
// Set_Load_Status, some of them possibly within this call. That is why the player, the mediator
// and the field are stored before anything is started.
void Shooter::SetPlayer(ShootTables* mMediator, std::shared_ptr<PlayerInfo> player, FieldManager* fm) {
    mFm = fm;
    mCurPlayer = std::move(player);
    mShootMediator = mMediator;
    mEquipLoader = std::make_shared<Tarvo::Loader::EquipPrefabLoader>();
    if (!mCurPlayer) {
        engine::log::error("Shooter: SetPlayer without a player, nothing is loaded");
        return;
    }
    // Only Play switches watch mode off at once; the other modes wait for the last loading bit.
    if (mCurPlayer->mode == GameMode::Play)
        Tarvo::Util::DragProcessor::IsWatchMode = false;
    // The anchor must be known before loading: loadCrosshair passes it as the piece's root and
    // BowLoaded hands it to the bow.
    if (!m_transCrosshairPos)
        onStart();
    fDetector = std::make_shared<FingerDetect>(eyeCamera.get(), mCurPlayer->curHand);

    engine::Ref<Shooter> self(this);
    auto report = [self](int32_t bit) {
        if (self)
            self->Set_Load_Status(bit);
    };
    if (mFm) {
        mFm->PlayAttend(report);
        // Without tracked shots the arrival is started and then jumped, and its bit comes through
        // JumpFieldAttendAnim, which also restores the field of view.
        if (!IsTrack)
            mFm->JumpAttend(
                [self](int32_t bit) {
                    if (self)
                        self->JumpFieldAttendAnim(bit);
                },
                nullptr);
    } else {
        // No field: nothing to arrive, the arrival counts as over.
        report(AttendAnim);
    }

    HandLike(mCurPlayer->curHand);
    // The arm goes first because a reused one is mounted within this call, which gives loadBow its
    // anchor. Pieces that arrive later, in whatever order, are joined by their callbacks.
    loadArm(mMediator, mCurPlayer.get());
    loadBow(mMediator, mCurPlayer.get());
    loadCrosshair(mMediator, mCurPlayer.get());
    loadArrow(mMediator, mCurPlayer.get());
}

void Shooter::switchHand(Hand curHand) {
    // A hand switch during a shot is ignored as a whole: curHand stays too, so the stored hand and
    // the rig still agree.
    if (_status != Shoot_Status::Idle)
        return;
    if (mCurPlayer)
        mCurPlayer->curHand = curHand;
    HandLike(curHand);
}

void Shooter::HandLike(Hand hand) {
    if (fDetector)
        fDetector->polygonDetect.OnHandLikeChanged(hand);
    engine::Transform& t = transform();
    // The left hand mirrors the rig along x and negates the initial angles; the right hand sets
    // both back.
    if (hand == Hand::LeftHand) {
        t.localScale(engine::vec3(-1.0f, 1.0f, 1.0f));
        t.localRotation(engine::quatFromEuler(-MagicNum::ShooterInitAngle));
    } else {
        t.localScale(engine::vec3(1.0f));
        t.localRotation(engine::quatFromEuler(MagicNum::ShooterInitAngle));
    }
    MagicNum::BulletHitPos = t.localPosition() + engine::rotate(t.rotation(), MagicNum::BulletHitOffset);
}

// --- loading ---

void Shooter::loadPiece(EquipType kind, const std::string& asset, int32_t id, engine::GameObject* root,
                        void (Shooter::*loaded)(engine::GameObject*)) {
    if (!mEquipLoader)
        mEquipLoader = std::make_shared<Tarvo::Loader::EquipPrefabLoader>();
    mEquipLoader->init(asset, nullptr, kind);
    // Copied for the callback's message, since the next piece initialises the same loader again,
    // possibly before this one has arrived.
    const std::string path = mEquipLoader->prefabPath();
    engine::Ref<Shooter> self(this);
    mEquipLoader->LoadAsync(root, [self, kind, id, path, loaded](engine::GameObject* obj) {
        if (!self) {
            // The shooter went while the piece was on its way.
            engine::GameObject::destroy(obj);
            return;
        }
        if (!obj) {
            engine::log::error(std::string("Shooter: the ") + kindName(kind) + " " + std::to_string(id) +
                               " did not load from \"" + path + "\"; input stays off");
            return;
        }
        (self.get()->*loaded)(obj);
    });
}

// Finds the row, then either takes over the arm kept from before, at once, or asks for a new one,
// which ArmLoaded receives later. loadBow and loadCrosshair follow the same pattern. The player
// must not be null.
void Shooter::loadArm(ShootTables* mMediator, PlayerInfo* player) {
    armCfg = rowOf<Tarvo::Data::ArmCfgProxy>(mMediator, EquipType::Arm, player->arm_id);
    if (!armCfg)
        return;
    if (StaticObjectManager::activeReused(EquipType::Arm)) {
        // The reused arm is hung here because ArmLoaded does not parent it; a new one gets this
        // root through loadPiece.
        VexaUtils::AddChild(StaticObjectManager::goArm.get(), transBowRoot.get());
        ArmLoaded(StaticObjectManager::goArm.get());
        return;
    }
    loadPiece(EquipType::Arm, resourceOf(armCfg->ResourceName), player->arm_id, transBowRoot.get(),
              &Shooter::ArmLoaded);
}

void Shooter::loadBow(ShootTables* mMediator, PlayerInfo* player) {
    bowCfg = rowOf<Tarvo::Data::BowCfgProxy>(mMediator, EquipType::Bow, player->bow_id);
    if (!bowCfg)
        return;
    if (StaticObjectManager::activeReused(EquipType::Bow)) {
        BowLoaded(StaticObjectManager::goBow.get());
        return;
    }
    const std::string r = resourceOf(bowCfg->ResourceName);
    // The path repeats the name as folder and file: a resource "oak" becomes "oak/oak". The anchor
    // may still be empty here, and ArmLoaded then mounts the bow.
    loadPiece(EquipType::Bow, r + "/" + r, player->bow_id, m_transBowPos.get(), &Shooter::BowLoaded);
}

void Shooter::loadCrosshair(ShootTables* mMediator, PlayerInfo* player) {
    crossCfg = rowOf<Tarvo::Data::CrosshairCfgProxy>(mMediator, EquipType::Crosshair, player->crosshair_id);
    if (!crossCfg)
        return;
    if (StaticObjectManager::activeReused(EquipType::Crosshair)) {
        CrosshairLoaded(StaticObjectManager::goCrossHair.get());
        return;
    }
    loadPiece(EquipType::Crosshair, resourceOf(crossCfg->ResourceName), player->crosshair_id,
              m_transCrosshairPos.get(), &Shooter::CrosshairLoaded);
}

void Shooter::loadArrow(ShootTables* mMediator, PlayerInfo* player) {
    auto row = rowOf<Tarvo::Data::ArrowCfgProxy>(mMediator, EquipType::Arrow, player->arrow_id);
    if (!row)
        return;
    // Arrows come from a shared manager instead of loadPiece. That manager is tied to a row, so
    // reload drops the instance before it calls loadArrow again.
    arrowMgr = ArrowManager::getInstance(row, player->totalArrowCnt());
    engine::Ref<Shooter> self(this);
    const int32_t id = player->arrow_id;
    arrowMgr->getArrow([self, id](ArrowObject* arrow) {
        if (!self)
            return;
        if (!arrow) {
            engine::log::error("Shooter: the arrow " + std::to_string(id) + " did not load; input stays off");
            return;
        }
        self->ArrowLoaded(arrow);
    });
}

engine::GameObject* Shooter::nodeOf(engine::GameObject* piece, const std::optional<std::string>& node,
                                    std::string_view row, int32_t id) {
    if (engine::GameObject* found = VexaUtils::FindChild(piece, node.value_or("")))
        return found;
    engine::log::error("Shooter: the " + std::string(row) + " row " + std::to_string(id) +
                       " names the node \"" + node.value_or("") + "\", which the model \"" + piece->name() +
                       "\" lacks; its root stands in");
    return piece;
}

void Shooter::ArmLoaded(engine::GameObject* obj) {
    if (!obj)
        return; // a piece that did not come leaves its bit unset
    Go_Arm = obj;
    applyFieldMaterial(obj, mFm);
    setSpecLayer(obj, "Arm");
    m_transBowPos = nodeOf(obj, armCfg ? armCfg->BowNodeName : std::nullopt, "arm", armCfg ? armCfg->ID : 0);
    // The bow may have arrived first, or been set aside by dropPiece; it then waits without an
    // anchor and is mounted here.
    if (Go_Bow) {
        VexaUtils::AddChild(Go_Bow.get(), m_transBowPos.get(), false);
        place(*Go_Bow, kBowMountEuler);
    }
    m_animArm = playerOf(*obj);
    VexaAnimUtility::SetWrapMode(m_animArm.get(), "idle", engine::WrapMode::Loop);
    // Only an empty slot is filled, so the first arm is the one kept; dropPiece empties the slot
    // when that arm is destroyed.
    if (!StaticObjectManager::goArm)
        StaticObjectManager::goArm = obj;
    // Has to come last: with the bow's bit already set, this call starts animations that use
    // m_animArm and m_animBow.
    Set_Load_Status(Arm_Loaded);
}

void Shooter::BowLoaded(engine::GameObject* obj) {
    if (!obj)
        return; // a piece that did not come leaves its bit unset
    Go_Bow = obj;
    applyFieldMaterial(obj, mFm);
    bowCtrl = &obj->addIfMissing<Bow>();
    if (m_transBowPos) {
        VexaUtils::AddChild(obj, m_transBowPos.get());
        place(*obj, kBowMountEuler);
    }
    m_transArrowPos =
        nodeOf(obj, bowCfg ? bowCfg->ArrowNodeName : std::nullopt, "bow", bowCfg ? bowCfg->ID : 0);
    bowCtrl->mTransCrossHair = m_transCrosshairPos.get();
    bowCtrl->MAX_DISTANCE = Max_Target_Distance;
    // An arrow that came before the bow had no bow to register with, so it is handed over now.
    if (ArrowObject* arrow = heldArrow())
        bowCtrl->arrowObj = arrow;
    // Both calls do nothing for a piece that has not arrived; CrosshairLoaded and ArrowLoaded
    // mount it in that case.
    mountCrosshair();
    mountArrow();

    engine::Animation* node = bowCtrl->animNode();
    m_animBow = node ? node : &obj->addIfMissing<engine::Animation>();
    m_animBow->stop();
    VexaAnimUtility::SetWrapMode(m_animBow.get(), "idle", engine::WrapMode::Loop);
    mDefaultDrawSpeed = IsFastPace ? 1.5f : 1.0f;
    mDefaultDrawTime = clipLength(m_animBow.get(), "pull");
    mDefaultShootTime = clipLength(m_animBow.get(), "shoot");

    if (aimCtrl && bowCfg)
        aimCtrl->Init(bowCfg->MoveMinX * 0.75f, bowCfg->MoveMaxX * 0.75f, bowCfg->MoveMinY * 0.5f,
                      bowCfg->MoveMaxY * 0.75f);
    if (!StaticObjectManager::goBow)
        StaticObjectManager::goBow = obj;
    Set_Load_Status(Bow_Loaded);
}

void Shooter::mountCrosshair() {
    // Needs both the piece and its anchor. CrosshairLoaded and BowLoaded both call this, so either
    // may come first.
    if (!Go_Crosshair || !m_transCrosshairPos)
        return;
    VexaUtils::AddChild(Go_Crosshair.get(), m_transCrosshairPos.get());
    Go_Crosshair->transform().localScale(engine::vec3(kCrosshairScale));
    Go_Crosshair->transform().localEulerAngles(kCrosshairEuler);
}

void Shooter::mountArrow() {
    if (!Go_Arrow || !m_transArrowPos)
        return;
    VexaUtils::AddChild(Go_Arrow.get(), m_transArrowPos.get());
    setSpecLayer(Go_Arrow.get(), "Arrow");
    place(*Go_Arrow, ArrowObject::DISPLAY_ROT);
}

void Shooter::CrosshairLoaded(engine::GameObject* crosshair) {
    if (!crosshair)
        return; // a piece that did not come leaves its bit unset
    Go_Crosshair = crosshair;
    mountCrosshair();
    crosshairCtrl = crosshair ? crosshair->get<CrosshairObject>() : nullptr;
    if (aimCtrl) {
        // The callback holds this crosshair by a checked reference, as a reload destroys the
        // crosshair while the controller keeps the callback until the next one has loaded.
        engine::Ref<CrosshairObject> ctrl = crosshairCtrl;
        aimCtrl->OnHeadShot = [ctrl](bool onHead) {
            if (ctrl)
                ctrl->OnHeadShot(onHead);
        };
    }
    m_transScopePos = nodeOf(crosshair, crossCfg ? crossCfg->AimNodeName : std::nullopt, "crosshair",
                             crossCfg ? crossCfg->ID : 0);
    if (!StaticObjectManager::goCrossHair)
        StaticObjectManager::goCrossHair = crosshair;
    Set_Load_Status(Crosshair_Loaded);
}

void Shooter::ArrowLoaded(ArrowObject* arrow) {
    if (!arrow)
        return;
    Go_Arrow = &arrow->gameObject();
    applyFieldMaterial(Go_Arrow.get(), mFm);
    // Either side may come first: without a bow yet, BowLoaded later picks the arrow up through
    // heldArrow().
    if (bowCtrl)
        bowCtrl->arrowObj = arrow;
    if (m_transArrowPos) {
        VexaUtils::AddChild(Go_Arrow.get(), m_transArrowPos.get());
        place(*Go_Arrow, ArrowObject::DISPLAY_ROT);
        setSpecLayer(Go_Arrow.get(), "Arrow");
    }
    if (arrowFxMgr)
        arrowFxMgr->preLoadWhenArrowOK();
    if (arrow->shadowTarget)
        arrow->shadowTarget->trackMoving();
    Set_Load_Status(Arrow_Loaded);
}

ArrowObject* Shooter::heldArrow() const {
    return Go_Arrow ? Go_Arrow->get<ArrowObject>() : nullptr;
}

// Sets the layer on the object itself and on its active descendants. An inactive child is skipped
// with everything below it, so those objects keep the layer they had.
void Shooter::setSpecLayer(engine::GameObject* go, std::string_view layer_name) {
    if (!go)
        return;
    const int layer = engine::World::current().layers().toLayer(layer_name);
    if (layer < 0) {
        engine::log::error("Shooter: no layer named \"" + std::string(layer_name) + "\"");
        return;
    }
    go->layer(layer);
    std::vector<engine::GameObject*> below;
    for (engine::GameObject* child : go->children())
        below.push_back(child);
    while (!below.empty()) {
        engine::GameObject* o = below.back();
        below.pop_back();
        if (!o->activeSelf())
            continue;
        o->layer(layer);
        for (engine::GameObject* child : o->children())
            below.push_back(child);
    }
}

// --- loading bits ---

void Shooter::Set_Load_Status(int32_t curStatus) {
    // Bits are only added, so a repeated report leaves the set as it was. Arm, bow, crosshair and
    // arrow give 1 + 2 + 4 + 8 = 15, and the arrival's 16 completes the 31.
    loadStatus = Shoot_ResCls::set(loadStatus, curStatus);
    if (curStatus == AttendAnim && mCurPlayer)
        mCurPlayer->startTime = engine::World::current().time().time();
    // Holds for each report once both are in, so a later crosshair or arrow starts the idle clip
    // again. Both animation players exist by now, because ArmLoaded and BowLoaded set their bits
    // last.
    if (Shoot_ResCls::check(loadStatus, Arm_Loaded | Bow_Loaded)) {
        prepareBowAnimSpeed();
        PlayBowAnimation(Bow_Anim::idle, DrawAnim::Normal);
    }
    if (!VisionOk())
        return;
    // Runs when the last bit arrives, and again after a reload, which is how the controller gets
    // the aim node of a new crosshair.
    if (aimCtrl) {
        aimCtrl->eye = eyeCamera ? &eyeCamera->gameObject() : nullptr;
        if (!aimCtrl->curHandLike) {
            // The weak pointer keeps the controller from holding the player alive; once the player
            // is gone, the right hand is reported. Although set only once, the callback follows
            // hand switches, since it reads curHand at each call.
            std::weak_ptr<PlayerInfo> player = mCurPlayer;
            aimCtrl->curHandLike = [player] {
                auto p = player.lock();
                return p ? p->curHand : Hand::RightHand;
            };
        }
        aimCtrl->scope = m_transScopePos;
        aimCtrl->curPlayer = mCurPlayer.get();
        aimCtrl->targetMgr = targetMgr();
    }
    Tarvo::Util::DragProcessor::IsWatchMode = mCurPlayer && mCurPlayer->mode == GameMode::Watch;
}

// Clearing one bit makes VisionOk() false until the piece is back: 31 without the arm's 1 is 30.
void Shooter::Clear_Load_Status(int32_t curStatus) {
    loadStatus = Shoot_ResCls::clear(loadStatus, curStatus);
}

void Shooter::JumpFieldAttendAnim(int32_t curStatus) {
    // The field of view is restored before the bit is set, since that report can complete the rig.
    if (eyeCamera)
        eyeCamera->fieldOfView(original_Fov);
    Set_Load_Status(curStatus);
}

void Shooter::prepareBowAnimSpeed() {
    BOW_ANI()[Bow_Anim::idle].sp = 0.5f;
    BOW_ANI()[Bow_Anim::pull].sp = PullSpeed();
    // ClampForever holds the last pose of the pull, so the arm and the bow stay drawn after the
    // clip has ended.
    VexaAnimUtility::SetWrapMode(m_animArm.get(), "pull", engine::WrapMode::ClampForever);
    VexaAnimUtility::SetWrapMode(m_animBow.get(), "pull", engine::WrapMode::ClampForever);
}

// --- reload after the shop ---

void Shooter::dropPiece(EquipType kind) {
    // A bow on the old arm, and a crosshair or arrow on the old bow, are set
    // aside; the new piece's callback hangs them on again.
    auto setAside = [](engine::Ref<engine::GameObject>& piece) {
        if (piece)
            piece->setParent(nullptr, engine::Reparent::KeepLocal);
    };
    engine::Ref<engine::GameObject>* old = nullptr;
    // The default branch serves the crosshair. Arrows must not be passed here: reload replaces
    // them together with their manager.
    switch (kind) {
    case EquipType::Arm:
        setAside(Go_Bow);
        old = &Go_Arm;
        // This node is part of the old arm. With it unset, a bow that arrives before the new arm
        // stays unmounted until ArmLoaded.
        m_transBowPos.reset();
        break;
    case EquipType::Bow:
        setAside(Go_Crosshair);
        setAside(Go_Arrow);
        old = &Go_Bow;
        m_transArrowPos.reset();
        bowCtrl.reset();
        m_animBow.reset();
        break;
    default:
        old = &Go_Crosshair;
        crosshairCtrl.reset();
        m_transScopePos.reset();
        break;
    }
    // Compared while the old piece still exists. The callbacks fill only an empty slot, so without
    // this reset the slot would go on holding the destroyed piece and the new one would not be
    // kept.
    if (auto* kept = StaticObjectManager::slot(kind); kept && *kept == *old)
        kept->reset();
    if (*old)
        engine::GameObject::destroy(old->get());
    old->reset();
}

// Swaps only the pieces whose ids changed, in the order arm, bow, arrow, crosshair. For each of
// them the new id is stored and the loading bit cleared before the old piece goes, so VisionOk()
// is false until the replacement has reported.
void Shooter::reload(const Tarvo::Data::PlayerProxy& pPlayer) {
    Tarvo::Util::DragProcessor::IsActivated = true;
    if (!mCurPlayer)
        return;
    PlayerInfo& p = *mCurPlayer;
    if (p.arm_id != pPlayer.curArm()) {
        p.arm_id = pPlayer.curArm();
        Clear_Load_Status(Arm_Loaded);
        dropPiece(EquipType::Arm);
        loadArm(mShootMediator, &p);
    }
    if (p.bow_id != pPlayer.curBow()) {
        p.bow_id = pPlayer.curBow();
        Clear_Load_Status(Bow_Loaded);
        dropPiece(EquipType::Bow);
        loadBow(mShootMediator, &p);
    }
    if (p.arrow_id != pPlayer.curArrow()) {
        p.arrow_id = pPlayer.curArrow();
        Clear_Load_Status(Arrow_Loaded);
        if (Go_Arrow)
            engine::GameObject::destroy(Go_Arrow.get());
        Go_Arrow.reset();
        // The manager was made for the old row, so its arrows and the instance go before loadArrow
        // asks for one with the new row.
        if (arrowMgr)
            arrowMgr->ClearAll();
        ArrowManager::clearInstance();
        arrowMgr = nullptr;
        loadArrow(mShootMediator, &p);
    }
    if (p.crosshair_id != pPlayer.curCrossHair()) {
        p.crosshair_id = pPlayer.curCrossHair();
        Clear_Load_Status(Crosshair_Loaded);
        dropPiece(EquipType::Crosshair);
        loadCrosshair(mShootMediator, &p);
    }
}
