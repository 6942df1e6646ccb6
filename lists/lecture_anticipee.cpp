// SPDX-License-Identifier: GPL-3.0-or-later
#include "lecture_anticipee.hpp"

#include <system_error>
#include <utility>

#include "system/fichier.hpp"
#include "liste_mots.hpp"

lecture_anticipee::lecture_anticipee(std::optional<liste_a_lire> liste, std::function<void()> d_abord)
{
    try {
        // std::async throws std::system_error when no thread can be started.
        resultat_ = std::async(std::launch::async, &lecture_anticipee::en_arriere_plan, std::move(liste), d_abord);
    } catch (const std::system_error&) {
        // No thread to be had: the start-up reads the list itself.
        if (d_abord) d_abord();
    }
}

std::optional<lecture_anticipee::lecture> lecture_anticipee::en_arriere_plan(
    const std::optional<liste_a_lire>& liste, const std::function<void()>& d_abord)
{
    // d_abord runs on the background thread, before the list is read.
    if (d_abord) d_abord();
    return lire(liste);
}

// Waits, so the background reading never outlives the object.
lecture_anticipee::~lecture_anticipee() { attendre(); }

void lecture_anticipee::attendre() const
{
    if (resultat_.valid()) resultat_.wait();
}

std::optional<lecture_anticipee::empreinte> lecture_anticipee::empreinte_de(const std::string& chemin)
{
    std::error_code e;
    // Modification time and size; any error on either gives no footprint.
    const auto date = std::filesystem::last_write_time(chemin, e);
    if (e) return std::nullopt;
    const auto taille = std::filesystem::file_size(chemin, e);
    if (e) return std::nullopt;
    return empreinte{date, taille};
}

// A guess only, which prendre checks.
std::optional<lecture_anticipee::lecture> lecture_anticipee::lire(const std::optional<liste_a_lire>& liste)
{
    if (!liste) return std::nullopt;
    lecture l;
    l.chemin = liste->chemin;
    l.longueur_min = liste->longueur_min;
    // The footprint is taken before reading, so prendre can catch a file changed since.
    const auto avant = empreinte_de(l.chemin);
    if (!avant) return std::nullopt;
    l.avant = *avant;
    if (lire_liste(l.listes, l.chemin, l.longueur_min).etat != etat_lecture::lu) return std::nullopt;
    return l;
}

std::optional<listes_de_mots> lecture_anticipee::prendre(const std::string& chemin, std::size_t longueur_min)
{
    if (!resultat_.valid()) return std::nullopt;
    std::optional<lecture> l;
    try {
        // get can be called only once; after it, valid() is false, so a second prendre returns
        // nothing.
        l = resultat_.get();
    } catch (const std::exception&) {
        return std::nullopt;  // the start-up reads again, and reports what goes wrong
    }
    // The reading is reused only for the same path and minimum length, and for a file whose
    // footprint has not changed.
    if (!l || l->chemin != chemin || l->longueur_min != longueur_min || empreinte_de(chemin) != l->avant)
        return std::nullopt;
    return std::move(l->listes);
}
