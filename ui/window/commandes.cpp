// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/commandes.hpp"

namespace {

// Builds the window's table of commands, each with a text, shortcut, menu group, help and
// callback, and finds the command for a key press. commandes_du_menu reuses this one table,
// filling in only the menu's callbacks and keeping the rows marked du_menu. commande_de_la_touche
// walks the table in order and returns the first row whose first key and modifiers match. For
// ordinary commands only Ctrl, Alt and Meta are compared, so Shift is left out.
constexpr Qt::KeyboardModifiers modificateurs_tenus = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

QKeySequence ctrl(Qt::Key touche) { return QKeySequence(Qt::CTRL | touche); }

}  // namespace

table_commandes commandes_du_jeu(const commandes_fenetre& c)
{
    using enum groupe_menu;
    // Rows without texte are shortcuts only. Rows with a nom can be found by that name, as
    // montrer_la_classe does with the four class items. Lookup takes the first match, so row order
    // counts.
    return {
        {.touche = ctrl(Qt::Key_N), .aide = QStringLiteral("un nouveau mot"), .quand = c.nouveau_mot},
        {.texte = QStringLiteral("&Indice"),
         .touche = ctrl(Qt::Key_I),
         .groupe = partie,
         .aide = QStringLiteral("un indice (voir « Les indices »)"),
         .quand = c.indice,
         .nom = "Indice",
         .du_menu = true},
        {.texte = QStringLiteral("&Proposer le mot…"),
         .touche = ctrl(Qt::Key_M),
         .groupe = partie,
         .aide = QStringLiteral("proposer le mot entier"),
         .quand = c.proposer_le_mot,
         .du_menu = true},
        {.texte = QStringLiteral("Un mot pour un &ami…"),
         .groupe = partie,
         .aide = QStringLiteral("faire deviner à quelqu'un un mot ou une expression de votre choix, tapé sans qu'il se voie"),
         .quand = c.mot_pour_un_ami,
         .du_menu = true},
        {.texte = QStringLiteral("Mot du &jour"),
         .touche = ctrl(Qt::Key_J),
         .groupe = partie,
         .aide = QStringLiteral("le mot du jour, le même pour tous\u00A0: une partie par jour, en 7\u00A0essais, "
                                "puis son résultat à partager"),
         .quand = c.mot_du_jour},
        {.texte = QStringLiteral("&Copier le résultat du jour"),
         .groupe = partie,
         .aide = QStringLiteral("copier le résultat du mot du jour, une fois joué, pour le partager"),
         .quand = c.copier_resultat_du_jour,
         .nom = "Copier_resultat_du_jour"},
        {.texte = QStringLiteral("Mots des jours &passés…"),
         .groupe = partie,
         .aide = QStringLiteral("jouer le mot d'un jour passé, sans qu'il compte dans la série"),
         .quand = c.jours_passes},
        {.touche = ctrl(Qt::Key_F12),
         .aide = QStringLiteral("montre le mot tant que les touches restent enfoncées"),
         .quand = c.montrer_le_mot,
         .tenue = true},
        {.texte = QStringLiteral("&Listes fournies"),
         .groupe = listes,
         .aide = QStringLiteral("choisir une des listes de mots livrées avec le jeu, par thème ou par niveau"),
         .quand = c.listes_fournies},
        {.texte = QStringLiteral("Imp&rimer la liste…"),
         .touche = ctrl(Qt::Key_P),
         .groupe = listes,
         .aide = QStringLiteral("imprimer la liste, l'extrait ou des lettres\u00A0: avec les définitions, "
                                 "les mots seuls ou une fiche d'exercice et son corrigé"),
         .quand = c.imprimer_la_liste},
        {.texte = QStringLiteral("&Enregistrer en PDF"),
         .groupe = listes,
         .aide = QStringLiteral("enregistrer dans un fichier PDF la liste, l'extrait ou une fiche d'exercice"),
         .quand = c.enregistrer_en_pdf},
        {.texte = QStringLiteral("Pré&férences…"),
         .groupe = reglages,
         .aide = QStringLiteral("les indices, la répétition des mots et ce que dit la voix"),
         .quand = c.preferences,
         .du_menu = true},
        {.texte = QStringLiteral("&Statistiques"),
         .groupe = reglages,
         .aide = QStringLiteral("le bilan des parties gardées dans l'historique"),
         .quand = c.statistiques,
         .du_menu = true},
        {.texte = QStringLiteral("Dic&tée"),
         .touche = ctrl(Qt::Key_D),
         .groupe = reglages,
         .aide = QStringLiteral("met ou ôte la dictée : la voix dit le mot au début de chaque partie"),
         .quand = c.dictee,
         .nom = "Dictee",
         .a_cocher = true},
        {.texte = QStringLiteral("Réglages et &historique…"),
         .groupe = reglages,
         .aide = QStringLiteral("avec les grands caractères, la liste, les extraits, les options de partie et "
                                "l'historique, que la fenêtre ne montre plus"),
         .quand = c.reglages_et_historique,
         .nom = "Reglages_et_historique"},
        {.touche = ctrl(Qt::Key_Space),
         .aide = QStringLiteral("fait répéter à la voix ce qu'elle vient de dire"),
         .quand = c.redire},
        {.texte = QStringLiteral("Où e&n est la partie\u00A0?"),
         .touche = QKeySequence(Qt::Key_F2),
         .groupe = partie,
         .aide = QStringLiteral("dit où en est la partie\u00A0: le mot, les essais, les lettres ratées, les indices "
                                "et la liste"),
         .quand = c.etat_de_la_partie},
        {.touche = QKeySequence(Qt::Key_F10), .aide = QStringLiteral("ouvre le menu"), .quand = c.ouvrir_le_menu},
        {.texte = QStringLiteral("Ai&de"),
         .touche = QKeySequence(Qt::Key_F1),
         .groupe = aide,
         .aide = QStringLiteral("cette aide"),
         .quand = c.aide,
         .du_menu = true},
        {.texte = QStringLiteral("À pr&opos"),
         .groupe = aide,
         .aide = QStringLiteral("la version du jeu et sa licence"),
         .quand = c.a_propos,
         .du_menu = true},
        {.touche = ctrl(Qt::Key_Q), .aide = QStringLiteral("quitter"), .quand = c.quitter},
        // Class mode's, shown only when it is on.
        {.texte = QStringLiteral("Changer de jo&ueur"),
         .groupe = partie,
         .aide = QStringLiteral("en mode classe, laisser la place à un autre élève"),
         .quand = c.changer_de_joueur,
         .nom = "Changer_de_joueur"},
        {.texte = QStringLiteral("Classe…"),
         .groupe = reglages,
         .aide = QStringLiteral("en mode classe, ajouter, renommer ou retirer des élèves"),
         .quand = c.classe,
         .nom = "Classe"},
        {.texte = QStringLiteral("Ta&bleau de la classe"),
         .groupe = reglages,
         .aide = QStringLiteral("en mode classe, le bilan de chaque élève"),
         .quand = c.tableau_de_la_classe,
         .nom = "Tableau_de_la_classe"},
        {.texte = QStringLiteral("E&xporter les résultats…"),
         .groupe = reglages,
         .aide = QStringLiteral("en mode classe, toutes les parties des élèves dans un tableur (CSV ou ODS)"),
         .quand = c.exporter_les_resultats,
         .nom = "Exporter_les_resultats"},
    };
}

