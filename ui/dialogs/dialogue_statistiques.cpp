// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/dialogue_statistiques.hpp"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "ui/qt/apparence.hpp"
#include "ui/window/controles.hpp"
#include "ui/dialogs/impression.hpp"
#include "ui/qt/texte_qt.hpp"

namespace {

// Labels and the chart's small text use the first font; only the chart's title uses the second.
const QString ms_sans_serif = QStringLiteral("MS Sans Serif");
const QString arial = QStringLiteral("Arial");
const QColor couleur_axes = couleur_qt(couleur_rgb(50, 50, 50));
// The chart's size. The same width is given to the wrapped word lists, so they line up with the
// chart.
constexpr int graphique_largeur = 560;
constexpr int graphique_hauteur = 230;

// One decimal, in the French way, none when it is a whole number.
QString decimal(double valeur)
{
    // The French locale gives a decimal comma. For example, 12.34 gives "12,3", and 12.0 gives
    // "12,0", which is cut to "12".
    QString texte = QLocale(QLocale::French, QLocale::France).toString(valeur, 'f', 1);
    if (texte.endsWith(QStringLiteral(",0"))) texte.chop(2);
    return texte;
}

// French agreement: 0 and 1 keep the singular, and 2 and up add an s.
QString pluriel(qint64 n, const QString& mot) { return n >= 2 ? mot + QLatin1Char('s') : mot; }

// A step of 1, 2 or 5 times a power of ten that cuts the axis in at most
// five intervals.
int pas_de_graduation(int maximum)
{
    // Tries 1, 2 and 5 at each power of ten until five steps cover the maximum. A maximum of 7
    // gets a step of 2, 23 gets 5, and 60 gets 20 (100 covers it, 50 does not). A maximum of 0
    // gets 1.
    for (qint64 puissance = 1;; puissance *= 10) {
        for (int facteur : {1, 2, 5}) {
            if (maximum <= 5 * facteur * puissance) return int(facteur * puissance);
        }
    }
}

QLabel* texte(QWidget* parent, const QString& t, int pixels, std::optional<couleur_t> couleur = std::nullopt)
{
    auto* l = new QLabel(t, parent);
    // Plain text, so a word holding markup characters shows as typed; the palette is changed only
    // when a colour is given.
    l->setTextFormat(Qt::PlainText);
    l->setFont(police(ms_sans_serif, pixels));
    if (couleur) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, couleur_qt(*couleur));
        l->setPalette(p);
    }
    return l;
}

QString mots_perdus(const statistiques& s)
{
    if (s.derniers_perdus.empty()) return QStringLiteral("aucun");
    // A list's line can be a whole page long.
    constexpr qsizetype longueur_montree = 40;
    QStringList mots;
    for (const std::string& m : s.derniers_perdus) {
        const QString mot = en_qt(m);
        // Only words longer than 40 characters are cut, keeping 40 and adding an ellipsis.
        mots << (mot.size() > longueur_montree ? mot.left(longueur_montree) + QStringLiteral("…") : mot);
    }
    return mots.join(QStringLiteral(", "));
}

// The figures, one a row: caption, value, and the value's colour.
struct chiffre {
    QString libelle;
    QString valeur;
    std::optional<couleur_t> couleur;
};

QList<chiffre> chiffres(const statistiques& s)
{
    // No average when no game was won; the row then shows "-".
    const auto moyenne = s.rates_moyens_des_gagnees();
    QList<chiffre> liste = {
        {QStringLiteral("Parties jouées :"), QString::number(s.jouees), std::nullopt},
        {QStringLiteral("Gagnées :"), QString::number(s.gagnees), clGreen},
        {QStringLiteral("Perdues :"), QString::number(s.perdues), clRed},
        {QStringLiteral("Part des parties gagnées :"), decimal(100 * s.part_gagnee()) + QStringLiteral(" %"), std::nullopt},
        {QStringLiteral("Série de victoires en cours :"), QString::number(s.serie_en_cours), std::nullopt},
        {QStringLiteral("Meilleure série de victoires :"), QString::number(s.meilleure_serie), std::nullopt},
        {QStringLiteral("Lettres fausses en moyenne (parties gagnées) :"),
         moyenne ? decimal(*moyenne) : QStringLiteral("-"), std::nullopt},
    };
    for (chiffre& c : liste) c.libelle = typographie_qt(c.libelle);
    return liste;
}

QString description_graphique(const std::map<std::size_t, resultats_par_longueur>& resultats)
{
    QStringList lignes;
    for (const auto& [longueur, r] : resultats) {
        lignes << longueur_en_mots(longueur) + QStringLiteral(" : ") + resultats_en_mots(r);
    }
    return lignes.isEmpty() ? QStringLiteral("aucune partie") : lignes.join(QStringLiteral(" ; "));
}

}  // namespace

