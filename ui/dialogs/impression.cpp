// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/impression.hpp"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>

#include "core/impression_liste.hpp"
#include "core/listes.hpp"
#include "core/regles_listes.hpp"
#include "core/revision.hpp"
#include "ui/dialogs/dialogue_statistiques.hpp"
#include "ui/dialogs/dialogues.hpp"
#include "system/fichier.hpp"
#include "ui/qt/texte_qt.hpp"

namespace {

// Liberation Sans where Arial is missing: the metrics the window counts on.
const QString famille = QStringLiteral("Arial");

// Sized in points, so the paint device's resolution decides the pixels: the same layout works for
// a printer and a PDF writer.
QFont police_en_points(qreal points, bool gras)
{
    QFont f(famille);
    f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}

// Lines wrapped at word boundaries, or anywhere in a word too long for the
// column, laid out from the top.
void disposer(QTextLayout& l, qreal largeur)
{
    // Every line gets the full width and sits directly under the previous one at its own height.
    // The layout's bounding height is therefore the sum of the line heights, which
    // hauteur_du_texte returns.
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    l.setTextOption(option);
    l.beginLayout();
    qreal y = 0;
    for (QTextLine ligne = l.createLine(); ligne.isValid(); ligne = l.createLine()) {
        ligne.setLineWidth(largeur);
        ligne.setPosition(QPointF(0, y));
        y += ligne.height();
    }
    l.endLayout();
}

qreal hauteur_du_texte(const QString& texte, const QFont& police, const QPaintDevice* appareil, qreal largeur)
{
    // Empty text takes no height, so an entry without a definition adds only its head.
    if (texte.isEmpty()) return 0;
    // QTextLayout takes a non-const device. The text is measured with the metrics of the same
    // device it is later painted on, so the heights found here match the painted lines.
    QTextLayout l(texte, police, const_cast<QPaintDevice*>(appareil));
    disposer(l, largeur);
    return l.boundingRect().height();
}

void peindre_texte(QPainter& p, const QString& texte, const QFont& police, const QRectF& cadre)
{
    if (texte.isEmpty()) return;
    QTextLayout l(texte, police, p.device());
    disposer(l, cadre.width());
    l.draw(&p, cadre.topLeft());
}

qreal hauteur_de_ligne(const QFont& police, const QPaintDevice* appareil)
{
    // lineSpacing includes the font's leading, so the bands below leave room between lines.
    return QFontMetricsF(police, appareil).lineSpacing();
}

// Where each band of a page lies: the same on every page.
struct bandes {
    QRectF titre, eleve, numero, corps;
    qreal largeur_colonne = 0, gouttiere = 0, retrait = 0, espace = 0;
};

// The pupil's line, when there is one, takes the same room on every page,
// so that the columns stay level from page to page.
bandes bandes_de(const gabarit_impression& g, bool ligne_eleve)
{
    // Top to bottom: the title band, one title line tall; half a title line of space; the pupil
    // band, 1.5 text lines tall when there is one; half a text line; the body; half a text line;
    // and the page number on the zone's last line. Two columns share the width with a gutter of
    // one twentieth. Example: a width of 1000 gives a gutter of 50 and columns of 475.
    bandes b;
    const QRectF& z = g.zone;
    const qreal titre = hauteur_de_ligne(g.police_titre, g.appareil);
    const qreal ligne = hauteur_de_ligne(g.police_texte, g.appareil);
    b.titre = QRectF(z.left(), z.top(), z.width(), titre);
    const qreal haut_eleve = b.titre.bottom() + titre / 2;
    if (ligne_eleve) b.eleve = QRectF(z.left(), haut_eleve, z.width(), ligne * 1.5);
    // With no pupil line, the body starts where the pupil band would have started.
    const qreal haut_corps = ligne_eleve ? b.eleve.bottom() + ligne / 2 : haut_eleve;
    b.numero = QRectF(z.left(), z.bottom() - ligne, z.width(), ligne);
    b.corps = QRectF(z.left(), haut_corps, z.width(), b.numero.top() - ligne / 2 - haut_corps);
    b.gouttiere = z.width() / 20;
    b.largeur_colonne = (z.width() - b.gouttiere) / 2;
    // The definitions' indent is two average characters, but never more than a quarter of a
    // column.
    b.retrait = std::min(b.largeur_colonne / 4, QFontMetricsF(g.police_texte, g.appareil).averageCharWidth() * 2);
    b.espace = ligne / 2;
    return b;
}

struct mesure_entree {
    qreal tete = 0, texte = 0;
};

mesure_entree mesurer(const entree_a_imprimer& e, const gabarit_impression& g, const bandes& b)
{
    // The head is measured at the full column width and the text at the width less the indent,
    // which are the widths of the frames they are painted in.
    return {hauteur_du_texte(e.tete, g.police_tete, g.appareil, b.largeur_colonne),
            hauteur_du_texte(e.texte, g.police_texte, g.appareil, b.largeur_colonne - b.retrait)};
}

// Fills the columns one after the other, a new page after the second.
class compositeur {
public:
    compositeur(const gabarit_impression& g, mise_en_page& m, bool ligne_eleve)
        : g_(g), b_(bandes_de(g, ligne_eleve)), m_(m)
    {
        nouvelle_page();
    }

