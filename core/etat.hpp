#pragma once
// The program state shared by the window and the game rules.
// Every text holds Windows-1252 bytes; lengths and positions count bytes.

#include <cstdint>
#include <string>

#include "liste_textes.hpp"

inline constexpr const char* resultat_gagne = "gagn\xE9";  // "gagné"
inline constexpr const char* resultat_perdu = "perdu";

struct etat_programme {
    // game
    std::string mot_tire;
    std::string mot_recherche;
    std::string mot_cible;
    std::string lettres_trouvees;
    std::string masque;
    std::string lettres_fausses;
    std::string resultat_partie;
    std::string definition;
    std::int32_t nb_essais = 0;
    std::int32_t essais_restants = 0;
    std::int32_t nb_reussis = 0;
    std::int32_t nb_rates = 0;
    std::int32_t lettres_restantes = 0;

    // lists
    liste_textes liste_mots;
    liste_textes liste_definitions;
    liste_textes liste_travail;
    bool liste_minuscule = false;
    bool mode_extrait = false;
    std::string motif_extrait;

    // paths (Windows-1252 like every other text; see fichier.hpp)
    std::string dossier_programme;
    std::string fichier_parametres;
    std::string dossier_liste;
    std::string nom_liste;
    std::string chemin_liste;
};
