// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/partage_mot_du_jour.hpp"

#include <QClipboard>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

#include "ui/qt/texte_qt.hpp"

namespace {

const QString carre_reussi = QStringLiteral("\U0001F7E6");  // blue
const QString carre_rate = QStringLiteral("\U0001F7E7");    // orange

}  // namespace

jour_calendaire jour_de(QDate date)
{
    using namespace std::chrono;
    // The date is converted field by field. The calendar type carries no time zone, so the day is
    // the one the QDate holds.
    return year_month_day{year(date.year()), month(unsigned(date.month())), day(unsigned(date.day()))};
}

jour_calendaire aujourd_hui() { return jour_de(QDate::currentDate()); }

QDate date_de(jour_calendaire jour) { return QDate(int(jour.year()), int(unsigned(jour.month())), int(unsigned(jour.day()))); }

// Takes the core's text, whose last line holds one mark per play. In the squares form, each
// character of that last line is swapped: the hit mark becomes the blue square, any other
// character the orange one. With no newline, lastIndexOf gives -1, so debut is 0 and the whole
// text is swapped. A last line of hit, miss, hit gives blue, orange, blue.
QString texte_a_partager(std::int32_t numero, const resultat_du_jour& r, forme_du_partage forme)
{
    QString texte = en_qt(texte_a_partager(numero, r));
    if (forme == forme_du_partage::texte) return texte;
    const qsizetype debut = texte.lastIndexOf(QLatin1Char('\n')) + 1;
    QString carres;
    for (qsizetype i = debut; i < texte.size(); ++i) carres += texte[i] == QLatin1Char(marque_reussi) ? carre_reussi : carre_rate;
    return texte.left(debut) + carres;
}

QString copier_le_resultat(std::int32_t numero, const resultat_du_jour& r, forme_du_partage forme)
{
    const QString texte = texte_a_partager(numero, r, forme);
    QGuiApplication::clipboard()->setText(texte);
    return texte;
}

// Asks fontconfig for the fonts that have the colour property, fetching only their family, and any
// match counts. The pattern, the object set and any font set returned are destroyed before
// returning.
bool police_emoji_en_couleur()
{
    if (!FcInit()) return false;
    FcPattern* motif = FcPatternCreate();
    FcPatternAddBool(motif, FC_COLOR, FcTrue);
    FcObjectSet* champs = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* polices = FcFontList(nullptr, motif, champs);
    const bool trouvee = polices && polices->nfont > 0;
    if (polices) FcFontSetDestroy(polices);
    FcObjectSetDestroy(champs);
    FcPatternDestroy(motif);
    return trouvee;
}
