/*
 * Loads the recorded-match prefab and turns a list of recordings into challenge-list rows. On
 * creation Rec starts an asynchronous load, hands its two list references to the RecView inside
 * the new instance and then sends RecUI. The item action given to worker is kept on the page view,
 * and loadView reads it back from there, so an action set after loadView is missing from the rows
 * already shown.
 */
#include "src/screens/RecView.h"

#include "engine/base/Log.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "src/core/ResInstantiate.h"
#include "src/core/ResLoaderMgr.h"
#include "src/core/UMessage.h"
#include "src/data/ChallengeProxy.h"
#include "src/data/ProChallengeDataEx.h"
#include "src/screens/ChallengeView.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/PageView.h"
#include "src/services/RecSimpleInfo.h"

void RecView::worker(Worker action) {
    // The first action wins: a later one is dropped while itemworker is set, and so is one that
    // comes while there is no page view.
    if (pView && !pView->itemworker)
        pView->itemworker = std::move(action);
}

void RecView::loadView(const std::vector<std::shared_ptr<RecSimpleInfo>>& list) {
    Tarvo::Data::ChallengeProxy* challenges = Screens::Challenges();
    std::vector<ChallengeView::Row> rows;
    for (const auto& rec : list) {
        // A null row covers three cases with one path: no challenge table, a null entry in the
        // list, and a level the table does not hold.
        auto row = challenges && rec ? challenges->get(rec->field_ID) : nullptr;
        if (!row) {
            engine::log::warning("RecView: " + (rec ? rec->file_name : std::string("an entry")) +
                                 " is of a level the challenge table lacks; left out");
            continue;
        }
        auto ex = std::make_shared<Tarvo::Data::ProChallengeDataEx>();
        ex->create(rec, *row);
        rows.push_back(std::move(ex));
    }
    // Called even when rows is empty, so a list whose recordings were all left out still reaches
    // the view.
    if (cView)
        cView->showChallenge(rows, pView ? pView->itemworker : nullptr);
}

void Rec::onCreate() {
    // The callback holds a Ref and tests it, because the load can finish after this component is
    // gone.
    engine::Ref<Rec> self(this);
    Tarvo::Loader::ResLoaderMgr::Instance()->LoadAsync(
        kRoot, "", Tarvo::Loader::ResCacheMode::No_Cache | Tarvo::Loader::ResCacheMode::Prefab, {},
        [self](Tarvo::Loader::ResObject obj, const std::string&, const std::string&) {
            if (self)
                self->loadFinished(Tarvo::Loader::InstantiateInScene(obj));
        });
}

void Rec::loadFinished(engine::GameObject* root) {
    RecView* view = root ? root->findInChildren<RecView>(true) : nullptr;
    if (!view) {
        engine::log::error(std::string("Rec: no recorded-match list in \"") + kRoot + "\"");
        return;
    }
    // Both references must be set before RecUI goes out, since a handler may call worker or
    // loadView, which do nothing without them.
    view->pView = pView;
    view->cView = cView;
    Screens::Send(UMessage::RecUI);
}

void Rec::serialize(engine::FieldArchive& ar) {
    ar("pView", pView)("cView", cView);
}
