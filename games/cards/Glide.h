#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace cards {

// Glides its card in a straight line to `endPosition` at the fixed rate, optionally through the
// top layer (drawn above every pile), and removes itself on arrival. A card makes one glide at
// a time: start a new one with stopGlides first. Each game's glide derives from this one
// (class MyGlide : public engine::ComponentOf<MyGlide, cards::Glide>).
class Glide : public engine::Component {
  public:
    engine::Vec3 endPosition;
    float speed = 30;                      // world units per second, at the normal pace
    engine::Node* capaSuperior = nullptr;  // the top layer
    bool isDalt = false;                   // fly through the top layer
    engine::Node* pare = nullptr;          // where a flight lands: the parent it left

    // Ends the glide at once: the card stands at `endPosition`, under its destination again.
    void land();
    // The pile it is bound for: the parent it left for the top layer, or the one it lies under.
    engine::Node* destination() const;
    // Its destination moved by `by`: every point still ahead moves as much.
    virtual void shiftCourse(engine::Vec3 by) { endPosition = endPosition + by; }

    // Ends every glide of `card`, leaving it where it is drawn.
    static void stopGlides(engine::Node& card);
    // Before the player takes hold of `held`: the cards flying through `topLayer` land at once
    // and `held` stops where its own glide was taking it, so the rules see the table as it will
    // stand (a card in flight is missing from its pile meanwhile).
    static void landFlights(engine::Node& topLayer, engine::Node& held);

  protected:
    void started() override;
    void fixedStep() override;
    // Drawn on its course as far as it will have come by then, never past the point aimed at.
    void poseAhead(double ahead) override;
    // The point the glide is heading for now (a glide with a leg before its end aims there).
    virtual engine::Vec3 currentAim() const { return endPosition; }
    // Moves the card one step toward `aim`; true once it stands there. Arrival is judged on the
    // point aimed at: read back through a moved parent, the position can differ in the last bit
    // and the glide would never end.
    bool stepTowards(engine::Vec3 aim);
    // World units per second at the table's pace (reduced motion glides faster).
    float pacedSpeed() const { return speed * pace_; }
    // The hook: the card has arrived (or was landed), just before the glide removes itself.
    virtual void arrived() {}

  private:
    float pace_ = 1;
};

}  // namespace cards