    // An entry never spans two columns; it moves whole to the next one.
    void placer(qsizetype indice, const entree_a_imprimer& e)
    {
        const mesure_entree h = mesurer(e, g_, b_);
        const qreal hauteur = h.tete + h.texte;
        // It moves only if the column already holds something (y_ below its top). An entry taller
        // than a whole column is therefore placed at a column's top and cut off, rather than
        // moving columns for ever.
        if (y_ > b_.corps.top() && y_ + hauteur > b_.corps.bottom()) colonne_suivante();
        entree_placee p;
        p.indice = indice;
        p.colonne = colonne_;
        const qreal x = b_.corps.left() + colonne_ * (b_.largeur_colonne + b_.gouttiere);
        // tronquee marks an entry that runs past the body's bottom. Its frame is then shortened to
        // end there: the head takes what room it can, and the text takes the remainder, which is
        // never negative.
        p.tronquee = y_ + hauteur > b_.corps.bottom();
        p.cadre = QRectF(x, y_, b_.largeur_colonne, std::min(hauteur, b_.corps.bottom() - y_));
        p.cadre_tete = QRectF(x, y_, b_.largeur_colonne, std::min(h.tete, p.cadre.height()));
        const qreal haut_texte = y_ + p.cadre_tete.height();
        p.cadre_texte = QRectF(x + b_.retrait, haut_texte, b_.largeur_colonne - b_.retrait,
                               std::min(h.texte, p.cadre.bottom() - haut_texte));
        m_.pages.last().entrees << p;
        // Half a text line separates consecutive entries in a column.
        y_ = p.cadre.bottom() + b_.espace;
    }

    const bandes& bandes_de_page() const { return b_; }

private:
    void colonne_suivante()
    {
        // After the second column, the entry goes to the first column of a new page.
        if (colonne_ == 1) {
            nouvelle_page();
            return;
        }
        colonne_ = 1;
        y_ = b_.corps.top();
    }
    void nouvelle_page()
    {
        // Called from the constructor as well, so even an empty list yields one page, which
        // carries the title and texte_vide.
        m_.pages << page_composee{};
        colonne_ = 0;
        y_ = b_.corps.top();
    }

    // References: the gabarit and the layout being filled must outlive the compositeur.
    const gabarit_impression& g_;
    bandes b_;
    mise_en_page& m_;
    int colonne_ = 0;
    qreal y_ = 0;
};

}  // namespace

// The zone is the device's whole paintable area. Text is 10-point, heads 10-point bold, titles
// 14-point bold. The device's address is kept, so the device must outlive any layout made from
// this gabarit.
gabarit_impression gabarit_pour(const QPaintDevice& appareil)
{
    return {QRectF(0, 0, appareil.width(), appareil.height()), police_en_points(10, false), police_en_points(10, true),
            police_en_points(14, true), &appareil};
}

mise_en_page composer(const QString& titre, const QList<entree_a_imprimer>& entrees,
                      const gabarit_impression& gabarit, const QString& texte_vide)
{
    // A single part, with no pupil line.
    return composer(partie_imprimee{titre, entrees, {}}, gabarit, texte_vide);
}

