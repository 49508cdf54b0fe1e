#include "i18n/TextCase.h"

#include <glib.h>

#include <memory>

namespace i18n {

namespace {
struct GFreeDeleter {
    void operator()(gchar* p) const { g_free(p); }
};

// GLib's full Unicode case mapping (one letter may become two). The program never sets the
// process locale, so its Turkish and Lithuanian rules never apply; none of the translation
// table's languages has case rules of its own.
template <gchar* (*Map)(const gchar*, gssize)>
std::string mapped(std::string_view utf8) {
    if (utf8.empty()) return {};
    if (!g_utf8_validate(utf8.data(), static_cast<gssize>(utf8.size()), nullptr))
        return std::string(utf8);
    const std::unique_ptr<gchar, GFreeDeleter> out(
        Map(utf8.data(), static_cast<gssize>(utf8.size())));
    return out ? std::string(out.get()) : std::string(utf8);
}
}  // namespace

std::string upperCase(std::string_view utf8, std::string_view /*languageCode*/) {
    return mapped<g_utf8_strup>(utf8);
}

std::string lowerCase(std::string_view utf8, std::string_view /*languageCode*/) {
    return mapped<g_utf8_strdown>(utf8);
}

}  // namespace i18n
