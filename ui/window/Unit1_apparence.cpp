// SPDX-License-Identifier: GPL-3.0-or-later
// The high-contrast look: laid over the design's colours, which the
// handlers go on setting beneath it and which come back when it is off.
#include "ui/window/Unit1.hpp"

namespace {

// The grey of a greyed control, dark enough on white and on the buttons.
const QColor texte_grise_contraste(70, 70, 70);
const QColor selection_contraste(0, 0, 128);

}  // namespace

void TForm1::contraster()
{
    const bool actif = preferences_.contraste_eleve;
    const palette_contraste& c = contraste_eleve();
    QPalette p = palette();
    if (actif) {
        p.setColor(QPalette::Window, c.fond);
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(QPalette::Disabled, role, texte_grise_contraste);
        p.setColor(QPalette::Highlight, selection_contraste);
    } else {
        const QPalette classique = palette_classique();
        p.setColor(QPalette::Window, couleur_qt(couleur_));
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Highlight})
            for (const auto groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                p.setColor(groupe, role, classique.color(groupe, role));
    }
    setPalette(p);
    const auto imposees = actif ? std::optional(Etiquette::couleurs_imposees{c.texte, c.fond}) : std::nullopt;
    for (Etiquette* e : findChildren<Etiquette*>()) e->imposerCouleurs(imposees);
    // The panels that hold captions or tiles show the look's background.
    const auto fond = actif ? std::optional(aspect_contraste{c.fond, c.texte, QColor()}) : std::nullopt;
    for (Panneau* panneau : {PanelAlphabet, Panel2, Panel1}) panneau->imposerAspect(fond);
    Dessin_pendu->poserEncre(actif ? c.texte : QColor());
    contraster_bandeau();
    for (int i = 0; i < tuiles().size(); ++i) contraster_tuile(i);
}

void TForm1::contraster_tuile(int tuile)
{
    Panneau* t = tuiles().value(tuile);
    if (!t) return;
    if (!preferences_.contraste_eleve) {
        t->imposerAspect(std::nullopt);
        return;
    }
    t->imposerAspect(contraste_eleve().tuile(etat_de_tuile(tuile)));
}

void TForm1::contraster_bandeau()
{
    if (!preferences_.contraste_eleve) {
        Label5->imposerCouleurs(std::nullopt);
        return;
    }
    const palette_contraste& c = contraste_eleve();
    if (!bandeau_gagne_)
        Label5->imposerCouleurs(Etiquette::couleurs_imposees{c.texte, c.fond});
    else if (*bandeau_gagne_)
        Label5->imposerCouleurs(Etiquette::couleurs_imposees{c.texte_gagne, c.fond_gagne});
    else
        Label5->imposerCouleurs(Etiquette::couleurs_imposees{c.texte_perdu, c.fond_perdu});
}

// A tile is played once greyed; the game says how.
etat_tuile TForm1::etat_de_tuile(int tuile) const
{
    const Panneau* t = tuiles().value(tuile);
    if (!t || t->isEnabled()) return etat_tuile::a_jouer;
    const partie& p = seance_.partie();
    const char lettre = lettre_de_tuile(tuile, p.liste_minuscule());
    if (p.lettre_par_indice(lettre)) return etat_tuile::donnee;
    return p.lettres_fausses().find(lettre) != std::string::npos ? etat_tuile::ratee : etat_tuile::reussie;
}