mise_en_page composer(const partie_imprimee& partie, const gabarit_impression& gabarit, const QString& texte_vide)
{
    mise_en_page m;
    m.titre = partie.titre;
    m.ligne_eleve = partie.ligne_eleve;
    m.texte_vide = texte_vide;
    const QList<entree_a_imprimer>& entrees = partie.entrees;
    m.entrees = entrees;
    m.gabarit = gabarit;
    // The pupil band is reserved only when the part has a pupil line.
    compositeur c(gabarit, m, !partie.ligne_eleve.isEmpty());
    for (qsizetype i = 0; i < entrees.size(); ++i) c.placer(i, entrees[i]);
    const bandes& b = c.bandes_de_page();
    m.cadre_titre = b.titre;
    m.cadre_eleve = b.eleve;
    m.cadre_numero = b.numero;
    m.cadre_corps = b.corps;
    // With no entries, texte_vide gets one text line at the top of the first column.
    if (entrees.isEmpty())
        m.cadre_vide = QRectF(b.corps.topLeft(), QSizeF(b.largeur_colonne, hauteur_de_ligne(gabarit.police_texte, gabarit.appareil)));
    const qsizetype n = m.pages.size();
    // Each page's number is written once the total is known, e.g. "page 2 / 3".
    for (qsizetype i = 0; i < n; ++i) m.pages[i].numero = QStringLiteral("page %1 / %2").arg(i + 1).arg(n);
    return m;
}

// The title is shortened in the middle when it is too wide for its band. The pupil line is painted
// on the part's first page only, although its band is reserved on every page.
void peindre_page(QPainter& p, const mise_en_page& m, qsizetype n)
{
    const gabarit_impression& g = m.gabarit;
    p.save();
    p.setPen(Qt::black);
    p.setFont(g.police_titre);
    p.drawText(m.cadre_titre, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(g.police_titre, p.device()).elidedText(m.titre, Qt::ElideMiddle, m.cadre_titre.width()));
    p.setFont(g.police_texte);
    if (n == 0 && !m.ligne_eleve.isEmpty())
        p.drawText(m.cadre_eleve, Qt::AlignLeft | Qt::AlignBottom, m.ligne_eleve);
    p.drawText(m.cadre_numero, Qt::AlignRight | Qt::AlignVCenter, m.pages[n].numero);
    if (m.entrees.isEmpty()) p.drawText(m.cadre_vide, Qt::AlignLeft | Qt::AlignTop, m.texte_vide);
    for (const entree_placee& e : m.pages[n].entrees) {
        p.save();
        // Clipping to the entry's frame keeps a cut-off entry from spilling below the body.
        p.setClipRect(e.cadre);
        peindre_texte(p, m.entrees[e.indice].tete, g.police_tete, e.cadre_tete);
        peindre_texte(p, m.entrees[e.indice].texte, g.police_texte, e.cadre_texte);
        p.restore();
    }
    p.restore();
}

bool peindre_pages(QPagedPaintDevice& appareil, const mise_en_page& m)
{
    return peindre_pages(appareil, QList<mise_en_page>{m});
}

// All parts go onto one device. newPage is called between pages, never before the first. A failed
// page break stops the painting and gives false, as does a painter that fails to begin or end.
bool peindre_pages(QPagedPaintDevice& appareil, const QList<mise_en_page>& parties)
{
    QPainter p;
    if (!p.begin(&appareil)) return false;
    bool premiere = true;
    for (const mise_en_page& m : parties) {
        for (qsizetype i = 0; i < m.pages.size(); ++i) {
            if (!premiere && !appareil.newPage()) return false;
            premiere = false;
            peindre_page(p, m, i);
        }
    }
    return p.end();
}

QList<partie_imprimee> parties_qt(const document_a_imprimer& d)
{
    QList<partie_imprimee> parties;
    for (const partie_a_imprimer& p : d.parties) {
        // The part's articles become entries in order: heads and texts converted to QString, along
        // with its title and pupil line.
        partie_imprimee q{en_qt(p.titre), {}, en_qt(p.ligne_eleve)};
        q.entrees.reserve(qsizetype(p.articles.size()));
        for (const article_imprime& a : p.articles) q.entrees << entree_a_imprimer{en_qt(a.tete), en_qt(a.texte)};
        parties << q;
    }
    return parties;
}

