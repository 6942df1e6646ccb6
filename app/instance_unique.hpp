// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running copy per history file: each copy rewrites the whole history
// after each game from its own window, so a second copy on the same file
// would drop the games of the first. The first copy holds a lock and
// listens on a local socket; a later start on the same history asks it to
// show itself and leaves.
//
// Two locks: one in the user's runtime folder, which also guards the socket
// and tells a later start whether the first could listen; and an flock on
// the history's own folder, which every user who reaches the history sees,
// and which holds when the runtime folder cannot be had. The folder, and
// not the history file: each save replaces the file by a rename, and a lock
// on the replaced file would guard nothing. The folder needs no new file
// (it works in a read-only folder, or in someone else's), and it holds one
// history, since the history's name is fixed.

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <chrono>
#include <optional>
#include <string>

class QDeadlineTimer;
class QLocalSocket;
class QWidget;

// The user's own folder for the lock and the socket: $XDG_RUNTIME_DIR, else
// "trilvane-<uid>" under the temporary folder, created 0700. A folder that
// is a link, someone else's, or open to others is never used: none then.
std::optional<QString> dossier_d_execution();

// Names the history file whatever the path that reaches it (links, "..",
// a file not written yet), for every user alike: the device and inode of
// its folder, and its name. Not the file's own inode, which each save
// replaces.
QString cle_historique(const QString& fichier_historique);

class instance_unique : public QObject {
    Q_OBJECT
public:
    enum class depart {
        premiere,      // this copy plays, and answers the later ones
        relayee,       // the first copy showed itself: leave
        sans_reponse,  // the first copy holds the history but does not answer
        sans_verrou,   // no lock to be had at all: nothing tells whether another copy plays
        injoignable,   // another copy holds the history and cannot be asked (see pourquoi())
    };
    enum class obstacle {
        aucun,
        sans_socket,  // this user's first copy could not make its socket
        sans_dossier, // this copy cannot lock its runtime folder: nothing there reaches the first
        ailleurs,     // held by a copy that shares no runtime folder with this one (another user)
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
    obstacle pourquoi() const { return obstacle_; }
    // Why no lock could be taken (sans_verrou), Windows-1252.
    const std::string& raison_sans_verrou() const { return raison_; }

signals:
    // A later start asked for the window.
    void montrer();

private:
    enum class echange { montree, absente, muette };
    enum class prise { tenu, occupe, impossible };

    prise prendre(int fd);
    void relacher();
    void ecouter();
    bool premiere_sans_socket() const;
    echange demander_a_la_premiere(const QDeadlineTimer& fin) const;
    void accueillir();
    void repondre(QLocalSocket* client);

    QString chemin_socket_;
    QString chemin_verrou_;
    int verrou_ = -1;
    int dossier_historique_ = -1;
    int erreur_dossier_ = 0;
    obstacle obstacle_ = obstacle::aucun;
    std::string raison_;
    QLocalServer serveur_;
};

// What the start goes on with, once told: the player is asked when this
// copy cannot be sure to be the only one to save the history, or cannot
// save it at all.
enum class suite_du_depart { jouer, jouer_sans_enregistrer, quitter };
suite_du_depart decider_du_depart(const instance_unique& instance, instance_unique::depart depart,
                                  const QString& fichier_historique);

// Brings the window back from the task bar and in front, with the dialog it
// may be showing.
void ramener_au_premier_plan(QWidget* fenetre);
