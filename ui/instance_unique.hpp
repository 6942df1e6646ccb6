// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running copy per history file: each copy rewrites the whole history
// after each game from its own window, so a second copy on the same file
// would drop the games of the first. The first copy holds a lock and
// listens on a local socket; a later start on the same history asks it to
// show itself and leaves.

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <chrono>
#include <optional>

class QDeadlineTimer;
class QLocalSocket;
class QWidget;

// The user's own folder for the lock and the socket: $XDG_RUNTIME_DIR, else
// "trilvane-<uid>" under the temporary folder, created 0700. A folder that
// is a link, someone else's, or open to others is never used: none then.
std::optional<QString> dossier_d_execution();

// Names the history file whatever the path that reaches it (links, "..",
// a file not written yet), for this user.
QString cle_historique(const QString& fichier_historique);

class instance_unique : public QObject {
    Q_OBJECT
public:
    enum class depart {
        premiere,      // this copy plays, and answers the later ones
        relayee,       // the first copy showed itself: leave
        sans_reponse,  // the first copy holds the history but does not answer
        sans_verrou,   // no folder or lock to be had: plays unchecked
    };

    explicit instance_unique(const QString& fichier_historique,
                             std::optional<QString> dossier = dossier_d_execution());
    // Stops listening, then lets the lock go.
    ~instance_unique() override;
    instance_unique(const instance_unique&) = delete;
    instance_unique& operator=(const instance_unique&) = delete;

    // Blocks (no event loop) until this copy is the first or the first has
    // answered, at most patience.
    depart demarrer(std::chrono::milliseconds patience = std::chrono::seconds(5));

    QString chemin_socket() const { return chemin_socket_; }
    QString chemin_verrou() const { return chemin_verrou_; }

signals:
    // A later start asked for the window.
    void montrer();

private:
    enum class echange { montree, absente, muette };

    bool prendre_verrou();
    void ecouter();
    echange demander_a_la_premiere(const QDeadlineTimer& fin) const;
    void accueillir();
    void repondre(QLocalSocket* client);

    QString chemin_socket_;
    QString chemin_verrou_;
    int verrou_ = -1;
    QLocalServer serveur_;
};

// Brings the window back from the task bar and in front, with the dialog it
// may be showing.
void ramener_au_premier_plan(QWidget* fenetre);
