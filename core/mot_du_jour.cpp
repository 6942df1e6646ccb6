// SPDX-License-Identifier: GPL-3.0-or-later
#include "mot_du_jour.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <map>

#include "paires.hpp"
#include "partie.hpp"
#include "texte.hpp"

namespace {

using namespace std::chrono;

// Nine digits at most keep the value within int32 (999999999 is below 2147483647); from_chars must
// take every byte, so "12a" or " 1" fail, and a parsed minus sign is turned away by the sign test.
std::optional<std::int32_t> entier_positif(std::string_view s) {
    if (s.empty() || s.size() > 9) return std::nullopt;
    std::int32_t v = 0;
    const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (erreur != std::errc() || fin != s.data() + s.size() || v < 0) return std::nullopt;
    return v;
}

// Each byte must be one of the two enum characters; an empty text gives an empty list, which is
// accepted.
std::optional<std::vector<coup_du_jour>> lire_coups(std::string_view s) {
    std::vector<coup_du_jour> coups;
    for (char c : s) {
        if (c != static_cast<char>(coup_du_jour::reussi) && c != static_cast<char>(coup_du_jour::rate))
            return std::nullopt;
        coups.push_back(static_cast<coup_du_jour>(c));
    }
    return coups;
}

bool ascii_imprimable(std::string_view s) {
    // Bytes 33 to 126 only, so a space inside the line turns the whole line away.
    return std::all_of(s.begin(), s.end(), [](char c) { return c > ' ' && c < 127; });
}

// Every key once, each with one value; nothing when the line is not so.
std::optional<std::map<std::string_view, std::string_view>> paires(std::string_view ligne) {
    std::map<std::string_view, std::string_view> valeurs;
    for (const paire_cle_valeur& p : paires_cle_valeur(ligne)) {
        // A piece without '=' fails, and so does the empty piece that a trailing ';' leaves. An
        // empty value passes here and is refused later by the reader of that key.
        if (!p.avec_egal || p.cle.empty() || p.valeur.find('=') != std::string_view::npos) return std::nullopt;
        // emplace fails on a key already seen, so "serie=1;serie=2" reads as never played.
        if (!valeurs.emplace(p.cle, p.valeur).second) return std::nullopt;
    }
    return valeurs;
}

std::optional<etat_mot_du_jour> etat_des_paires(const std::map<std::string_view, std::string_view>& v) {
    auto valeur = [&v](std::string_view cle) -> std::optional<std::string_view> {
        const auto i = v.find(cle);
        if (i == v.end()) return std::nullopt;
        return i->second;
    };
    const auto jour = valeur("jour");
    const auto fin = valeur("fin");
    const auto rates = valeur("rates");
    const auto essais = valeur("essais");
    const auto coups = valeur("coups");
    const auto serie = valeur("serie");
    const auto meilleure = valeur("meilleure");
    // The seven keys must all be there; any other key is left unread.
    if (!jour || !fin || !rates || !essais || !coups || !serie || !meilleure) return std::nullopt;
    if (*fin != "gagne" && *fin != "perdu") return std::nullopt;
    etat_mot_du_jour e;
    e.dernier_jour = lire_jour(*jour);
    const auto n_rates = entier_positif(*rates);
    const auto n_essais = entier_positif(*essais);
    auto suite = lire_coups(*coups);
    const auto n_serie = entier_positif(*serie);
    const auto n_meilleure = entier_positif(*meilleure);
    if (!e.dernier_jour || !n_rates || !n_essais || !suite || !n_serie || !n_meilleure) return std::nullopt;
    // A series of 0, or a best below the series, is refused outright; values that are only too
    // large are brought down in dans_les_bornes.
    if (*n_serie < 1 || *n_meilleure < *n_serie) return std::nullopt;
    e.resultat = {*fin == "gagne", *n_rates, *n_essais, std::move(*suite)};
    e.serie = *n_serie;
    e.meilleure_serie = *n_meilleure;
    return dans_les_bornes(std::move(e));
}

// Days from a to b; negative when the clock went back.
long jours_entre(jour_calendaire a, jour_calendaire b) { return (sys_days(b) - sys_days(a)).count(); }

// The span that texte_de_jour and lire_jour can write and read with a four-digit year.
constexpr jour_calendaire premier_jour{year(1), January, day(1)};
constexpr jour_calendaire dernier_jour_lisible{year(9999), December, day(31)};

// ok() also turns away dates such as 30 February.
bool jour_lisible(jour_calendaire jour) { return jour.ok() && jour >= premier_jour && jour <= dernier_jour_lisible; }

}  // namespace

