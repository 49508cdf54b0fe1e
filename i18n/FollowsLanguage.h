#pragma once

#include "engine/Component.h"

namespace i18n {

// A component whose texts are built from translations (rather than shown by a TextScript):
// told when the language changes, so it builds them again at once.
class FollowsLanguage : public engine::Component {
  public:
    virtual void languageChanged() = 0;
};

}  // namespace i18n
