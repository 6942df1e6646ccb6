#include "liste_textes.hpp"

void liste_textes::charger_texte(std::string_view octets) { charger_texte(std::string(octets)); }

void liste_textes::charger_texte(std::string&& octets) {
    const std::size_t lignes = lignes_prevues(octets);
    const std::string_view texte = adopter(std::move(octets), lignes);
    for (std::size_t debut = 0; debut < texte.size();) {
        const std::size_t fin = texte.find_first_of("\r\n", debut);
        ajouter_ligne(fin);
        debut = apres_fin_de_ligne(fin);
    }
}

std::string_view liste_textes::adopter(std::string&& octets, std::size_t lignes_prevues) {
    octets_ = std::move(octets);
    fins_.vider();
    fins_.reserver(lignes_prevues);
    if (const auto nul = octets_.find('\0'); nul != std::string::npos) octets_.resize(nul);
    if (!octets_.empty() && octets_.back() != '\n' && octets_.back() != '\r') octets_ += '\n';
    return octets_;
}

std::string liste_textes::texte() const {
    std::string t;
    t.reserve(octets_.size() + count());
    for (std::string_view e : *this) {
        t += e;
        t += "\r\n";
    }
    return t;
}

bool liste_textes::operator==(const liste_textes& autre) const {
    return count() == autre.count() && std::equal(begin(), end(), autre.begin());
}
