/*
 * Supplies the flat white shapes of dialogs and the launcher icon to the picture bank. Panel and
 * button come from one rounded-rectangle painter and differ only in the share of the shorter side
 * used as corner radius. The icon is drawn apart, in fixed colours.
 */
#include "art/DialogArt.h"

#include <algorithm>

#include "art/CairoCanvas.h"
#include "engine/render/PictureBank.h"

namespace art {

using engine::Color;

namespace {
engine::Image rounded(int w, int h, double radiusShare) {
    CairoCanvas c(w, h);
    // The share is of the shorter side: 0.5 on a 200 by 60 button gives radius 30 and fully round
    // ends.
    c.roundedRect(0, 0, w, h, std::min(w, h) * radiusShare);
    c.color(Color::white());
    cairo_fill(c.cr());
    return c.finish();
}

// One card leaning on another, on the felt green of the tables.
engine::Image launcherIcon(int w, int h) {
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    const double s = std::min(w, h);
    cairo_translate(cr, (w - s) / 2, (h - s) / 2);
    c.roundedRect(0, 0, s, s, s * 0.2);
    c.color(Color::rgb(0x1f6b3a));
    cairo_fill(cr);
    const auto card = [&](double x, double angle, Color mark) {
        // Each card moves and turns the shared coordinates, so they must be restored before the
        // next one.
        cairo_save(cr);
        cairo_translate(cr, s * x, s * 0.52);
        cairo_rotate(cr, angle);
        // The card is laid out around the origin, so the rotation turns it about its own centre.
        c.roundedRect(-s * 0.18, -s * 0.26, s * 0.36, s * 0.52, s * 0.04);
        c.color(Color::rgb(0xfdfbf5));
        cairo_fill_preserve(cr);
        c.color(Color::rgb(0x000000, 0.25f));
        cairo_set_line_width(cr, s * 0.012);
        cairo_stroke(cr);
        // A diamond pip.
        c.color(mark);
        cairo_move_to(cr, 0, -s * 0.1);
        cairo_line_to(cr, s * 0.075, 0);
        cairo_line_to(cr, 0, s * 0.1);
        cairo_line_to(cr, -s * 0.075, 0);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    };
    // The second card is drawn last and covers part of the first. Negative angles lean left,
    // positive ones right.
    card(0.40, -0.22, Color::rgb(0x222222));
    card(0.60, 0.18, Color::rgb(0xc8102e));
    return c.finish();
}
}  // namespace

void addDialogPictures(engine::PictureBank& bank) {
    bank.addSolid("dialog_shade", Color::white());
    bank.add("dialog_panel", [](int w, int h) { return rounded(w, h, 0.06); });
    bank.add("dialog_button", [](int w, int h) { return rounded(w, h, 0.5); });
    bank.add("ic_launcher", launcherIcon);
}

}  // namespace art
