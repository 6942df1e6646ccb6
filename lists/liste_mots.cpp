// SPDX-License-Identifier: GPL-3.0-or-later
#include "liste_mots.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <new>
#include <utility>

#include "core/reparation.hpp"
#include "core/table_reparation.hpp"
#include "core/texte.hpp"
#include "unicode.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// What the walk notes of the bytes of a line, and where it ends. The marker
// counts in decoded text only.
constexpr unsigned char virgule = 1, point_virgule = 2, octet_utf8 = 4, fin_de_ligne = 8, octet_marque = 16,
                        tete_utf8 = 32;

// Every sequence that the repair replaces starts with one of these bytes,
// followed by a continuation byte: without both, it has nothing to do.
constexpr std::array<unsigned char, 256> classes = [] {
    std::array<unsigned char, 256> t{};
    t[','] = virgule;
    t[';'] = point_virgule;
    for (unsigned char o : octets_de_tete) t[o] = tete_utf8;
    t['\r'] = t['\n'] = fin_de_ligne;
    t[static_cast<unsigned char>(hors_cp1252)] = octet_marque;
    return t;
}();

// Of up to 64 bytes, bit i for byte i: what the walk needs to know of them.
struct masques {
    std::uint64_t fins = 0;         // CR or LF
    std::uint64_t cr = 0;
    std::uint64_t separateurs = 0;  // ',' or ';'
    std::uint64_t tetes = 0;        // may start a sequence to repair
    std::uint64_t suites = 0;       // 0x80 to 0xBF
    std::uint64_t marques = 0;
    std::uint64_t blancs = 0;  // up to the space, line ends aside
};

masques masques_octets(const unsigned char* d, std::size_t n) {
    masques m;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = classes[d[i]];
        const std::uint64_t bit = std::uint64_t{1} << i;
        if (c & fin_de_ligne) m.fins |= bit;
        if (d[i] == '\r') m.cr |= bit;
        if (c & (virgule | point_virgule)) m.separateurs |= bit;
        if (c & tete_utf8) m.tetes |= bit;
        if (c & octet_marque) m.marques |= bit;
        if ((d[i] & 0xC0) == 0x80) m.suites |= bit;
        if (d[i] <= 32 && !(c & fin_de_ligne)) m.blancs |= bit;
    }
    return m;
}

#if defined(__SSE2__)
std::uint64_t bits(__m128i octets_trouves, int decalage) {
    return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(octets_trouves))) << decalage;
}

__m128i egal(__m128i v, unsigned char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(c))); }

template <std::size_t N>
__m128i egal_a_l_un(__m128i v, const std::array<unsigned char, N>& octets) {
    __m128i r = _mm_setzero_si128();
    for (unsigned char c : octets) r = _mm_or_si128(r, egal(v, c));
    return r;
}

// The same as masques_octets on 64 bytes, sixteen at a time.
masques masques_bloc(const unsigned char* d) {
    masques m;
    for (int k = 0; k < 64; k += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + k));
        const __m128i cr = egal(v, '\r');
        const __m128i fins = _mm_or_si128(egal(v, '\n'), cr);
        m.fins |= bits(fins, k);
        m.cr |= bits(cr, k);
        m.separateurs |= bits(_mm_or_si128(egal(v, ','), egal(v, ';')), k);
        m.tetes |= bits(egal_a_l_un(v, octets_de_tete), k);
        m.marques |= bits(egal(v, static_cast<unsigned char>(hors_cp1252)), k);
        // As signed bytes, 0x80 to 0xBF are those below 0xC0.
        m.suites |= bits(_mm_cmplt_epi8(v, _mm_set1_epi8(static_cast<char>(0xC0))), k);
        m.blancs |= bits(_mm_andnot_si128(fins, _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(32)), v)), k);
    }
    return m;
}
#else
masques masques_bloc(const unsigned char* d) { return masques_octets(d, 64); }
#endif

// The bytes that give their line more work than a copy: a separator, a
// sequence to repair, a marker, a blank at either end of the line. Of the
// bytes around the block: whether a line starts at its first byte, and
// whether the byte after its last is a continuation byte or a line end.
std::uint64_t octets_a_voir(const masques& m, bool avec_marques, bool debut_de_ligne, bool suite_apres,
                            bool fin_apres) {
    constexpr std::uint64_t dernier = std::uint64_t{1} << 63;
    const std::uint64_t a_reparer = m.tetes & ((m.suites >> 1) | (suite_apres ? dernier : 0));
    const std::uint64_t bords = (m.fins << 1) | (debut_de_ligne ? 1 : 0) | (m.fins >> 1) | (fin_apres ? dernier : 0);
    return m.separateurs | a_reparer | (avec_marques ? m.marques : 0) | (m.blancs & bords);
}

