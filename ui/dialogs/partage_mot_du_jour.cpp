// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/partage_mot_du_jour.hpp"

#include <QClipboard>
#include <QGuiApplication>

namespace {

const QString carre_reussi = QStringLiteral("\U0001F7E9");
const QString carre_rate = QStringLiteral("\U0001F7E5");

QString ligne_du_resultat(const resultat_du_jour& r)
{
    const QString fin = r.gagne ? QStringLiteral("gagné") : QStringLiteral("perdu");
    // French keeps 0 and 1 in the singular.
    const QString rates = QStringLiteral("%1 %2").arg(r.rates).arg(r.rates >= 2 ? QStringLiteral("ratés") : QStringLiteral("raté"));
    if (r.essais <= 0) return QStringLiteral("%1, %2, essais sans limite").arg(fin, rates);
    const QString essais = r.essais >= 2 ? QStringLiteral("essais") : QStringLiteral("essai");
    return QStringLiteral("%1, %2 sur %3 %4").arg(fin, rates).arg(r.essais).arg(essais);
}

}  // namespace

jour_calendaire jour_de(QDate date)
{
    using namespace std::chrono;
    return year_month_day{year(date.year()), month(unsigned(date.month())), day(unsigned(date.day()))};
}

jour_calendaire aujourd_hui() { return jour_de(QDate::currentDate()); }

QString texte_a_partager(jour_calendaire jour, const resultat_du_jour& r)
{
    const QDate date(int(jour.year()), int(unsigned(jour.month())), int(unsigned(jour.day())));
    QString texte = QStringLiteral("Trilvane — mot du jour du %1\n").arg(date.toString(QStringLiteral("dd/MM/yyyy")));
    texte += ligne_du_resultat(r) + QLatin1Char('\n');
    for (coup_du_jour c : r.coups) texte += c == coup_du_jour::reussi ? carre_reussi : carre_rate;
    return texte;
}

QString copier_le_resultat(jour_calendaire jour, const resultat_du_jour& r)
{
    const QString texte = texte_a_partager(jour, r);
    QGuiApplication::clipboard()->setText(texte);
    return texte;
}
