#include "shell/App.h"

#include "app/AppParams.h"
#include "app/Logs.h"
#include "economy/CoinsHelper.h"
#include "engine/SceneTree.h"
#include "engine/prefs/Prefs.h"
#include "i18n/Idioma.h"

namespace shell {

bool App::isFirstCoins(const engine::Prefs& prefs) {
    // A balance ever stored marks them given too, so a damaged key cannot pay them twice.
    return prefs.getInt(app::AppParams::firtsTimeCoins, 0) == 0 &&
           !prefs.hasKey(economy::CoinsHelper::gameCoins);
}

void App::saveFirstCoins(engine::Prefs& prefs, bool firtsCoins) {
    prefs.setInt(app::AppParams::firtsTimeCoins, firtsCoins ? 1 : 0);
}

// Input is single-pointer by design (the window reports only the first finger), so there is no
// multi-touch to switch off here.
void App::created() {
    app::Logs::isDebug = isDebugZarpo;
    engine::Prefs& prefs = tree()->services().prefs();
    if (!i18n::Idioma::isSavedIdioma(prefs))
        i18n::Idioma::saveIdioma(prefs, tree()->services().device());
    // Before the screen is shown, so before its daily gift stores a balance. The coins and
    // their mark land together or not at all.
    if (isFirstCoins(prefs))
        economy::CoinsHelper::creditTogether(
            prefs, kFirstRunCoins,
            {{app::AppParams::firtsTimeCoins, {.type = engine::PrefType::Int, .i = 1}}});
}

}  // namespace shell