std::string texte_de_jour(jour_calendaire jour) {
    // 32 bytes leave room past the ten characters of "AAAA-MM-JJ"; snprintf cuts off anything
    // longer.
    std::array<char, 32> t{};
    std::snprintf(t.data(), t.size(), "%04d-%02u-%02u", static_cast<int>(jour.year()),
                  static_cast<unsigned>(jour.month()), static_cast<unsigned>(jour.day()));
    return t.data();
}

std::optional<jour_calendaire> lire_jour(std::string_view texte) {
    if (texte.size() != 10 || texte[4] != '-' || texte[7] != '-') return std::nullopt;
    const auto a = entier_positif(texte.substr(0, 4));
    const auto m = entier_positif(texte.substr(5, 2));
    const auto j = entier_positif(texte.substr(8, 2));
    // Year 0 is refused here; a month of 13 or a day of 32 gives a date that ok() refuses just
    // below.
    if (!a || !m || !j || *a < 1) return std::nullopt;
    const jour_calendaire jour{year(*a), month(static_cast<unsigned>(*m)), day(static_cast<unsigned>(*j))};
    if (!jour.ok()) return std::nullopt;
    return jour;
}

std::optional<std::int32_t> numero_du_jour(jour_calendaire jour) {
    if (!jour.ok() || jour < premier_jour_du_mot) return std::nullopt;
    // 2026-11-06 gives 1 and 2026-11-07 gives 2.
    return static_cast<std::int32_t>(jours_entre(premier_jour_du_mot, jour) + 1);
}

std::optional<std::size_t> indice_du_mot_du_jour(std::size_t nombre_de_mots, jour_calendaire jour) {
    const std::optional<std::int32_t> n = numero_du_jour(jour);
    if (!n || nombre_de_mots == 0) return std::nullopt;
    // With 3 words, day 5 gives (5 - 1) % 3 = 1, the second word, and day 4 gives 0, so the list
    // starts over.
    return static_cast<std::size_t>(*n - 1) % nombre_de_mots;
}

std::string marques_des_coups(const std::vector<coup_du_jour>& coups) {
    std::string marques;
    for (coup_du_jour c : coups) marques += c == coup_du_jour::reussi ? marque_reussi : marque_rate;
    return marques;
}

// French keeps 0 and 1 in the singular.
std::string ligne_du_partage(std::int32_t numero, const resultat_du_jour& r) {
    // Fewer than 2 misses keep "raté" in the singular.
    std::string ligne = "Trilvane n\xB0\xA0" + std::to_string(numero) + " \x97 " + (r.gagne ? "trouv\xE9" : "perdu") + ", " +
                        std::to_string(r.rates) + (r.rates >= 2 ? " rat\xE9s" : " rat\xE9");
    // 0 tries stands for a game without limit.
    if (r.essais <= 0) return ligne + ", essais sans limite";
    return ligne + " sur " + std::to_string(r.essais);
}

std::string legende_du_jour(std::int32_t numero) { return "Mot du jour n\xB0\xA0" + std::to_string(numero); }

std::string texte_a_partager(std::int32_t numero, const resultat_du_jour& r) {
    return ligne_du_partage(numero, r) + "\n" + marques_des_coups(r.coups);
}

void suivi_du_jour::commencer(const partie& p) {
    // The tries granted are recorded now, so abandon() can report them; 0 when there is no limit.
    essais_ = p.regle() == regle_essais::sans_limite ? 0 : p.nb_essais();
    reussis_ = p.nb_reussis();
    rates_ = p.nb_rates();
    // A game already over when tracking starts never records a play or a result.
    finie_ = p.issue() != issue_partie::en_cours;
    coups_.clear();
    resultat_.reset();
}

void suivi_du_jour::apres_un_coup(const partie& p) {
    if (finie_) return;
    // The miss count is checked first; a play that changed neither count adds nothing.
    if (p.nb_rates() > rates_)
        coups_.push_back(coup_du_jour::rate);
    else if (p.nb_reussis() > reussis_)
        coups_.push_back(coup_du_jour::reussi);
    reussis_ = p.nb_reussis();
    rates_ = p.nb_rates();
    finie_ = p.issue() != issue_partie::en_cours;
    // The result is built once, at the play that ends the game; finie_ then stays true, so later
    // plays return at once and leave it as it was.
    if (!finie_) return;
    const std::int32_t essais = p.regle() == regle_essais::sans_limite ? 0 : p.nb_essais();
    resultat_ = resultat_du_jour{p.issue() == issue_partie::gagnee, p.nb_rates(), essais, coups_};
}

