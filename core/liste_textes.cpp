// SPDX-License-Identifier: GPL-3.0-or-later
#include "liste_textes.hpp"

#include <cstring>
#include <utility>

void index_fins::ajouter_hors_du_bloc_court(std::uint64_t fin) {
    const std::size_t i = courts_.size();
    amorce_.avant_d_ecrire(reinterpret_cast<char*>(courts_.data()), courts_.capacity() * sizeof(std::uint16_t),
                           (i + taille_bloc) * sizeof(std::uint16_t));
    if (i % taille_bloc == 0) blocs_.push_back({i == 0 ? 0 : (*this)[i - 1], 0, false});
    bloc& b = blocs_.back();
    if (!b.larges && fin - b.debut > UINT16_MAX) {
        b.premier_large = larges_.size();
        for (std::size_t k = i - i % taille_bloc; k < i; ++k) larges_.push_back(b.debut + courts_[k]);
        b.larges = true;
    }
    if (b.larges) {
        larges_.push_back(fin);
        courts_.push_back(0);
    } else {
        courts_.push_back(static_cast<std::uint16_t>(fin - b.debut));
    }
    debut_bloc_ = b.debut;
    limite_courte_ = b.larges ? 0 : std::min(i - i % taille_bloc + taille_bloc, courts_.capacity());
}

std::size_t lignes_prevues(std::string_view octets) {
    // Eight bytes at a time: a byte of x ^ LF is zero exactly where an LF is,
    // and the sum below sets its high bit only for a non-zero byte, with no
    // carry from one byte to the next.
    constexpr std::uint64_t uns = 0x0101010101010101u, bas = 0x7F7F7F7F7F7F7F7Fu;
    std::size_t n = 1, i = 0;
    for (std::uint64_t huit; octets.size() - i >= 8; i += 8) {
        std::memcpy(&huit, octets.data() + i, 8);
        const std::uint64_t x = huit ^ (uns * '\n');
        // One bit a byte at its bottom, summed into the top byte.
        n += static_cast<std::size_t>(((~(((x & bas) + bas) | x) & ~bas) >> 7) * uns >> 56);
    }
    return n + static_cast<std::size_t>(std::count(octets.begin() + static_cast<std::ptrdiff_t>(i), octets.end(), '\n'));
}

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

std::string_view liste_textes::adopter(std::string&& octets, std::size_t lignes_prevues, bool sans_nul, bool* coupe) {
    commun_.reset();
    octets_ = std::move(octets);
    fins_.vider();
    fins_.reserver(lignes_prevues);
    const auto nul = sans_nul ? std::string::npos : octets_.find('\0');
    if (nul != std::string::npos) octets_.resize(nul);
    if (coupe) *coupe = nul != std::string::npos;
    if (!octets_.empty() && octets_.back() != '\n' && octets_.back() != '\r') octets_ += '\n';
    return octets_;
}

std::string liste_textes::texte() const {
    std::string t;
    t.reserve(octets().size() + count());
    for (std::string_view e : *this) {
        t += e;
        t += "\r\n";
    }
    return t;
}

bool liste_textes::operator==(const liste_textes& autre) const {
    return count() == autre.count() && std::equal(begin(), end(), autre.begin());
}

void liste_textes::partager_octets_de(liste_textes& source) {
    if (!source.commun_) source.commun_ = std::make_shared<std::string>(std::exchange(source.octets_, {}));
    commun_ = source.commun_;
    // The room already made stays, unused, for the next reading: freeing
    // and making it again at each reading costs more than keeping it.
    octets_.clear();
}

void liste_textes::copier_commun() {
    // On bad_alloc, the list still reads the shared bytes.
    if (commun_.use_count() > 1) octets_ = *commun_;
    reprendre_commun();
}

void liste_textes::reprendre_commun() noexcept {
    if (!commun_) return;
    if (commun_.use_count() == 1) octets_ = std::move(*commun_);
    commun_.reset();
}
