/*
 * Writes the player's gold to a text label as a whole number.
 */
#include "src/screens/CurrencyView.h"

#include <string>

#include "engine/scene/FieldArchive.h"
#include "src/data/PlayerProxy.h"

void CurrencyView::showCurrency(const Tarvo::Data::PlayerProxy* proxy) {
    // The cast to int32_t keeps decimals out of the text.
    if (proxy && txtGold)
        txtGold->text(std::to_string(static_cast<int32_t>(proxy->curGold())));
}

void CurrencyView::serialize(engine::FieldArchive& ar) {
    ar("txtGold", txtGold);
}
