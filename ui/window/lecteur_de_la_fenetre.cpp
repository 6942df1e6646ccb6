// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/lecteur_de_la_fenetre.hpp"

#include <QEventLoop>

#include <cerrno>
#include <new>
#include <system_error>
#include <thread>

resultat_lecture lecteur_de_la_fenetre::lire(listes_de_mots& l, const std::string& chemin, std::size_t longueur_min)
{
    return lecteur_.lire(l, chemin, longueur_min);
}

std::optional<resultat_lecture> lecteur_de_la_fenetre::lire_en_arriere_plan(listes_de_mots& l,
                                                                            const std::string& chemin,
                                                                            std::size_t longueur_min)
{
    // When autre_ is set it replaces the reader and is given only the lists and the path.
    const auto lire = [&] { return autre_ ? autre_(l, chemin) : lecteur_.lire(l, chemin, longueur_min); };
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
            // Queued on the loop, so arrivee is set and the loop is quit from the loop's own
            // thread.
            QMetaObject::invokeMethod(&boucle, [&] {
                arrivee = true;
                boucle.quit();
            }, Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        // When no thread can be started, the read runs on the calling thread instead.
        return lire();  // no thread to be had
    }
    // The local loop keeps events other than user input flowing while the read runs.
    boucle.exec(QEventLoop::ExcludeUserInputEvents);
    fil.join();
    // The loop may end without the thread's notice having run; the caller then gets no result.
    if (!arrivee) return std::nullopt;
    return r;
}