// The bits below bit k.
std::uint64_t bits_avant(std::size_t k) { return k >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << k) - 1; }

// What the line from debut to fin needs.
unsigned char classer(const unsigned char* d, std::size_t debut, std::size_t fin) {
    unsigned char vus = 0;
    for (std::size_t i = debut; i < fin; ++i) {
        const unsigned char c = classes[d[i]];
        // d[fin] is the line end: the byte after always exists.
        if (c & tete_utf8) {
            if ((d[i + 1] & 0xC0) == 0x80) vus |= octet_utf8;
        } else {
            vus |= c;
        }
    }
    return vus;
}

// The lists' buffers never grow past the file, nor their index past one
// entry a line: room for both is made once, before the walk.
void reserver_listes(listes_de_mots& l, std::size_t lignes, std::size_t taille) {
    l.liste_mots.vider();
    l.liste_definitions.vider();
    l.complements.vider();
    l.liste_mots.reserver(lignes, taille);
    l.liste_definitions.reserver(lignes, taille);
}

// A field as it goes into its list: repaired and its markers shown as "?",
// in tampon, when it may need either.
std::string_view repare(std::string_view champ, bool a_reparer, bool marques, std::string& tampon) {
    if (!a_reparer && !marques) return champ;
    tampon.assign(champ);
    if (a_reparer) reparer_utf8(tampon);
    if (marques) std::replace(tampon.begin(), tampon.end(), hors_cp1252, remplacant_hors_cp1252);
    return tampon;
}

// The lines of the text, one after the other. A line that needs nothing
// (a lone word, no blank around it, nothing to repair) is its own word:
// such lines, one after the other, are copied into liste_mots in one run
// with their line ends, and their index entries go in together.
class analyse {
public:
    analyse(listes_de_mots& listes, std::string_view texte, std::size_t longueur_min, bool marques)
        : listes_(listes), texte_(texte), d_(reinterpret_cast<const unsigned char*>(texte.data())),
          longueur_min_(longueur_min), marques_(marques) {}

    // The line from debut to fin; a_voir when it holds a byte that may need work.
    void ligne(std::size_t debut, std::size_t fin, bool a_voir) {
        if (!a_voir && fin > debut && fin - debut >= longueur_min_ && fin - debut <= longueur_maximale_ligne)
            [[likely]] {
            mot_simple(debut, fin);
            return;
        }
        if (fin - debut > longueur_maximale_ligne) {
            laisser_de_cote(fin);
            return;
        }
        unsigned char vus = a_voir ? classer(d_, debut, fin) : 0;
        if (!marques_) vus &= static_cast<unsigned char>(~octet_marque);
        const bool entiere = fin > debut && d_[debut] > 32 && d_[fin - 1] > 32;
        if (vus == 0 && entiere && fin - debut >= longueur_min_) {
            mot_simple(debut, fin);
            return;
        }
        finir_serie();
        rattraper();
        listes_.liste_travail.ajouter_ligne(fin);
        en_detail(texte_.substr(debut, fin - debut), vus);
    }

    void mot_simple(std::size_t debut, std::size_t fin) {
        if (en_attente_ == 0) serie_debut_ = debut;
        fins_en_attente_[en_attente_++] = fin;
        if (en_attente_ == fins_en_attente_.size()) finir_serie();
    }

    void finir_serie() {
        const std::size_t n = std::exchange(en_attente_, 0u);
        if (n == 0) return;
        listes_.liste_travail.ajouter_lignes(fins_en_attente_.data(), n, 0);
        liste_textes& mots = listes_.liste_mots;
        mots.ajouter_lignes(fins_en_attente_.data(), n, serie_debut_ - (mots.taille() + en_retard_));
        // With the last line's own line end.
        const std::size_t fin = fins_en_attente_[n - 1];
        const std::size_t suite = fin + (d_[fin] == '\r' && fin + 1 < texte_.size() && d_[fin + 1] == '\n' ? 2 : 1);
        if (retard_possible_ && serie_debut_ == en_retard_) {
            en_retard_ = suite;
        } else {
            rattraper();
            mots.prolonger(texte_.substr(serie_debut_, suite - serie_debut_));
        }
        listes_.liste_definitions.ajouter_vides(n);
    }

    // After the last line. Words that are all the lines, as they are, are
    // the text itself: the word list shares the lines' buffer.
    void finir() {
        finir_serie();
        if (retard_possible_ && en_retard_ == texte_.size()) {
            listes_.liste_mots.partager_octets_de(listes_.liste_travail);
            en_retard_ = 0;  // nothing left to copy
        }
        rattraper();
    }

