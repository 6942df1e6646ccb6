// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands added around the game: the day's word, printing the
// list and opening the shipped lists. Kept apart from Unit1.cpp, whose
// handlers only call into here.
#include <QAction>
#include <QEventLoop>
#include <QPushButton>

#include <cerrno>
#include <new>
#include <system_error>
#include <thread>

#include "Unit1.hpp"
#include "bureau.hpp"
#include "impression.hpp"
#include "lists/liste_mots.hpp"
#include "partage_mot_du_jour.hpp"
#include "storage/emplacements.hpp"
#include "texte_qt.hpp"

namespace {

// Settings line 8, among lines 6 to 10.
constexpr std::size_t ligne_du_jour = 2;

}  // namespace

jour_calendaire TForm1::jour_du_joueur() const { return horloge_ ? horloge_() : aujourd_hui(); }

void TForm1::lire_etat_du_jour()
{
    etat_du_jour_ = lire_mot_du_jour(lignes_reservees_[ligne_du_jour]);
    copier_du_jour_->setEnabled(deja_joue(etat_du_jour_, jour_du_joueur()));
}

// The line as read stays byte for byte, whatever the preferences wrote
// there, until the day's state changes.
void TForm1::ecrire_ligne_du_jour(lignes_reservees& lignes) const
{
    const std::string& lue = lignes_reservees_[ligne_du_jour];
    lignes[ligne_du_jour] = lire_mot_du_jour(lue) == etat_du_jour_ ? lue : ligne_mot_du_jour(etat_du_jour_);
}

namespace {

// The reading runs on a thread of its own while the window keeps painting;
// the player's input waits for it. None when the program is quitting.
std::optional<resultat_lecture> lire_en_arriere_plan(const std::function<resultat_lecture()>& lire)
{
    resultat_lecture r;
    QEventLoop boucle;
    bool arrivee = false;
    std::thread fil;
    try {
        fil = std::thread([&] {
            try {
                r = lire();
            } catch (const std::bad_alloc&) {
                r = {etat_lecture::illisible, raison_erreur(ENOMEM)};
            }
            QMetaObject::invokeMethod(&boucle, [&] {
                arrivee = true;
                boucle.quit();
            }, Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        return lire();  // no thread to be had
    }
    boucle.exec(QEventLoop::ExcludeUserInputEvents);
    fil.join();
    if (!arrivee) return std::nullopt;
    return r;
}

QString liste_du_jour_illisible(const std::string& chemin, const resultat_lecture& r)
{
    if (r.etat == etat_lecture::absent)
        return QStringLiteral("La liste de mots\n<%1>\nn'existe plus : pas de mot du jour.").arg(chemin_affiche(chemin));
    return QStringLiteral("La liste de mots\n<%1>\nn'a pas pu être relue : %2.\n\nPas de mot du jour.")
        .arg(chemin_affiche(chemin), en_qt(r.raison));
}

}  // namespace

// The list in play, whole: the session's own words when the length option
// keeps them all (entiere stays empty), the same file read again otherwise.
// False, once said why, when that reading fails: never another list's word.
bool TForm1::lire_la_liste_du_jour(std::optional<listes_de_mots>& entiere)
{
    const std::string& chemin = seance_.chemin_des_mots();
    const std::size_t tous = longueur_minimale(0);
    if (chemin.empty() || longueur_minimale(RadioGroup_longueur_mot->itemIndex()) == tous) return true;
    const lecture_du_jour lire = lecture_du_jour_ ? lecture_du_jour_ : [tous](listes_de_mots& l, const std::string& c) {
        return lire_liste(l, c, tous);
    };
    listes_de_mots l;
    curseur_sablier();
    Panel1->show();
    const std::optional<resultat_lecture> r = lire_en_arriere_plan([&] { return lire(l, chemin); });
    curseur_fleche();
    Panel1->hide();
    if (!r) return false;
    if (r->etat != etat_lecture::lu) {
        avertir(this, liste_du_jour_illisible(chemin, *r));
        return false;
    }
    entiere = std::move(l);
    return true;
}

void TForm1::Mot_du_jourClick()
{
    const jour_calendaire jour = jour_du_joueur();
    switch (partie_du_jour_.demander(jour)) {
        case demande_du_jour::resultat_a_montrer: montrer_resultat_du_jour(); return;
        case demande_du_jour::deja_en_cours: return;
        case demande_du_jour::a_jouer: break;
    }
    // Every player of the list gets the same word, whatever their length option.
    std::optional<listes_de_mots> entiere;
    if (!lire_la_liste_du_jour(entiere)) return;
    if (!partie_du_jour_.jouer(jour, entiere ? &*entiere : nullptr))
        message_simple(this, QStringLiteral("La liste n'a aucun mot : pas de mot du jour."));
}

void TForm1::montrer_resultat_du_jour()
{
    const jour_calendaire jour = *etat_du_jour_.dernier_jour;
    const QString texte = texte_a_partager(jour, etat_du_jour_.resultat);
    DialogueMessage d(this, QStringLiteral("Trilvane : mot du jour"),
                      QStringLiteral("Le mot du jour est déjà joué aujourd'hui.\n\n") + texte, icone::information, 400);
    d.ajouterBouton(QStringLiteral("Copier le résultat"), 1);
    d.ajouterBouton(QStringLiteral("Fermer"), 2);
    d.disposerBoutons();
    d.setResultatEchap(2);
    d.setResultatFermeture(2);
    if (d.executer() == 1) copier_le_resultat(jour, etat_du_jour_.resultat);
}

void TForm1::Copier_resultat_du_jourClick()
{
    if (etat_du_jour_.dernier_jour) copier_le_resultat(*etat_du_jour_.dernier_jour, etat_du_jour_.resultat);
}

// The list's name, or the extract's, as the print's title and file name.
QString TForm1::nom_a_imprimer() const
{
    const QString liste = nom_qt(seance_.nom_liste());
    return seance_.mode_extrait() ? QStringLiteral("extrait de ") + liste : liste;
}

void TForm1::Imprimer_la_listeClick()
{
    const auto entrees = entrees_de_la_liste(seance_.listes(), seance_.mode_extrait());
    imprimer_avec_dialogue(this, titre_de_liste(nom_a_imprimer(), entrees.size()), entrees);
}

void TForm1::Enregistrer_en_pdfClick()
{
    const auto entrees = entrees_de_la_liste(seance_.listes(), seance_.mode_extrait());
    enregistrer_pdf_avec_dialogue(this, nom_a_imprimer(), titre_de_liste(nom_a_imprimer(), entrees.size()), entrees);
}

void TForm1::Listes_fourniesClick()
{
    choisir_une_liste(nom_qt(emplacements_pour(nom_systeme(chemin_programme_)).dossier_listes));
}
