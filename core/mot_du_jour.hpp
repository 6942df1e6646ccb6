// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The daily word: one word a day, the same for every player, drawn from a
// list of its own, and what the player made of the days played. Its state
// fits on one ASCII line of the settings.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class partie;

using jour_calendaire = std::chrono::year_month_day;

// "AAAA-MM-JJ", and back: only a real date of years 1 to 9999 reads.
std::string texte_de_jour(jour_calendaire jour);
std::optional<jour_calendaire> lire_jour(std::string_view texte);

// The shipped list the day's word comes from, in the lists' folder.
inline constexpr const char* nom_liste_du_jour = "mots du jour.txt";
// Day number 1, from which every player counts the days ("Trilvane n° 42").
inline constexpr jour_calendaire premier_jour_du_mot{std::chrono::year(2026), std::chrono::November,
                                                     std::chrono::day(6)};
// The day's game is played under the same tries by everyone.
inline constexpr std::int32_t essais_du_jour = 7;

// 1 on the first day; none before it.
std::optional<std::int32_t> numero_du_jour(jour_calendaire jour);
// The day's word is taken from the date alone: the list's words in their
// order, one a day from the first day, each once before any comes back.
// None for an empty list, or a day before the first.
std::optional<std::size_t> indice_du_mot_du_jour(std::size_t nombre_de_mots, jour_calendaire jour);

enum class coup_du_jour : char { reussi = 'o', rate = 'f' };

// How the day's game went: what the shared result shows. essais is the
// tries granted, 0 for a game without limit.
struct resultat_du_jour {
    bool gagne = false;
    std::int32_t rates = 0;
    std::int32_t essais = 0;
    std::vector<coup_du_jour> coups;

    bool operator==(const resultat_du_jour&) const = default;
};

// The plays of the day's game in order, read from the game's counts after
// each play: a miss is a play that added a miss, a hit one that added a hit.
// A refused play, a hint, or a play after the end changes nothing here.
class suivi_du_jour {
public:
    void commencer(const partie& p);
    void apres_un_coup(const partie& p);
    const std::vector<coup_du_jour>& coups() const { return coups_; }
    // Once the game has been won or lost: as it stood at that play, though
    // the game can still be played on.
    const std::optional<resultat_du_jour>& resultat() const { return resultat_; }
    // Given up before its end: lost, with the plays made.
    resultat_du_jour abandon() const { return {false, rates_, essais_, coups_}; }

private:
    std::int32_t essais_ = 0;
    std::int32_t reussis_ = 0;
    std::int32_t rates_ = 0;
    bool finie_ = false;
    std::vector<coup_du_jour> coups_;
    std::optional<resultat_du_jour> resultat_;
};

// What the settings line keeps of a game: a rule grants at most 25 tries,
// so its misses are as many; a game without limit has only its 26 tiles and
// the wrong words typed, which nobody types by the thousand: the line keeps
// 9999 misses at most, and as many plays as those, the tiles and a word.
inline constexpr std::int32_t essais_maximum_du_jour = 25;
inline constexpr std::int32_t rates_maximum_du_jour = 9999;
inline constexpr std::size_t coups_maximum_du_jour = rates_maximum_du_jour + 26 + 1;

// A series counts days played one after the other, won or lost, by the
// calendar. Missing a day breaks it: it shows as 0 until the next day
// played, which starts a new one at 1. A clock set back is no new day: the
// last day played stays the day played, and its series stays whole.
struct etat_mot_du_jour {
    std::optional<jour_calendaire> dernier_jour;  // none: never played
    resultat_du_jour resultat;                    // of dernier_jour
    std::int32_t serie = 0;
    std::int32_t meilleure_serie = 0;

    bool operator==(const etat_mot_du_jour&) const = default;
};

// The longest series that can end on this day: every day since 1 January
// of year 1.
std::int32_t serie_maximale(jour_calendaire jour);
// The state with each number brought within what a game and the calendar
// allow, as the settings line keeps it; a day that is no date of years 1 to
// 9999 is never played.
etat_mot_du_jour dans_les_bornes(etat_mot_du_jour e);

// Played today, or on a later day than today (the clock was set back).
bool deja_joue(const etat_mot_du_jour& e, jour_calendaire aujourd_hui);
// The series as it stands today: 0 once a day has been missed since the
// last day played; a clock set back keeps it.
std::int32_t serie_du_jour(const etat_mot_du_jour& e, jour_calendaire aujourd_hui);
// The day's game is over. A day already played, or one before the last
// played, keeps the first result (false).
bool noter_le_jour(etat_mot_du_jour& e, jour_calendaire jour, const resultat_du_jour& r);

// The result as players pass it around, in Windows-1252 and never holding
// the word: "Trilvane n° 42 — trouvé, 2 ratés sur 7", then one mark a
// letter played, 'O' a hit and 'X' a miss (the form with no emoji, which the
// window turns into squares where it can).
inline constexpr char marque_reussi = 'O';
inline constexpr char marque_rate = 'X';
std::string ligne_du_partage(std::int32_t numero, const resultat_du_jour& r);
std::string marques_des_coups(const std::vector<coup_du_jour>& coups);
std::string texte_a_partager(std::int32_t numero, const resultat_du_jour& r);
// What the window shows while a day's word is played: "Mot du jour n° 42".
std::string legende_du_jour(std::int32_t numero);

// Why no hint comes past the definition in the day's game.
inline constexpr const char* texte_sans_indice_du_jour =
    "Le mot du jour n'a pas d'autre indice que sa d\xE9" "finition.";

// "jour=2026-12-17;fin=gagne;rates=2;essais=7;coups=ooofof;serie=3;meilleure=5",
// empty when never played; written within the bounds, so that it always
// reads back.
std::string ligne_mot_du_jour(const etat_mot_du_jour& e);
// Any line that is not one that ligne_mot_du_jour could write reads as never
// played, but for numbers of up to nine digits past their bounds, which read
// as their bound; keys it does not know are passed over, for later versions.
etat_mot_du_jour lire_mot_du_jour(std::string_view ligne);