QList<QPair<QString, QString>> textes_des_statistiques(const statistiques& s)
{
    QList<QPair<QString, QString>> textes;
    // The same rows the dialog shows, in the same order, with the last lost words appended after
    // them.
    for (const chiffre& c : chiffres(s)) textes << QPair{c.libelle, c.valeur};
    textes << QPair{QStringLiteral("Derniers mots perdus\u00A0:"), mots_perdus(s)};
    return textes;
}

// ------------------------------------------------------- GraphiqueLongueurs

GraphiqueLongueurs::GraphiqueLongueurs(QWidget* parent, const std::map<std::size_t, resultats_par_longueur>& resultats)
    : QWidget(parent), resultats_(resultats)
{
    // The chart never shrinks below its 560 by 230 pixels.
    setMinimumSize(sizeHint());
    setFont(police(ms_sans_serif, 11));
    setAccessibleName(QStringLiteral("Résultats par longueur de mot"));
    // Screen readers get the chart as text, for example "5 lettres : 3 gagnées, 1 perdue ; 6
    // lettres : …", or "aucune partie" when the map is empty.
    setAccessibleDescription(description_graphique(resultats_));
}

QSize GraphiqueLongueurs::sizeHint() const { return {graphique_largeur, graphique_hauteur}; }

// The margins leave 36 pixels on the left for the axis numbers, 44 on top for the title and
// legend, and 36 at the bottom for the lengths and the caption.
QRect GraphiqueLongueurs::zone_des_barres() const { return rect().adjusted(36, 44, -10, -36); }