QList<entree_a_imprimer> entrees_de_la_liste(const listes_de_mots& l, bool mode_extrait, bool rectifiee)
{
    QList<entree_a_imprimer> entrees;
    // Extract mode prints only the words of liste_travail.
    if (mode_extrait) {
        // An extract keeps its words only.
        entrees.reserve(qsizetype(l.liste_travail.count()));
        for (std::string_view mot : l.liste_travail) entrees << entree_a_imprimer{en_qt(mot), {}};
        return entrees;
    }
    const std::size_t n = l.liste_mots.count();
    entrees.reserve(qsizetype(n));
    for (std::size_t i = 0; i < n; ++i) {
        // A word with no definition at its index gets empty text, which takes no room when placed.
        const QString definition = i < l.liste_definitions.count() ? en_qt(l.liste_definitions[i]) : QString();
        // Each word is printed in the spelling that rectifiee selects.
        entrees << entree_a_imprimer{en_qt(mot_dans_l_orthographe(l, i, rectifiee)), definition};
    }
    return entrees;
}

QString titre_de_liste(const QString& nom, qsizetype nombre)
{
    // "mot" below 2, so 0 and 1 are singular. Example: "Liste — 1 mot", "Liste — 4 mots".
    return QStringLiteral("%1 — %2 %3").arg(nom).arg(nombre).arg(nombre >= 2 ? QStringLiteral("mots") : QStringLiteral("mot"));
}

QList<entree_a_imprimer> entrees_des_statistiques(const statistiques& s)
{
    QList<entree_a_imprimer> entrees;
    // Labelled values come first, then one entry per word length.
    for (const auto& [libelle, valeur] : textes_des_statistiques(s)) entrees << entree_a_imprimer{libelle, valeur};
    for (const auto& [longueur, r] : s.par_longueur) {
        entrees << entree_a_imprimer{QStringLiteral("Mots de ") + longueur_en_mots(longueur) + QStringLiteral(" :"),
                                     resultats_en_mots(r)};
    }
    return entrees;
}

QList<entree_a_imprimer> entrees_de_revision(const bilan_revision& b)
{
    QList<entree_a_imprimer> entrees;
    // One entry per word, e.g. "3 sur 5". A last entry lists the words to review, joined by
    // commas, or "aucun". A no-break space keeps the colon on its line.
    for (const maitrise_mot& m : b.maitrises)
        entrees << entree_a_imprimer{en_qt(m.mot), QStringLiteral("%1 sur %2").arg(m.sues).arg(m.jouees)};
    QStringList mots;
    for (const std::string& m : b.a_revoir) mots << en_qt(m);
    entrees << entree_a_imprimer{QStringLiteral("Mots à revoir\u00A0:"),
                                 mots.isEmpty() ? QStringLiteral("aucun") : mots.join(QStringLiteral(", "))};
    return entrees;
}

void preparer_pdf(QPdfWriter& pdf, const QString& titre)
{
    // A4 pages with 15 mm margins on each side.
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    pdf.setTitle(titre);
    pdf.setCreator(QStringLiteral("Trilvane"));
}

namespace {

// The pages as a PDF painted in memory, on the pages that preparer sets.
QList<mise_en_page> composer_parties(const QList<partie_imprimee>& parties, const gabarit_impression& gabarit,
                                     const QString& texte_vide)
{
    QList<mise_en_page> pages;
    for (const partie_imprimee& p : parties) pages << composer(p, gabarit, texte_vide);
    return pages;
}

std::optional<QByteArray> pdf_en_memoire(const std::function<void(QPdfWriter&)>& preparer,
                                         const QList<partie_imprimee>& parties, const QString& texte_vide)
{
    // The writer lives in its own block, so it is gone before the buffer's bytes are read. If
    // painting fails, no bytes are returned.
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&tampon);
        preparer(pdf);
        if (!peindre_pages(pdf, composer_parties(parties, gabarit_pour(pdf), texte_vide))) return std::nullopt;
    }
    return tampon.data();
}

// Painted in memory first: the file is then replaced whole, or not at all.
// A target that may not be replaced is refused before any painting.
resultat_ecriture ecrire_pdf(const QString& chemin, const std::function<void(QPdfWriter&)>& preparer,
                             const QList<partie_imprimee>& parties, const QString& texte_vide)
{
    // Checked before any painting, so a refused target costs no composition.
    const std::string nom = nom_systeme(chemin);
    if (resultat_ecriture permis = remplacement_permis(nom); !permis.reussi) return permis;
    const std::optional<QByteArray> octets = pdf_en_memoire(preparer, parties, texte_vide);
    // A failed painting has no error code of its own and is reported with ENOMEM's reason.
    if (!octets) return {false, raison_erreur(ENOMEM)};
    return ecrire_fichier_atomique(nom, std::string_view(octets->constData(), std::size_t(octets->size())));
}

