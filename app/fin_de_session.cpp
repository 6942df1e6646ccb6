// SPDX-License-Identifier: GPL-3.0-or-later
#include "fin_de_session.hpp"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <string>

#include "ui/window/Unit1.hpp"
#include "storage/parametres.hpp"

namespace {

constexpr int signaux_de_fin[] = {SIGTERM, SIGHUP};

// The handler's end of the pair and the event loop's. Made once, kept for
// the whole run: a late signal must never write into a closed descriptor.
int paire_signaux[2] = {-1, -1};

void au_signal(int numero)
{
    const int erreur = errno;
    const unsigned char octet = static_cast<unsigned char>(numero);
    [[maybe_unused]] const ssize_t ecrit = ::write(paire_signaux[0], &octet, 1);
    errno = erreur;
}

bool creer_la_paire()
{
    if (paire_signaux[0] >= 0) return true;
    return ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, paire_signaux) == 0;
}

void poser_le_traitement(void (*traitement)(int))
{
    struct sigaction action {};
    action.sa_handler = traitement;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int s : signaux_de_fin) ::sigaction(s, &action, nullptr);
}

// When the X server goes away, Qt's xcb plugin calls exit(1) from within
// the event loop: no close, no event, only the functions given to atexit.
// They run amid Qt's own tearing down, so this one touches nothing of Qt: it
// writes a plain copy of the settings, taken each time the event loop waited.
struct reglages_gardes {
    std::mutex verrou;
    bool armes = false;
    std::string fichier;
    reglages valeurs;
    // A history's save under way on its thread, which exit would cut short.
    enregistreur* enregistrements = nullptr;
};

reglages_gardes& gardes()
{
    static auto* g = new reglages_gardes;  // never destroyed: still there when exit runs
    return *g;
}

void ecrire_les_reglages_a_la_sortie()
{
    reglages_gardes& g = gardes();
    const std::lock_guard<std::mutex> verrou(g.verrou);
    if (!g.armes) return;
    g.armes = false;
    if (g.enregistrements) g.enregistrements->attendre();
    ecrire_reglages(g.valeurs, g.fichier);
}

void armer(bool armes)
{
    static const bool inscrit = std::atexit(ecrire_les_reglages_a_la_sortie) == 0;
    reglages_gardes& g = gardes();
    const std::lock_guard<std::mutex> verrou(g.verrou);
    g.armes = armes && inscrit;
}

}  // namespace

fin_de_session::fin_de_session(TForm1& fenetre) : fenetre_(fenetre)
{
    if (creer_la_paire()) {
        notificateur_ = new QSocketNotifier(paire_signaux[1], QSocketNotifier::Read, this);
        connect(notificateur_, &QSocketNotifier::activated, this, [this] { signal_recu(); });
        poser_le_traitement(au_signal);
    }
#if QT_CONFIG(sessionmanager)
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
        fenetre_.sauver_sans_question();
    });
#endif
    garder_les_reglages();
    {
        reglages_gardes& g = gardes();
        const std::lock_guard<std::mutex> verrou(g.verrou);
        g.enregistrements = &fenetre_.historique().enregistrements();
    }
    armer(true);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { garder_les_reglages(); });
}

fin_de_session::~fin_de_session()
{
    armer(false);
    if (notificateur_) poser_le_traitement(SIG_DFL);
}

void fin_de_session::garder_les_reglages()
{
    reglages valeurs = fenetre_.valeurs_parametres();
    reglages_gardes& g = gardes();
    const std::lock_guard<std::mutex> verrou(g.verrou);
    g.fichier = fenetre_.fichier_parametres();
    g.valeurs = std::move(valeurs);
}

// Saves, then ends as the signal would have ended it: no handler of the
// window runs after the save, the one that a dialog's own loop left waiting
// included.
void fin_de_session::signal_recu()
{
    unsigned char octet = 0;
    if (::read(paire_signaux[1], &octet, 1) != 1) return;
    armer(false);
    fenetre_.sauver_sans_question();
    ::signal(octet, SIG_DFL);
    ::raise(octet);
    std::_Exit(128 + octet);  // the signal was blocked on this thread
}