void GraphiqueLongueurs::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(police(arial, 16));
    p.setPen(couleur_qt(clBlue));
    p.drawText(QRect(0, 0, width(), 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Résultats par longueur de mot"));
    p.setFont(font());
    dessiner_legende(p);
    const QRect zone = zone_des_barres();
    int maximum = 0;
    // The scale takes the larger of both counts over all lengths; an empty map, or one with only
    // zeros, draws the message instead.
    for (const auto& [longueur, r] : resultats_) maximum = std::max({maximum, r.gagnees, r.perdues});
    if (maximum == 0) {
        p.setPen(couleur_axes);
        p.drawText(zone, Qt::AlignCenter, QStringLiteral("aucune partie dans l'historique"));
        return;
    }
    const int pas = pas_de_graduation(maximum);
    // The top of the axis is rounded up to a whole number of steps. A maximum of 23 with a step of
    // 5 gives 25, and 7 with a step of 2 gives 8.
    const int haut = (maximum + pas - 1) / pas * pas;
    dessiner_axe_vertical(p, zone, haut);
    dessiner_barres(p, zone, haut);
    p.setPen(couleur_axes);
    p.drawText(QRect(zone.left(), height() - 14, zone.width(), 14), Qt::AlignCenter,
               QStringLiteral("longueur du mot"));
}

void GraphiqueLongueurs::dessiner_legende(QPainter& p) const
{
    int x = 0;
    for (const auto& [libelle, couleur] : {std::pair{QStringLiteral("gagnées"), clGreen}, std::pair{QStringLiteral("perdues"), clRed}}) {
        p.fillRect(x, 27, 10, 10, couleur_qt(couleur));
        p.setPen(couleur_axes);
        p.drawText(QRect(x + 14, 24, 80, 16), Qt::AlignLeft | Qt::AlignVCenter, libelle);
        // Each legend entry moves x past its swatch, its text and a 16-pixel gap, so the second
        // entry follows the first whatever its width.
        x += 14 + p.fontMetrics().horizontalAdvance(libelle) + 16;
    }
}

void GraphiqueLongueurs::dessiner_axe_vertical(QPainter& p, const QRect& zone, int maximum) const
{
    // The step is computed again from the rounded top. For a top of 25 it is 5, giving lines at 0,
    // 5, 10, 15, 20 and 25.
    const int pas = pas_de_graduation(maximum);
    p.setPen(couleur_axes);
    for (int v = 0; v <= maximum; v += pas) {
        // The product is taken in 64 bits before dividing by the top, so large counts cannot
        // overflow int. v equal to the top maps to zone.top() less one pixel.
        const int y = zone.bottom() - int(qint64(v) * zone.height() / maximum);
        // Light grey for the grid lines above zero, and the axis colour for the zero line.
        p.setPen(v ? couleur_qt(couleur_rgb(215, 215, 215)) : couleur_axes);
        p.drawLine(zone.left(), y, zone.right(), y);
        p.setPen(couleur_axes);
        p.drawText(QRect(0, y - 8, zone.left() - 6, 16), Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    p.drawLine(zone.bottomLeft(), zone.topLeft());
}

void GraphiqueLongueurs::dessiner_barres(QPainter& p, const QRect& zone, int maximum) const
{
    const int n = int(resultats_.size());
    // n is at least 1 here, since paintEvent calls this only when some count is above zero.
    const double groupe = double(zone.width()) / n;
    // Both bars together take 80% of a group. With the default width of 524 pixels for the zone
    // and 10 lengths, a group is 52.4, 80% is 41, and each bar gets 20, never less than 1.
    const int barre = std::max(1, int(groupe * 0.8) / 2);
    // Every length named when there is room, else one in so many.
    const int largeur_nom = p.fontMetrics().horizontalAdvance(QString::number(resultats_.rbegin()->first)) + 6;
    // With groups of 8 pixels and labels of 20, it gives ceil(2.5) = 3, so every third length is
    // named, starting with the first.
    const int un_sur = std::max(1, int(std::ceil(largeur_nom / groupe)));
    int i = 0;
    for (const auto& [longueur, r] : resultats_) {
        const int milieu = zone.left() + int(groupe * i + groupe / 2);
        auto hauteur = [&](int v) { return int(qint64(v) * zone.height() / maximum); };
        // The +1 puts a bar's base on the zero line. The green bar ends at the group's middle and
        // the red one starts there.
        p.fillRect(milieu - barre, zone.bottom() + 1 - hauteur(r.gagnees), barre, hauteur(r.gagnees), couleur_qt(clGreen));
        p.fillRect(milieu, zone.bottom() + 1 - hauteur(r.perdues), barre, hauteur(r.perdues), couleur_qt(clRed));
        if (i % un_sur == 0) {
            p.setPen(couleur_axes);
            p.drawText(QRect(milieu - 20, zone.bottom() + 3, 40, 14), Qt::AlignCenter, QString::number(longueur));
        }
        ++i;
    }
}

// ----------------------------------------------------- DialogueStatistiques

DialogueStatistiques::DialogueStatistiques(QWidget* parent, const statistiques& s, const QColor& fond)
    : QDialog(parent), statistiques_(s)
{
    setWindowTitle(QStringLiteral("Trilvane\u00A0: statistiques"));
    setModal(true);
    QPalette palette_fond = palette();
    palette_fond.setColor(QPalette::Window, fond);
    setPalette(palette_fond);
    // The palette's Window colour paints only when autofill is on.
    setAutoFillBackground(true);

    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(20, 16, 20, 16);
    colonne->setSpacing(10);
    colonne->addWidget(texte(this, QStringLiteral("Statistiques des parties de l'historique"), 20, clBlue));

    auto* grille = new QGridLayout;
    grille->setHorizontalSpacing(16);
    grille->setVerticalSpacing(4);
    int ligne = 0;
    for (const chiffre& c : chiffres(s)) {
        grille->addWidget(texte(this, c.libelle, 16), ligne, 0);
        grille->addWidget(texte(this, c.valeur, 16, c.couleur), ligne, 1, Qt::AlignRight);
        ++ligne;
    }
    // The empty third column takes the spare width, keeping captions and values packed on the
    // left.
    grille->setColumnStretch(2, 1);
    colonne->addLayout(grille);

    colonne->addWidget(texte(this, QStringLiteral("Derniers mots perdus\u00A0:"), 16));
    QLabel* perdus = texte(this, mots_perdus(s), 16, clRed);
    perdus->setWordWrap(true);
    // Fixed to the chart's width, so a long list wraps instead of widening the dialog.
    perdus->setFixedWidth(graphique_largeur);
    colonne->addWidget(perdus);

    graphique_ = new GraphiqueLongueurs(this, s.par_longueur);
    colonne->addWidget(graphique_);

    auto* fermer = new Bouton(this, QStringLiteral("Fermer"), QRect(0, 0, 113, 30));
    fermer->poserPoliceDessin(police(ms_sans_serif, 16));
    fermer->setFixedSize(113, 30);
    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
    colonne->addWidget(fermer, 0, Qt::AlignHCenter);
    fermer_ = fermer;
    // Outside the layout, so that nothing the dialog shows moves for it: it
    // follows "Fermer" on its row, at the chart's right edge.
    auto* imprimer = new Bouton(this, QStringLiteral("Imprimer…"), QRect(0, 0, 113, 30));
    imprimer->poserPoliceDessin(police(ms_sans_serif, 16));
    imprimer->setFixedSize(113, 30);
    // The review figures are printed too, once montrerRevision has supplied them.
    connect(imprimer, &QPushButton::clicked, this, [this] {
        if (revision_)
            imprimer_statistiques(this, statistiques_, *revision_);
        else
            imprimer_statistiques(this, statistiques_);
    });
    imprimer_ = imprimer;
    // Each move or resize of "Fermer" places "Imprimer…" and the day's series again, since the
    // layout does not place them.
    fermer_->installEventFilter(this);
    // The dialog takes the layout's size hint and cannot be resized by the user.
    colonne->setSizeConstraint(QLayout::SetFixedSize);
}

void DialogueStatistiques::montrerRevision(const bilan_revision& b)
{
    // revision_ is replaced on every call, for printing. The labels are built only on the first
    // call, and later calls leave them as they are.
    revision_ = b;
    auto* colonne = qobject_cast<QVBoxLayout*>(layout());
    if (!colonne || maitrises_) return;
    const QList<entree_a_imprimer> entrees = entrees_de_revision(b);
    QStringList maitrises;
    // Every entry but the last is a mastered word, shown as "head : text" in one comma-separated
    // list.
    for (qsizetype i = 0; i + 1 < entrees.size(); ++i)
        maitrises << entrees[i].tete + QStringLiteral("\u00A0: ") + entrees[i].texte;
    int place = colonne->indexOf(graphique_);
    // Each insertion lands just above the chart. If the chart was at index 4, the four labels take
    // 4 to 7 and the chart moves to 8.
    colonne->insertWidget(place++, texte(this, QStringLiteral("Mots sur leurs cinq dernières parties\u00A0:"), 16));
    maitrises_ = texte(this, maitrises.isEmpty() ? QStringLiteral("aucun") : maitrises.join(QStringLiteral(", ")), 16);
    maitrises_->setObjectName(QStringLiteral("maitrises"));
    maitrises_->setWordWrap(true);
    maitrises_->setFixedWidth(graphique_largeur);
    colonne->insertWidget(place++, maitrises_);
    // The last entry supplies the caption and the list of words to review.
    colonne->insertWidget(place++, texte(this, entrees.back().tete, 16));
    mots_a_revoir_ = texte(this, entrees.back().texte, 16, clRed);
    mots_a_revoir_->setObjectName(QStringLiteral("mots_a_revoir"));
    mots_a_revoir_->setWordWrap(true);
    mots_a_revoir_->setFixedWidth(graphique_largeur);
    colonne->insertWidget(place, mots_a_revoir_);
}

// Outside the layout as "Imprimer…" is, for the same reason.
void DialogueStatistiques::montrerSeriesDuJour(int serie, int meilleure)
{
    // The two numbers go on two lines, the current series first.
    const QString t = typographie_qt(QStringLiteral("Série du mot du jour : %1\nMeilleure série du jour : %2")).arg(serie).arg(meilleure);
    // Created on the first call and only updated after, so calling again does not stack labels.
    if (!series_du_jour_) series_du_jour_ = texte(this, t, 13);
    series_du_jour_->setText(t);
    // The line break becomes a comma for screen readers, which read the label as one phrase.
    series_du_jour_->setAccessibleName(QString(t).replace(QLatin1Char('\n'), QStringLiteral(", ")));
    // Outside the layout, the label has to be sized to its new text by hand.
    series_du_jour_->adjustSize();
    placer_a_cote_de_fermer();
}

void DialogueStatistiques::placer_a_cote_de_fermer()
{
    // The button's right edge lines up with the chart's right edge, on the same row as "Fermer".
    imprimer_->move(graphique_->geometry().right() + 1 - imprimer_->width(), fermer_->y());
    // The label starts at the chart's left edge, centred vertically on "Fermer": a 30-pixel button
    // and a 32-pixel label give an offset of -1.
    if (series_du_jour_)
        series_du_jour_->move(graphique_->geometry().left(),
                              fermer_->y() + (fermer_->height() - series_du_jour_->height()) / 2);
}

bool DialogueStatistiques::eventFilter(QObject* objet, QEvent* evenement)
{
    // Only moves and resizes of "Fermer" matter; every event is still passed on.
    if (objet == fermer_ && (evenement->type() == QEvent::Move || evenement->type() == QEvent::Resize))
        placer_a_cote_de_fermer();
    return QDialog::eventFilter(objet, evenement);
}

QString longueur_en_mots(std::size_t longueur)
{
    // For example, 1 gives "1 lettre" and 5 gives "5 lettres".
    return QStringLiteral("%1 %2").arg(longueur).arg(pluriel(qint64(longueur), QStringLiteral("lettre")));
}

QString resultats_en_mots(const resultats_par_longueur& r)
{
    // For example, 3 won and 1 lost gives "3 gagnées, 1 perdue"; 0 and 0 gives "0 gagnée, 0
    // perdue".
    return QStringLiteral("%1 %2, %3 %4")
        .arg(r.gagnees)
        .arg(pluriel(r.gagnees, QStringLiteral("gagnée")))
        .arg(r.perdues)
        .arg(pluriel(r.perdues, QStringLiteral("perdue")));
}