// The file both commands propose, in the home folder.
QString fichier_propose(const QString& nom) { return QDir::home().filePath(nom + QStringLiteral(".pdf")); }

void dire_l_echec(QWidget* parent, const QString& chemin, const resultat_ecriture& r)
{
    avertir(parent, QStringLiteral("Le fichier « %1 » n'a pas pu être enregistré : %2.").arg(chemin, en_qt(r.raison)));
}

QString titre_du_pdf(const QList<partie_imprimee>& parties)
{
    // The PDF's title is the first part's title, or empty when there are no parts.
    return parties.isEmpty() ? QString() : parties.constFirst().titre;
}

// What the print dialog's "print to file" asked for, on the printer's pages.
resultat_ecriture imprimer_dans_le_fichier(const QPrinter& imprimante, const QList<partie_imprimee>& parties,
                                           const QString& texte_vide)
{
    // The PDF copies the printer's resolution and page layout, so the file has the pages the
    // dialog set up.
    const auto comme_l_imprimante = [&](QPdfWriter& pdf) {
        pdf.setResolution(imprimante.resolution());
        pdf.setPageLayout(imprimante.pageLayout());
        pdf.setTitle(titre_du_pdf(parties));
        pdf.setCreator(imprimante.creator());
    };
    return ecrire_pdf(imprimante.outputFileName(), comme_l_imprimante, parties, texte_vide);
}

// Qt's print dialog opens the file chosen, to see whether it may be
// written, before it closes: a FIFO there would hold it for ever. What the
// writer would refuse is refused first, and the player chooses again. Its
// check is the private slot that its buttons call; should that change in
// Qt, accept() still checks, only later.
class DialogueImpression : public QPrintDialog {
public:
    DialogueImpression(QPrinter* imprimante, QWidget* parent) : QPrintDialog(imprimante, parent)
    {
        // If the button box's accepted signal cannot be detached from that slot, nothing is
        // rewired and accept() alone does the check.
        auto* boutons = findChild<QDialogButtonBox*>();
        if (boutons && disconnect(boutons, SIGNAL(accepted()), this, SLOT(_q_checkFields())))
            connect(boutons, &QDialogButtonBox::accepted, this, [this] {
                // The slot is called by name, only after the file has passed the check.
                if (fichier_permis()) QMetaObject::invokeMethod(this, "_q_checkFields");
            });
    }

    void accept() override
    {
        if (fichier_permis()) QPrintDialog::accept();
    }

private:
    // Qt's own name for the file's field, enabled when printing to a file.
    bool fichier_permis()
    {
        const auto* fichier = findChild<QLineEdit*>(QStringLiteral("filename"));
        // No field, a disabled field (not printing to a file) or an empty name is let through
        // here; the writer decides later.
        if (!fichier || !fichier->isEnabled() || fichier->text().isEmpty()) return true;
        const resultat_ecriture permis = remplacement_permis(nom_systeme(fichier->text()));
        if (!permis.reussi) dire_l_echec(this, fichier->text(), permis);
        return permis.reussi;
    }
};


// Qt's dialog makes its own file name from the document's name, which it
// cuts at its last dot; the file proposed is the one "Enregistrer en PDF"
// proposes. Qt's own name for the field, as above.
void proposer_le_fichier(QPrintDialog& dialogue, const QString& nom)
{
    // Runs after the dialog is built, so it overwrites the name Qt made from the document's name.
    if (auto* fichier = dialogue.findChild<QLineEdit*>(QStringLiteral("filename")))
        fichier->setText(fichier_propose(nom));
}

