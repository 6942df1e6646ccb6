// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who plays in class mode: the class, the pupil chosen and the lock held on
// their folder while they play, and, hearing the session, each finished
// game written to that pupil's journal (the history line goes to their
// history through the memo, as any game's). No Qt: the window asks and shows.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/revision.hpp"
#include "core/seance.hpp"
#include "storage/classe.hpp"

class joueur_de_classe : public auditeur_seance {
public:
    // nom_liste: the list in play's file name, asked at each game's end.
    explicit joueur_de_classe(std::function<std::string()> nom_liste);

    // Empty when the class is read (maybe empty); else why not, in UTF-8.
    std::string charger(const std::string& fichier_historique);
    const ::classe& classe() const { return classe_; }
    ::classe& classe_a_modifier() { return classe_; }

    // Takes the pupil's lock, the previous pupil's given back first. Empty
    // when they play now; else why not, in UTF-8, and no pupil plays.
    std::string choisir(const eleve& e);
    void personne();
    const std::optional<eleve>& eleve_en_jeu() const { return eleve_; }
    // The pupil's own history file; their journal.
    std::string fichier_historique() const;
    std::string fichier_journal() const;
    // Told, in UTF-8 and naming the file, the first time a game of this
    // pupil could not be written to their journal.
    void quand_le_journal_echoue(std::function<void(const std::string&)> f) { echec_ = std::move(f); }
    // The pupil's review, from their journal; empty with no pupil.
    ::revision& revision() { return revision_; }
    // Each word's mastery and the words to review, from their journal.
    bilan_revision bilan() const;

    void partie_commencee(const partie& p) override;
    void indice_montre(const indice_donne& indice) override;
    void partie_finie(bool gagnee, const std::string& bandeau, const std::string& ligne_historique) override;

private:
    std::function<std::string()> nom_liste_;
    ::classe classe_;
    std::optional<eleve> eleve_;
    verrou_eleve verrou_;
    int regle_ = -1;
    std::int32_t indices_ = 0;
    std::function<void(const std::string&)> echec_;
    bool echec_dit_ = false;
    ::revision revision_;
};
