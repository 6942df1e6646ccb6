// SPDX-License-Identifier: GPL-3.0-or-later
#include "historique.hpp"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "core/ligne_partie.hpp"
#include "core/lignes.hpp"
#include "core/texte.hpp"

resultat_lecture charger_historique(const std::string& chemin, liste_textes& lignes) {
    lignes.vider();
    const contenu_fichier contenu = lire_fichier(chemin);
    if (contenu.etat == etat_lecture::lu) lignes.charger_texte(contenu.octets);
    return {contenu.etat, contenu.raison};
}

resultat_ecriture sauver_historique(const std::string& chemin, const liste_textes& lignes) {
    return ecrire_fichier_atomique(chemin, lignes.texte());
}

resultat_ecriture sauver_octets_historique(const std::string& chemin, const std::string& octets) {
    return ecrire_fichier_atomique(chemin, octets);
}

std::string mot_de_la_ligne(std::string_view ligne) {
    if (ligne.empty()) return {};
    return extraire_champ(ligne.substr(1, 255), 1, fin_mot_partie.front());
}

namespace {

// One walk over the file's lines: the first line that no memo line can hold
// (a NUL, or far too long), from 1, and whether every line already ends with
// CR LF, as a save writes them, so that the bytes read are those to write.
struct examen {
    std::size_t a_part = 0;
    bool nul = false;
    bool normalise = true;
};

examen examiner(std::string_view octets) {
    examen e;
    const bool avec_nul = std::memchr(octets.data(), 0, octets.size()) != nullptr;
    std::size_t numero = 0;
    pour_chaque_ligne(octets, [&](std::string_view ligne) {
        if (e.a_part != 0) return;
        ++numero;
        const bool nul = avec_nul && ligne.find('\0') != std::string_view::npos;
        if (nul || ligne.size() > longueur_max_ligne_historique) {
            e = {numero, nul, false};
            return;
        }
        const auto fin = static_cast<std::size_t>(ligne.data() - octets.data()) + ligne.size();
        e.normalise = e.normalise && octets.substr(fin, 2) == "\r\n";
    });
    return e;
}

// Each line followed by CR LF; for the memo, a NUL shows as a space and a
// line too long is cut short.
std::string normaliser(std::string_view octets, bool pour_le_memo) {
    std::string t;
    t.reserve(octets.size() + octets.size() / 8 + 2);
    pour_chaque_ligne(octets, [&](std::string_view ligne) {
        const bool coupee = pour_le_memo && ligne.size() > longueur_max_ligne_historique;
        const std::size_t depart = t.size();
        t += coupee ? ligne.substr(0, longueur_max_ligne_historique) : ligne;
        if (pour_le_memo) std::replace(t.begin() + static_cast<std::ptrdiff_t>(depart), t.end(), '\0', ' ');
        if (coupee) t += '\x85';  // "..."
        t += "\r\n";
    });
    return t;
}

// Room for the games to come after the bytes read: a game's line, appended
// to a buffer just full, would copy the whole history into fresh memory.
// Pages of the room are mapped only once written.
std::string tampon_pour(std::size_t taille) {
    std::string tampon;
    if (taille < (std::size_t{1} << 20)) return tampon;
    try {
        tampon.reserve(taille + taille / 16 + 1);
    } catch (const std::bad_alloc&) {
        tampon = std::string();
    }
    return tampon;
}

}  // namespace

chargement_historique historique::charger(const std::string& chemin) {
    chemin_ = chemin;
    sorte_ = sorte_historique::ordinaire;
    accord_requis_ = false;
    octets_ = std::make_shared<std::string>();
    a_montrer_.clear();
    chargement_historique c;
    const description_fichier fichier = decrire(chemin);
    if (fichier.genre == genre_fichier::autre) {
        sorte_ = c.sorte = sorte_historique::aucun;
        return c;
    }
    contenu_fichier contenu = lire_fichier(chemin, tampon_pour(fichier.taille));
    if (contenu.etat == etat_lecture::illisible) {
        sorte_ = c.sorte = sorte_historique::illisible;
        accord_requis_ = true;
        c.raison = std::move(contenu.raison);
        return c;
    }
    if (contenu.etat == etat_lecture::absent) return c;

    const examen e = examiner(contenu.octets);
    if (e.a_part != 0) {
        sorte_ = c.sorte = sorte_historique::tel_quel;
        c.ligne_a_part = e.a_part;
        c.octet_nul = e.nul;
        a_montrer_ = normaliser(contenu.octets, true);
        const char dernier = contenu.octets.empty() ? '\n' : contenu.octets.back();
        if (dernier != '\n' && dernier != '\r') contenu.octets += "\r\n";
    } else if (!e.normalise) {
        contenu.octets = normaliser(contenu.octets, false);
    }
    *octets_ = std::move(contenu.octets);
    return c;
}

std::string_view historique::texte_a_montrer() const {
    return sorte_ == sorte_historique::tel_quel ? std::string_view(a_montrer_) : std::string_view(*octets_);
}

// Only this thread hands the bytes out: a count of one means no save holds them.
std::string& historique::a_modifier() {
    if (octets_.use_count() > 1) octets_ = std::make_shared<std::string>(*octets_);
    return *octets_;
}

namespace {

// A line end or a NUL inside a line would split it or stop the next reading.
void ajouter_ligne_entiere(std::string& o, std::string_view ligne) {
    const std::size_t debut = o.size();
    o += ligne;
    std::replace_if(o.begin() + static_cast<std::ptrdiff_t>(debut), o.end(),
                    [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, ' ');
    o += "\r\n";
}

}  // namespace

void historique::ajouter(std::string_view ligne) { ajouter_ligne_entiere(a_modifier(), ligne); }

void historique::remplacer(const liste_textes& lignes) {
    if (sorte_ == sorte_historique::tel_quel) accord_requis_ = true;
    auto octets = std::make_shared<std::string>();
    octets->reserve(lignes.taille() + lignes.count());
    for (std::string_view l : lignes) ajouter_ligne_entiere(*octets, l);
    octets_ = std::move(octets);
}

void historique::vider() { octets_ = std::make_shared<std::string>(); }

std::string historique::chemin_reel() const { return cible_des_liens(chemin_); }

liste_textes historique::lignes() const {
    liste_textes l;
    std::string sans_nul = *octets_;
    std::replace(sans_nul.begin(), sans_nul.end(), '\0', ' ');
    l.charger_texte(std::move(sans_nul));
    return l;
}
