// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/grands_caracteres.hpp"

#include <QFontMetrics>

#include <algorithm>

namespace {

// Each coordinate is multiplied by 1.5 and rounded on its own, so (10, 20, 100, 30) becomes (15,
// 30, 150, 45).
QRect agrandi(const QRect& r)
{
    const double k = facteur_grands_caracteres;
    return QRect(qRound(r.x() * k), qRound(r.y() * k), qRound(r.width() * k), qRound(r.height() * k));
}

Place* place_de(QWidget* w) { return dynamic_cast<Place*>(w); }

// Only widgets that are a Place take a disposition; any other widget is passed over, and
// std::nullopt gives a Place its design layout back.
void disposer(QWidget* w, const std::optional<autre_disposition>& d)
{
    if (Place* p = place_de(w)) p->poserDisposition(d);
}

// A centred caption too long for its parent at 1.5 takes the largest size
// that leaves the design's margins, as the design shrinks its own.
double facteur_de_police(const place_en_grand& p, const QWidget* w)
{
    constexpr int marge = 40;
    const auto* e = dynamic_cast<const Etiquette*>(w);
    // Anything but a centred Etiquette with a measured width keeps 1.5. With a parent 800 wide,
    // libre is 720: a caption 600 wide gets 1.2, one 400 wide would get 1.8 and is held at 1.5,
    // and one 1000 wide would get 0.72 and is held at 1.0.
    if (p.ancre != ancrage::centre || !e || e->largeurTexte() <= 0) return facteur_grands_caracteres;
    const double libre = largeur_dessin(w->parentWidget()) - 2 * marge;
    return std::clamp(libre / e->largeurTexte(), 1.0, facteur_grands_caracteres);
}

}  // namespace

// A fixed control keeps the table's rectangle. A centred one takes the table's y, the design's
// height and the caption's width, centred: a caption 300 wide in a parent 800 wide starts at x
// 250.
QRect place_grande(const place_en_grand& p, const QRect& dessin, int largeur_texte, int largeur_parent)
{
    switch (p.ancre) {
    case ancrage::fixe:
        return p.place;
    case ancrage::centre:
        return QRect((largeur_parent - largeur_texte) / 2, p.place.y(), largeur_texte, dessin.height());
    case ancrage::agrandi:
        break;
    }
    return agrandi(dessin);
}

DispositionEnGrand::DispositionEnGrand(FenetreDessin& fenetre) : fenetre_(fenetre) {}

void DispositionEnGrand::grossir(const std::vector<place_en_grand>& table)
{
    // A second call while active returns here, so the stacking and Tab order saved from the design
    // are not overwritten with the large layout's.
    if (active_) return;
    active_ = true;
    empilement_.clear();
    for (QObject* o : fenetre_.children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) empilement_ << w;
    ordre_tab_ = {&fenetre_};
    // The focus chain is walked from the widget after the window until it comes back round,
    // keeping only what Tab can reach, in that order.
    for (QWidget* w = fenetre_.nextInFocusChain(); w && w != &fenetre_; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) ordre_tab_ << w;
    // The dialog is built once and reused; the QPointer goes null if it is deleted, and a new one
    // is built then.
    if (!reglages_) {
        reglages_ = new QDialog(&fenetre_);
        reglages_->setObjectName(QStringLiteral("Reglages_et_historique"));
        reglages_->setWindowTitle(QStringLiteral("Réglages et historique"));
        reglages_->setFixedSize(taille_reglages);
        // The window's colours, as the player changes them.
        reglages_->setAttribute(Qt::WA_WindowPropagation);
    }
    reglages_->setFont(police_a_l_echelle(fenetre_.policeDessin(), facteur_grands_caracteres));
    fenetre_.poserFacteurPolice(facteur_grands_caracteres);
    deplaces_.clear();
    caches_.clear();
    for (const place_en_grand& p : table) {
        QWidget* w = p.controle;
        if (p.ou == ou_en_grand::reglages) {
            deplaces_.push_back(w);
            // Visibility is recorded before setParent, which hides a reparented widget, so that
            // only controls that were shown are shown again.
            caches_.push_back(w->isHidden());
            w->setParent(reglages_);
            w->setVisible(!caches_.back());
        }
        // A centred caption is measured in the font it shows, taken back to
        // the window's coordinates.
        const auto place = [p, w](const QRect& dessin) {
            const auto* e = qobject_cast<const QLabel*>(w);
            const int texte = e ? QFontMetrics(w->font()).horizontalAdvance(e->text()) : 0;
            // The caption is measured in its scaled font and divided by that scale, so its width
            // is in the same coordinates as the design rectangle.
            return place_grande(p, dessin, qRound(texte / facteur_echelle(w)), largeur_dessin(w->parentWidget()));
        };
        disposer(w, autre_disposition{place, [p, w] { return facteur_de_police(p, w); }});
    }
    // The controls of a moved panel and the tiles scale with their parent.
    const auto dans_la_table = [&](const QWidget* w) {
        return std::any_of(table.begin(), table.end(), [w](const place_en_grand& q) { return q.controle == w; });
    };
    const autre_disposition a_l_echelle{[](const QRect& dessin) { return agrandi(dessin); },
                                        [] { return facteur_grands_caracteres; }};
    // Direct children of a table control that have no entry of their own are scaled with their
    // parent's 1.5.
    for (const place_en_grand& p : table)
        for (QWidget* enfant : p.controle->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!dans_la_table(enfant)) disposer(enfant, a_l_echelle);
}

void DispositionEnGrand::revenir()
{
    // Only undoes a layout that grossir put in place; a second call does nothing.
    if (!active_) return;
    active_ = false;
    for (std::size_t i = 0; i < deplaces_.size(); ++i) {
        deplaces_[i]->setParent(&fenetre_);
        deplaces_[i]->setVisible(!caches_[i]);
    }
    // Every descendant, not only the table's, loses its disposition, which also clears the
    // children scaled with their parent.
    for (QWidget* w : fenetre_.findChildren<QWidget*>()) disposer(w, std::nullopt);
    fenetre_.poserFacteurPolice(1.0);
    // Each raise puts its widget on top, so raising the bottom-first list in order rebuilds the
    // design's stacking.
    for (QWidget* w : empilement_) w->raise();
    // Back to back, from the window itself, which Tab leaves first; Qt
    // orders only widgets that take the focus.
    const Qt::FocusPolicy politique = fenetre_.focusPolicy();
    fenetre_.setFocusPolicy(Qt::TabFocus);
    for (qsizetype i = 0; i + 1 < ordre_tab_.size(); ++i) QWidget::setTabOrder(ordre_tab_[i], ordre_tab_[i + 1]);
    fenetre_.setFocusPolicy(politique);
    if (reglages_) reglages_->hide();
}
