// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a session tells its window, written down one event a line, and the
// answers a player would give: the tries option and the end-of-game dialog.

#include <deque>
#include <string>
#include <vector>

#include "core/seance.hpp"

class observateur_enregistreur : public observateur_seance {
public:
    std::vector<std::string> evenements;
    int option_essais = 4;  // "sans limite": no game is lost on misses
    // The dialog's answers in turn; "continuer" once they run out.
    std::deque<choix_fin_de_partie> reponses;
    // Whether tuile_jouee, partie_a_montrer and the like are written down.
    bool detail = true;
    // The tries option's index at each start in turn, then option_essais.
    std::deque<int> options;
    // The length option's index, asked at each reading (not written down).
    int option_longueur = 0;
    // When set, the web look-up writes down the word it searches.
    const seance* lue = nullptr;

    int option_essais_choisie() override {
        noter("option");
        if (options.empty()) return option_essais;
        const int o = options.front();
        options.pop_front();
        return o;
    }
    void panneau_presse() override { noter("panneau"); }
    void tuiles_liberees() override { noter_detail("tuiles"); }
    choix_fin_de_partie fin_de_partie_a_dire(const std::string& message) override {
        noter("dialogue " + premiere_ligne_utile(message));
        if (reponses.empty()) return choix_fin_de_partie::continuer;
        const choix_fin_de_partie r = reponses.front();
        reponses.pop_front();
        return r;
    }
    void recherche_web_demandee() override { noter(lue ? "web " + lue->mot_recherche() : "web"); }
    void sortie_demandee() override { noter("quitter ?"); }
    void mot_tire_au_sort(const std::string& definition) override { noter("tire [" + definition + "]"); }
    void aucun_mot_tire(const message_nommant& message) override { noter("aucun mot " + message.nom); }
    void partie_commencee(const partie& p) override { noter("commencee " + p.mot_tire()); }
    void tuile_jouee(int tuile, bool jouee) override {
        noter_detail(std::string("tuile ") + static_cast<char>('A' + tuile) + (jouee ? "" : " libre"));
    }
    void coup_refuse(const message_nommant& message) override {
        const bool majuscule = message.apres.find("MAJUSCULE") != std::string::npos;
        noter("refus " + message.nom + (majuscule ? " en majuscule" : " en minuscule"));
    }
    void partie_a_montrer(const partie& p, const coup_montre&) override { noter_detail("montre" + p.masque()); }
    void partie_finie(bool gagnee, const std::string& bandeau, const std::string& ligne) override {
        noter(std::string(gagnee ? "gagnee" : "perdue") + bandeau + "| " + ligne);
    }
    void indice_montre(const indice_donne& indice) override {
        if (indice.sorte == sorte_indice::definition) noter("indice definition");
        if (indice.sorte == sorte_indice::lettre) noter(std::string("indice ") + indice.lettre);
    }
    void pas_d_indice(const std::string& raison) override { noter("pas d'indice " + raison); }
    void extraction_commencee() override { noter("extraction"); }
    void extrait_construit(std::optional<std::size_t> nombre) override {
        noter("extrait " + (nombre ? std::to_string(*nombre) : std::string("aucun")));
    }
    int option_longueur_choisie() override { return option_longueur; }
    void liste_en_lecture() override { noter("lecture"); }
    void liste_lue(const std::string& chemin, const resultat_lecture& r) override {
        noter("lue " + chemin + " " + etat(r));
    }
    void liste_ouverte() override { noter("ouverte"); }
    void liste_du_jour_en_lecture() override { noter("lecture du jour"); }
    void liste_du_jour_lue(const std::string& chemin, const std::optional<resultat_lecture>& r) override {
        noter("lue du jour " + chemin + " " + (r ? etat(*r) : std::string("interrompue")));
    }

private:
    static std::string etat(const resultat_lecture& r) {
        switch (r.etat) {
            case etat_lecture::lu: return "lu";
            case etat_lecture::absent: return "absent";
            case etat_lecture::illisible: return "illisible " + r.raison;
        }
        return {};
    }
    void noter(std::string e) { evenements.push_back(std::move(e)); }
    void noter_detail(std::string e) {
        if (detail) noter(std::move(e));
    }
    // "  Partie gagnée ____" of the message, without its blanks and rule.
    static std::string premiere_ligne_utile(const std::string& message) {
        const std::size_t debut = message.find("Partie");
        if (debut == std::string::npos) return message;
        return message.substr(debut, message.find(' ', debut + 7) - debut);
    }
};
