#pragma once

#include "games/cards/ModeRecordText.h"
#include "games/klondike/GamePref.h"
#include "i18n/FollowsLanguage.h"
#include "i18n/Idioma.h"

namespace klondike {

// The record of one mode on the menu's mode button.
class ModeRecord
    : public cards::ModeRecordText<ModeRecord, GamePref, i18n::Idioma, i18n::FollowsLanguage> {};

}  // namespace klondike
