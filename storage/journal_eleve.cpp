// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal_eleve.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ctime>

#include "core/partie.hpp"
#include "core/codage.hpp"
#include "core/revision.hpp"
#include "classe.hpp"
#include "historique.hpp"

namespace {

// Indexed by the tries option, 0 to 4, as partie_de_classe::regle holds it; libelle_regle guards
// the index, so -1 and any larger value never reach the table.
constexpr std::string_view libelles_regles[] = {"5 vies", "7 vies", "nombres de lettres", "nombres de lettres x 1,5",
                                                "sans limite"};

// Accepts only a field that is wholly a number within Entier's range: "12" gives 12, while "", "
// 12", "12a" or a value too large give nothing, since from_chars neither skips spaces nor passes
// over trailing bytes and it reports an overflow.
template <class Entier>
std::optional<Entier> nombre(std::string_view s) {
    Entier n{};
    const auto [fin, err] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || err != std::errc{} || fin != s.data() + s.size()) return std::nullopt;
    return n;
}

// Cuts off the text before the next tab and moves reste past that tab. With no tab left it sets
// manque and leaves reste whole, so once the seven tab-ended fields are taken, reste holds the
// word.
std::string_view champ_suivant(std::string_view& reste, bool& manque) {
    const std::size_t tab = reste.find('\t');
    if (tab == std::string_view::npos) {
        manque = true;
        return {};
    }
    const std::string_view c = reste.substr(0, tab);
    reste.remove_prefix(tab + 1);
    return c;
}

// A field with a line end would break its line; a tab, all but the last.
std::string sans_separateurs(std::string_view s, bool dernier = false) {
    std::string r(s);
    // A tab kept in the last field does no harm: the reader takes everything after the seventh tab
    // as the word, so "a\tb" comes back as one word.
    for (char& c : r)
        if ((c == '\t' && !dernier) || c == '\n' || c == '\r') c = ' ';
    return r;
}

}  // namespace

std::string_view libelle_regle(int regle) {
    if (regle < 0 || regle >= static_cast<int>(std::size(libelles_regles))) return {};
    return libelles_regles[regle];
}

// localtime_r fills its own tm in the local time zone. strftime returns 0 when the text does not
// fit in 32 bytes, which gives an empty string; a four-digit year gives 19 bytes.
std::string date_locale(std::int64_t secondes) {
    const std::time_t t = static_cast<std::time_t>(secondes);
    std::tm tm{};
    ::localtime_r(&t, &tm);
    char texte[32];
    const std::size_t n = std::strftime(texte, sizeof texte, "%Y-%m-%d %H:%M:%S", &tm);
    return std::string(texte, n);
}

std::string ligne_de_journal(const partie_de_classe& p) {
    std::string l = sans_separateurs(p.date);
    // The four numbers are widened to one type so that they share one loop; a regle of -1 (no
    // option) is written as "-1", which the reader accepts.
    for (const std::int64_t n : {std::int64_t{p.regle}, std::int64_t{p.indices}, std::int64_t{p.reussis}, std::int64_t{p.rates}})
        l.append("\t").append(std::to_string(n));
    l.append("\t").append(p.gagnee ? resultat_gagne : resultat_perdu);
    l.append("\t").append(sans_separateurs(p.liste));
    l.append("\t").append(sans_separateurs(p.mot, true));
    return l;
}

