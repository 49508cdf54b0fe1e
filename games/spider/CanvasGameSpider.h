#pragma once

#include <cstdint>
#include <memory>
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
#include "games/spider/CardSpider.h"
#include "games/spider/SpiderSolver.h"

namespace engine {
class AudioSource;
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace spider {

// The controller of the Spider table: ten tableau piles (chains of card nodes), the stock of
// face-down stacks that deal new rows, eight pictures of the completed suits, and the score,
// move and clock texts. Every opening deals a new game in the stored mode.
class CanvasGameSpider : public engine::ComponentOf<CanvasGameSpider>,
                         public cards::UndoTable,
                         public cards::TableBase,
                         public cards::KeyTable {
  public:
    // Set in the screen's design.
    engine::AudioSource* audioSource = nullptr;
    engine::Sound flipCard;
    std::vector<std::string> spriteCartes;  // 52 faces, suit by suit, ace first
    std::string spriteBack;                 // begins with "back"
    engine::Node* plantillaCarta = nullptr;
    engine::Node* piloTapat = nullptr;  // the stock; its children are the stacks
    std::vector<engine::Node*> pilonsDropZone;
    std::vector<engine::Node*> pilonsTapat;           // 11 stacks: 10 to 5 deal the opening rows
    std::vector<engine::ui::Image*> imagesPiloFinal;  // one per completed suit, off at first
    // Game state.
    std::int32_t nCartesPal = 13;
    std::int32_t maxCartesPilo = 25;
    std::vector<CardSpider> cartesBaralla;  // not dealt yet
    float separacioCartesPilo = 0.6f;
    bool marcarCartesNoMobil = true;
    std::int32_t segons10 = 10;

    // Set in the screen's design, beyond the fields above: where a held run travels (drawn
    // above every pile), and where a completed suit goes while it leaves the table.
    engine::Node* capaSuperior = nullptr;
    engine::Node* capaSortida = nullptr;
    // Suits taken off the table so far in this game (their pictures follow a second later).
    int palsComplets = 0;

    static constexpr float kGrey = 0.8f;  // the tint of a face-up card that cannot move

    // Node queries; they read nothing but the node.
    static bool isCartaDestapada(const engine::Node* node);
    // The value a card node carries; (0, 0) for any other node.
    static CardSpider getCard(const engine::Node* node);

    // Table queries.
    int getNCartesPilo(int pilo) const;
    static int getNCartes(const engine::Node* carta);
    // The stacks left in the stock.
    int getNStacks() const;

    // Deck and cards.
    std::vector<CardSpider> inicialitzarBaralla() const;
    // The deal's key in the preference store ("deal_number_spider", "winnable_spider").
    static constexpr const char* kDealKey = "spider";
    // Positions a new deal's proof may keep before it is passed over.
    static constexpr std::size_t kDealBudget = 20000;
    // Positions a hint's or a script's `solve` may keep.
    static constexpr std::size_t kSolveBudget = 1000000;
    // Positions a hint may keep: the same as `solve`, so that a hint on a deal from the table of
    // proven deals finds its line. The search runs on a worker thread, by stages that each keep
    // a few tens of thousands of positions, so it costs the frame nothing and little memory.
    static constexpr std::size_t kHintBudget = kSolveBudget;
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
    // Whether the solver proves new deals of `mode` fast enough to deal only winnable ones.
    static bool provesDealsFast(int mode);
    // The name of the mode's table of deals proven winnable ("spider-1").
    static std::string tableName(int mode);
    // The next deck: a number asked for, a new number, or the shared stream's shuffle.
    std::vector<CardSpider> chooseDeck() const;
    std::string getSprite(const CardSpider& card) const;
    engine::Node* crearCarta(engine::Node* piloInicial, bool imageBack);

    // Motion and sound.
    void moureCartaEffect(engine::Node* cartaTirada, engine::Node* desti, engine::Vec3 posicio,
                          bool updateDraggables);
    bool girarUltimaCartaPilo(int pilo);
    void girarCartaEffect(engine::Node* cartaGirar, const std::string& back);
    void flipSound();

    // Counters and movable cards.
    void incrementarPunts(int punts);
    void incrementarMoviement();
    bool isPossibleDrag(const engine::Node* node) const;
    void updateDraggables();

    // Move rules and moves.
    bool isPiloPossible(int nPilo, const engine::Node* card, bool exigirMateixPal,
                        bool exigirPiloNoBuit) const;
    int getPiloPossible(const engine::Node* carta, bool exigirMateixPal,
                        bool exigirPiloNoBuit) const;
    void moureCartaAutomaticament(engine::Node* carta);
    // Moves the run to pile `nPilo`. `from` is where the run lay before a drag lifted it (its
    // parent now being the top layer); null when it still lies where it was.
    void collocarPiloTauler(engine::Node* carta, int nPilo, engine::Node* from = nullptr);
    void habilitarDropZonePilons();
    void deshabilitarDropZonePilons();
    // Before the player takes hold of `card`: it and the cards it lies on stop where their
    // glides were taking them, so it is lifted from, and put back to, its place.
    void landGlides(engine::Node& card);

    // The stock.
    void pujarCartes();
    engine::Task afegirButtonPiloTapat();

    // Completed suits, clock and end.
    engine::Node* getPiloComplet(int nPilo) const;
    engine::Task elimiarPiloComplet(int nPilo);
    bool isFinish() const;
    engine::Task finishPartida();
    // "mm:ss" of the clock.
    std::string tempsText() const;

    engine::Task prepararTauler();

    // Undo: what the shared history needs of this table (CanvasGameSpiderUndo.cpp).
    std::vector<engine::Node*> cardHolders() const override;
    engine::Node* flightLayer() const override { return capaSuperior; }
    std::vector<engine::Node*> otherCardPlaces() const override;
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

    // Keyboard play: what it needs of this table (CanvasGameSpiderKeys.cpp).
    std::vector<engine::Node*> keyPiles() const override;
    bool mayPlayKeys() const override { return isTimeGo; }
    bool takes(const engine::Node& pile, const engine::Node& card) const override;
    engine::Node* dropZoneOf(const engine::Node& pile) const override;
    engine::Node* stockPile() const override { return piloTapat; }
    bool stockEmpty() const override { return getNStacks() == 0; }
    engine::Node* ringLayer() const override { return capaSuperior; }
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
    cards::TableHint<STable, SMove> hint_{&solveTable, kHintBudget};
    // Notes the position once at rest after a change, and shows its chances.
    void followChances();
    // Toasts and says the hint's outcome.
    void tellHint(const char* tag, bool lit);
    // The stock's stacks as the design laid them, to lay a dealt one again on undo.
    std::vector<std::shared_ptr<const engine::Node>> stackPatterns_;
    engine::Task treureCartes(engine::Node* king, float seconds);
    // Draws each pile above the piles to its right, so that a card flying from the stock on
    // the right passes over every pile it crosses.
    void drawPilesLeftOnTop();
};

}  // namespace spider
