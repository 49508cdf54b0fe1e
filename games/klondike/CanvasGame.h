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
#include "games/klondike/Card.h"
#include "games/klondike/KlondikeSolver.h"

namespace engine {
class AudioSource;
class Node;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace klondike {

class Draggable;

// The kinds of node on the table.
enum class tipus { tapades = 0, destapades = 1, final = 2, tauler = 3, carta = 4, altres = 5 };

// The controller of the Klondike table: the piles, the counters, the deal, the moves and the
// stock. Pile nodes are named "Pilo" + two digits: 0-6 tableau, 7-10 foundations, 11 waste,
// 12 stock. Tableau piles are chains of card nodes; the others hold cards as direct children.
class CanvasGame : public engine::ComponentOf<CanvasGame>,
                   public cards::UndoTable,
                   public cards::TableBase,
                   public cards::KeyTable {
  public:
    // Set in the screen's design.
    engine::AudioSource* audioSource = nullptr;
    engine::Sound flipCard;
    std::vector<std::string> spriteCartes;        // 48 Spanish faces, suit by suit
    std::vector<std::string> spriteCartesPocker;  // 52 poker faces
    std::vector<std::string> spriteAsSpanish;     // the ace of suit k + 1 at k
    std::vector<std::string> spriteAsPocker;
    std::string spriteBack;  // begins with "back"
    std::string spriteCard_12;
    std::string spriteCard_K;
    engine::Node* plantillaCarta = nullptr;
    engine::Node* buttonAutocompletar = nullptr;
    engine::Node* piloBarallaTapat = nullptr;
    engine::Node* piloBarallaDestapat = nullptr;
    engine::Node* capaSuperior = nullptr;
    std::vector<engine::Node*> pilonsFinal;
    std::vector<engine::Node*> pilonsDropZone;
    std::vector<engine::Node*> pilonsFinalDropZone;
    std::vector<engine::Node*> pilonsFinalPujar;
    engine::ui::Text* textNCartes = nullptr;
    engine::ui::Button* buttonPiloBarallTapat = nullptr;
    engine::ui::Image* imageModeJoc = nullptr;
    engine::ui::Image* imagePiloBaralla = nullptr;
    // Game state.
    std::int32_t nCartesPal = 12;
    // The deal's key in the preference store ("deal_number_klondike", "winnable_klondike").
    static constexpr const char* kDealKey = "klondike";
    // Positions a new deal's proof may keep before it is passed over.
    static constexpr std::size_t kDealBudget = 20000;
    // Positions a hint's or a script's `solve` may keep.
    static constexpr std::size_t kSolveBudget = 2000000;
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
    // The next deck: a number asked for, a new number, or the shared stream's shuffle.
    std::vector<Card> chooseDeck();
    // The name of the mode's table of deals proven winnable ("klondike-poker-1").
    static std::string tableName(bool spanish, int draw);
    bool isCartesSpanish = false;
    bool isDestapades3Cartes = false;
    bool isAutocompletarFet = false;
    bool senseDraggables = false;  // set by treureTotsDraggables
    float separacioCartesPilo = 0.7f;
    // How far apart the three turned cards lie in the waste: leftward, away from the stock;
    // rightward when the design puts the stock on the left.
    float wasteFanStep = -0.7f;
    std::int32_t segons10 = 10;

    // Node queries; they read nothing but the node.
    static tipus getTipus(const engine::Node* node);
    static Card getCard(const engine::Node* node);

    // Deck.
    std::vector<Card> inicialitzarBaralla();
    std::string getSprite(const Card& card) const;

    // Table.
    void mostrarPiloBaralla(const std::vector<Card>& cards);
    void actualitzarNCartesTapades();
    void incrementarPunts(int punts);
    void incrementarMoviement();
    bool girarUltimaCartaPilo(int pilo);
    void habilitarDropZonePilons();
    void deshabilitarDropZonePilons();
    engine::Vec3 getPosicioDestapades3(int posicio) const;
    void posarDraggablePiloDestapades();
    void treureDraggablePiloDestapades();
    engine::Task prepararTauler(std::vector<Card> cartesBaralla);

    // Motion and sound.
    void flipSound();
    void moureCartaEffect(engine::Node* cartaTirada, engine::Node* desti, engine::Vec3 posicio,
                          bool isMoureDalt, float speed);
    void moureCartaEffectDoble(engine::Node* cartaTirada, engine::Node* desti,
                               engine::Vec3 posicioMig, engine::Vec3 posicioFinal);
    void girarCartaEffect(engine::Node* cartaGirar, const std::string& back, bool posarDragable);

    // Move rules.
    bool isPiloPossible(int nPilo, const engine::Node* card) const;
    bool isPiloPossible(const Card& cardMoure, const Card* cardPilo) const;
    static bool isPiloPockerPossible(const Card& cardMono1, const Card& cardMono2);
    bool isPiloFinalPossible(int nPilo, const engine::Node* card) const;
    static bool isPiloFinalPossible(const Card& cardMoure, const Card* cardPilo);
    std::vector<int> possiblesMoviments(const engine::Node* carta, bool nomesPilonsFinal) const;
    bool moureCartaAutomaticament(engine::Node* carta, bool nomesPilonsFinal);
    void collocarPiloTauler(engine::Node* carta, int nPilo, engine::Node* pare);
    void collocarPiloFinal(engine::Node* carta, int nPilo, engine::Node* pare);
    void arreglarTaulerDespresMoure(engine::Node* pare);
    engine::Task disableDraggableTemporal();

    // Stock and waste.
    void onClickPiloBarallaTapat();
    std::vector<engine::Node*> getCartaPiloBarallaTapat(int nCartes) const;
    bool hiHaCartesPiloTapades() const;
    engine::Task destaparCarta();

    // Score, clock, automatic finish and end of game.
    // The clock text of `seconds`: whole minutes (two digits at least), ":", seconds 00-59.
    static std::string textTempsFor(float seconds);
    bool hiHaCartesGiradesTauler() const;
    bool isAutocompletar() const;
    void onClickAutocompletar();
    engine::Task autocompletar();
    bool isFinish() const;
    engine::Task finishPartida();
    // Asks the advertising for an interstitial before the finish screen.
    void showInterstitial();

    // Takes the card's drag handler off, if it has one.
    static void removeDraggable(engine::Node& card);
    // Every drag handler on the table.
    std::vector<Draggable*> allDraggables() const;
    // The automatic finish and the end of the game move the cards themselves: every handler
    // goes for good, and neither a turn still running nor a later move gives one back.
    void treureTotsDraggables();
    // Before the player takes hold of `held`: the cards gliding through the top layer land at
    // once, and `held` stops where its own glide was taking it, so the rules see the table as
    // it will stand.
    void landGlides(engine::Node& held);
    // Recycle, one card: the waste's top card flies back face down onto the stock.
    void tornarCartaPiloTapat(engine::Node* card);

    // Undo: what the shared history needs of this table (CanvasGameUndo.cpp).
    std::vector<engine::Node*> cardHolders() const override;
    engine::Node* flightLayer() const override { return capaSuperior; }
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

    // Keyboard play: what it needs of this table (CanvasGameKeys.cpp).
    std::vector<engine::Node*> keyPiles() const override;
    bool mayPlayKeys() const override;
    bool takes(const engine::Node& pile, const engine::Node& card) const override;
    engine::Node* dropZoneOf(const engine::Node& pile) const override;
    engine::Node* stockPile() const override { return piloBarallaTapat; }
    engine::Node* stockTap() const override;
    bool stockEmpty() const override;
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
    cards::TableHint<KTable, KMove> hint_{&solveTable, kHintBudget};
    // Notes the position once at rest after a change, and shows its chances.
    void followChances();
    // Toasts and says the hint's outcome.
    void tellHint(const char* tag, bool lit);
};

}  // namespace klondike