// Any line end makes the line invalid.
std::optional<partie_de_classe> lire_ligne_de_journal(std::string_view ligne) {
    // No line the game writes holds one.
    if (ligne.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
    // manque stays false only if all seven tabs were found; it is checked once, after every field
    // has been taken.
    bool manque = false;
    partie_de_classe p;
    p.date = champ_suivant(ligne, manque);
    const auto regle = nombre<int>(champ_suivant(ligne, manque));
    const auto indices = nombre<std::int32_t>(champ_suivant(ligne, manque));
    const auto reussis = nombre<std::int32_t>(champ_suivant(ligne, manque));
    const auto rates = nombre<std::int32_t>(champ_suivant(ligne, manque));
    const std::string_view resultat = champ_suivant(ligne, manque);
    p.liste = champ_suivant(ligne, manque);
    // The word is whatever followed the seventh tab, its own tabs included.
    p.mot = ligne;
    if (manque || !regle || !indices || !reussis || !rates || p.mot.empty()) return std::nullopt;
    // -1 is allowed because it is what is written when no tries option was selected.
    if (*regle < -1 || *regle > 4 || *indices < 0 || *reussis < 0 || *rates < 0) return std::nullopt;
    if (resultat != resultat_gagne && resultat != resultat_perdu) return std::nullopt;
    p.regle = *regle;
    p.indices = *indices;
    p.reussis = *reussis;
    p.rates = *rates;
    p.gagnee = resultat == resultat_gagne;
    return p;
}

// Splits on LF, drops one trailing CR so that CR LF lines read alike, and skips empty lines
// without counting them; every other line that does not parse adds one to lignes_ignorees.
journal_lu lire_journal(std::string_view octets) {
    journal_lu j;
    while (!octets.empty()) {
        const std::size_t fin = octets.find('\n');
        std::string_view ligne = octets.substr(0, fin);
        // With no further LF, the rest is the last line and the loop ends after it.
        octets = fin == std::string_view::npos ? std::string_view() : octets.substr(fin + 1);
        if (ligne.ends_with('\r')) ligne.remove_suffix(1);
        if (ligne.empty()) continue;
        if (auto p = lire_ligne_de_journal(ligne))
            j.parties.push_back(std::move(*p));
        else
            ++j.lignes_ignorees;
    }
    return j;
}

std::vector<std::string> mots_a_revoir(const std::vector<partie_de_classe>& parties) {
    revision r;
    // The games are noted in the order given; a game counts as helped when indices is above 0.
    for (const partie_de_classe& p : parties) r.noter(p.mot, p.gagnee, p.indices > 0);
    return r.a_revoir();
}

// Only an unreadable journal stops the append, so that a journal which is there is never rewritten
// from nothing and its games lost.
resultat_ecriture ajouter_au_journal(const std::string& chemin, const partie_de_classe& p) {
    contenu_fichier lu = lire_fichier(chemin);
    if (lu.etat == etat_lecture::illisible) return {false, lu.raison};
    std::string octets = std::move(lu.octets);
    // A last line left without an LF gets one, so that the new line does not run onto it.
    if (!octets.empty() && octets.back() != '\n') octets += '\n';
    octets.append(ligne_de_journal(p)).append("\n");
    return ecrire_fichier_atomique(chemin, octets);
}

namespace {

// The system's reason is taken as Windows-1252 and turned into UTF-8, the encoding of the returned
// text.
std::string refus_d_effacer(const std::string& fichier, int erreur) {
    return "Le fichier «\u00A0" + fichier + "\u00A0» n'a pas pu être effacé\u00A0: " +
           cp1252_vers_utf8(raison_erreur(erreur)) + ".";
}

}  // namespace

std::string effacer_resultats(const classe& c, const eleve& e) {
    verrou_eleve verrou;
    if (const std::string refus = verrou.prendre(c, e); !refus.empty())
        return "Les résultats de «\u00A0" + e.nom + "\u00A0» n'ont pas été effacés\u00A0: " + refus;
    // Both set aside first, then removed: a refusal midway puts the first
    // back, so that no pupil is left with half their results.
    std::vector<std::pair<std::string, std::string>> ecartes;
    // Renames each file that was set aside back to its name; failures here are not checked, since
    // this runs only on the way out with a refusal.
    const auto remettre = [&ecartes] {
        for (const auto& [fichier, ecarte] : ecartes) std::rename(ecarte.c_str(), fichier.c_str());
    };
    for (const std::string& fichier : {c.fichier_de(e, nom_fichier_historique), c.fichier_de(e, nom_journal_eleve)}) {
        struct stat st;
        int erreur = 0;
        // lstat looks at the name itself, so a symbolic link is refused rather than followed; a
        // file that is already absent needs nothing and is skipped.
        if (::lstat(fichier.c_str(), &st) != 0) {
            if (errno == ENOENT) continue;
            erreur = errno;
        } else if (!S_ISREG(st.st_mode)) {
            // Anything but a regular file, whether a folder, a link or a device, is refused, with
            // EISDIR as the reason given.
            erreur = EISDIR;
        }
        const std::string ecarte = fichier + ".efface";
        if (!erreur && std::rename(fichier.c_str(), ecarte.c_str()) != 0) erreur = errno;
        if (erreur) {
            remettre();
            return refus_d_effacer(fichier, erreur);
        }
        ecartes.emplace_back(fichier, ecarte);
    }
    // Removal happens only once both files are set aside; a failed remove is not reported, because
    // the files no longer carry the names the game reads.
    for (const auto& [fichier, ecarte] : ecartes) std::remove(ecarte.c_str());
    return {};
}