void imprimer_les_parties(QWidget* parent, const QString& nom, const QList<partie_imprimee>& parties,
                          const QString& texte_vide)
{
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setDocName(nom);
    DialogueImpression dialogue(&imprimante, parent);
    dialogue.setWindowTitle(QStringLiteral("Imprimer"));
    proposer_le_fichier(dialogue, nom);
    // A cancelled dialog prints nothing.
    if (dialogue.exec() != QDialog::Accepted) return;
    // The printer would open the file itself and write over whatever is
    // there, in place; a FIFO would hold it for ever, waiting for a reader.
    if (!imprimante.outputFileName().isEmpty()) {
        if (const resultat_ecriture r = imprimer_dans_le_fichier(imprimante, parties, texte_vide); !r.reussi)
            dire_l_echec(parent, imprimante.outputFileName(), r);
        return;
    }
    // The layout is composed at the printer's own resolution.
    if (!peindre_pages(imprimante, composer_parties(parties, gabarit_pour(imprimante), texte_vide)))
        avertir(parent, QStringLiteral("L'impression n'a pas pu se faire."));
}

void enregistrer_les_parties(QWidget* parent, const QString& nom, const QList<partie_imprimee>& parties,
                             const QString& texte_vide)
{
    QFileDialog d(parent, QStringLiteral("Enregistrer en PDF"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(QStringLiteral("Documents PDF (*.pdf)"));
    // A name without an extension gets ".pdf", e.g. "liste" becomes "liste.pdf".
    d.setDefaultSuffix(QStringLiteral("pdf"));
    d.setDirectory(QDir::home());
    d.selectFile(fichier_propose(nom));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    const QString chemin = d.selectedFiles().constFirst();
    // An accepted dialog with an empty path writes nothing.
    if (chemin.isEmpty()) return;
    if (const resultat_ecriture r = ecrire_pdf(chemin, [&](QPdfWriter& pdf) { preparer_pdf(pdf, titre_du_pdf(parties)); },
                                               parties, texte_vide);
        !r.reussi)
        dire_l_echec(parent, chemin, r);
}

}  // namespace

resultat_ecriture enregistrer_pdf(const QString& chemin, const QString& titre, const QList<entree_a_imprimer>& entrees,
                                  const QString& texte_vide)
{
    // One part without a pupil line, titled like the PDF.
    return ecrire_pdf(chemin, [&titre](QPdfWriter& pdf) { preparer_pdf(pdf, titre); }, {partie_imprimee{titre, entrees, {}}},
                      texte_vide);
}

resultat_ecriture enregistrer_pdf(const QString& chemin, const QList<partie_imprimee>& parties)
{
    // Parts have no empty text of their own; an empty part shows "aucun mot".
    return ecrire_pdf(chemin, [&](QPdfWriter& pdf) { preparer_pdf(pdf, titre_du_pdf(parties)); }, parties,
                      QStringLiteral("aucun mot"));
}

void imprimer_avec_dialogue(QWidget* parent, const QString& titre, const QList<entree_a_imprimer>& entrees,
                            const QString& texte_vide)
{
    imprimer_les_parties(parent, titre, {partie_imprimee{titre, entrees, {}}}, texte_vide);
}

void imprimer_avec_dialogue(QWidget* parent, const QString& nom, const QList<partie_imprimee>& parties)
{
    imprimer_les_parties(parent, nom, parties, QStringLiteral("aucun mot"));
}

void enregistrer_pdf_avec_dialogue(QWidget* parent, const QString& nom, const QString& titre,
                                   const QList<entree_a_imprimer>& entrees, const QString& texte_vide)
{
    enregistrer_les_parties(parent, nom, {partie_imprimee{titre, entrees, {}}}, texte_vide);
}

void enregistrer_pdf_avec_dialogue(QWidget* parent, const QString& nom, const QList<partie_imprimee>& parties)
{
    enregistrer_les_parties(parent, nom, parties, QStringLiteral("aucun mot"));
}

void imprimer_statistiques(QWidget* parent, const statistiques& s)
{
    // With no statistics, the page shows "aucune partie".
    imprimer_avec_dialogue(parent, QStringLiteral("Statistiques"), entrees_des_statistiques(s),
                           QStringLiteral("aucune partie"));
}

void imprimer_statistiques(QWidget* parent, const statistiques& s, const bilan_revision& b)
{
    // The revision entries follow the statistics in the same columns.
    imprimer_avec_dialogue(parent, QStringLiteral("Statistiques"), entrees_des_statistiques(s) + entrees_de_revision(b),
                           QStringLiteral("aucune partie"));
}
