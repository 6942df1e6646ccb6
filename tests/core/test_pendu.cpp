// SPDX-License-Identifier: GPL-3.0-or-later
// How far the hanged man has got, from the game's tries and misses.
#include <gtest/gtest.h>

#include <string>

#include "core/pendu.hpp"

namespace {

// A rule, a word length, a number of misses, and the drawing expected from them.
struct cas_etape {
    regle_essais regle;
    std::size_t longueur;
    int rates;
    int etapes;
    aspect_pendu aspect;
};

void PrintTo(const cas_etape& c, std::ostream* o) {
    *o << "regle " << static_cast<int>(c.regle) << ", " << c.longueur << " lettres, " << c.rates << " rates";
}

// A word of 'a's, missed with the letters from 'z' down.
partie partie_ratee(const cas_etape& c) {
    const std::string mot(c.longueur, 'a');
    partie p;
    p.changer_de_liste(mot, true);
    p.commencer(mot, c.regle);
    for (int i = 0; i < c.rates; ++i) p.jouer(static_cast<char>('z' - i));
    return p;
}

class EtapeDuPendu : public testing::TestWithParam<cas_etape> {};

TEST_P(EtapeDuPendu, SuitLesRatesSelonLesEssais) {
    const cas_etape& c = GetParam();
    const partie p = partie_ratee(c);
    ASSERT_EQ(p.nb_rates(), c.rates);
    const dessin_pendu d = dessin_de_la_partie(p);
    EXPECT_EQ(d.etapes, c.etapes);
    EXPECT_EQ(d.aspect, c.aspect);
    EXPECT_EQ(d.rates, c.rates);
    EXPECT_EQ(d.sans_limite, c.regle == regle_essais::sans_limite);
}

using enum regle_essais;
constexpr auto en_cours = aspect_pendu::en_cours;
constexpr auto pendu = aspect_pendu::pendu;
// The cases fit 10 × misses / tries rounded up. With 7 tries, 3 misses give 30 / 7 ≈ 4.3, drawn as
// 5. With 3 tries, 2 misses give 6.7, drawn as 7. With 12 tries, 11 misses give 9.2, which would
// round to 10 but is held at 9.
INSTANTIATE_TEST_SUITE_P(
    Regles, EtapeDuPendu,
    testing::Values(
        // 5 lives: two pieces a miss.
        cas_etape{cinq_vies, 4, 0, 0, en_cours}, cas_etape{cinq_vies, 4, 1, 2, en_cours},
        cas_etape{cinq_vies, 4, 3, 6, en_cours}, cas_etape{cinq_vies, 4, 4, 8, en_cours},
        cas_etape{cinq_vies, 4, 5, 10, pendu},
        // 7 lives: rounded up, so every miss shows.
        cas_etape{sept_vies, 4, 1, 2, en_cours}, cas_etape{sept_vies, 4, 3, 5, en_cours},
        cas_etape{sept_vies, 4, 6, 9, en_cours}, cas_etape{sept_vies, 4, 7, 10, pendu},
        // One letter is granted 3 tries.
        cas_etape{nombre_de_lettres, 1, 1, 4, en_cours}, cas_etape{nombre_de_lettres, 1, 2, 7, en_cours},
        cas_etape{nombre_de_lettres, 1, 3, 10, pendu},
        // Ten tries: one piece a miss.
        cas_etape{nombre_de_lettres, 10, 1, 1, en_cours}, cas_etape{nombre_de_lettres, 10, 9, 9, en_cours},
        // 12 and 25 tries: the last piece waits for the last try.
        cas_etape{nombre_de_lettres, 12, 1, 1, en_cours}, cas_etape{nombre_de_lettres, 12, 11, 9, en_cours},
        cas_etape{nombre_de_lettres, 12, 12, 10, pendu}, cas_etape{lettres_et_demie, 17, 1, 1, en_cours},
        cas_etape{lettres_et_demie, 17, 12, 5, en_cours}, cas_etape{lettres_et_demie, 17, 24, 9, en_cours},
        cas_etape{lettres_et_demie, 17, 25, 10, pendu},
        // Unlimited: the gallows alone, whatever the misses.
        cas_etape{sans_limite, 4, 0, 0, en_cours}, cas_etape{sans_limite, 4, 7, 0, en_cours},
        cas_etape{sans_limite, 4, 24, 0, en_cours}));

// Zero in either argument draws nothing. A default partie gives a default drawing.
TEST(EtapeDuPendu, SansEssaiNiRateRienNEstDessine) {
    EXPECT_EQ(etape_du_pendu(0, 0), 0);
    EXPECT_EQ(etape_du_pendu(3, 0), 0);
    EXPECT_EQ(etape_du_pendu(0, 5), 0);
    EXPECT_EQ(dessin_de_la_partie(partie{}), dessin_pendu{});
}

TEST(EtapeDuPendu, UnePartieJoueeApresSaFinResteComplete) {
    // More misses than the game allowed still give 10 pieces and no more.
    EXPECT_EQ(etape_du_pendu(30, 25), 10);
}

// Under cinq_vies, one miss draws 2 pieces. Winning keeps those 2 and changes only the aspect.
TEST(EtapeDuPendu, UnePartieGagneeLibereLePenduALEtapeAtteinte) {
    partie p;
    p.changer_de_liste("chat", true);
    p.commencer("chat", cinq_vies);
    for (char c : std::string("zcha")) p.jouer(c);
    ASSERT_EQ(p.jouer('t'), resultat_coup::gagne);
    const dessin_pendu d = dessin_de_la_partie(p);
    EXPECT_EQ(d.aspect, aspect_pendu::libere);
    EXPECT_EQ(d.etapes, 2);
    EXPECT_EQ(d.rates, 1);
}

// A word completed by the 26th tile is lost, with tries to spare.
TEST(EtapeDuPendu, UnePartiePerdueFauteDeTuilesEstComplete) {
    // The 24 misses c to z, then 'a' as the 25th tile, make 'b' the 26th tile, which loses. The
    // drawing is full at 10 even though sans_limite otherwise draws nothing.
    partie p;
    p.changer_de_liste("ab", true);
    p.commencer("ab", sans_limite);
    for (char c = 'c'; c <= 'z'; ++c) p.jouer(c);
    p.jouer('a');
    ASSERT_EQ(p.jouer('b'), resultat_coup::perdu);
    const dessin_pendu d = dessin_de_la_partie(p);
    EXPECT_EQ(d.aspect, aspect_pendu::pendu);
    EXPECT_EQ(d.etapes, 10);
    EXPECT_TRUE(d.sans_limite);
    EXPECT_EQ(d.rates, 24);
}

// The braces give the fields in order: aspect, sans_limite, stages, misses. The singular word is
// used for 0 and 1 and the plural from 2. Under sans_limite the text names the empty gallows and
// the misses, except when lost, where it gives the stages and then the misses.
TEST(DescriptionDuPendu, DitLEtapeEtLIssue) {
    struct {
        dessin_pendu dessin;
        std::string attendu;
    } const cas[] = {
        {{aspect_pendu::en_cours, false, 4, 2}, "pendu : 4 \xE9tapes sur 10"},
        {{aspect_pendu::en_cours, false, 1, 1}, "pendu : 1 \xE9tape sur 10"},
        {{aspect_pendu::en_cours, false, 0, 0}, "pendu : 0 \xE9tape sur 10"},
        {{aspect_pendu::pendu, false, 10, 5}, "pendu : 10 \xE9tapes sur 10, partie perdue"},
        {{aspect_pendu::libere, false, 2, 1},
         "pendu : 2 \xE9tapes sur 10, partie gagn\xE9" "e, le pendu est lib\xE9r\xE9"},
        {{aspect_pendu::en_cours, true, 0, 1}, "pendu : potence vide, 1 lettre rat\xE9" "e"},
        {{aspect_pendu::en_cours, true, 0, 7}, "pendu : potence vide, 7 lettres rat\xE9" "es"},
        {{aspect_pendu::libere, true, 0, 3},
         "pendu : potence vide, 3 lettres rat\xE9" "es, partie gagn\xE9" "e, le pendu est lib\xE9r\xE9"},
        {{aspect_pendu::pendu, true, 10, 24}, "pendu : 10 \xE9tapes sur 10, 24 lettres rat\xE9" "es, partie perdue"},
    };
    for (const auto& c : cas) EXPECT_EQ(description_du_pendu(c.dessin), c.attendu);
}

}  // namespace
