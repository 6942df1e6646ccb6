// SPDX-License-Identifier: GPL-3.0-or-later
// The history as the file will hold it, and the saves made behind the
// player's back.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "storage/enregistreur.hpp"
#include "storage/historique.hpp"
#include "support/dossier_temporaire.hpp"

namespace {

// The length argument keeps the byte after "un"; a plain literal would stop the string at the NUL.
const std::string ligne_nul("un\0deux", 7);

TEST(ModeleHistorique, CeQueChaqueFichierDevient) {
    struct cas {
        const char* nom;
        std::string contenu;
        sorte_historique sorte;
        std::size_t ligne_nul;
        std::string montre;
        std::string ecrit;  // what a save writes, a line added
    };
    // Ordinary files get CRLF after every line, for display and for saving; a lone CR also ends a
    // line, so "a\nb\r\rc" gives a, b, an empty line, c. A NUL makes the file tel_quel: its bytes
    // are saved as they were, with CRLF added only after an unfinished last line, and shown with
    // the NUL as a space.
    const cas table[] = {
        {"lignes", "a\nb\r\rc", sorte_historique::ordinaire, 0, "a\r\nb\r\n\r\nc\r\n", "a\r\nb\r\n\r\nc\r\nz\r\n"},
        {"vide", "", sorte_historique::ordinaire, 0, "", "z\r\n"},
        {"d\xE9j\xE0 " "\xE9" "crit", "a\r\nb\r\n", sorte_historique::ordinaire, 0, "a\r\nb\r\n", "a\r\nb\r\nz\r\n"},
        {"derni\xE8re ligne sans fin", "a\r\nb", sorte_historique::ordinaire, 0, "a\r\nb\r\n", "a\r\nb\r\nz\r\n"},
        {"nul gard\xE9", "x\r\n" + ligne_nul + "\nfin", sorte_historique::tel_quel, 2, "x\r\nun deux\r\nfin\r\n",
         "x\r\n" + ligne_nul + "\nfin\r\nz\r\n"},
        {"nul en t\xEAte", std::string("\0", 1), sorte_historique::tel_quel, 1, " \r\n", std::string("\0\r\nz\r\n", 6)},
        {"nul apr\xE8s une fin", "x\r\n" + std::string("\0", 1) + "\r\n", sorte_historique::tel_quel, 2, "x\r\n \r\n",
         "x\r\n" + std::string("\0", 1) + "\r\nz\r\n"},
    };
    // Each case gets a fresh folder, so no file from a previous case is seen.
    for (const cas& c : table) {
        dossier_temporaire d;
        const std::string fichier = d.chemin(nom_fichier_historique);
        ecrire_brut(fichier, c.contenu);
        historique h;
        const chargement_historique lu = h.charger(fichier);
        EXPECT_EQ(lu.sorte, c.sorte) << c.nom;
        // ligne_a_part is the one-based number of the first line kept as it is, and 0 when there
        // is none.
        EXPECT_EQ(lu.ligne_a_part, c.ligne_nul) << c.nom;
        EXPECT_EQ(lu.octet_nul, c.ligne_nul != 0) << c.nom;
        EXPECT_EQ(h.texte_a_montrer(), c.montre) << c.nom;
        EXPECT_FALSE(h.accord_requis()) << c.nom;
        h.ajouter("z");
        // octets gives the bytes a save would write, after "z" has been added as one line.
        EXPECT_EQ(*h.octets(), c.ecrit) << c.nom;
    }
}

// A line that would take the memo seconds is shown cut, and kept whole.
TEST(ModeleHistorique, LigneTropLongue) {
    dossier_temporaire d;
    // longue is one byte over the limit and juste is exactly at it, so a line of the maximum
    // length counts as ordinary.
    const std::string longue(longueur_max_ligne_historique + 1, 'a');
    const std::string juste(longueur_max_ligne_historique, 'b');
    ecrire_brut(d.chemin("h"), juste + "\r\n" + longue + "\nfin");
    historique h;
    const chargement_historique lu = h.charger(d.chemin("h"));
    EXPECT_EQ(lu.sorte, sorte_historique::tel_quel);
    EXPECT_EQ(lu.ligne_a_part, 2u);
    EXPECT_FALSE(lu.octet_nul);
    // The display keeps the long line's last bytes: substr(1) drops the first byte and the byte
    // \x85 is put after the rest. Its lone LF is shown as CRLF.
    EXPECT_EQ(h.texte_a_montrer(), juste + "\r\n" + longue.substr(1) + "\x85\r\nfin\r\n");
    h.ajouter("z");
    // The saved bytes keep the long line whole and its lone LF; only the unfinished "fin" gets its
    // CRLF.
    EXPECT_EQ(*h.octets(), juste + "\r\n" + longue + "\nfin\r\nz\r\n");
}

TEST(ModeleHistorique, AbsentIllisibleOuPasUnFichier) {
    dossier_temporaire d;
    historique h;
    // A missing file loads as an empty ordinary history that will be saved.
    EXPECT_EQ(h.charger(d.chemin("absent")).sorte, sorte_historique::ordinaire);
    EXPECT_TRUE(h.garde());

    std::filesystem::create_directory(d.chemin("dossier"));
    const chargement_historique dossier = h.charger(d.chemin("dossier"));
    EXPECT_EQ(dossier.sorte, sorte_historique::illisible);
    EXPECT_EQ(dossier.raison, "c'est un dossier");
    // An unreadable path must not be replaced without the player's consent.
    EXPECT_TRUE(h.accord_requis());

    // A FIFO and a link to it both load as aucun: nothing is saved and nothing is shown.
    ASSERT_EQ(::mkfifo(d.chemin("tube").c_str(), 0600), 0);
    std::filesystem::create_symlink(d.chemin("tube"), d.chemin("lien"));
    for (const char* nom : {"tube", "lien"}) {
        EXPECT_EQ(h.charger(d.chemin(nom)).sorte, sorte_historique::aucun) << nom;
        EXPECT_FALSE(h.garde()) << nom;
        EXPECT_EQ(h.texte_a_montrer(), "") << nom;
    }
    // The last load went through the link, and chemin_reel is the FIFO it leads to.
    EXPECT_EQ(h.chemin_reel(), d.chemin("tube"));
}

// A save under way holds the bytes it writes: a game added meanwhile changes
// a copy.
TEST(ModeleHistorique, UneSauvegardeGardeSesOctets) {
    dossier_temporaire d;
    ecrire_brut(d.chemin("h"), "a\r\n");
    historique h;
    h.charger(d.chemin("h"));
    // tenus stands for a save in progress. ajouter must leave the string it points to unchanged.
    const std::shared_ptr<const std::string> tenus = h.octets();
    h.ajouter("b");
    EXPECT_EQ(*tenus, "a\r\n");
    EXPECT_EQ(*h.octets(), "a\r\nb\r\n");
}

// Whatever a line holds, it stays one line: a line end or a NUL inside,
// from a game's line or from the memo, becomes a space; a game's line
// stays byte for byte.
TEST(ModeleHistorique, UneLigneResteUneLigne) {
    struct cas {
        const char* nom;
        std::string ligne, ecrit;
    };
    // Tabs and a non-ASCII byte are ordinary content and must stay as they are.
    const std::string partie = "<chat>=4        \tgagn\xE9\t4 ok\t0 faux";
    // CR LF inside a line becomes two spaces, one for each byte. An empty line still writes its
    // CRLF.
    const cas table[] = {
        {"une partie", partie, partie + "\r\n"},
        {"LF", "<ch\nat>=5", "<ch at>=5\r\n"},
        {"CR", "<ch\rat>=5", "<ch at>=5\r\n"},
        {"CR LF", "<ch\r\nat>=6", "<ch  at>=6\r\n"},
        {"NUL", ligne_nul, "un deux\r\n"},
        {"vide", "", "\r\n"},
    };
    // Each line goes in both ways, one at a time and through a replacing memo, and both must give
    // the same bytes.
    for (const cas& c : table) {
        historique ajoutee;
        // "avant" comes first, so the tested line is never at the start of the file.
        ajoutee.ajouter("avant");
        ajoutee.ajouter(c.ligne);
        EXPECT_EQ(*ajoutee.octets(), "avant\r\n" + c.ecrit) << c.nom;

        liste_textes memo;
        memo.ajouter("avant");
        memo.ajouter(c.ligne);
        historique remplacee;
        remplacee.remplacer(memo);
        EXPECT_EQ(*remplacee.octets(), "avant\r\n" + c.ecrit) << c.nom;
    }
}

TEST(ModeleHistorique, LeMemoModifie) {
    dossier_temporaire d;
    liste_textes memo;
    memo.ajouter("tap\xE9");
    memo.ajouter("e");

    ecrire_brut(d.chemin("h"), "a\r\n");
    historique ordinaire;
    ordinaire.charger(d.chemin("h"));
    // On an ordinary history, remplacer takes effect at once and drops the old line.
    ordinaire.remplacer(memo);
    EXPECT_FALSE(ordinaire.accord_requis());
    EXPECT_EQ(*ordinaire.octets(), "tap\xE9\r\ne\r\n");

    // Replacing bytes kept whole would cut them: the player decides.
    ecrire_brut(d.chemin("n"), ligne_nul);
    historique tel_quel;
    tel_quel.charger(d.chemin("n"));
    tel_quel.remplacer(memo);
    // The tel_quel history already holds the memo's bytes, but asks for agreement until
    // accepter_remplacement is called.
    EXPECT_TRUE(tel_quel.accord_requis());
    tel_quel.accepter_remplacement();
    EXPECT_FALSE(tel_quel.accord_requis());
    EXPECT_EQ(*tel_quel.octets(), "tap\xE9\r\ne\r\n");

    // lignes counts the two memo lines.
    EXPECT_EQ(tel_quel.lignes().count(), 2u);
    tel_quel.vider();
    EXPECT_EQ(*tel_quel.octets(), "");
}

// Nothing but a regular file is replaced, through a link or not, root or not.
TEST(EcritureAtomique, JamaisQuUnFichierOrdinaire) {
    dossier_temporaire d;
    ASSERT_EQ(::mkfifo(d.chemin("tube").c_str(), 0600), 0);
    std::filesystem::create_symlink(d.chemin("tube"), d.chemin("lien"));
    std::filesystem::create_directory(d.chemin("dossier"));
    for (const char* nom : {"tube", "lien", "dossier"}) {
        // The atomic write must refuse a FIFO, a link to it and a folder, and give a reason each
        // time.
        const resultat_ecriture e = ecrire_fichier_atomique(d.chemin(nom), "x");
        EXPECT_FALSE(e.reussi) << nom;
        EXPECT_FALSE(e.raison.empty()) << nom;
    }
    // stat follows the link, so this checks that the FIFO itself is still there.
    struct stat st {};
    ASSERT_EQ(::stat(d.chemin("tube").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(std::filesystem::is_symlink(d.chemin("lien")));
    EXPECT_TRUE(std::filesystem::is_directory(d.chemin("dossier")));
    // Only the folder's own entries: no temporary left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.chemin("")), {}), 3);
}

TEST(Enregistreur, ChaqueSauvegardeArriveDansLOrdre) {
    dossier_temporaire d;
    const std::string fichier = d.chemin("mem_1.txt");
    // The long text is 10 bytes over the threshold, so it is saved in the background and not at
    // once.
    const std::string long_texte(enregistreur::seuil_arriere_plan + 10, 'x');
    {
        enregistreur e;
        e.enregistrer(fichier, std::make_shared<const std::string>("court"));
        EXPECT_EQ(lire_brut(fichier), "court");  // at once
        e.enregistrer(fichier, std::make_shared<const std::string>(long_texte));
        e.attendre();
        EXPECT_EQ(lire_brut(fichier), long_texte);
        // A short save after a long one is not overtaken by it.
        e.enregistrer(fichier, std::make_shared<const std::string>(long_texte + "y"));
        e.enregistrer(fichier, std::make_shared<const std::string>("fin"));
        // "fin" is on disk right after its call, while a long save was still pending. So a short
        // save runs only once earlier saves are done, and an older save never overwrites it.
        EXPECT_EQ(lire_brut(fichier), "fin");
        // This long save is left running. Leaving the block must finish it, as the check after the
        // block shows.
        e.enregistrer(fichier, std::make_shared<const std::string>(long_texte + "z"));
    }
    EXPECT_EQ(lire_brut(fichier), long_texte + "z");  // the last one, finished before the end
}

}  // namespace
