#include "liste_textes.hpp"

void liste_textes::charger_texte(std::string_view octets) { charger_texte(std::string(octets)); }

void liste_textes::charger_texte(std::string&& octets) {
    const std::size_t lignes = lignes_prevues(octets);
    charger_texte(std::move(octets), lignes, [](std::string_view) {});
}

std::string liste_textes::texte() const {
    std::string t;
    t.reserve(octets_.size() + 2 * count());
    for (std::string_view e : *this) {
        t += e;
        t += "\r\n";
    }
    return t;
}

bool liste_textes::operator==(const liste_textes& autre) const {
    return count() == autre.count() && std::equal(begin(), end(), autre.begin());
}