table_commandes commandes_du_menu(const commandes_menu& c)
{
    commandes_fenetre seules;
    // Only the commandes_menu part is copied, so every other callback stays empty.
    static_cast<commandes_menu&>(seules) = c;
    table_commandes t = commandes_du_jeu(seules);
    // Seven rows remain: Indice, Proposer le mot, Un mot pour un ami, Préférences, Statistiques,
    // Aide and À propos.
    std::erase_if(t, [](const commande& l) { return !l.du_menu; });
    return t;
}

const commande* commande_de_la_touche(const table_commandes& table, int touche, Qt::KeyboardModifiers modificateurs)
{
    for (const commande& c : table) {
        // Only the first key of a sequence is checked, and rows with no shortcut are skipped.
        if (c.touche.isEmpty() || c.touche[0].key() != touche) continue;
        const Qt::KeyboardModifiers voulus = c.touche[0].keyboardModifiers();
        // A held command matches whenever at least its modifiers are down, so Ctrl+Alt+F12 still
        // shows the word. Ordinary ones need Ctrl, Alt and Meta exactly as asked, so Ctrl+Alt+N
        // does not give Ctrl+N.
        const bool tenus = c.tenue ? (modificateurs & voulus) == voulus : (modificateurs & modificateurs_tenus) == voulus;
        if (tenus) return &c;
    }
    return nullptr;
}

QString nom_de_touche(const QKeySequence& touche)
{
    // PortableText gives English names such as "Ctrl+Space", and only Space is translated, giving
    // "Ctrl+Espace".
    return touche.toString(QKeySequence::PortableText).replace(QStringLiteral("Space"), QStringLiteral("Espace"));
}

// Every ampersand is removed, so "Ai&de" reads "Aide".
QString texte_sans_mnemonique(const QString& texte) { return QString(texte).remove(QLatin1Char('&')); }