    std::size_t lignes_trop_longues() const { return trop_longues_; }
    // Some line held more than blanks / gave a word, kept or too short.
    bool contenu_vu() const { return contenu_vu_; }
    bool mot_vu() const { return mot_vu_; }

private:
    // Kept among the raw lines only.
    void laisser_de_cote(std::size_t fin) {
        finir_serie();
        rattraper();
        listes_.liste_travail.ajouter_ligne(fin);
        ++trop_longues_;
        contenu_vu_ = true;
    }

    // The words so far, when they are the text's first bytes, are copied
    // only once a line shows they are not the whole text.
    void rattraper() {
        retard_possible_ = false;
        if (en_retard_ == 0) return;
        listes_.liste_mots.prolonger(texte_.substr(0, en_retard_));
        en_retard_ = 0;
    }

    void en_detail(std::string_view ligne, unsigned char vus) {
        ligne = sans_blancs(ligne);
        contenu_vu_ = contenu_vu_ || !ligne.empty();
        const bool a_reparer = (vus & octet_utf8) != 0;
        // A lone word is the whole line, already trimmed of spaces too.
        const bool seul = (vus & (virgule | point_virgule)) == 0;
        const std::string_view telle_quelle = ligne;
        if (vus & virgule) {
            avec_point_virgule_.assign(ligne);
            avec_point_virgule_[ligne.find(',')] = ';';
            ligne = avec_point_virgule_;
        }
        const std::string_view brut = seul ? ligne : champ_vue(ligne, 1, ';');
        const bool hors_page = (vus & octet_marque) != 0;
        if (hors_page && brut.find(hors_cp1252) != std::string_view::npos) return;  // a word the tiles cannot play
        const std::string_view mot = repare(brut, a_reparer, false, mot_repare_);
        mot_vu_ = mot_vu_ || !mot.empty();
        if (mot.size() < longueur_min_) return;
        listes_.liste_mots.ajouter(mot);
        listes_.liste_definitions.ajouter(
            seul ? std::string_view() : repare(champ_vue(ligne, 2, ';'), a_reparer, hors_page, definition_reparee_));
        if (!seul) garder_complement(telle_quelle, ligne, a_reparer, hors_page);
    }

    // The third and fourth fields. A comma that did not separate the word
    // (one after the first ";") is the sentence's own, as in any sentence.
    void garder_complement(std::string_view telle_quelle, std::string_view coupee, bool a_reparer, bool hors_page) {
        const std::size_t premier = telle_quelle.find(';');
        const bool virgule_du_mot = premier == std::string_view::npos || telle_quelle.find(',') < premier;
        const std::string_view champs = virgule_du_mot ? coupee : telle_quelle;
        const std::string_view phrase = champ_vue(champs, 3, ';');
        std::string_view variante = champ_vue(champs, 4, ';');
        if (phrase.empty() && variante.empty()) return;
        // Not a word the tiles could play.
        if (hors_page && variante.find(hors_cp1252) != std::string_view::npos) variante = {};
        const std::string_view phrase_lue = repare(phrase, a_reparer, hors_page, phrase_reparee_);
        listes_.complements.ajouter(listes_.liste_mots.count() - 1, phrase_lue,
                                    repare(variante, a_reparer, false, variante_reparee_));
    }

    listes_de_mots& listes_;
    std::string_view texte_;
    const unsigned char* d_;
    std::size_t longueur_min_;
    bool marques_;
    // The line ends of the run of plain lines under way, from serie_debut_;
    // a few thousand at most, so that they stay in cache. The count is not
    // of the array's type, so that it can stay in a register as it is filled.
    std::array<std::uint64_t, 2048> fins_en_attente_;
    std::uint32_t en_attente_ = 0;
    std::size_t serie_debut_ = 0;
    // The first bytes of the text that are, so far, the word list's.
    std::size_t en_retard_ = 0;
    bool retard_possible_ = true;
    std::size_t trop_longues_ = 0;
    bool contenu_vu_ = false, mot_vu_ = false;
    // Reused from line to line.
    std::string avec_point_virgule_, mot_repare_, definition_reparee_, phrase_reparee_, variante_reparee_;
};

// The lists that a reading replaces, put aside until it has succeeded.
struct listes_precedentes {
    liste_textes mots, definitions, travail;
    complements_de_mots complements;

