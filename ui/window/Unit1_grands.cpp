// SPDX-License-Identifier: GPL-3.0-or-later
// Large text: where each control goes while it is on. The play fills the
// window at 1.5; the lists, the options, the extracts and the history wait
// in "Réglages et historique", opened from the menu.
#include "ui/window/Unit1.hpp"

#include <QAction>

#include "ui/window/grands_caracteres.hpp"

std::vector<place_en_grand> TForm1::disposition_en_grand() const
{
    using enum ou_en_grand;
    using enum ancrage;
    return {
        // The play, in the window's coordinates (1394 × 802).
        {Label5, fenetre, centre, {0, 4, 0, 0}},
        {Label_definition, fenetre, centre, {0, 76, 0, 0}},
        {Label_masque, fenetre, centre, {0, 136, 0, 0}},
        {Label11, fenetre, centre, {0, 254, 0, 0}},
        {Label4, fenetre, fixe, {40, 292, 0, 0}},
        {Label10, fenetre, fixe, {40, 344, 0, 0}},
        {Label3, fenetre, fixe, {400, 344, 0, 0}},
        {PanelAlphabet, fenetre, fixe, {40, 400, 960, 330}},
        {Label_indice, fenetre, fixe, {40, 746, 0, 0}},
        {Dessin_pendu, fenetre, fixe, {1080, 292, 204, 195}},
        {Panel_tirage_new_mot, fenetre, fixe, {1040, 505, 255, 62}},
        {Button_indice, fenetre, fixe, {1040, 585, 170, 45}},
        {Champ_proposition, fenetre, fixe, {1040, 645, 334, 45}},
        {Label_mot_a_deviner, fenetre, fixe, {1040, 700, 0, 0}},
        {Label2, fenetre, fixe, {1040, 700, 0, 0}},
        {Button_quitter, fenetre, fixe, {1040, 740, 160, 45}},
        {Menu_principal->bouton(), fenetre, fixe, {1214, 740, 160, 45}},
        {Panel1, fenetre, fixe, {40, 64, 1314, 680}},
        // The rest, in the dialog's pixels: the list and its extracts, the
        // options, the title and the counts, the history. The list's name
        // runs on to the right, over nothing up to the history's column.
        {Label16, reglages, fixe, {20, 20, 0, 0}},
        {Label15, reglages, fixe, {20, 60, 0, 0}},
        {SpeedButton1, reglages, fixe, {20, 105, 359, 45}},
        {Label14, reglages, fixe, {20, 160, 0, 0}},
        {Button2, reglages, fixe, {20, 200, 359, 45}},
        {Button3, reglages, fixe, {20, 255, 359, 45}},
        {RadioGroup_longueur_mot, reglages, fixe, {20, 315, 255, 158}},
        {RadioGroup_nb_essais, reglages, fixe, {20, 485, 255, 174}},
        {Label1, reglages, fixe, {400, 110, 0, 0}},
        {Label8, reglages, fixe, {400, 180, 0, 0}},
        {Label6, reglages, fixe, {580, 180, 0, 0}},
        {Label9, reglages, fixe, {400, 230, 0, 0}},
        {Label7, reglages, fixe, {580, 230, 0, 0}},
        {Button_web_mot, reglages, fixe, {660, 20, 518, 50}},
        {Button1, reglages, fixe, {660, 80, 518, 50}},
        {Label17, reglages, fixe, {660, 140, 0, 0}},
        {Memo1, reglages, fixe, {660, 170, 518, 422}},
        {Button_statistiques, reglages, fixe, {660, 605, 518, 50}},
        {Label18, reglages, fixe, {20, 675, 0, 0}},
        {Label13, reglages, fixe, {660, 675, 0, 0}},
        {Panel2, reglages, fixe, {20, 20, 1141, 589}},
    };
}

void TForm1::mettre_en_grand()
{
    if (!grands_) grands_ = std::make_unique<DispositionEnGrand>(*this);
    if (preferences_.grands_caracteres)
        grands_->grossir(disposition_en_grand());
    else
        grands_->revenir();
    if (QAction* a = Menu_principal->article("Reglages_et_historique")) a->setEnabled(preferences_.grands_caracteres);
}

void TForm1::Reglages_et_historiqueClick()
{
    if (!grands_ || !grands_->active()) return;
    grands_->reglages()->show();
    grands_->reglages()->raise();
    grands_->reglages()->activateWindow();
}

QDialog* TForm1::reglages_et_historique() const { return grands_ ? grands_->reglages() : nullptr; }
