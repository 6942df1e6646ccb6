// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/apparence.hpp"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QStringList>
#include <QStyleFactory>
#include <QToolTip>
#include <QTranslator>

#include <algorithm>
#include <cmath>

#include "ui/window/controles.hpp"

QColor couleur_qt(couleur_t bgr)
{
    // Same layout as the settings file: the low byte is red, the third byte blue.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

couleur_t couleur_bgr(const QColor& c) { return couleur_rgb(c.red(), c.green(), c.blue()); }

// ------------------------------------------------------- system colours

namespace {

// The system colours of the desktop the design was drawn on.
const QColor face_bouton(240, 240, 240);
const QColor fond_edition(255, 255, 255);
const QColor texte(0, 0, 0);
const QColor texte_grise(109, 109, 109);
const QColor relief_clair(255, 255, 255);
const QColor relief_moyen_clair(227, 227, 227);
const QColor relief_ombre(160, 160, 160);
const QColor relief_ombre_foncee(105, 105, 105);
const QColor selection(0, 120, 215);
const QColor texte_selection(255, 255, 255);
const QColor fond_bulle(255, 255, 225);
const QColor lien(0, 102, 204);

}  // namespace

// A fixed grey, whatever the desktop's theme.
QColor clBtnFace() { return face_bouton; }

namespace {

const QColor texte_tuile(50, 50, 50);

}  // namespace

aspect_tuile aspect_tuile_libre() { return {clBtnFace(), texte_tuile, false}; }

aspect_tuile aspect_tuile_jouee(bool selon_le_resultat, bool dans_le_mot)
{
    // couleur_rgb(253, 137, 88) read back by couleur_qt is red 253, green 137, blue 88: the
    // orange.
    const aspect_tuile jouee{couleur_qt(couleur_rgb(253, 137, 88)), texte_tuile, false};
    // Without "Couleurs selon le résultat", every played tile is that orange.
    if (!selon_le_resultat) return jouee;
    if (dans_le_mot) return {couleur_qt(couleur_rgb(0, 70, 160)), Qt::white, false};
    // A miss keeps the orange and its dark text, struck through.
    return {jouee.fond, jouee.texte, true};
}

QPalette palette_classique()
{
    QPalette p;
    // The same colours in all three groups, so an inactive window looks like an active one; only
    // disabled widgets grey their text.
    for (const auto groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool grise = groupe == QPalette::Disabled;
        p.setColor(groupe, QPalette::Window, face_bouton);
        p.setColor(groupe, QPalette::WindowText, grise ? texte_grise : texte);
        // A disabled edit takes the button face instead of white.
        p.setColor(groupe, QPalette::Base, grise ? face_bouton : fond_edition);
        p.setColor(groupe, QPalette::AlternateBase, face_bouton);
        p.setColor(groupe, QPalette::Text, grise ? texte_grise : texte);
        p.setColor(groupe, QPalette::PlaceholderText, texte_grise);
        p.setColor(groupe, QPalette::Button, face_bouton);
        p.setColor(groupe, QPalette::ButtonText, grise ? texte_grise : texte);
        p.setColor(groupe, QPalette::BrightText, relief_clair);
        p.setColor(groupe, QPalette::Light, relief_clair);
        p.setColor(groupe, QPalette::Midlight, relief_moyen_clair);
        p.setColor(groupe, QPalette::Mid, relief_ombre);
        p.setColor(groupe, QPalette::Dark, relief_ombre);
        p.setColor(groupe, QPalette::Shadow, relief_ombre_foncee);
        // A disabled selection does not stand out from the button face.
        p.setColor(groupe, QPalette::Highlight, grise ? face_bouton : selection);
        p.setColor(groupe, QPalette::HighlightedText, grise ? texte_grise : texte_selection);
        p.setColor(groupe, QPalette::ToolTipBase, fond_bulle);
        p.setColor(groupe, QPalette::ToolTipText, texte);
        p.setColor(groupe, QPalette::Link, lien);
        p.setColor(groupe, QPalette::LinkVisited, lien);
    }
    return p;
}

// ------------------------------------------------------------ appearance

namespace {

// Qt's Fusion style, whose frames, boxes, bars and margins follow the scale
// of the window that draws them.
class StyleAEchelle : public QProxyStyle {
public:
    StyleAEchelle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int pixelMetric(PixelMetric metrique, const QStyleOption* option, const QWidget* w) const override
    {
        const int base = QProxyStyle::pixelMetric(metrique, option, w);
        // At exactly 1.0 the base metric is returned unchanged.
        const double f = facteur_echelle(w);
        // Rounded to the nearest pixel: a 5-pixel margin at scale 1.5 gives 7.5, drawn as 8.
        return f == 1.0 ? base : static_cast<int>(std::lround(base * f));
    }
};

}  // namespace

void installer_polices()
{
    // Liberation Sans has Arial's metrics, and the layout counts on them.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

// Qt finds the substitute too, but only after asking fontconfig for the
// fallbacks of the missing family, for each new font: nearly a tenth of
// the start-up's work.
QString famille_installee(const QString& famille)
{
    // The family itself first, then its substitutes in the order Qt lists them.
    const QStringList candidates = QStringList{famille} + QFont::substitutes(famille);
    // Kept for the run and keyed by the whole candidate list, so a later change to the substitutes
    // gives a new key.
    static QHash<QStringList, QString> trouvees;
    if (const auto deja = trouvees.constFind(candidates); deja != trouvees.cend()) return *deja;
    // The installed list is read only on a cache miss.
    const QStringList installees = QFontDatabase::families();
    for (const QString& c : candidates) {
        // Substitutes come lower-cased: the name is given as installed.
        const auto installee = std::find_if(installees.begin(), installees.end(), [&](const QString& i) {
            return i.compare(c, Qt::CaseInsensitive) == 0;
        });
        // The first installed candidate wins, in its installed spelling.
        if (installee != installees.end()) return *trouvees.insert(candidates, *installee);
    }
    // When none is installed, the family's own name is stored and returned, so the scan runs once
    // per list.
    return *trouvees.insert(candidates, famille);
}

void preparer_apparence()
{
    installer_polices();
    // Another style draws other sizes of frames, boxes and margins, and the
    // layout's captions would run into them.
    if (!dynamic_cast<StyleAEchelle*>(QApplication::style())) QApplication::setStyle(new StyleAEchelle);
    // Hints get the classic pale yellow and black whatever the theme; a pixel size keeps their
    // text 11 px whatever the screen's DPI.
    QToolTip::setPalette(palette_classique());
    QFont bulle(QStringLiteral("MS Sans Serif"));
    bulle.setPixelSize(11);
    QToolTip::setFont(bulle);
}

void installer_traductions()
{
    const QString nom = QStringLiteral("traduction_qt");
    // Found by object name among qApp's direct children, so a second call installs nothing.
    if (qApp->findChild<QTranslator*>(nom, Qt::FindDirectChildrenOnly)) return;
    auto* traduction = new QTranslator(qApp);
    traduction->setObjectName(nom);
    // Looks for "qtbase", joined by "_" to the French locale's names, in Qt's translations folder;
    // when nothing loads, the translator is freed and Qt's texts stay as they are.
    if (traduction->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduction);
    else
        delete traduction;
}
