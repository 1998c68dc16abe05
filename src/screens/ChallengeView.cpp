/*
 * Cuts a list of challenges into pages and hands them to a PageView. showChallenge searches the
 * children for the PageView if none is set, sizes the pages by the prefab's ChallengePage, passes
 * on worker and data and selects a page from the player's progress. The two buttons move by one
 * from the current page.
 */
#include "src/screens/ChallengeView.h"

#include <cmath>

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/ChallengePage.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/PageView.h"

void ChallengeView::showChallenge(const std::vector<Row>& list, Worker worker) {
    if (!scrollMgr)
        scrollMgr.reset(gameObject().findInChildren<PageView>(true));
    if (!scrollMgr)
        return;
    const ChallengePage* page =
        scrollMgr->cellPrefab ? scrollMgr->cellPrefab->gameObject().get<ChallengePage>() : nullptr;
    const int c = page ? page->capacity() : 1;
    std::vector<std::any> pages;
    // 25 rows at 12 per page become slices of 12, 12 and 1.
    for (size_t i = 0; i < list.size(); i += static_cast<size_t>(c))
        pages.emplace_back(std::vector<Row>(list.begin() + static_cast<long>(i),
                                            list.begin() + static_cast<long>(std::min(list.size(), i + c))));
    // An empty list still gets one page, whose items are then all hidden.
    if (pages.empty())
        pages.emplace_back(std::vector<Row>{});
    // Set before the data, because a page hands its controller's itemworker to its items while it
    // fills them.
    scrollMgr->itemworker = std::move(worker);
    scrollMgr->InitializeWithData(std::move(pages));
    const auto* player = Screens::Player();
    const int maxlevel = player ? player->maxlevel() : 0;
    scrollMgr->SetPage(
        static_cast<int>(std::floor(static_cast<float>(maxlevel + 1) / static_cast<float>(c))));
}

void ChallengeView::goToNext() {
    if (scrollMgr)
        scrollMgr->PageTo(scrollMgr->currentPageIndex + 1);
}

void ChallengeView::goToPrev() {
    if (scrollMgr)
        scrollMgr->PageTo(scrollMgr->currentPageIndex - 1);
}

void ChallengeView::onStart() {
    Screens::OnClick(BtnRight, [this] { goToNext(); });
    Screens::OnClick(BtnLeft, [this] { goToPrev(); });
}

void ChallengeView::serialize(engine::FieldArchive& ar) {
    ar("BtnRight", BtnRight)("BtnLeft", BtnLeft)("scrollMgr", scrollMgr);
}