std::int32_t serie_maximale(jour_calendaire jour) {
    // Every day from 1 January of year 1 to 31 December 9999, both included. A day is capped to
    // this span and never counts fewer than 1 day, so 0001-01-03 gives 3.
    const long tous_les_jours = jours_entre(premier_jour, dernier_jour_lisible) + 1;
    return static_cast<std::int32_t>(std::clamp(jours_entre(premier_jour, jour) + 1, 1L, tous_les_jours));
}

etat_mot_du_jour dans_les_bornes(etat_mot_du_jour e) {
    // A missing or unreadable day gives the default state, never played.
    if (!e.dernier_jour || !jour_lisible(*e.dernier_jour)) return {};
    resultat_du_jour& r = e.resultat;
    r.rates = std::clamp(r.rates, 0, rates_maximum_du_jour);
    r.essais = std::clamp(r.essais, 0, essais_maximum_du_jour);
    if (r.coups.size() > coups_maximum_du_jour) r.coups.resize(coups_maximum_du_jour);
    const std::int32_t plafond = serie_maximale(*e.dernier_jour);
    e.serie = std::clamp(e.serie, 1, plafond);
    // The best series is brought up to the current one at least.
    e.meilleure_serie = std::clamp(e.meilleure_serie, e.serie, plafond);
    return e;
}

bool deja_joue(const etat_mot_du_jour& e, jour_calendaire aujourd_hui) {
    // At most 0 covers today, and also a last day later than today after the clock was set back.
    return e.dernier_jour && jours_entre(*e.dernier_jour, aujourd_hui) <= 0;
}

std::int32_t serie_du_jour(const etat_mot_du_jour& e, jour_calendaire aujourd_hui) {
    if (!e.dernier_jour) return 0;
    // A gap of one day or less keeps the series: last played 2026-12-17 keeps it on 2026-12-18,
    // and on 2026-12-19 (a gap of 2) gives 0.
    return jours_entre(*e.dernier_jour, aujourd_hui) <= 1 ? e.serie : 0;
}

bool noter_le_jour(etat_mot_du_jour& e, jour_calendaire jour, const resultat_du_jour& r) {
    if (deja_joue(e, jour)) return false;
    // A series carries on only when this day comes exactly one day after the last day played.
    const bool suite = e.dernier_jour && jours_entre(*e.dernier_jour, jour) == 1;
    // 64 bits: a state set by hand may hold any series.
    const std::int64_t serie = suite ? std::int64_t{e.serie} + 1 : 1;
    // The new series is capped at serie_maximale, so the cast to 32 bits cannot overflow.
    e.serie = static_cast<std::int32_t>(std::min<std::int64_t>(serie, serie_maximale(jour)));
    e.meilleure_serie = std::max(e.meilleure_serie, e.serie);
    e.dernier_jour = jour;
    e.resultat = r;
    return true;
}

std::string ligne_mot_du_jour(const etat_mot_du_jour& etat) {
    // The state is bounded before it is written, so the line never holds a value that
    // lire_mot_du_jour would refuse.
    const etat_mot_du_jour e = dans_les_bornes(etat);
    if (!e.dernier_jour) return {};
    std::string coups;
    // Each play is written as its enum character, 'o' or 'f', as lire_coups expects.
    for (coup_du_jour c : e.resultat.coups) coups += static_cast<char>(c);
    return "jour=" + texte_de_jour(*e.dernier_jour) + ";fin=" + (e.resultat.gagne ? "gagne" : "perdu") +
           ";rates=" + std::to_string(e.resultat.rates) + ";essais=" + std::to_string(e.resultat.essais) +
           ";coups=" + coups + ";serie=" + std::to_string(e.serie) + ";meilleure=" + std::to_string(e.meilleure_serie);
}

etat_mot_du_jour lire_mot_du_jour(std::string_view ligne) {
    ligne = sans_blancs(ligne);
    // Blanks at the ends are dropped before the printable check, so only a blank inside the line
    // fails it.
    if (ligne.empty() || !ascii_imprimable(ligne)) return {};
    const auto valeurs = paires(ligne);
    if (!valeurs) return {};
    // Any failed check in the pairs gives the default state, never played.
    return etat_des_paires(*valeurs).value_or(etat_mot_du_jour{});
}
