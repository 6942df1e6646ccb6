// SPDX-License-Identifier: GPL-3.0-or-later
#include "export_classe.hpp"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <set>

#include "core/codage.hpp"

namespace {

std::string guillemets(std::string_view s) { return std::string("«\u00A0").append(s).append("\u00A0»"); }

std::string champ_csv(std::string_view s) {
    if (s.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(s);
    std::string r = "\"";
    for (const char c : s) {
        if (c == '"') r += '"';
        r += c;
    }
    return r += '"';
}

std::string xml(std::string_view s) {
    std::string r;
    for (const char c : s) {
        switch (c) {
            case '&': r += "&amp;"; break;
            case '<': r += "&lt;"; break;
            case '>': r += "&gt;"; break;
            case '"': r += "&quot;"; break;
            default:
                // XML 1.0 has no room for the other control characters.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
                    r += ' ';
                else
                    r += c;
        }
    }
    return r;
}

bool nombre(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string contenu_ods(const std::vector<std::vector<std::string>>& lignes) {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\">"
        "<office:body><office:spreadsheet><table:table table:name=\"Parties\">";
    for (const auto& ligne : lignes) {
        x += "<table:table-row>";
        for (const std::string& c : ligne) {
            if (nombre(c) && &ligne != &lignes.front())
                x += "<table:table-cell office:value-type=\"float\" office:value=\"" + c + "\">";
            else
                x += "<table:table-cell office:value-type=\"string\">";
            x += "<text:p>" + xml(c) + "</text:p></table:table-cell>";
        }
        x += "</table:table-row>";
    }
    return x + "</table:table></office:spreadsheet></office:body></office:document-content>\n";
}

constexpr std::string_view type_ods = "application/vnd.oasis.opendocument.spreadsheet";

std::string manifeste_ods() {
    return std::string(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
               "manifest:version=\"1.2\">"
               "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" manifest:media-type=\"") +
           std::string(type_ods) +
           "\"/><manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
           "</manifest:manifest>\n";
}

struct fermer_source {
    void operator()(zip_source_t* s) const { zip_source_free(s); }
};

std::string raison_zip(zip_error_t* e) {
    std::string r = zip_error_strerror(e);
    zip_error_fini(e);
    return r;
}

bool ajouter(zip_t* z, const char* nom, const std::string& octets, bool sans_compression) {
    zip_source_t* s = zip_source_buffer(z, octets.data(), octets.size(), 0);
    if (!s) return false;
    const zip_int64_t i = zip_file_add(z, nom, s, ZIP_FL_ENC_UTF_8);
    if (i < 0) {
        zip_source_free(s);
        return false;
    }
    // The fastest deflate: a class's content is megabytes of repeated tags,
    // which it still shrinks tenfold, in a fraction of the default's time.
    return zip_set_file_compression(z, static_cast<zip_uint64_t>(i), sans_compression ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                    sans_compression ? 0 : 1) == 0;
}

std::string extension(const std::string& fichier) {
    const std::size_t point = fichier.rfind('.');
    const std::size_t sep = fichier.rfind(separateur_chemin);
    if (point == std::string::npos || (sep != std::string::npos && point < sep)) return {};
    std::string e = fichier.substr(point);
    for (char& c : e)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return e;
}

}  // namespace

parties_lues parties_de_la_classe(const classe& c) {
    parties_lues lues;
    for (const eleve& e : c.eleves()) {
        const std::string fichier = c.fichier_de(e, nom_journal_eleve);
        const contenu_fichier lu = lire_fichier(fichier);
        if (lu.etat == etat_lecture::illisible) {
            lues.avertissements.push_back("Les parties de " + guillemets(e.nom) + ", " + guillemets(fichier) +
                                          ", n'ont pas pu être lues\u00A0: " + cp1252_vers_utf8(lu.raison) + ".");
            continue;
        }
        const journal_lu j = lire_journal(lu.octets);
        if (j.lignes_ignorees)
            lues.avertissements.push_back("Le fichier " + guillemets(fichier) + " a " +
                                          std::to_string(j.lignes_ignorees) +
                                          "\u00A0lignes abîmées, laissées de côté.");
        for (const partie_de_classe& p : j.parties) lues.parties.push_back({e.nom, p});
    }
    return lues;
}

std::vector<ligne_tableau> tableau_de_la_classe(const classe& c, const std::vector<partie_d_eleve>& parties) {
    std::vector<ligne_tableau> t;
    for (const eleve& e : c.eleves()) {
        ligne_tableau l;
        l.eleve = e.nom;
        std::vector<partie_de_classe> siennes;
        for (const partie_d_eleve& p : parties) {
            if (p.eleve != e.nom) continue;
            ++l.parties;
            l.gagnees += p.partie.gagnee;
            l.rates += p.partie.rates;
            l.indices += p.partie.indices;
            l.derniere = std::max(l.derniere, p.partie.date);
            siennes.push_back(p.partie);
        }
        l.a_revoir = mots_a_revoir(siennes);
        t.push_back(std::move(l));
    }
    return t;
}

std::vector<partie_d_eleve> parties_filtrees(const std::vector<partie_d_eleve>& parties, const filtre_tableau& f) {
    std::vector<partie_d_eleve> gardees;
    for (const partie_d_eleve& p : parties) {
        // The journal's dates begin with the day, so that they compare as text.
        const std::string_view jour = std::string_view(p.partie.date).substr(0, 10);
        if (!f.liste.empty() && p.partie.liste != f.liste) continue;
        if (!f.du.empty() && jour < f.du) continue;
        if (!f.au.empty() && jour > f.au) continue;
        gardees.push_back(p);
    }
    return gardees;
}

std::vector<std::string> listes_jouees(const std::vector<partie_d_eleve>& parties) {
    std::set<std::string> listes;
    for (const partie_d_eleve& p : parties) listes.insert(p.partie.liste);
    return {listes.begin(), listes.end()};
}

std::vector<std::vector<std::string>> lignes_d_export(const std::vector<partie_d_eleve>& parties) {
    std::vector<std::vector<std::string>> lignes = {{"Date et heure", "Élève", "Liste", "Mot", "Résultat",
                                                     "Lettres trouvées", "Lettres ratées", "Indices",
                                                     "Nombre de tentatives"}};
    for (const partie_d_eleve& p : parties) {
        const partie_de_classe& g = p.partie;
        // A list's name is the system's bytes: shown as they are when UTF-8.
        const std::string liste = utf8_valide(g.liste) ? g.liste : cp1252_vers_utf8(g.liste);
        lignes.push_back({g.date, p.eleve, liste, cp1252_vers_utf8(g.mot), g.gagnee ? "gagné" : "perdu",
                          std::to_string(g.reussis), std::to_string(g.rates), std::to_string(g.indices),
                          cp1252_vers_utf8(libelle_regle(g.regle))});
    }
    return lignes;
}

std::string texte_csv(const std::vector<std::vector<std::string>>& lignes) {
    std::string s = "\xEF\xBB\xBF";
    for (const auto& ligne : lignes) {
        for (std::size_t i = 0; i < ligne.size(); ++i) {
            if (i) s += ';';
            s += champ_csv(ligne[i]);
        }
        s += "\r\n";
    }
    return s;
}

octets_ods document_ods(const std::vector<std::vector<std::string>>& lignes) {
    zip_error_t erreur;
    zip_error_init(&erreur);
    std::unique_ptr<zip_source_t, fermer_source> tampon(zip_source_buffer_create(nullptr, 0, 0, &erreur));
    if (!tampon) return {{}, raison_zip(&erreur)};
    zip_t* z = zip_open_from_source(tampon.get(), ZIP_TRUNCATE, &erreur);
    if (!z) return {{}, raison_zip(&erreur)};
    // The archive is the buffer's until zip_close; the buffer then holds it.
    zip_source_keep(tampon.get());
    const std::string type(type_ods), contenu = contenu_ods(lignes), manifeste = manifeste_ods();
    // The type first and stored, so that a reader knows it by its first bytes.
    const bool ajoute = ajouter(z, "mimetype", type, true) && ajouter(z, "content.xml", contenu, false) &&
                        ajouter(z, "META-INF/manifest.xml", manifeste, false);
    if (!ajoute || zip_close(z) != 0) {
        std::string r = zip_strerror(z);
        zip_discard(z);
        return {{}, r};
    }
    zip_stat_t st;
    if (zip_source_stat(tampon.get(), &st) != 0 || zip_source_open(tampon.get()) != 0)
        return {{}, zip_error_strerror(zip_source_error(tampon.get()))};
    std::string octets(static_cast<std::size_t>(st.size), '\0');
    const zip_int64_t lus = zip_source_read(tampon.get(), octets.data(), octets.size());
    zip_source_close(tampon.get());
    if (lus != static_cast<zip_int64_t>(octets.size())) return {{}, "archive incomplète"};
    return {std::move(octets), {}};
}

resultat_export exporter_classe(const classe& c, const std::string& fichier) {
    const std::string ext = extension(fichier);
    if (ext != ".csv" && ext != ".ods")
        return {false, "Le fichier " + guillemets(fichier) + " doit finir par «\u00A0.csv\u00A0» ou «\u00A0.ods\u00A0»."};
    const parties_lues lues = parties_de_la_classe(c);
    const auto lignes = lignes_d_export(lues.parties);
    std::string octets;
    if (ext == ".csv") {
        octets = texte_csv(lignes);
    } else {
        octets_ods ods = document_ods(lignes);
        if (ods.octets.empty())
            return {false, "Le fichier " + guillemets(fichier) + " n'a pas pu être fait\u00A0: " + ods.raison + "."};
        octets = std::move(ods.octets);
    }
    const resultat_ecriture r = ecrire_fichier_atomique(fichier, octets);
    if (!r.reussi)
        return {false, "Le fichier " + guillemets(fichier) + " n'a pas pu être écrit\u00A0: " +
                           cp1252_vers_utf8(r.raison) + "."};
    std::string m;
    for (const std::string& a : lues.avertissements) m.append(m.empty() ? "" : "\n").append(a);
    return {true, m};
}
