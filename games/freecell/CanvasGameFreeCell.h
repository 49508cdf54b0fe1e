#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Task.h"
#include "engine/audio/Audio.h"
#include "games/cards/ChancesView.h"
#include "games/cards/KeptGames.h"
#include "games/cards/KeyTable.h"
#include "games/cards/TableBase.h"
#include "games/cards/TableHint.h"
#include "games/cards/UndoTable.h"
#include "games/freecell/CardFreeCell.h"
#include "games/freecell/FreeCellDeals.h"
#include "games/freecell/FreeCellSolver.h"

namespace engine {
class AudioSource;
class Node;
class Prefs;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

namespace freecell {

class DraggableFreeCell;

// The controller of the FreeCell table: cascades ("PiloTauler" + two digits), free cells
// ("PiloFreecell"), four foundations ("PiloFinal"), the counters, the deal, the rules and moves,
// the automatic moves to the foundations, the clock and the end of a won game. Cascades are
// chains of card nodes; free cells and foundations hold their cards as direct children.
class CanvasGameFreeCell : public engine::ComponentOf<CanvasGameFreeCell>,
                           public cards::UndoTable,
                           public cards::TableBase,
                           public cards::KeyTable {
  public:
    // Set in the screen's design.
    engine::AudioSource* audioSource = nullptr;
    engine::Sound flipCard;
    std::vector<std::string> spriteCartes;  // 52 faces, suit by suit, each from the ace up
    engine::Node* plantillaCarta = nullptr;
    engine::Node* plantillaDropZone = nullptr;
    engine::Node* piloSortida = nullptr;
    engine::Node* pilonsDropZone = nullptr;
    std::vector<engine::Node*> pilonsFinal;
    std::vector<engine::Node*> pilonsFreecell;
    // Game state.
    std::int32_t nCartesPal = 13;
    bool disable1 = false;
    bool disable3 = false;
    bool disable6 = false;
    std::vector<CardFreeCell> cartesBaralla;
    float separacioCartesPilo = 0.7f;
    bool marcarCartesNoMobil = true;
    std::int32_t segonsPenalitzacio = 5;
    float nextMoveEffect = 0.2f;

    // Node queries; they read nothing but the node's name.
    static bool isPiloTauler(const engine::Node* node);
    static bool isPiloFreecell(const engine::Node* node);
    static bool isPiloFinal(const engine::Node* node);
    static CardFreeCell getCard(const engine::Node* node);

    // Table.
    std::vector<CardFreeCell> inicialitzarBaralla();
    // The deal's key in the preference store ("deal_number_freecell", "winnable_freecell").
    static constexpr const char* kDealKey = "freecell";
    // Positions a new deal's proof may keep before it is passed over.
    static constexpr std::size_t kDealBudget = 20000;
    // Positions a hint's or a script's `solve` may keep: enough to prove the hard deals lost.
    static constexpr std::size_t kSolveBudget = 3000000;
    // Positions a hint may keep: its answer comes within a moment.
    static constexpr std::size_t kHintBudget = 200000;
    // "Deal 617" on the table; empty for a deal from the seeded stream.
    engine::ui::Text* textDeal = nullptr;
    // Lights the first move of a winning line from the table as it lies, or says that none
    // wins (or that none was found in time).
    void showHint();
    void hint() override { showHint(); }
    // The "still winnable" readout and the offer to undo back to a winnable position, set in
    // the screen's design.
    cards::ChancesView chances;
    // Undoes back to the last position of the history proven winnable.
    void undoToWinnable();
    // The next deal: a number asked for, a new number, or the shared stream's shuffle.
    LaidDeal chooseDeal();
    static std::uint32_t newDealNumber(const engine::Prefs& prefs);
    std::string getSprite(const CardFreeCell& card) const;
    void flipSound();
    // Moves the card (with the run on it) under `desti` at once and glides it to `posicio`,
    // or to where `desti` lies when `posicio` is (0, 0, 0).
    void moureCartaEffect(engine::Node* cartaTirada, engine::Node* desti, engine::Vec3 posicio);
    void habilitarDropZonePilons();
    void deshabilitarDropZonePilons();
    void incrementarPunts(int punts);
    // One move more, one point less.
    void incrementarMoviement();
    // No card lies on the node, or the card on it is one rank lower in the other colour.
    bool isPossibleDrag(const engine::Node* node) const;
    void updateDraggables();
    void removeDraggables();
    void updateColorCartesTauler();
    engine::Task prepararTauler();
    // The drop zones over every cascade, free cell and foundation.
    void addDropZones();
    // A card of the deal still flies to its cascade.
    bool dealGliding() const;

    // Move rules.
    bool isPiloTaulerPossible(int nPilo, const engine::Node* card) const;
    int maxCartesMoure() const;
    // -1 when the run from `card` may go onto cascade nPilo; otherwise the most cards that may.
    int getMaxCartesMoureNOPossible(int nPilo, const engine::Node* card) const;
    bool isPiloFreecellPossible(int piloFreecell, const engine::Node* cartaMoure) const;
    // `pal` is the suit, 1 to 4: foundation pal - 1 takes it.
    bool isPiloFinalPossible(int pal, const engine::Node* cartaMoure) const;
    void collocarPiloTauler(engine::Node* carta, int nPilo);
    void collocarPiloFreecell(engine::Node* carta, int nPilo);
    void collocarPiloFinal(engine::Node* carta, int nPilo);
    // The toast for a run longer than `limit` cards, and its text ("#" the cards that may
    // move, "&" the free places that allow it).
    void showMaxCardsMove(int limit);
    static std::string maxCardsMoveText(const engine::Prefs& prefs, int limit);

    // Taps and automatic moves.
    bool moureCartaAutomaticament(engine::Node* carta, bool exigirPilonsFinal);
    engine::Task nextMovimentAutomatic(engine::Node* lastCardMoved);
    void keepRisen();

    // Clock, milestones and the end.
    bool isObjectiuAssolit(int objectiu) const;
    engine::Task finishPartida();

    // Cards on a cascade, free cell or foundation (a cascade counts its chain).
    static int cardCount(const engine::Node* pile);
    // Every drag handler on the table.
    std::vector<DraggableFreeCell*> allDraggables() const;

    // Undo: what the shared history needs of this table (CanvasGameFreeCellUndo.cpp).
    std::vector<engine::Node*> cardHolders() const override;
    engine::Node* flightLayer() const override { return nullptr; }
    std::vector<engine::Node*> keptNodes() const override;
    bool mayUndo() const override;
    bool settled() const override { return !hasTasks(); }
    void addHandler(engine::Node& card) override;
    engine::Node& makeCard(const std::string& name) override;
    std::vector<std::string> saveExtra() const override;
    void restoreExtra(const std::vector<std::string>& extra) override;
    void afterRestore() override;
    void dealAnew() override;
    void resetPenalty() override;
    // Opens a kept game instead of dealing; false when it does not fit this table.
    bool resumeGame(const cards::KeptGame& kept);

    // Keyboard play: what it needs of this table (CanvasGameFreeCellKeys.cpp).
    std::vector<engine::Node*> keyPiles() const override;
    bool mayPlayKeys() const override { return isTimeGo; }
    bool takes(const engine::Node& pile, const engine::Node& card) const override;
    std::string whyNoPlace(const engine::Node& card) const override;
    engine::Node* dropZoneOf(const engine::Node& pile) const override;
    engine::Node* ringLayer() const override;
    std::string cardWords(const engine::Node& card) const override;
    std::string pileWords(const engine::Node& pile) const override;
    std::string counterWords() const override;
    std::string words(const std::string& tag) const override;
    void say(const std::string& text) override;

  protected:
    void started() override;
    void frame() override;

  private:
    // The hint, and each position's chances checked on a worker thread under its budget.
    cards::TableHint<SolverTable, SolverMove> hint_{&solveTable, kHintBudget};
    // Notes the position once at rest after a change, and shows its chances.
    void followChances();
    // Toasts and says the hint's outcome.
    void tellHint(const char* tag, bool lit);
    void checkMilestones();
    // Rebuilds the drag handlers once no card has glided for 0.2 s; whether any are on now.
    bool rebuildDraggables();
    // The calls to the phone's toast, the game service and the advertising, all in
    // CanvasGameFreeCellServices.cpp.
    void showToast(const std::string& text, float seconds);
    void unlockArchievementsInGame(int objectiu);
    void showInterstitial();
};

}  // namespace freecell