    explicit listes_precedentes(listes_de_mots& l)
        : mots(std::move(l.liste_mots)), definitions(std::move(l.liste_definitions)),
          travail(std::move(l.liste_travail)), complements(std::exchange(l.complements, {})) {}
    void rendre(listes_de_mots& l) {
        l.liste_mots = std::move(mots);
        l.liste_definitions = std::move(definitions);
        l.liste_travail = std::move(travail);
        l.complements = std::move(complements);
    }
    void mettre_en_rechange(listes_de_mots& l) {
        ::mettre_en_rechange(l, std::move(mots), std::move(definitions), std::move(travail));
    }
};

// The room of the spare lists goes to the lists about to be filled.
void prendre_la_rechange(listes_de_mots& l) {
    l.liste_mots = std::exchange(l.rechange.mots, {});
    l.liste_definitions = std::exchange(l.rechange.definitions, {});
    l.liste_travail = std::exchange(l.rechange.travail, {});
}

}  // namespace

resultat_lecture lire_liste(listes_de_mots& l, const std::string& chemin, std::size_t longueur_min) {
    contenu_fichier contenu = lire_fichier(chemin, l.rechange.travail.ceder_octets());
    if (contenu.etat != etat_lecture::lu) return {contenu.etat, contenu.raison};
    // A list too large for memory leaves the previous one in place.
    listes_precedentes precedentes(l);
    try {
        prendre_la_rechange(l);
        const texte_decode lu = decoder_unicode_et_compter(contenu.octets);
        analyser_liste(l, std::move(contenu.octets), longueur_min, lu.marques, lu.decode ? lu.fins_de_ligne + 1 : 0);
    } catch (const std::bad_alloc&) {
        contenu.octets = std::string();
        precedentes.rendre(l);
        return {etat_lecture::illisible, "m\xE9moire insuffisante"};
    }
    precedentes.mettre_en_rechange(l);
    return {etat_lecture::lu, {}};
}

void analyser_liste(listes_de_mots& l, std::string octets, std::size_t longueur_min, bool marques,
                    std::size_t lignes) {
    const bool sans_nul = lignes != 0;
    if (lignes == 0) lignes = lignes_prevues(octets);
    reserver_listes(l, lignes, octets.size());

    // The line ends and the bytes to look at come 64 at a time; the text
    // ends with a line end, which stops the last line.
    bool coupe_au_nul = false;
    const std::string_view texte = l.liste_travail.adopter(std::move(octets), lignes, sans_nul, &coupe_au_nul);
    const auto* d = reinterpret_cast<const unsigned char*>(texte.data());
    const std::size_t n = texte.size();
    analyse a(l, texte, longueur_min, marques);
    std::size_t debut = 0;
    bool a_voir = false;
    for (std::size_t b = 0; b < n; b += 64) {
        const bool entier = n - b >= 64;
        const masques m = entier ? masques_bloc(d + b) : masques_octets(d + b, n - b);
        // The text ends with a line end: nothing to look at after a last block.
        const unsigned char apres = entier && n - b > 64 ? d[b + 64] : 0;
        // The LF of a CR LF, also across blocks, ends no line of its own.
        const bool cr_avant = b > 0 && d[b - 1] == '\r';
        const std::uint64_t lf_apres_cr = m.fins & ~m.cr & ((m.cr << 1) | (cr_avant ? 1 : 0));
        std::uint64_t fins = m.fins & ~lf_apres_cr;
        std::uint64_t voir = octets_a_voir(m, marques, b == 0 || cr_avant || d[b - 1] == '\n', (apres & 0xC0) == 0x80,
                                           apres == '\r' || apres == '\n');
        // One line end after the other by clearing the lowest bit: no line
        // waits for the previous one's end to be known.
        for (; fins != 0; fins &= fins - 1) {
            const auto e = static_cast<std::size_t>(std::countr_zero(fins));
            const std::size_t fin = b + e;
            a_voir = a_voir || (voir & bits_avant(e)) != 0;
            voir &= ~bits_avant(e + 1);
            const std::size_t suite = fin + (d[fin] == '\r' && fin + 1 < n && d[fin + 1] == '\n' ? 2 : 1);
            a.ligne(debut, fin, a_voir);
            a_voir = false;
            debut = suite;
        }
        a_voir = a_voir || voir != 0;
    }
    a.finir();
    l.bilan_lecture.lignes_trop_longues = a.lignes_trop_longues();
    // Bytes after a NUL are no text.
    l.bilan_lecture.aucun_mot_lisible = l.liste_mots.count() == 0 && !a.mot_vu() && (a.contenu_vu() || coupe_au_nul);
    if (marques) l.liste_travail.remplacer_octet(hors_cp1252, remplacant_hors_cp1252);
}
