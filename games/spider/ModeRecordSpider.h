#pragma once

#include "games/cards/ModeRecordText.h"
#include "games/spider/GamePrefSpider.h"
#include "i18n/FollowsLanguage.h"
#include "i18n/Idioma.h"

namespace spider {

// The record of one Spider mode on the menu's mode button.
class ModeRecordSpider : public cards::ModeRecordText<ModeRecordSpider, GamePrefSpider,
                                                      i18n::Idioma, i18n::FollowsLanguage> {};

}  // namespace spider
